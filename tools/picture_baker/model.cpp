/*
 * Shades a layer from its own silhouette and derives the shadow it casts. The alpha, blurred at
 * two widths, serves as a height field whose slope decides what turns toward the light. The form
 * alone can be applied, or the form followed by a shadow. The shadow is gathered as the share of
 * light that still gets through, multiplied down by one effect after another and inverted at the
 * end.
 */
#include "model.h"

#include <algorithm>
#include <cmath>

#include "filters.h"

namespace baker {
namespace {

// The offset and the two blurs are in design pixels; the other fields are strengths, where 0
// switches the effect off.
struct ShadowShape {
  float offset, softness, drop, occlusion_blur, occlusion, contact, cast;
};

// A cast reflection is worked out inside the contact step, so a kind with a cast also needs a
// contact above 0.
ShadowShape ShapeOf(ShadowKind kind) {
  switch (kind) {
    case ShadowKind::kHang:
      return {7, 2.2f, .58f, 5, .35f, 0, 0};
    case ShadowKind::kShelf:
      return {8, 3, .52f, 6, .40f, .9f, 0};
    case ShadowKind::kLie:
      return {4.5f, 1.6f, .78f, 5, .50f, 0, 0};
    case ShadowKind::kStand:
      return {0, .8f, .5f, 8, .42f, 1, .66f};
    case ShadowKind::kFixed:
      return {9, 6, .45f, 16, .60f, 0, 0};
    case ShadowKind::kNone:
      break;
  }
  return {};
}

float Clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// Bevel: the slope of two blurs of the silhouette, facing the light, brightens; facing away darkens.
// Rim: the edge darkens; dust settles where the slope faces up.
void ApplyForm(Rgba& p, const Light& light, int scale, Plane& slope_y) {
  // Only the colours change below. Alpha stays as it was, and the shadow is later built from it.
  const Plane& a = p.alpha;
  Plane height = Blur(a, 1, scale), wide = Blur(a, 4, scale);
  // At a higher scale the same slope spreads over more pixels and falls less per pixel; the factor
  // scale makes up for that.
  for (std::size_t i = 0; i < height.Size(); ++i)
    height.values[i] = (height.values[i] * 1.3f + wide.values[i] * 5.f) * scale;
  Plane gx, gy;
  Gradient(height, gx, gy);
  const Plane edge = Blur(a, .7f, scale);
  static constexpr float kFacing[3] = {.52f, .48f, .36f}, kRim[3] = {.9f, 1.05f, 1.05f};
  const std::size_t n = a.Size();
  for (int c = 0; c < 3; ++c) {
    float* v = p.rgb[c].values.data();
    for (std::size_t i = 0; i < n; ++i) {
      const float facing = Clamp(gx.values[i] * light.dx + gy.values[i] * light.dy, -1, 1);
      // Where the blurred edge is .7 the rim is .3, and red drops to 1 - .3 * .9 = .73. The cap of
      // .5 keeps every factor above zero.
      const float rim = Clamp(1 - edge.values[i], 0, .5f);
      v[i] *= (1 + facing * kFacing[c]) * (1 - rim * kRim[c]);
      const float dust = Clamp(gy.values[i] * 1.1f, 0, .5f) * light.decay;
      // The dust colour is multiplied by alpha because the layer is premultiplied; otherwise clear
      // pixels would gain colour.
      v[i] += (a.values[i] * .62f - v[i]) * dust;
    }
  }
  slope_y = std::move(gy);
}

}  // namespace

// A layer centred 80 pixels right of the key light gets dx = .5; from 128 pixels on, dx stays at
// .8.
Light LightFor(const Box& box, float key_x, float decay) {
  return {Clamp((box.x + box.w / 2.f - key_x) / 160.f, -.8f, .8f), .65f, decay};
}

void Form(Rgba& layer, const Light& light, int scale) {
  Plane unused;
  ApplyForm(layer, light, scale, unused);
}

Plane Model(Rgba& p, ShadowKind kind, const Light& light, int scale) {
  // This kind returns before the form is applied, so its pixels stay unchanged too.
  if (kind == ShadowKind::kNone) return {};
  Plane slope;
  ApplyForm(p, light, scale, slope);
  const ShadowShape s = ShapeOf(kind);
  const Plane& a = p.alpha;
  const int w = a.width, h = a.height;
  const float S = float(scale);

  const Plane drop =
      Blur(Shift(a, int(std::lround(light.dx * s.offset * S)), int(std::lround(light.dy * s.offset * S))),
           s.softness, scale);
  const Plane occlusion = Blur(a, s.occlusion_blur, scale);
  Plane clear(w, h);
  // With drop and occlusion both at full, a hanging thing lets .42 * .65 = .273 of the light
  // through, a shadow alpha of .727.
  for (std::size_t i = 0; i < clear.Size(); ++i)
    clear.values[i] = (1 - s.drop * drop.values[i]) * (1 - s.occlusion * occlusion.values[i]);

  if (s.contact > 0) {
    // The first and last rows with a pixel more than half opaque; when there is none, contact and
    // cast are skipped.
    int top = -1, foot = -1;
    for (int y = 0; y < h; ++y) {
      const float* row = a.Row(y);
      if (std::any_of(row, row + w, [](float v) { return v > .5f; })) {
        if (top < 0) top = y;
        foot = y;
      }
    }
    if (top >= 0) {
      // At least 1, so that a thing one row high does not divide by zero.
      const float height = std::max(1, foot - top);
      // The lower half darkens toward the foot; the lowest fifth presses a contact shadow.
      static constexpr float kFoot[3] = {.26f, .34f, .38f};
      Plane low(w, h);
      for (int y = 0; y < h; ++y) {
        const float t = Clamp(1 - (foot - y) / (.5f * height), 0, 1);
        // The extra 3 design pixels give low things a contact band too: a height of 80 at scale 2
        // fades over 16 + 6 = 22 rows.
        const float lowness = Clamp(1 - (foot - y) / (.2f * height + 3 * S), 0, 1);
        for (int c = 0; c < 3; ++c) {
          float* row = p.rgb[c].Row(y);
          for (int x = 0; x < w; ++x) row[x] *= 1 - t * t * kFoot[c];
        }
        const float* ar = a.Row(y);
        float* lr = low.Row(y);
        for (int x = 0; x < w; ++x) lr[x] = ar[x] * lowness;
      }
      const Plane contact =
          Blur(Shift(low, int(std::lround(light.dx * 2 * S)), int(std::lround(1.5f * S))), 2, scale);
      // The cap of .85 leaves at least 15% of the light under the foot.
      for (std::size_t i = 0; i < clear.Size(); ++i)
        clear.values[i] *= 1 - s.contact * Clamp(1.5f * contact.values[i], 0, .85f);
      if (s.cast > 0) {
        // The thing mirrored at its foot, squashed and sheared away from the light: a reflection on the
        // surface.
        const float mirror = foot - .07f * (foot - top);
        Plane cast(w, h);
        for (int y = 0; y < h; ++y) {
          // One row here covers 1 / .36 rows of the thing: 36 rows below the mirror line shows
          // what stands 100 rows above it.
          const float up = (y - mirror) / .36f;
          const float fade = Clamp(1.8f - up / (55 * S), 0, 1);
          float* row = cast.Row(y);
          if (fade <= 0) continue;
          for (int x = 0; x < w; ++x) row[x] = SampleZero(a, x - light.dx * .5f * up, mirror - up) * fade;
        }
        const Plane soft = Blur(cast, 2, scale);
        for (std::size_t i = 0; i < clear.Size(); ++i) clear.values[i] *= 1 - s.cast * soft.values[i];
      }
    }
  }
  for (auto& v : clear.values) v = 1 - v;
  return clear;
}

}  // namespace baker
