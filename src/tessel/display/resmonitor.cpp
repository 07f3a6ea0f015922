/*
 * Builds the panel and rewrites its three text lines on each frame. Create registers a frame
 * listener that calls Update, which takes the time since its last call as the frame step and keeps
 * the resulting rates in a ring of samples. The lines are reached by registered name, not by
 * pointer, so Create and Update must use the same suffixes.
 */
#include "tessel/display/resmonitor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "tessel/base/drawing_values.h"
#include "tessel/display/atlas.h"
#include "tessel/display/builders.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk.h"
#include "tessel/display/text_item.h"
#include "tessel/particles/particles.h"

namespace tessel {
namespace {

constexpr float kWidth = 200, kHeight = 64;

// Gives the full registered name of a part: "_memory" becomes "resource_monitor_memory".
std::string Part(std::string_view suffix) {
  return std::string(ResourceMonitor::kWindowName) + std::string(suffix);
}

std::unique_ptr<engine::DisplayObject> Line(std::string_view suffix, float y) {
  return Text({.name = Part(suffix),
               .font = {.face = std::string(kSystemFont), .size = 16, .color = Color(255, 255, 255)},
               .x = kWidth / 2,
               .y = y,
               .w = kWidth,
               .h = 20,
               .flags = kHAlignCenter + kVAlignCenter});
}

}  // namespace

void ResourceMonitor::Create(float x, float y, std::function<bool()> onPress, std::function<bool()> onRelease,
                             std::optional<float> alpha) {
  // Without this a second Create would leave the old listener running and Update would be called
  // twice a frame. The old panel goes next, since the registry refuses a name that is still taken.
  Release();
  gSDK::RemoveObject(kWindowName);
  samples_ = {};
  stored_ = 0;
  position_ = 0;
  previousMs_ = gSDK::GetTimer();
  // The listener holds a bare this, so the monitor has to stay alive until Release.
  listener_ = gSDK::addRuntimeListener(gSDK::FrameListener([this] { Update(); }));

  auto panel = Window({.name = kWindowName,
                       .x = x - kWidth,
                       .y = y,
                       .alpha = alpha.value_or(1),
                       .children = {RectItem({.name = Part("_background"),
                                              .w = kWidth,
                                              .h = kHeight,
                                              .color = Color(0, 0, 0, 128),
                                              .command = std::move(onPress),
                                              // Without a release handler the end of the touch is not used.
                                              .touchRelease = std::move(onRelease)}),
                                    Line("_memory", 12), Line("_framerate", 30), Line("_objects", 48)}});
  engine::Stage().Insert(std::move(panel));
}

void ResourceMonitor::Update() {
  const double now = gSDK::GetTimer();
  const double stepMs = now - previousMs_;
  // Stored even when the panel is gone, so the time without a panel does not later count as one
  // long frame.
  previousMs_ = now;
  if (!gSDK::GetObject(kWindowName)) return;

  // Two readings within the same millisecond, or a clock set back, make no rate: the line keeps the last.
  if (stepMs > 0) {
    // Whole frames per second, rounded down: a step of 16 ms gives 62.5, kept as 62.
    samples_[static_cast<std::size_t>(position_)] = static_cast<int>(std::floor(1000 / stepMs));
    const int rate = samples_[static_cast<std::size_t>(position_)];
    // After the last slot the position returns to 0, and from then on the oldest sample is
    // overwritten.
    position_ = (position_ + 1) % kSamples;
    stored_ = std::min(stored_ + 1, kSamples);
    int minimum = 10000;
    // Stops at stored_, because slots not yet filled hold 0 and would pull the minimum down to it.
    for (int i = 0; i < stored_; ++i) minimum = std::min(minimum, samples_[static_cast<std::size_t>(i)]);
    SetLabel(Part("_framerate"), fmt::format("FPS: {} (min: {})", rate, minimum));
  }

  const auto textureKb = static_cast<long long>(std::floor(gSDK::GetInfo("textureMemoryUsed") / 1024));
  const auto heapKb = static_cast<long long>(std::floor(gSDK::CollectGarbage("count")));
  SetLabel(Part("_memory"), fmt::format("Mem: {} / {} Kb", textureKb, heapKb));
  SetLabel(Part("_objects"), fmt::format("GFX: {:3d} GI: {:3d} SS: {:2d}", Particles.CountParticles(),
                                         gSDK::CountObjects(), gSDK::CountAnimations()));
}

void ResourceMonitor::Release() {
  // Before the first Create the token is kNone, which matches no listener. Setting it back to
  // kNone makes a repeated Release harmless.
  gSDK::removeRuntimeListener(listener_);
  listener_ = gSDK::ListenerToken::kNone;
}

}  // namespace tessel
