// The dome: the balloons blown out as a player blows them. The leaf blower goes from the inventory into
// the tool slot; then, again and again, the balloon closest to a side is picked out and the button held
// down beside it, on the side towards the middle, the hand following it for a moment as the air drives it
// out. The story texts are the standard players' work.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "interface/interface_inventory.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/base/content_area.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

constexpr int kBalloons = 30;
constexpr float kBeside = 90;       // how far beside a balloon the hand presses
constexpr float kBelowPanel = 170;  // higher up the panel and its paw counter take the press
constexpr int kStrokeFrames = 15;   // a quarter of a second held, then the player looks again

std::string Balloon(int n) {
  return "ball_" + std::to_string(n);
}

// Out of the picture, as the game counts it: its centre within 10 px of a side, or past it.
bool Out(const std::string& balloon) {
  const float x = tessel::GetPosition(balloon).x;
  return x <= 10 || x >= 1014;
}

int CountOut() {
  int out = 0;
  for (int n = 1; n <= kBalloons; ++n) out += Out(Balloon(n)) ? 1 : 0;
  return out;
}

// The balloon still in the picture that is closest to a side; "" when none is.
std::string Closest() {
  std::string closest;
  float nearest = 1024;
  for (int n = 1; n <= kBalloons; ++n) {
    const std::string balloon = Balloon(n);
    if (Out(balloon)) continue;
    const float x = tessel::GetPosition(balloon).x;
    if (std::min(x, 1024 - x) < nearest) nearest = std::min(x, 1024 - x), closest = balloon;
  }
  return closest;
}

void TakeUpTheBlower(Harness& harness) {
  for (int slot = 1; slot <= 6; ++slot) {
    if (ui::gInventory.GetItemBySlot(slot) != "leaf_blower") continue;
    harness.Click("itemlist_item_" + std::to_string(slot));
    harness.Wait(0.3);
    return;
  }
  harness.Fail("the leaf blower is neither in the tool slot nor in the inventory");
}

void Blow(Harness& harness, int& out) {
  if (ui::gInventory.toolItem() != "leaf_blower") return TakeUpTheBlower(harness);
  const std::string target = Closest();
  if (target.empty()) return harness.Wait(0.2);
  const tessel::ContentArea& area = tessel::gContentArea;
  int frames = 0;
  harness.HoldAndSteer([&]() -> std::optional<engine::Point> {
    if (frames++ >= kStrokeFrames || Out(target)) return std::nullopt;
    const float middle = tessel::GetPosition(target).x < 512 ? 1 : -1;
    const engine::Point at = tessel::GetGlobalPosition(target);
    return engine::Point{
        std::clamp(at.x + middle * kBeside, area.screenOrigin.x + 4,
                   area.screenOrigin.x + area.viewableWidth - 4),
        std::clamp(at.y, area.screenOrigin.y + kBelowPanel, area.screenOrigin.y + area.viewableHeight - 4)};
  });
  if (const int now = CountOut(); now != out) {
    out = now;
    harness.NoteProgress();
  }
}

const ScriptRegistration kFlockOfBalloons{"flock_of_balloons", [] {
                                            SceneScript script;
                                            auto out = std::make_shared<int>(0);
                                            script.tasks["flock_minigame"] = [out](Harness& harness) {
                                              Blow(harness, *out);
                                            };
                                            return script;
                                          }};

}  // namespace
}  // namespace playthrough
