// The coins in the fountain: the count search is played through the lens. For each coin still wanted, the
// lens is slid over the water until it shows that coin, the coin is checked against the layout rules where
// the lens shows it (outside the lens the water hides it), and picked. The search has no skip.

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "modes/game_p_spy.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "scenes/coins_in_fountain/lens.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace playthrough {
namespace {

using scenes::coins_in_fountain::Lens;

// The middle of what the object covers, in the coordinates of `frame`.
engine::Point MiddleIn(const engine::DisplayObject& object, const engine::DisplayObject& frame) {
  const engine::Bounds seen = object.ContentBounds();
  const engine::Point a = frame.ContentToLocal({seen.xMin, seen.yMin});
  const engine::Point b = frame.ContentToLocal({seen.xMax, seen.yMax});
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The coin's middle in the coin layer.
engine::Point InLayer(const std::string& coin) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(coin);
  const engine::DisplayObject* layer = tessel::gSDK::GetObject("coins_window");
  return object && layer ? MiddleIn(*object, *layer) : engine::Point{};
}

// The scene's pixels in content pixels, as the pointer moves.
float ContentScale() {
  const engine::DisplayObject* scene = tessel::gSDK::GetObject("gamescene");
  return scene ? scene->xScale : 1;
}

void FindThroughTheLens(Harness& harness) {
  std::vector<std::string> wanted;
  for (const auto& [coin, found] : modes::gPSpy.ItemsList()) {
    if (!found && modes::gPSpy.IsClickable(coin)) wanted.push_back(coin);
  }
  if (wanted.empty() || !tessel::GetVisible("proj_window") || tessel::GetAlpha("proj_window") < 1) {
    harness.Frame();  // the lens is fading in or out
    return;
  }
  const std::string& coin = wanted.front();
  const engine::Point goal = Lens::OriginShowing(InLayer(coin));
  const engine::Point lens = tessel::GetPosition("proj_window");
  const engine::Point by{goal.x - lens.x, goal.y - lens.y};
  if (std::hypot(by.x, by.y) > 2) {
    const float scale = ContentScale();
    harness.PressAndSlide("proj_2", {by.x * scale, by.y * scale});
    return;  // the press may have counted a coin under the lens; look again
  }
  // The hint marks the spot of the scene over which the lens finds the coin: it is there now.
  const engine::DisplayObject* room = tessel::gSDK::GetObject("gamescene");
  const engine::DisplayObject* object = tessel::gSDK::GetObject(coin);
  if (room && object) {
    const engine::Point seen = MiddleIn(*object, *room);
    const engine::Point spot = Lens::SpotShowing(InLayer(coin));
    if (std::hypot(seen.x - spot.x, seen.y - spot.y) > 3)
      harness.Fail(
          fmt::format("the hint would mark ({:.0f}, {:.0f}), but the lens shows '{}' at ({:.0f}, {:.0f})",
                      spot.x, spot.y, coin, seen.x, seen.y));
  }
  harness.CheckLayoutOf({coin});
  harness.Click(coin);
  harness.WaitFor(
      [&] {
        const auto& list = modes::gPSpy.ItemsList();
        const auto it = list.find(coin);
        return it == list.end() || it->second;
      },
      fmt::format("the click on '{}' to count", coin), 3);
}

const ScriptRegistration kCoinsInFountain{"coins_in_fountain", [] {
                                            SceneScript script;
                                            script.tasks["find_all_items"] = FindThroughTheLens;
                                            return script;
                                          }};

}  // namespace
}  // namespace playthrough
