// The abandoned locker room: the hammer from the fire board knocks the jammed locker open in three blows,
// the knob inside goes onto the television's bare shaft, and the set is tuned. In regular mode it tunes
// itself; in expert mode the script first looks at the radio and then turns the dials by hand, one click
// at a time, until each points where the radio's stations say (stop 9 of dial 1, stop 5 of dial 2), as a
// player who read the scale would. Last the clear picture is touched.

#include <cmath>
#include <memory>
#include <string_view>

#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_quest.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "state/game_state.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

// The angles the two dials show at the stops the radio gives.
constexpr float kDial1Mark = 207.4f;
constexpr float kDial2Mark = 142;

bool Holds(std::string_view item) {
  return ui::gInventory.GetItemIndex(item) != 0;
}

bool Points(std::string_view dial, float mark) {
  return std::abs(tessel::GetAngle(dial) - mark) < 0.5f;
}

bool Expert() {
  return state::gGameState.Mode() == state::GameMode::EXPERT;
}

// Each call makes one move; the scene runner calls again while the task lasts.
void FineTune(Harness& harness, bool& radioRead) {
  if (ui::gWindowManager.IsWindowLocked("locker_hole")) {
    if (!Holds("hammer")) {
      harness.CloseCloseUp();
      harness.Click("hammer");
    } else {
      harness.UseItem("hammer", "locker_hole");
    }
    harness.Wait(0.4);
    return;
  }
  if (!modes::gQuest.IsItemPicked("tv_switch")) {
    harness.OpenCloseUp("locker_hole");
    harness.Click("tv_switch");
    harness.Wait(0.5);
    return;
  }
  if (!modes::gQuest.IsItemUtilized("tv_switch")) {
    harness.OpenCloseUp("tv_set");
    harness.UseItem("tv_switch", "scale_2");
    harness.Wait(0.6);
    return;
  }
  if (!Expert()) return harness.Wait(0.5);
  if (!radioRead) {
    harness.OpenCloseUp("radio");
    harness.Wait(10);  // long enough to watch the needle pass both stations
    radioRead = true;
    return;
  }
  harness.OpenCloseUp("tv_set");
  if (!Points("switch_2", kDial2Mark)) {
    harness.Click("switch_2");
  } else if (!Points("switch_1", kDial1Mark)) {
    harness.Click("switch_1");
  }
  harness.Wait(0.2);
}

void TouchPicture(Harness& harness) {
  harness.OpenCloseUp("tv_set");
  if (!harness.CanClick("signal_noise_free")) return harness.Frame();
  harness.Click("signal_noise_free");
}

const ScriptRegistration kLockerRoomAb{"locker_room_ab", [] {
                                         SceneScript script;
                                         auto radioRead = std::make_shared<bool>(false);
                                         script.tasks["fine_tune"] = [radioRead](Harness& harness) {
                                           FineTune(harness, *radioRead);
                                         };
                                         script.tasks["examine_broadcast"] = TouchPicture;
                                         return script;
                                       }};

}  // namespace
}  // namespace playthrough
