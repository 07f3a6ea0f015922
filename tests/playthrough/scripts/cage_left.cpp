// The left-hand cage: the script looks into the dark hole first, as anyone would, and reads the remark;
// then it closes it, takes the matchbox from the crate, looks in again, strikes a match over the darkness
// and takes the nippers that the light shows. Each call makes one move; the scene runner calls again while
// the task lasts.

#include <memory>

#include "interface/interface_zoom_windows.h"
#include "modes/game_quest.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

void FindTool(Harness& harness, bool& looked) {
  const bool open = ui::gWindowManager.GetActiveWindow() == "hole";
  if (!modes::gQuest.IsItemPicked("matchbox")) {
    if (!open && !looked) {
      harness.OpenCloseUp("hole");
    } else if (open) {
      looked = true;
      harness.CloseCloseUp();
    } else {
      harness.Click("matchbox");
    }
  } else if (!open) {
    harness.OpenCloseUp("hole");
  } else if (tessel::GetAlpha("hole_darkness") > 0) {
    harness.UseItem("matchbox", "hole_darkness");
  } else {
    harness.Click("nippers");
  }
  harness.Wait(1.2);
}

const ScriptRegistration kCageLeft{"cage_left", [] {
                                     SceneScript script;
                                     auto looked = std::make_shared<bool>(false);
                                     script.tasks["find_tool"] = [looked](Harness& harness) {
                                       FindTool(harness, *looked);
                                     };
                                     return script;
                                   }};

}  // namespace
}  // namespace playthrough
