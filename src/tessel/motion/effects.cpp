/*
 * Turns each preset into one or two threads of gTransition, which write the item's properties
 * during its updates. A preset converts seconds to milliseconds, reads the item's present values
 * where its target depends on them, and passes the rest to Add or straight to gTransition. The
 * item is looked up again by name in every update, so it may vanish while a tween runs. Callbacks
 * that outlive the call therefore hold a copy of the name, not the string_view or a pointer to the
 * object.
 */
#include "tessel/motion/effects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "tessel/base/geometry.h"
#include "tessel/display/registry.h"

namespace tessel::gEffects {
namespace {

double Ms(double seconds) {
  return seconds * 1000;
}

// The fraction of a span that has passed, clamped to 0..1. In the update that reaches the span it may
// fall an ulp short of 1 (milliseconds / 1000 / seconds); the float properties it drives still land
// exactly on their end values.
double Progress(double elapsed, double span) {
  // A span of 0 counts as passed; dividing by it would give NaN when elapsed is 0 as well.
  return span > 0 ? std::clamp(elapsed / span, 0.0, 1.0) : 1;
}

float Lerp(float from, float to, double k) {
  // Worked out in double and rounded to float once; std::lerp returns the end value exactly at k =
  // 1.
  return static_cast<float>(std::lerp(double{from}, double{to}, k));
}

struct Position {
  float x = 0, y = 0;
};

// Where the item stands now; the origin when it is not registered (its tween then writes nothing).
Position PositionOf(std::string_view item) {
  const engine::DisplayObject* object = gSDK::GetObject(item);
  return object ? Position{object->x, object->y} : Position{};
}

void SetAlphaNow(std::string_view item, float alpha) {
  if (engine::DisplayObject* object = gSDK::GetObject(item)) object->alpha = alpha;
}

// The tween that ZoomFrom and ZoomInOut run: scaled by 2 - z, shifted by fractions of half the size.
TweenParams ZoomedValues(std::string_view item, float zx, float zy, float fx, float fy) {
  // For an item at x = 100 with width 80, fx = 0.5 shifts x by 20 to 120, and zx = 0.8 gives an
  // xScale of 1.2.
  const engine::DisplayObject* object = gSDK::GetObject(item);
  const float width = object ? object->width() : 0, height = object ? object->height() : 0;
  const Position at = PositionOf(item);
  return {.x = at.x + fx * width / 2, .y = at.y + fy * height / 2, .xScale = 2 - zx, .yScale = 2 - zy};
}

}  // namespace

ThreadId Add(std::string_view item, TweenParams params, Done onComplete, Running onRun) {
  params.onComplete = std::move(onComplete);
  params.onRun = std::move(onRun);
  return gTransition.to(item, std::move(params));
}

// The item stays as the last update left it. Cancelling the first phase of FadeInOut also drops
// the second phase and its onComplete, since both hang on the first completion.
void CancelTransition(std::string_view item) {
  gTransition.cancelThread(item);
}

// Writes nothing yet: it moves the tweens' time to their end, the next update writes the end
// values and queues the completions, and the update after that runs them.
void CompleteTransition(std::string_view item) {
  gTransition.completeThread(item);
}

// A paused tween past its delay still writes its current values in every update, so it holds its
// properties; its onRun is not called meanwhile.
void PauseTransition(std::string_view item, bool paused) {
  gTransition.pauseThread(item, paused);
}

// Leaves running tweens alone: one past its delay on the same property overwrites the value given
// here in the next update.
void Set(std::string_view item, const ItemProperties& properties) {
  engine::DisplayObject* object = gSDK::GetObject(item);
  if (!object) return;
  if (properties.alpha) object->alpha = *properties.alpha;
  if (properties.x) object->x = *properties.x;
  if (properties.y) object->y = *properties.y;
  if (properties.xScale) object->xScale = *properties.xScale;
  if (properties.yScale) object->yScale = *properties.yScale;
  if (properties.rotation) object->rotation = *properties.rotation;
}

void Fade(std::string_view item, double seconds, std::optional<float> fromAlpha, std::optional<float> toAlpha,
          double delay, Done onComplete, engine::Easing easing, Running onRun) {
  // Must come before Add, because the tween takes the item's alpha at its start as its starting
  // value. The item also shows this alpha throughout the delay.
  if (fromAlpha) SetAlphaNow(item, *fromAlpha);
  Add(item, {.time = Ms(seconds), .delay = Ms(delay), .transition = easing, .alpha = toAlpha},
      std::move(onComplete), std::move(onRun));
}

void FadeIn(std::string_view item, double seconds, float toAlpha, std::optional<float> fromAlpha,
            double delay) {
  Fade(item, seconds, fromAlpha, toAlpha, delay);
}

void FadeOut(std::string_view item, double seconds, float toAlpha, std::optional<float> fromAlpha,
             double delay) {
  Fade(item, seconds, fromAlpha, toAlpha, delay);
}

void FadeInOut(std::string_view item, double seconds, float peak, float base, double delay, Done onComplete) {
  SetAlphaNow(item, base);
  // Half the time in milliseconds: 2 seconds give 1000 for each phase.
  const double half = seconds * 500;
  Add(item, {.time = half, .delay = delay * 500, .alpha = peak},
      [name = std::string(item), half, base, onComplete = std::move(onComplete)] {
        Add(name, {.time = half, .alpha = base}, onComplete);
      });
}

void FadeInOutEx(std::string_view item, double seconds, float peak, float base) {
  FadeInOut(item, seconds, peak, base);
}

void ColorFade(ItemList items, double seconds, FadeColor from, FadeColor to) {
  // Shared, so that copying the callback does not copy the list. The timer carries no item name,
  // so CancelTransition on one of the items does not stop the recolouring.
  auto targets = std::make_shared<const ItemList>(std::move(items));
  gTransition.performWithDelay(Ms(seconds), {}, 1, [targets, seconds, from, to](double elapsed) {
    const double k = Progress(elapsed, seconds);
    for (const std::string& name : *targets) {
      engine::DisplayObject* object = gSDK::GetObject(name);
      if (!object) continue;
      // A start without alpha keeps the item's own; an end without one holds the start's.
      const float alpha = from.a ? Lerp(*from.a, to.a.value_or(*from.a), k) : object->fill.a;
      object->fill = {Lerp(from.r, to.r, k), Lerp(from.g, to.g, k), Lerp(from.b, to.b, k), alpha};
    }
  });
}

void Move(std::string_view item, double seconds, float dx, float dy, engine::Easing easing, Done onComplete,
          double delay, Running onRun) {
  // The target is fixed here: a second Move by 100, called while the first has brought x from 0 to
  // 50, aims at 150 and not at 200.
  const Position at = PositionOf(item);
  Add(item, {.time = Ms(seconds), .delay = Ms(delay), .transition = easing, .x = at.x + dx, .y = at.y + dy},
      std::move(onComplete), std::move(onRun));
}

void MoveTo(std::string_view item, double seconds, float x, float y, engine::Easing easing, Done onComplete,
            double delay, Running onRun) {
  Add(item, {.time = Ms(seconds), .delay = Ms(delay), .transition = easing, .x = x, .y = y},
      std::move(onComplete), std::move(onRun));
}

void ParabolicMove(std::string_view item, double seconds, float dx, float dy, float height,
                   engine::Easing easing, Done onComplete, double delay) {
  const Position start = PositionOf(item);
  const Position end{start.x + dx, start.y + dy};
  // With both ends at one x the path has no single y for that x, so y then runs straight from
  // start to end and height has no effect.
  const bool vertical = start.x == end.x;
  const geometry::Parabola path =
      geometry::Parabola::Init({start.x, start.y}, {(start.x + end.x) / 2.0, end.y - height}, {end.x, end.y});
  // A tween without properties carries the time and the completion; the path is written by its onRun.
  Add(item, {.time = Ms(seconds), .delay = Ms(delay)}, std::move(onComplete),
      [name = std::string(item), seconds, delay, easing, start, end, vertical, path](double elapsed) {
        // elapsed includes the delay: with a delay of 1 and a span of 2 seconds, an elapsed of 2
        // is a progress of 0.5.
        if (elapsed < delay) return;
        engine::DisplayObject* object = gSDK::GetObject(name);
        if (!object) return;
        const double e = engine::EaseFactor(easing, Progress(elapsed - delay, seconds));
        object->x = Lerp(start.x, end.x, e);
        // Easing acts on x alone and y follows from the curve, so the easing changes the pace but
        // not the path.
        object->y = vertical ? Lerp(start.y, end.y, e) : static_cast<float>(path.GetValue(object->x));
      });
}

void Scale(std::string_view item, double seconds, float xScale, float yScale, float dx, float dy,
           engine::Easing easing, Done onComplete, double delay, Running onRun) {
  // x and y are tweened even when dx and dy are 0, so the tween also holds the position and
  // competes with a Move on the same item.
  const Position at = PositionOf(item);
  Add(item,
      {.time = Ms(seconds),
       .delay = Ms(delay),
       .transition = easing,
       .x = at.x + dx,
       .y = at.y + dy,
       .xScale = xScale,
       .yScale = yScale},
      std::move(onComplete), std::move(onRun));
}

void Zoom(std::string_view item, double seconds, float zx, float zy, float dx, float dy,
          engine::Easing easing, Done onComplete, double delay) {
  Scale(item, seconds, 2 - zx, 2 - zy, dx, dy, easing, std::move(onComplete), delay);
}

void ZoomFrom(std::string_view item, double seconds, float zx, float zy, float fx, float fy) {
  TweenParams params = ZoomedValues(item, zx, zy, fx, fy);
  params.time = Ms(seconds);
  gTransition.from(item, std::move(params));
}

void ZoomInOut(std::string_view item, double seconds, float zx, float zy, float fx, float fy, double delay) {
  // Both phases start now, so that the way back ends where the item stands now; the second waits out
  // the first in its delay. Started only when the first ends, it would take the zoomed values as its
  // end and never come back.
  TweenParams out = ZoomedValues(item, zx, zy, fx, fy);
  // Copied before the times are set, so both phases share the same zoomed values.
  TweenParams back = out;
  out.time = back.time = seconds * 500;
  out.delay = delay * 500;
  // With 2 seconds and a delay of 1, the way out runs from 500 to 1500 ms and the way back from
  // 1500 to 2500. In the update where they meet, the older tween writes last and leaves the zoomed
  // values.
  back.delay = out.delay + out.time;
  gTransition.to(item, std::move(out));
  gTransition.from(item, std::move(back));
}

void Rotate(std::string_view item, double seconds, float angle, engine::Easing easing, Done onComplete,
            double delay, Running onRun) {
  // The sum is not wrapped: from 90, an angle of 360 tweens to 450, which is one full turn.
  const engine::DisplayObject* object = gSDK::GetObject(item);
  const float rotation = object ? object->rotation : 0;
  Add(item, {.time = Ms(seconds), .delay = Ms(delay), .transition = easing, .rotation = rotation + angle},
      std::move(onComplete), std::move(onRun));
}

// Goes through the numbers between, not the shorter way round: from 350 to 10 it turns back by 340
// degrees.
void RotateTo(std::string_view item, double seconds, float angle, engine::Easing easing, Done onComplete) {
  Add(item, {.time = Ms(seconds), .transition = easing, .rotation = angle}, std::move(onComplete));
}

// Unlike HideItem, it does not call EnableWindow, and it tweens both scales even when only the
// alpha is meant to change.
void Hide(std::string_view item, double seconds, float alpha, float scale, engine::Easing easing,
          Done onComplete) {
  Add(item, {.time = Ms(seconds), .transition = easing, .alpha = alpha, .xScale = scale, .yScale = scale},
      std::move(onComplete));
}

}  // namespace tessel::gEffects
