// Rada's trailer: the standard players click through the story texts, pick the search's animals and close
// the key's dialog. The wardrobe's door stands open when the search begins, and the lion on the wall and
// the monkey on the door's handle can only be had with it shut, so before the first pick this script shuts
// it as a player would: by the monkey when the monkey is asked for (and checks that the touch slid the door
// shut and found nothing), else by the door itself; and shuts it again whenever it stands open while they are
// still asked for.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "modes/game_i_spy.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "playthrough/task_players.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

// From open to shut the door slides this far along x.
constexpr float kDoorTravel = 52;

bool Asked(const char* item) {
  const modes::WordSearch& rules = modes::ISpyGame.rules();
  return !rules.IsPicked(item) && rules.CheckPickable(item) > 0;
}

void ShutTheDoor(Harness& harness) {
  const float open = tessel::GetPosition("door").x;
  const bool byMonkey = Asked("monkey_1");
  harness.Click(byMonkey ? "monkey_1" : "door");
  harness.Frame();
  const float moved = tessel::GetPosition("door").x - open;
  if (std::abs(moved - kDoorTravel) > 0.01f)
    harness.Fail(fmt::format("the door moved {} px instead of shutting", moved));
  if (byMonkey && modes::ISpyGame.IsPicked("monkey_1"))
    harness.Fail("the monkey was found while the door stood open");
  if (!tessel::GetVisible("lion_3") && !modes::ISpyGame.IsPicked("lion_3"))
    harness.Fail("the lion on the wall does not show with the door shut");
}

// Afterwards a restless hand may have slid the door open again, or a language change brought the room
// back with it open: while the monkey or the lion is still asked for, an open door is shut by a touch.
void PlaySearch(Harness& harness, std::optional<float>& openX) {
  if (!openX) {
    openX = tessel::GetPosition("door").x;
    ShutTheDoor(harness);
  } else if (std::abs(tessel::GetPosition("door").x - *openX) < 0.01f &&
             (Asked("monkey_1") || Asked("lion_3"))) {
    harness.Click("door");
    harness.Frame();
    return;
  }
  PlayWordSearch(harness);
}

const ScriptRegistration kTamersTrailer{"tamers_trailer", [] {
                                          SceneScript script;
                                          // Where the door stands open, read as the first search begins.
                                          auto openX = std::make_shared<std::optional<float>>();
                                          script.tasks["find_all_items"] = [openX](Harness& harness) {
                                            PlaySearch(harness, *openX);
                                          };
                                          return script;
                                        }};

}  // namespace
}  // namespace playthrough
