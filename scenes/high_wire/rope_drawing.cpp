/*
 * Turns the two end points of a rope into a window of plain lines. One curve of 25 points,
 * computed once, serves every layer: shadow, edge, body and sheen are that curve shifted,
 * recoloured or given another width, and the slanted strokes are then placed by walking along it.
 * The dye picked by the index sets every colour but the shadow's. Nothing is kept between calls,
 * so a rope whose end has moved needs a new window.
 */
#include "scenes/high_wire/rope_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "tessel/base/drawing_values.h"
#include "tessel/display/builders.h"

namespace scenes::high_wire {

namespace {

constexpr float kWidth = 7;
constexpr int kSegments = 24;
constexpr float kLayLength = 7;  // one twist of the strands every this many pixels

// Hemp first, then the dyes the riggers mark their lines with; none is the red or the blue of the knots.
constexpr std::array<std::array<int, 3>, 12> kDyes = {{{124, 104, 72},
                                                       {232, 224, 204},
                                                       {62, 58, 56},
                                                       {58, 132, 62},
                                                       {226, 128, 36},
                                                       {118, 66, 150},
                                                       {226, 196, 58},
                                                       {36, 146, 150},
                                                       {226, 118, 160},
                                                       {116, 66, 34},
                                                       {146, 148, 52},
                                                       {128, 178, 222}}};

// Factors below 1 darken; the clamp keeps a larger factor from pushing a channel out of 0 to 1.
engine::Color Shade(engine::Color c, float f) {
  return {std::clamp(c.r * f, 0.f, 1.f), std::clamp(c.g * f, 0.f, 1.f), std::clamp(c.b * f, 0.f, 1.f), c.a};
}
// Each channel goes the share f of its way to 1: 0.4 with f = 0.45 becomes 0.67. With f and the
// channels in 0 to 1 no clamp is needed.
engine::Color Lighter(engine::Color c, float f) {
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

std::vector<engine::Point> Shifted(const std::vector<engine::Point>& line, float dx, float dy) {
  std::vector<engine::Point> moved = line;
  for (engine::Point& p : moved) {
    p.x += dx;
    p.y += dy;
  }
  return moved;
}

}  // namespace

engine::Color RopeColor(int index) {
  // The remainder keeps the lookup inside the table, so index 12 gets the hemp of index 0 again.
  const auto& dye = kDyes[static_cast<std::size_t>(index) % kDyes.size()];
  return tessel::Color(dye[0], dye[1], dye[2]);
}

std::vector<engine::Point> SaggingRope(engine::Point from, engine::Point to) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::hypot(dx, dy);
  // A rope spanning the ring sags most when it lies level; the middle hangs `sag` below the chord.
  const float sag = 0.035f * length + 0.05f * std::abs(dx);
  // The middle of a quadratic curve lies halfway between the chord and the control point, hence
  // the doubled sag. A level rope of 200 px sags 7 + 10 = 17, so its control point lies 34 below
  // the chord.
  const engine::Point control{(from.x + to.x) / 2, (from.y + to.y) / 2 + 2 * sag};
  std::vector<engine::Point> points;
  for (int s = 0; s <= kSegments; ++s) {
    const float t = static_cast<float>(s) / kSegments, u = 1 - t;
    points.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                      u * u * from.y + 2 * u * t * control.y + t * t * to.y});
  }
  return points;
}

std::unique_ptr<engine::DisplayObject> RopeLine(const std::string& name, int index, engine::Point from,
                                                engine::Point to) {
  const engine::Color dye = RopeColor(index);
  const std::vector<engine::Point> middle = SaggingRope(from, to);
  std::vector<std::unique_ptr<engine::DisplayObject>> lines;
  // The points come by value, so each layer gets its own copy and `middle` is still whole for the
  // strokes below.
  const auto line = [&](const std::string& part, std::vector<engine::Point> points, engine::Color color,
                        float width, float alpha) {
    lines.push_back(tessel::LineItem({.name = name + "_" + part,
                                      .points = std::move(points),
                                      .color = color,
                                      .width = width,
                                      .alpha = alpha}));
  };
  line("shadow", Shifted(middle, 4, 7), tessel::Color(20, 12, 8), kWidth + 1, 0.3f);
  // 9 px against the body's 7 leaves a dark rim of 1 px on each side.
  line("edge", middle, Shade(dye, 0.45f), kWidth + 2, 1);
  line("body", middle, dye, kWidth, 1);
  line("sheen", Shifted(middle, -1, -1.6f), Lighter(dye, 0.45f), 1.8f, 0.8f);

  // The lay: short slanted strokes across the rope, one for each turn of the strands.
  const engine::Color groove = Shade(dye, 0.55f);
  // Both are distances from the rope's start: `walked` to the current segment, `next` to the
  // coming stroke. Carrying `next` across the joints keeps the spacing even: with 4 px segments
  // the strokes at 3.5 and 10.5 fall in the first and third.
  float walked = 0, next = kLayLength / 2;
  int twist = 0;
  for (std::size_t s = 1; s < middle.size(); ++s) {
    const engine::Point a = middle[s - 1], b = middle[s];
    const float dx = b.x - a.x, dy = b.y - a.y, step = std::hypot(dx, dy);
    // A segment without length has no direction, and the division below would give NaN.
    if (step <= 0) continue;
    const float ux = dx / step, uy = dy / step;
    // Across the rope, leaning forward along it: the strands of a right-laid rope.
    const float cx = -uy * 0.77f + ux * 0.64f, cy = ux * 0.77f + uy * 0.64f;
    // The slant is nearly a unit vector, so a stroke reaches 3.85 * 0.77, about 3 px, to each side
    // and stays within the body's 3.5.
    const float half = kWidth * 0.55f;
    for (; next <= walked + step; next += kLayLength) {
      const engine::Point p{a.x + ux * (next - walked), a.y + uy * (next - walked)};
      line("lay_" + std::to_string(++twist),
           {{p.x - cx * half, p.y - cy * half}, {p.x + cx * half, p.y + cy * half}}, groove, 1.5f, 0.9f);
    }
    walked += step;
  }
  return tessel::Window({.name = name, .x = 0, .y = 0, .children = std::move(lines)});
}

}  // namespace scenes::high_wire
