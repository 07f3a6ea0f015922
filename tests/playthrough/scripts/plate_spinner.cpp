// Dora Plum's plates: spun as a player spins them. The player looks at how fast each plate turns (one
// frame's turn of its picture), takes the one that turns slowest the way its painting runs, presses on it
// and stirs round its middle the painting's way, at under two turns a second, until it turns no faster;
// then lets go and looks again. The story texts are the standard players' work.

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

// The plates and the way each one's painting runs, as the player reads it off the picture: the swallows,
// comets, fish, waves and commas round the rims.
struct Plate {
  std::string_view name;
  bool clockwise;
};
constexpr std::array<Plate, 8> kPlates{{{"plate_xxl_1", false},
                                        {"plate_xxl_2", true},
                                        {"plate_xl_1", true},
                                        {"plate_xl_2", true},
                                        {"plate_l_1", false},
                                        {"plate_l_2", true},
                                        {"plate_s_1", false},
                                        {"plate_s_2", true}}};

constexpr double kTurnsPerSecond = 1.75;
constexpr double kStepPerFrame = 2 * std::numbers::pi * kTurnsPerSecond / 60;
constexpr double kHandRadius = 0.45;  // of the plate's half width: well inside the rim
constexpr int kLongestStroke = 240;   // frames
constexpr int kFramesWithoutGain = 6;
constexpr double kComfortable = 1.2;  // degrees a frame the player is content with

// The plate's turn in the last frame, in degrees, positive the way it likes.
double Spin(const Plate& plate, float before) {
  const double step = tessel::GetAngle(plate.name) - before;
  return plate.clockwise ? step : -step;
}

void SpinPlates(Harness& harness) {
  std::array<float, kPlates.size()> before{};
  for (std::size_t i = 0; i < kPlates.size(); ++i) before[i] = tessel::GetAngle(kPlates[i].name);
  harness.Frame();
  std::size_t slowest = 0;
  double slowestSpin = 0;
  for (std::size_t i = 0; i < kPlates.size(); ++i) {
    const double spin = Spin(kPlates[i], before[i]);
    if (i == 0 || spin < slowestSpin) slowest = i, slowestSpin = spin;
  }
  // All eight going well: the act stands as soon as nothing is held.
  if (slowestSpin > kComfortable) return harness.Wait(0.2);

  const Plate& plate = kPlates[slowest];
  const engine::Point centre = tessel::GetGlobalPosition(plate.name);
  const double radius = kHandRadius * tessel::GetSize(plate.name).width / 2 * tessel::GetScale("gamescene").x;
  const double way = plate.clockwise ? 1 : -1;
  double angle = -std::numbers::pi / 2, best = slowestSpin;
  float last = tessel::GetAngle(plate.name);
  int frames = 0, flat = 0;
  harness.HoldAndSteer([&]() -> std::optional<engine::Point> {
    if (frames > 0) {
      const double spin = Spin(plate, last);
      if (spin > best + 1e-3) {
        best = spin;
        flat = 0;
      } else if (++flat >= kFramesWithoutGain) {
        return std::nullopt;
      }
    }
    last = tessel::GetAngle(plate.name);
    if (frames++ >= kLongestStroke) return std::nullopt;
    const engine::Point at{static_cast<float>(centre.x + radius * std::cos(angle)),
                           static_cast<float>(centre.y + radius * std::sin(angle))};
    angle += way * kStepPerFrame;
    return at;
  });
  if (best > slowestSpin + 0.1) harness.NoteProgress();
}

const ScriptRegistration kPlateSpinner{"plate_spinner", [] {
                                         SceneScript script;
                                         script.tasks["untwist_plates"] = SpinPlates;
                                         return script;
                                       }};

}  // namespace
}  // namespace playthrough
