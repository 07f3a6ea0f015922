#pragma once

// The flashlight of the dark room behind the ring: a square of light that trails the pointer, racing over
// long distances and creeping over the last few pixels, and the test that finds a hiding place once the
// light's centre comes close enough to it. Rules only: the scene draws the light and the dark around it.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace scenes::catch_that_cub {

class FlashLight {
 public:
  // The design space the pointer is clamped to.
  static constexpr float kWidth = 1024, kHeight = 768;
  // Where the square's top-left corner may go: its centre stays within x 72..952 and y 128..768.
  static constexpr float kMinX = -56, kMaxX = 824, kMinY = 0, kMaxY = 768;
  // The square's corner before the light has been set up.
  static constexpr engine::Point kStart{512, 384};

  // The light on, `size` pixels square.
  void Init(float size);

  // One frame's step of `dt` seconds toward the pointer, given in the scene's coordinates. Does nothing
  // until the light has been set up.
  void Follow(engine::Point pointer, double dt);

  float size() const { return size_; }
  bool available() const { return available_; }
  // The top-left corner of the square.
  engine::Point corner() const { return corner_; }
  engine::Point centre() const { return {corner_.x + size_ / 2, corner_.y + size_ / 2}; }

 private:
  float size_ = 0;
  bool available_ = false;
  engine::Point corner_ = kStart;
};

// The first place, in the order given, whose centre lies closer than 32 px to the light's centre and
// that is not yet found; none when there is no such place.
std::optional<std::size_t> PlaceInLight(engine::Point light, const std::vector<engine::Point>& places,
                                        const std::function<bool(std::size_t)>& found);

}  // namespace scenes::catch_that_cub
