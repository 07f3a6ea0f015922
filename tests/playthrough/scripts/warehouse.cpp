// The warehouse: the script first knocks on the boarded window with bare hands and reads the remark, then
// knocks both planks off the cannon and tips it, picks up the ball and throws it at the window before the
// bush is moved (another remark), pulls the bush aside and throws again; then it takes the hose, rolls the
// wheel off the hydrant and screws the hose on. Each call makes one move; the scene runner calls again
// while the task lasts.

#include <memory>
#include <string_view>

#include "interface/interface_inventory.h"
#include "modes/game_quest.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

bool Holds(std::string_view item) {
  return ui::gInventory.GetItemIndex(item) != 0;
}

bool Shown(std::string_view item) {
  return tessel::GetVisible(item);
}

struct Tries {
  bool window = false;
  bool early_throw = false;
};

void FindExit(Harness& harness, Tries& tries) {
  // Each move below begins with an empty hand: an item still held would turn its click into a use.
  if (!ui::gInventory.itemUsable().empty()) {
    harness.EmptyHand();
    return harness.Wait(0.3);
  }
  if (!tries.window) {
    tries.window = true;
    harness.Click("window_planks");
  } else if (Shown("plank_1")) {
    harness.Click("plank_1");
  } else if (Shown("plank_2")) {
    harness.Click("plank_2");
  } else if (Shown("cannon")) {
    harness.Click("cannon");
  } else if (!modes::gQuest.IsItemPicked("bowling_ball")) {
    harness.Click("bowling_ball");
  } else if (Holds("bowling_ball") && !tries.early_throw) {
    tries.early_throw = true;
    harness.UseItem("bowling_ball", "window_planks");
  } else if (Shown("window_bush")) {
    harness.Click("window_bush");
  } else if (Holds("bowling_ball")) {
    harness.UseItem("bowling_ball", "window_planks");
  } else if (!modes::gQuest.IsItemPicked("fire_hose")) {
    harness.Click("fire_hose");
  } else if (Shown("wheel")) {
    harness.Click("wheel");
  } else if (Holds("fire_hose")) {
    harness.UseItem("fire_hose", "anvil");
  } else {
    return harness.Frame();
  }
  harness.Wait(0.8);
}

const ScriptRegistration kWarehouse{"warehouse", [] {
                                      SceneScript script;
                                      auto tries = std::make_shared<Tries>();
                                      script.tasks["find_exit"] = [tries](Harness& harness) {
                                        FindExit(harness, *tries);
                                      };
                                      return script;
                                    }};

}  // namespace
}  // namespace playthrough
