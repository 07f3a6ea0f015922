#pragma once

// Where a player could click an object: a pixel of the object that is opaque, lies on the screen and is
// not covered by another object that listens to touches above it, in the engine's own dispatch order.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/display_object.h"
#include "engine/renderer.h"
#include "engine/texture_pixels.h"

namespace playthrough {

class Aim {
 public:
  explicit Aim(engine::Renderer& renderer) : renderer_(renderer) {}

  // The spot nearest the middle of the object's visible part, in content coordinates; none when no
  // sampled pixel of it can be clicked.
  std::optional<engine::Point> SpotOn(const engine::DisplayObject& target);

  // Of the object's opaque sampled pixels, the share that lies on the screen, and the share of those
  // that a click reaches. Both 0 for an object without opaque pixels.
  struct Reach {
    double onScreen = 0, clickable = 0;
    int opaque = 0;
  };
  Reach ReachOf(const engine::DisplayObject& target);

  // Whether the object shows an opaque pixel at the content point (a group: any of its pictures).
  bool OpaqueAt(const engine::DisplayObject& object, engine::Point content);
  // Whether a touch at the point reaches the object (or one of its children) before any other listener.
  static bool ReachesFirst(const engine::DisplayObject& target, engine::Point content);
  static bool OnScreen(engine::Point content);
  // What stands in the way at the object's middle, for a message: the listener that takes a click there.
  static std::string Blocker(const engine::DisplayObject& target);

 private:
  const engine::Pixels& PixelsOf(const engine::Texture& texture, const engine::SheetFrame* frame);

  engine::Renderer& renderer_;
  using Key = std::tuple<std::uint64_t, float, float>;  // the texture's serial, the frame's corner
  std::map<Key, engine::Pixels> pixels_;
};

}  // namespace playthrough
