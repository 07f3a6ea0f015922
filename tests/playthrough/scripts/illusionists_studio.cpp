// The illusionist's studio: the standard players do the talks, the search through the room and its six
// close-ups, and the wand's dialog. This script pulls out the magic box's drawer whenever that close-up
// opens, and whenever it finds it pushed back in there, as a player looking for what is inside would, and for
// the trick picks up the cub's two paw prints on the trick table and taps the hat with the wand.

#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "playthrough/task_players.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

void PullDrawer(Harness& harness, std::string_view window) {
  if (window != "magic_box" || !tessel::GetVisible("magic_box_handle")) return;
  harness.Click("magic_box_handle");
  harness.WaitFor([] { return tessel::GetVisible("magic_box_drawer"); }, "the magic box's drawer to come out",
                  2);
}

// Each call makes one move; the scene runner calls again while the task lasts.
void DoTheTrick(Harness& harness) {
  for (const char* spoor : {"spoor_3", "spoor_4"}) {
    if (harness.CanClick(spoor)) {
      harness.Click(spoor);
      harness.Wait(0.5);
      return;
    }
  }
  if (ui::gInventory.GetItemIndex("magic_wand") == 0) return harness.Frame();  // the cub is on her way up
  harness.UseItem("magic_wand", "trick_hat");
  harness.Wait(0.5);
}

// The search as the standard player makes it, but a drawer pushed back in while the magic box stood open
// (by a restless hand) is pulled out again before the next pick.
void Search(Harness& harness) {
  if (ui::gWindowManager.GetActiveWindow() == "magic_box" && tessel::GetVisible("magic_box_handle"))
    return PullDrawer(harness, "magic_box");
  PlayStandardTask(harness, "find_all_items");
}

const ScriptRegistration kIllusionistsStudio{"illusionists_studio", [] {
                                               SceneScript script;
                                               script.tasks["find_all_items"] = Search;
                                               script.tasks["find_tiger_cub"] = DoTheTrick;
                                               script.onCloseUpOpen = PullDrawer;
                                               return script;
                                             }};

}  // namespace
}  // namespace playthrough
