// The dark room behind the ring: the light trails the pointer, and a hiding place counts once the light's
// middle rests on it; clicks find nothing. The player sweeps the room row by row as one does with a
// flashlight (on a desktop the mouse only hovers, on a touch screen a finger drags), and whenever the beam
// shows a part of the cub that is still there, steers onto it and holds still until it is found. The search
// has no skip.

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modes/game_i_spy.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "stage/scene_tasker.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace playthrough {
namespace {

// What the beam shows clearly round its middle, in room pixels.
constexpr float kBeamSeen = 90;
constexpr float kHalfLight = 128;
// A calm hand, in room pixels a frame.
constexpr float kHandStep = 6;
// At each end of a row the hand waits until the light has caught up this close.
constexpr float kCaughtUp = 48;
// The sweep's rows and ends, in room pixels: the light's middle reaches x 72..952 and y 128 and below.
// The sweep starts at the bottom: on a touch screen the finger lands where it starts, and the top row
// lies under the panel's hint plate there, which would take the touch as a use of the hint.
constexpr float kRows[] = {640, 530, 420, 310, 200};
constexpr float kLeft = 90, kRight = 940;

engine::Point InRoom(engine::Point content) {
  const engine::DisplayObject* room = tessel::gSDK::GetObject("gamescene");
  return room ? room->ContentToLocal(content) : content;
}

engine::Point OnScreen(engine::Point room) {
  const engine::DisplayObject* scene = tessel::gSDK::GetObject("gamescene");
  return scene ? scene->LocalToContent(room) : room;
}

// The middle of what the object shows, in room pixels.
engine::Point MiddleOf(const std::string& item) {
  const engine::Bounds seen = tessel::GetBounds(item);
  const engine::Point a = InRoom({seen.xMin, seen.yMin});
  const engine::Point b = InRoom({seen.xMax, seen.yMax});
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

engine::Point LightMiddle() {
  const engine::Point corner = tessel::GetPosition("flashlight_group");
  return {corner.x + kHalfLight, corner.y + kHalfLight};
}

float Distance(engine::Point a, engine::Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The rows, left to right and back, as waypoints.
std::vector<engine::Point> SweepPath() {
  std::vector<engine::Point> path;
  bool rightward = true;
  for (const float y : kRows) {
    path.push_back({rightward ? kLeft : kRight, y});
    path.push_back({rightward ? kRight : kLeft, y});
    rightward = !rightward;
  }
  return path;
}

class Flashlight {
 public:
  // One sweep of the room, or less: it ends when the search does.
  void Play(Harness& harness) {
    if (!modes::ISpyGame.available) {
      harness.Frame();
      return;
    }
    CheckLayoutOnce(harness);
    next_ = 0;
    target_.clear();
    hand_ = path_.front();
    harness.Sweep([&]() -> std::optional<engine::Point> { return Steer(harness); });
  }

 private:
  void CheckLayoutOnce(Harness& harness) {
    const std::string search = harness.Scene() + "#" + std::to_string(stage::gSceneTasker.CurrentTask());
    if (search == checked_) return;
    checked_ = search;
    std::vector<std::string> all;
    for (const auto& [item, picked] : modes::ISpyGame.rules().Items()) all.push_back(item);
    harness.CheckLayoutOf(all);
  }

  // The hiding places still there that the beam shows now.
  static std::string SeenInTheBeam() {
    const engine::Point light = LightMiddle();
    for (const auto& [item, picked] : modes::ISpyGame.rules().Items()) {
      if (!picked && tessel::GetVisible(item) && Distance(MiddleOf(item), light) < kBeamSeen) return item;
    }
    return {};
  }

  std::optional<engine::Point> Steer(Harness& harness) {
    if (harness.Task() != "find_all_items" || !modes::ISpyGame.available || harness.SceneLeaving())
      return std::nullopt;
    if (!target_.empty() && modes::ISpyGame.IsPicked(target_)) target_.clear();
    if (target_.empty()) target_ = SeenInTheBeam();
    if (target_.empty() && next_ >= path_.size()) return std::nullopt;  // a whole sweep: start again
    const engine::Point goal = target_.empty() ? path_[next_] : MiddleOf(target_);
    const float gap = Distance(hand_, goal);
    if (gap <= kHandStep) {
      hand_ = goal;
      if (target_.empty() && Distance(LightMiddle(), goal) < kCaughtUp) ++next_;
    } else {
      hand_ = {hand_.x + (goal.x - hand_.x) * kHandStep / gap,
               hand_.y + (goal.y - hand_.y) * kHandStep / gap};
    }
    return OnScreen(hand_);
  }

  const std::vector<engine::Point> path_ = SweepPath();
  std::size_t next_ = 0;
  engine::Point hand_;
  std::string target_;
  std::string checked_;  // the search whose layout has been checked: scene and step
};

const ScriptRegistration kCatchThatCub{"catch_that_cub", [] {
                                         SceneScript script;
                                         auto light = std::make_shared<Flashlight>();
                                         script.tasks["find_all_items"] = [light](Harness& harness) {
                                           light->Play(harness);
                                         };
                                         return script;
                                       }};

}  // namespace
}  // namespace playthrough
