// Madame Orsina's booth now: each letter from the inventory onto its own place on the sign, then the
// crystal ball. The second visit and its passage are the standard players' work.

#include <string>

#include "interface/interface_inventory.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

void LayLetter(Harness& harness) {
  for (int n = 1; n <= 6; ++n) {
    const std::string letter = "letter_" + std::to_string(n);
    if (ui::gInventory.GetItemIndex(letter) == 0) continue;
    harness.UseItem(letter, letter + "_place");
    harness.Wait(0.3);
    return;
  }
  harness.Fail("no letter left in the inventory for the sign: the hall hands them over");
}

void TouchBall(Harness& harness) {
  if (!harness.CanClick("hall_in_ball")) return harness.Frame();
  harness.Click("hall_in_ball");
  harness.Wait(0.5);
}

const ScriptRegistration kFortuneTellerAb{"fortune_teller_ab", [] {
                                            SceneScript script;
                                            script.tasks["name_fortune_teller"] = LayLetter;
                                            script.tasks["look_fortune_teller"] = TouchBall;
                                            return script;
                                          }};

}  // namespace
}  // namespace playthrough
