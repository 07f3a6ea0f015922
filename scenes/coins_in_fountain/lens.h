#pragma once

// The lens over the fountain's water, as rules that draw nothing. The lens is a square window that the
// player drags over the scene; under it lies the coin layer, twice the scene's size in each direction,
// which moves the other way so that the lens's travel across the scene sweeps it over the whole layer.

#include "engine/geometry.h"

namespace scenes::coins_in_fountain {

class Lens {
 public:
  static constexpr float kSize = 256;  // the side of the lens and of every water tile
  static constexpr float kSceneWidth = 1024, kSceneHeight = 768;
  static constexpr float kLayerWidth = 2048, kLayerHeight = 1536;
  // How far the coin layer moves per pixel of the lens's movement.
  static constexpr float kProjCX = (kLayerWidth - kSize) / (kSceneWidth - kSize);
  static constexpr float kProjCY = (kLayerHeight - kSize) / (kSceneHeight - kSize);
  // The lens's origin that centres it on the scene.
  static constexpr engine::Point kStart{(kSceneWidth - kSize) / 2, (kSceneHeight - kSize) / 2};

  // Moves the lens by the pointer's movement, stopped at the scene's edges; gives the move it made.
  engine::Point MoveBy(engine::Point delta);
  void MoveTo(engine::Point origin);

  // The lens's top-left corner in the scene.
  engine::Point origin() const { return origin_; }
  // The coin layer's place inside the lens for its current position.
  engine::Point LayerOffset() const { return LayerOffsetAt(origin_); }
  // Whether the scene's point lies inside the lens.
  bool Shows(engine::Point scene) const;

  static engine::Point LayerOffsetAt(engine::Point origin);
  // Where the lens stands when it shows the layer's point as near its middle as the scene's edges allow.
  static engine::Point OriginShowing(engine::Point layer);
  // Where in the scene the player then sees that point.
  static engine::Point SpotShowing(engine::Point layer);

 private:
  static engine::Point Clamped(engine::Point origin);

  engine::Point origin_ = kStart;
};

// A pointer's movement in one frame of more than ten pixels sweeps the water hard enough to splash.
bool Splashes(engine::Point delta);

// The water's shimmer at the frame clock's time: the share of the second water pattern and lens rim,
// swinging between 0.1 and 0.9.
double Shimmer(double seconds);

}  // namespace scenes::coins_in_fountain
