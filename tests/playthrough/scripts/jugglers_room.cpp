// The jugglers' dark room: the charger's blink, then the charger itself, every glow ball charged with it,
// the new bulb from the shelf into the lamp, and the switch by the door.

#include <string>

#include "interface/interface_inventory.h"
#include "modes/game_quest.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

constexpr int kBalls = 8;

// A ball still dark: its glow has not come up to full.
int NextDarkBall() {
  for (int n = 1; n <= kBalls; ++n)
    if (tessel::GetAlpha("glow_ball_" + std::to_string(n) + "_glow") < 0.75f) return n;
  return 0;
}

void ChargeBalls(Harness& harness) {
  if (!modes::gQuest.IsItemPicked("charger")) {
    // The blink lies over the charger: clicked, it fades away and lets the charger be taken.
    if (tessel::GetVisible("charger_blink")) {
      harness.Click("charger_blink");
      return harness.Wait(0.7);
    }
    harness.Click("charger");
    return harness.Wait(1);
  }
  const int ball = NextDarkBall();
  if (ball == 0) return harness.Frame();
  // A charge leaves the charger in hand, ready for the next ball.
  const std::string target = "glow_ball_" + std::to_string(ball);
  if (ui::gInventory.itemUsable() == "charger")
    harness.Click(target);
  else
    harness.UseItem("charger", target);
  // The glow takes a second to come up.
  harness.Wait(1.1);
}

void ScrewInBulb(Harness& harness) {
  if (!modes::gQuest.IsItemPicked("light_bulb")) {
    if (!harness.CanClick("light_bulb")) return harness.Frame();
    harness.Click("light_bulb");
    return harness.Wait(1);
  }
  harness.UseItem("light_bulb", "bulb_broken");
  harness.Wait(0.6);
}

void TurnLight(Harness& harness) {
  harness.Click("switch");
  harness.Wait(0.6);
}

const ScriptRegistration kJugglersRoom{"jugglers_room", [] {
                                         SceneScript script;
                                         script.tasks["charge_balls"] = ChargeBalls;
                                         script.tasks["screw_in_bulb"] = ScrewInBulb;
                                         script.tasks["turn_light"] = TurnLight;
                                         return script;
                                       }};

}  // namespace
}  // namespace playthrough
