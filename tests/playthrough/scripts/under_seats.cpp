// Under the stands: the standard players click through the story texts, pick the search's words and close
// the mitten's dialog. Before the first pick this script sends the mouse to its ball and home again, by
// pointer, and checks that each runner ends its run at its own resting place.

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "playthrough/task_players.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

// Two seconds a run, and a little more for the tween's last frame.
constexpr double kRun = 2.2;

void CheckHome(Harness& harness, const char* runner, engine::Point home) {
  const engine::Point at = tessel::GetPosition(runner);
  if (std::abs(at.x - home.x) > 0.01f || std::abs(at.y - home.y) > 0.01f)
    harness.Fail(
        fmt::format("'{}' ended its run at {}, {} instead of {}, {}", runner, at.x, at.y, home.x, home.y));
}

void PlayMouse(Harness& harness) {
  const engine::Point mouse = tessel::GetPosition("mouse");
  const engine::Point back = tessel::GetPosition("mouse_reverse");
  harness.Click("mousehole");
  harness.Wait(kRun);
  CheckHome(harness, "mouse", mouse);
  harness.Click("ball_2");
  harness.Wait(kRun);
  CheckHome(harness, "mouse_reverse", back);
}

const ScriptRegistration kUnderSeats{"under_seats", [] {
                                       SceneScript script;
                                       auto played = std::make_shared<bool>(false);
                                       script.tasks["find_all_items"] = [played](Harness& harness) {
                                         if (!*played) {
                                           *played = true;
                                           PlayMouse(harness);
                                         }
                                         PlayWordSearch(harness);
                                       };
                                       return script;
                                     }};

}  // namespace
}  // namespace playthrough
