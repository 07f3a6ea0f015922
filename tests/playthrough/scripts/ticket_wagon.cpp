// The ticket wagon in its day: the standard players gather the tickets; the bundle then goes to Oskar
// while his first thank-you holds.

#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kTicketWagon{"ticket_wagon", [] {
                                        SceneScript script;
                                        script.tasks["grab_tickets"] = [](Harness& harness) {
                                          harness.UseItem("tickets", "character");
                                          harness.Wait(0.5);
                                        };
                                        return script;
                                      }};

}  // namespace
}  // namespace playthrough
