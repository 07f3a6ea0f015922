// The locker room on the last day: the standard players do the talks, the search through the room and the
// nine lockers, the keys' dialog and the passage. This script throws the three darts at the board, as a
// player idling by the door might, waits for the board to fall, and opens the utility room with the keys.

#include "interface/interface_inventory.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

// Each call makes one move; the scene runner calls again while the task lasts.
void OpenUtilityRoom(Harness& harness) {
  if (harness.CanClick("darts") && tessel::GetVisible("dart_table_3")) {
    harness.Click("darts");
    harness.Wait(0.3);
    return;
  }
  // The board holds the third dart a second before it drops.
  if (tessel::GetVisible("darts")) return harness.Wait(0.5);
  if (ui::gInventory.GetItemIndex("locker_room_keys") == 0) return harness.Frame();
  harness.UseItem("locker_room_keys", "utility_room_door");
  harness.Wait(0.6);
}

const ScriptRegistration kLockerRoom{"locker_room", [] {
                                       SceneScript script;
                                       script.tasks["open_utility_room"] = OpenUtilityRoom;
                                       return script;
                                     }};

}  // namespace
}  // namespace playthrough
