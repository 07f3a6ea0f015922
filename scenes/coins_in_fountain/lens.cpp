/*
 * Holds the lens's corner and converts between scene and coin-layer positions; every change of the
 * corner goes through one clamp, so the lens stays wholly inside the scene.
 */
#include "scenes/coins_in_fountain/lens.h"

#include <algorithm>
#include <cmath>

namespace scenes::coins_in_fountain {

// The move returned is shorter at an edge: from x = 760, a delta of 20 stops at 768 and gives 8.
engine::Point Lens::MoveBy(engine::Point delta) {
  const engine::Point to = Clamped({origin_.x + delta.x, origin_.y + delta.y});
  const engine::Point moved{to.x - origin_.x, to.y - origin_.y};
  origin_ = to;
  return moved;
}

void Lens::MoveTo(engine::Point origin) {
  origin_ = Clamped(origin);
}

bool Lens::Shows(engine::Point scene) const {
  return scene.x >= origin_.x && scene.x < origin_.x + kSize && scene.y >= origin_.y &&
         scene.y < origin_.y + kSize;
}

engine::Point Lens::LayerOffsetAt(engine::Point origin) {
  return {-origin.x * kProjCX, -origin.y * kProjCY};
}

engine::Point Lens::OriginShowing(engine::Point layer) {
  // The point sits at layer - origin * ProjC inside the lens; it is in the middle when that is kSize / 2.
  return Clamped({(layer.x - kSize / 2) / kProjCX, (layer.y - kSize / 2) / kProjCY});
}

// Near the layer's edge the clamp leaves the point off the lens's middle: layer x = 2048 gives
// origin 768, offset -1792, spot 1024.
engine::Point Lens::SpotShowing(engine::Point layer) {
  const engine::Point origin = OriginShowing(layer);
  const engine::Point offset = LayerOffsetAt(origin);
  return {origin.x + offset.x + layer.x, origin.y + offset.y + layer.y};
}

engine::Point Lens::Clamped(engine::Point origin) {
  return {std::clamp(origin.x, 0.0F, kSceneWidth - kSize), std::clamp(origin.y, 0.0F, kSceneHeight - kSize)};
}

// Compares squared lengths, strictly: (6, 8) makes exactly 100 and does not splash.
bool Splashes(engine::Point delta) {
  return delta.x * delta.x + delta.y * delta.y > 100;
}

double Shimmer(double seconds) {
  return 0.4 * std::sin(seconds) + 0.5;
}

}  // namespace scenes::coins_in_fountain
