#pragma once

// Where a player could click an object: a pixel of the object that is opaque, lies on the screen and is
// not covered by another object that listens to touches above it, in the engine's own dispatch order.

#include <cstdint>
#include <functional>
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
  // Whether an object above the target would take a click; by default every listener would.
  using Covers = std::function<bool(const engine::DisplayObject& object)>;

  explicit Aim(engine::Renderer& renderer, Covers covers = {})
      : renderer_(renderer), covers_(std::move(covers)) {}

  // The spot nearest the middle of the object's visible part, in content coordinates; none when no
  // sampled pixel of it can be clicked.
  // With `strict`, every listener above covers, whether it uses clicks or not.
  std::optional<engine::Point> SpotOn(const engine::DisplayObject& target, bool strict = false);

  // Of the object's opaque sampled pixels: the share that lies on the screen, the share of those that no
  // picture above hides, and the share of those on the screen that a click reaches. All 0 for an object
  // without opaque pixels.
  struct Reach {
    double onScreen = 0, shown = 0, clickable = 0;
    int opaque = 0;
  };
  Reach ReachOf(const engine::DisplayObject& target);

  // A baked picture stores a partly clear pixel with the alpha it shows with: a part composed at half alpha
  // shows, and is stored, at about a quarter. Alpha above which a pixel counts as part of an object's
  // picture, and above which a picture over the object hides it.
  static constexpr std::uint8_t kPart = 64;
  static constexpr std::uint8_t kHides = 128;

  // Whether the object shows a pixel of alpha above `above` at the content point (a group: any of its
  // pictures); by default, a pixel that is part of its picture.
  bool OpaqueAt(const engine::DisplayObject& object, engine::Point content, std::uint8_t above = kPart);
  // Whether a touch at the point reaches the object (or one of its children) before anything that covers.
  bool ReachesFirst(const engine::DisplayObject& target, engine::Point content, bool strict = false) const;
  // Whether a shown picture above the object is opaque at the point.
  bool HiddenAt(const engine::DisplayObject& target, engine::Point content);
  static bool OnScreen(engine::Point content);
  // Drops the pixels read so far (the pictures of a scene that has gone).
  void ForgetPixels() { pixels_.clear(); }
  // What stands in the way at the object's middle, for a message: what takes a click there.
  std::string Blocker(const engine::DisplayObject& target) const;

 private:
  const engine::Pixels& PixelsOf(const engine::Texture& texture, const engine::SheetFrame* frame);

  bool Covering(const engine::DisplayObject& object, bool strict = false) const;

  engine::Renderer& renderer_;
  Covers covers_;
  using Key = std::tuple<std::uint64_t, float, float>;  // the texture's serial, the frame's corner
  std::map<Key, engine::Pixels> pixels_;
};

}  // namespace playthrough
