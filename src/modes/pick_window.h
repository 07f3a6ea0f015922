#pragma once

// The pick window of a play mode: for a while after each counted pick the mode cannot complete, so the
// last object's effect and its word's update are seen before the task moves on.

namespace modes {

struct PickWindow {
  bool animate = false;    // open
  double animateTime = 0;  // seconds left

  void Open(double seconds) {
    animate = true;
    animateTime = seconds;
  }
  void Close() {
    animate = false;
    animateTime = 0;
  }
  // The frame time runs it down; it closes once it falls below 0.
  void Update(double frameSeconds) {
    animateTime -= frameSeconds;
    if (animateTime < 0) Close();
  }
};

}  // namespace modes
