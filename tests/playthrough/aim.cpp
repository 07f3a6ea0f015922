/*
 * Finds where a click would land on an object by laying a grid of points over its rectangle and
 * testing them one by one. Two questions are kept apart: which object takes a click, answered from
 * the hit list and the caller's `covers_` rule, and which picture hides another, answered from
 * alpha values. Pixels come from the renderer and are cached, so repeated questions about one
 * picture read it once until the cache is dropped.
 */
#include "playthrough/aim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/texture.h"
#include "stage/click_dispatch.h"
#include "tessel/base/content_area.h"

namespace playthrough {
namespace {

// Samples across the object's rectangle: enough to find a free spot on a partly covered item.
constexpr int kSamples = 24;

// The root window's input layers record the pointer or watch for pinches and always let a first touch
// through; the click dispatch lets clicks through the proxies and the panel's decorations. They cover
// nothing.
bool PassesThrough(const engine::DisplayObject& object) {
  return object.name == "gamewindow_background" || object.name == "gamewindow_touch" ||
         stage::PassesClickThrough(object.name);
}

// An object counts as within itself, so a hit on the target or on anything nested in it passes.
bool IsWithin(const engine::DisplayObject& object, const engine::DisplayObject& ancestor) {
  for (const engine::DisplayObject* at = &object; at; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

std::vector<engine::Point> SamplePoints(const engine::Bounds& bounds) {
  std::vector<engine::Point> points;
  const float w = bounds.xMax - bounds.xMin, h = bounds.yMax - bounds.yMin;
  for (int j = 0; j < kSamples; ++j) {
    for (int i = 0; i < kSamples; ++i) {
      points.push_back({bounds.xMin + w * (i + 0.5f) / kSamples, bounds.yMin + h * (j + 0.5f) / kSamples});
    }
  }
  const engine::Point middle{(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
  // Points at equal distance keep their row order, so the choice between them does not depend on
  // how the sort works.
  std::stable_sort(points.begin(), points.end(), [&](engine::Point a, engine::Point b) {
    return std::hypot(a.x - middle.x, a.y - middle.y) < std::hypot(b.x - middle.x, b.y - middle.y);
  });
  return points;
}

}  // namespace

const engine::Pixels& Aim::PixelsOf(const engine::Texture& texture, const engine::SheetFrame* frame) {
  // Frames of one sheet share a serial and are told apart by their corner; -1, -1 stands for the
  // whole texture. A map keeps its entries in place when it grows, so the returned reference holds
  // until the cache is cleared.
  const Key key{texture.serial(), frame ? frame->x : -1, frame ? frame->y : -1};
  auto it = pixels_.find(key);
  if (it == pixels_.end()) it = pixels_.emplace(key, renderer_.ReadTexture(texture, frame)).first;
  return it->second;
}

bool Aim::OpaqueAt(const engine::DisplayObject& object, engine::Point content, std::uint8_t above) {
  if (!object.IsShown()) return false;
  if (object.IsGroup()) {
    const auto& group = static_cast<const engine::Group&>(object);
    for (const auto& child : group.children()) {
      if (OpaqueAt(*child, content, above)) return true;
    }
    return false;
  }
  const engine::Bounds local = object.LocalBounds();
  const engine::Point p = object.ContentToLocal(content);
  // The right and bottom edges are outside. A rectangle without width or height fails here for any
  // point, which keeps the divisions below from dividing by zero.
  if (p.x < local.xMin || p.x >= local.xMax || p.y < local.yMin || p.y >= local.yMax) return false;
  const engine::Texture* texture = nullptr;
  const engine::SheetFrame* frame = nullptr;
  if (object.kind() == engine::DisplayObject::Kind::kImage) {
    const auto& image = static_cast<const engine::Image&>(object);
    texture = image.texture().get();
    if (image.sheet()) frame = &image.sheet()->frame(image.frame());
  } else if (object.kind() == engine::DisplayObject::Kind::kSprite) {
    const auto& sprite = static_cast<const engine::Sprite&>(object);
    texture = sprite.sheet()->texture().get();
    frame = &sprite.sheet()->frame(sprite.frame());
  } else {
    return true;  // shapes and texts fill their rectangle
  }
  if (!texture) return false;
  const engine::Pixels& pixels = PixelsOf(*texture, frame);
  if (pixels.empty()) return false;
  // The picture fills its shown size (a trimmed frame its top-left part).
  const float u = (p.x - local.xMin) / (local.xMax - local.xMin),
              v = (p.y - local.yMin) / (local.yMax - local.yMin);
  // Example: a frame shown 40 wide with a picture 30 wide. Halfway across, dx is 20, two thirds
  // into the picture; at 0.8 it is 32, past the picture, so the trimmed margin counts as clear.
  const float shownW = frame ? frame->shownWidth() : texture->width();
  const float shownH = frame ? frame->shownHeight() : texture->height();
  const float pictureW = frame ? frame->width : texture->width();
  const float pictureH = frame ? frame->height : texture->height();
  const float dx = u * shownW, dy = v * shownH;
  if (dx >= pictureW || dy >= pictureH) return false;
  // Goes by proportion because the pixels read may differ in number from the texture's stated
  // size. The clamp keeps a result rounded up to the full width inside the row.
  const int px = std::clamp(static_cast<int>(dx / pictureW * pixels.width), 0, pixels.width - 1);
  const int py = std::clamp(static_cast<int>(dy / pictureH * pixels.height), 0, pixels.height - 1);
  return pixels.at(px, py).a > above;
}

bool Aim::Covering(const engine::DisplayObject& object, bool strict) const {
  // The pass-through names are tested first, so even `strict` does not turn them into covers; it
  // only sets the caller's rule aside.
  return !PassesThrough(object) && (strict || !covers_ || covers_(object));
}

bool Aim::ReachesFirst(const engine::DisplayObject& target, engine::Point content, bool strict) const {
  for (const engine::ObjectRef<>& ref : engine::HitTest(content)) {
    const engine::DisplayObject* object = ref.get();
    if (!object) continue;
    // The target is looked for before covering is tested, so it is reached even when its own name
    // or the caller's rule says it covers nothing.
    if (IsWithin(*object, target)) return true;
    if (Covering(*object, strict)) return false;
  }
  return false;
}

// Ignores the caller's rule on purpose of the question: an object that lets clicks pass still
// hides what its opaque pixels lie over.
bool Aim::HiddenAt(const engine::DisplayObject& target, engine::Point content) {
  for (const engine::ObjectRef<>& ref : engine::HitTest(content)) {
    const engine::DisplayObject* object = ref.get();
    if (!object) continue;
    if (IsWithin(*object, target)) return false;
    if (OpaqueAt(*object, content, kHides)) return true;
  }
  return false;
}

// Looks at the middle alone and reads no pixels. The last answer is simply what remains when
// nothing else fits, so it is true only once SpotOn has found no spot.
std::string Aim::Blocker(const engine::DisplayObject& target) const {
  if (!target.IsReachable()) return "it is hidden";
  const engine::Bounds b = target.ContentBounds();
  const engine::Point middle{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  if (!OnScreen(middle)) return "its middle is off the screen";
  for (const engine::ObjectRef<>& ref : engine::HitTest(middle)) {
    const engine::DisplayObject* object = ref.get();
    if (!object || !Covering(*object)) continue;
    if (IsWithin(*object, target)) break;
    return "'" + (object->name.empty() ? std::string("an unnamed object") : object->name) +
           "' takes it at its middle";
  }
  return "no opaque pixel of it is free";
}

bool Aim::OnScreen(engine::Point content) {
  const tessel::ContentArea& area = tessel::gContentArea;
  return content.x >= area.screenOrigin.x && content.x < area.screenOrigin.x + area.viewableWidth &&
         content.y >= area.screenOrigin.y && content.y < area.screenOrigin.y + area.viewableHeight;
}

std::optional<engine::Point> Aim::SpotOn(const engine::DisplayObject& target, bool strict) {
  if (!target.IsReachable()) return std::nullopt;
  const std::vector<engine::Point> points = SamplePoints(target.ContentBounds());
  // A hotspot may be a transparent picture: then its whole rectangle is the target.
  const bool solid = std::ranges::none_of(points, [&](engine::Point p) { return OpaqueAt(target, p); });
  for (const engine::Point p : points) {
    // The cheap screen test comes first and the walk through the hit list last, since up to 576
    // points may be tried.
    if (OnScreen(p) && (solid || OpaqueAt(target, p)) && ReachesFirst(target, p, strict)) return p;
  }
  return std::nullopt;
}

// Example: of 200 opaque samples 150 are on the screen, 75 of them unhidden and 75 clickable. That
// gives onScreen 0.75, shown 0.375 and clickable 0.5: shown is divided by all opaque samples,
// clickable only by those on the screen.
Aim::Reach Aim::ReachOf(const engine::DisplayObject& target) {
  int opaque = 0, onScreen = 0, shown = 0, clickable = 0;
  for (const engine::Point p : SamplePoints(target.ContentBounds())) {
    if (!OpaqueAt(target, p)) continue;
    ++opaque;
    if (!OnScreen(p)) continue;
    ++onScreen;
    if (!HiddenAt(target, p)) ++shown;
    if (ReachesFirst(target, p)) ++clickable;
  }
  // Also the result for a fully transparent hotspot, although SpotOn may still find a place to
  // click on it.
  if (opaque == 0) return {};
  return {.onScreen = double(onScreen) / opaque,
          .shown = double(shown) / opaque,
          .clickable = onScreen ? double(clickable) / onScreen : 0,
          .opaque = opaque};
}

}  // namespace playthrough
