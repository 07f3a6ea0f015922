// The right-hand cage: the script tries the grating with bare hands first and reads the remark, takes the
// crowbar from the scrap by the wheel, breaks both wire knots with it and lifts the grating; the passage
// through the cage is then taken by the standard players. Each call makes one move; the scene runner
// calls again while the task lasts.

#include <memory>

#include "interface/interface_inventory.h"
#include "modes/game_quest.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

void OpenGrating(Harness& harness, bool& triedGrating) {
  if (!triedGrating) {
    triedGrating = true;
    harness.Click("grating");
  } else if (!modes::gQuest.IsItemPicked("crowbar")) {
    harness.Click("crowbar");
  } else if (ui::gInventory.GetItemIndex("crowbar") != 0) {
    const char* knot = tessel::GetVisible("wire_knot_1") ? "wire_knot_1" : "wire_knot_2";
    // After the first knot the crowbar is still in hand.
    if (ui::gInventory.itemUsable() == "crowbar") {
      harness.Click(knot);
    } else {
      harness.UseItem("crowbar", knot);
    }
  } else {
    harness.Click("grating");
  }
  harness.Wait(1);
}

const ScriptRegistration kCageRight{"cage_right", [] {
                                      SceneScript script;
                                      auto tried = std::make_shared<bool>(false);
                                      script.tasks["open_grating"] = [tried](Harness& harness) {
                                        OpenGrating(harness, *tried);
                                      };
                                      return script;
                                    }};

}  // namespace
}  // namespace playthrough
