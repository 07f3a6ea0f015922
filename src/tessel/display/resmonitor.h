#pragma once

// The resource monitor: a small panel for development runs with the frame rate, the memory in use and the
// counts of live particles, registered objects and registered animations, refreshed on its own per-frame
// listener. A press on it opens the developer console.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "tessel/display/sdk_listeners.h"

namespace tessel {

class ResourceMonitor {
 public:
  static constexpr int kSamples = 30;
  static constexpr const char* kWindowName = "resource_monitor";

  // Empties the samples, reads the clock, starts refreshing every frame and builds the 200 x 64 panel with
  // its top-left corner at (x - 200, y), straight into the stage above the root window. A touch that
  // begins on the panel gives what onPress gives; one that ends there gives what onRelease gives, and is
  // not used without it.
  void Create(float x, float y, std::function<bool()> onPress, std::function<bool()> onRelease = {},
              std::optional<float> alpha = {});
  // One refresh: the frame step since the last reading, the three lines.
  void Update();
  // Stops refreshing; the panel stays.
  void Release();

 private:
  std::array<int, kSamples> samples_{};
  int stored_ = 0;    // samples held so far, up to kSamples
  int position_ = 0;  // where the next sample goes
  double previousMs_ = 0;
  gSDK::ListenerToken listener_ = gSDK::ListenerToken::kNone;
};

inline ResourceMonitor resmonitor;

}  // namespace tessel
