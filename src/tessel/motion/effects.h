#pragma once

// gEffects: named presets that start tweens of gTransition on an item given by name. Times and delays
// are seconds here; the tweens themselves run in milliseconds. Every preset reads what it needs from
// the item at the call, so a tween starts exactly where the item stands. onComplete runs at the start
// of the update after the tween ends; onRun receives the seconds since the tween began, delay
// included. A null easing is linear.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/easing.h"
#include "tessel/motion/item_list.h"
#include "tessel/motion/transition.h"

namespace tessel {

// A colour of components 0..1 whose alpha may be left out.
struct FadeColor {
  float r = 0, g = 0, b = 0;
  std::optional<float> a;

  FadeColor(float r, float g, float b) : r(r), g(g), b(b) {}
  FadeColor(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  FadeColor(const engine::Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}  // implicit: any colour will do
};

// The properties that Set writes at once.
struct ItemProperties {
  std::optional<float> alpha, x, y, xScale, yScale, rotation;
};

namespace gEffects {

using Done = std::function<void()>;
using Running = std::function<void(double)>;

// Replaces the callbacks of the parameters with these and starts a tween to them.
ThreadId Add(std::string_view item, TweenParams params, Done onComplete = {}, Running onRun = {});

// Removes every tween and timer bound to the item, running no callback. A completion already queued
// still runs.
void CancelTransition(std::string_view item);
void CompleteTransition(std::string_view item);
void PauseTransition(std::string_view item, bool paused);

// Writes each given property into the item at once.
void Set(std::string_view item, const ItemProperties& properties);

// Sets the alpha to fromAlpha at once when given, then tweens it to toAlpha. Without toAlpha nothing
// changes, but the tween still lasts its time and completes.
void Fade(std::string_view item, double seconds, std::optional<float> fromAlpha = {},
          std::optional<float> toAlpha = {}, double delay = 0, Done onComplete = {},
          engine::Easing easing = nullptr, Running onRun = {});
void FadeIn(std::string_view item, double seconds, float toAlpha = 1, std::optional<float> fromAlpha = {},
            double delay = 0);
void FadeOut(std::string_view item, double seconds, float toAlpha = 0, std::optional<float> fromAlpha = {},
             double delay = 0);
// Alpha to base at once; after half the delay, up to peak over half the time; then back to base over
// half the time, started by the first phase's completion, so the peak holds for one update.
void FadeInOut(std::string_view item, double seconds, float peak = 1, float base = 0, double delay = 0,
               Done onComplete = {});
void FadeInOutEx(std::string_view item, double seconds, float peak = 1, float base = 0);

// Recolours the fill from one colour to another over the time; the last step lands exactly on `to`.
// Without a start alpha each item keeps its own.
void ColorFade(ItemList items, double seconds, FadeColor from, FadeColor to);

// To the position at the call plus (dx, dy).
void Move(std::string_view item, double seconds, float dx, float dy, engine::Easing easing = nullptr,
          Done onComplete = {}, double delay = 0, Running onRun = {});
void MoveTo(std::string_view item, double seconds, float x, float y, engine::Easing easing = nullptr,
            Done onComplete = {}, double delay = 0, Running onRun = {});
// Along the parabola through the position, the apex (x + dx / 2, y + dy - height) and the end.
void ParabolicMove(std::string_view item, double seconds, float dx, float dy, float height,
                   engine::Easing easing = nullptr, Done onComplete = {}, double delay = 0);

// To the scales, and to the position at the call plus (dx, dy).
void Scale(std::string_view item, double seconds, float xScale, float yScale, float dx = 0, float dy = 0,
           engine::Easing easing = nullptr, Done onComplete = {}, double delay = 0, Running onRun = {});
// As Scale with the scales 2 - zx and 2 - zy: z = 0.8 enlarges to 1.2, z = 1.2 shrinks to 0.8.
void Zoom(std::string_view item, double seconds, float zx, float zy, float dx = 0, float dy = 0,
          engine::Easing easing = nullptr, Done onComplete = {}, double delay = 0);
// From scale (2 - zx, 2 - zy), shifted by fractions fx, fy of half the item's size, back to where the
// item stands at the call.
void ZoomFrom(std::string_view item, double seconds, float zx, float zy, float fx = 0, float fy = 0);
// Out to the ZoomFrom values over half the time after half the delay, then back over half the time.
void ZoomInOut(std::string_view item, double seconds, float zx, float zy, float fx = 0, float fy = 0,
               double delay = 0);

// By angle degrees from the rotation at the call.
void Rotate(std::string_view item, double seconds, float angle, engine::Easing easing = nullptr,
            Done onComplete = {}, double delay = 0, Running onRun = {});
void RotateTo(std::string_view item, double seconds, float angle, engine::Easing easing = nullptr,
              Done onComplete = {});

// Alpha to alpha and both scales to scale.
void Hide(std::string_view item, double seconds, float alpha = 0, float scale = 1,
          engine::Easing easing = nullptr, Done onComplete = {});

// Calls fn with each element of the list followed by the extra arguments.
template <class Fn, class List, class... Extra>
void Apply(Fn&& fn, const List& list, const Extra&... extra) {
  for (const auto& element : list) fn(element, extra...);
}

}  // namespace gEffects
}  // namespace tessel
