/*
 * Turns a layer of the picture into pixels. RenderLayer measures what the layer draws at low
 * scale, renders only that box, darkens it with grime and then adds form and shadow. All drawing
 * goes through RenderText, which either hands a group to RenderChildren, draws the SVG as it is,
 * or first has noise computed into files for its filters; RenderChildren calls back into
 * RenderText for each child. Regions and boxes are in design pixels on the canvas, while the
 * resulting planes are larger by the scale.
 */
#include "layer_render.h"

#include <algorithm>
#include <cmath>

#include "element_document.h"
#include "filters.h"
#include "model.h"
#include "noise.h"
#include "noise_plan.h"
#include "noise_store.h"
#include "warp.h"

namespace baker {

namespace {

// The bounding box grown by a margin, in whole design pixels, kept on the canvas.
Box Padded(double x0, double y0, double x1, double y1, int margin, const Picture& picture) {
  // Rounded outwards before the margin is added: 10.4 to 20.2 with a margin of 44 gives 0 to 65. A
  // box wholly off the canvas comes out with no width or height, which ExtentBox checks for.
  const int left = std::max(0, int(std::floor(x0)) - margin), top = std::max(0, int(std::floor(y0)) - margin);
  const int right = std::min(picture.width, int(std::ceil(x1)) + margin);
  const int bottom = std::min(picture.height, int(std::ceil(y1)) + margin);
  return {left, top, right - left, bottom - top};
}

Region RegionOf(const Box& b) {
  return {double(b.x), double(b.y), double(b.w), double(b.h)};
}

}  // namespace

// Draws the fragment with its filters off and finds the pixels with some alpha. The result is in
// the same coordinates as `r`, in steps of 1 / scale, and leaves out what filters would spread, so
// callers add a margin. Nothing drawn gives nullopt.
std::optional<Region> MeasureFragment(const Picture& picture, const Fragment& body, const Region& r,
                                      double scale) {
  const int w = int(std::lround(r.w * scale)), h = int(std::lround(r.h * scale));
  const Rgba raster = RenderSvg(
      DocumentFor(picture, body, r.x, r.y, r.w, r.h, scale, "<style>*{filter:none!important}</style>"), w, h);
  // Starts inside out, so the first inked pixel sets all four sides; x1 still at -1 means that
  // there was none.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const float* row = raster.alpha.Row(y);
    for (int x = 0; x < w; ++x)
      if (row[x] > 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  if (x1 < 0) return std::nullopt;
  // x1 and y1 are the last inked pixels, hence the + 1. At scale .25, columns 3 to 5 become x =
  // 12, w = 12.
  return Region{r.x + x0 / scale, r.y + y0 / scale, (x1 + 1 - x0) / scale, (y1 + 1 - y0) / scale};
}

std::optional<Region> MeasureElement(const Picture& picture, const std::string& id, const Region& r,
                                     double scale) {
  const auto it = picture.elements.find(id);
  // An unknown id is an error, unlike an element that draws nothing.
  if (it == picture.elements.end()) throw std::runtime_error("no element '" + id + "' to measure");
  return MeasureFragment(picture, it->second.plain, r, scale);
}

namespace {

// With `split` false a group is drawn in one piece. RenderChildren needs that to hand a group back
// without being called for it again.
Rgba RenderText(const Picture& picture, const ElementText& text, const Region& r, double scale,
                NoiseStore* noise, bool split = true);

// Renders each child in a canvas cropped to it and lays them over one another in order, when the crops
// together are clearly smaller than the whole; else the group in one piece.
Rgba RenderChildren(const Picture& picture, const ElementText& text, const Region& r, double scale,
                    NoiseStore* noise) {
  const int w = int(std::lround(r.w * scale)), h = int(std::lround(r.h * scale));
  // Exact, as RenderText comes here only when the region is in whole pixels.
  const Box whole{int(r.x), int(r.y), int(r.w), int(r.h)};
  std::vector<Box> boxes;
  double area = 0;
  for (const auto& child : text.children) {
    // A child not marked for cropping takes the whole region, which alone is enough to pass the
    // limit below.
    Box box = whole;
    if (child.crop) {
      const auto extent = MeasureFragment(picture, child.plain, r, .25);
      // Stays empty for a child that draws nothing, and the loop below skips it.
      box = {};
      if (extent) {  // the same margin as a layer's own, for what filters spread beyond the drawing
        const int x0 = int(std::floor(extent->x)) - 44, y0 = int(std::floor(extent->y)) - 44;
        box = Intersect({x0, y0, int(std::ceil(extent->x + extent->w)) + 44 - x0,
                         int(std::ceil(extent->y + extent->h)) + 44 - y0},
                        whole);
      }
    }
    boxes.push_back(box);
    if (!box.Empty()) area += double(box.w) * box.h;
  }
  // Overlapping boxes count twice, since each is rendered. In a region of 1000 by 500 the limit is
  // 300000 pixels.
  if (area > .6 * double(whole.w) * whole.h) return RenderText(picture, text, r, scale, noise, false);
  Rgba out(w, h);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& box = boxes[i];
    if (box.Empty()) continue;
    const Rgba part = RenderText(picture, text.children[i],
                                 {double(box.x), double(box.y), double(box.w), double(box.h)}, scale, noise);
    const int ox = int((box.x - whole.x) * scale), oy = int((box.y - whole.y) * scale);
    for (int y = 0; y < part.Height(); ++y) {
      const float* pa = part.alpha.Row(y);
      float* a = out.alpha.Row(oy + y) + ox;
      for (int c = 0; c < 3; ++c) {
        const float* pc = part.rgb[c].Row(y);
        float* o = out.rgb[c].Row(oy + y) + ox;
        // Laying over in this form takes colours already multiplied by their alpha: .2 at alpha
        // .25 over .4 gives .2 + .4 * .75 = .5.
        for (int x = 0; x < part.Width(); ++x) o[x] = pc[x] + o[x] * (1 - pa[x]);
      }
      for (int x = 0; x < part.Width(); ++x) a[x] = pa[x] + a[x] * (1 - pa[x]);
    }
  }
  return out;
}

}  // namespace

Rgba RenderElement(const Picture& picture, const std::string& id, const Region& r, double scale,
                   NoiseStore* noise) {
  const auto it = picture.elements.find(id);
  if (it == picture.elements.end()) throw std::runtime_error("no element '" + id + "' to render");
  return RenderText(picture, it->second, r, scale, noise);
}

namespace {

Rgba RenderText(const Picture& picture, const ElementText& text, const Region& r, double scale,
                NoiseStore* noise, bool split) {
  const int w = int(std::lround(r.w * scale)), h = int(std::lround(r.h * scale));
  auto whole = [](double v) { return v == std::floor(v); };
  // Splitting and separate noise both place boxes by whole pixels, so a fractional scale, region
  // or origin rules them out and the plain drawing is used.
  const bool aligned = whole(scale) && whole(r.x) && whole(r.y) && whole(r.w) && whole(r.h) &&
                       whole(picture.origin_x) && whole(picture.origin_y);
  if (split && aligned && !text.children.empty()) return RenderChildren(picture, text, r, scale, noise);
  if (!noise || text.noisy_elements.empty() || !aligned)
    return RenderSvg(DocumentFor(picture, text.plain, r.x, r.y, r.w, r.h, scale), w, h);
  // Each noisy element's filters get twins whose noise is computed over that element's region alone.
  const Box layer{int(r.x), int(r.y), int(r.w), int(r.h)};
  const int ox = int(picture.origin_x), oy = int(picture.origin_y);
  std::string defs;
  std::vector<std::string> files;
  for (const auto& element : text.noisy_elements) {
    // Measured without the other elements, so that the noise covers this one's region only.
    const auto ink = MeasureFragment(picture, element.alone, r, .5);
    for (const auto& id : element.filters) {
      const NoiseFilter& filter = picture.noise_filters.at(id);
      // The whole region is the fallback when the filter goes by the bounding box but no ink was
      // found.
      Region fr = r;
      if (filter.user_space) {
        // User-space coordinates count from the picture's origin, regions from the canvas corner.
        fr = {filter.x - ox, filter.y - oy, filter.w, filter.h};
      } else if (ink) {  // the ink box at half scale holds the bounding box, give or take two pixels
        // Here the filter's numbers are fractions of the box: with ink 100 wide, x = -.1 and w =
        // 1.2 start 12 before the ink and span 124.
        fr = {ink->x + filter.x * ink->w - 2, ink->y + filter.y * ink->h - 2, filter.w * ink->w + 4,
              filter.h * ink->h + 4};
      }
      const int x0 = int(std::floor(fr.x)), y0 = int(std::floor(fr.y));
      Box box =
          Intersect({x0, y0, int(std::ceil(fr.x + fr.w)) - x0, int(std::ceil(fr.y + fr.h)) - y0}, layer);
      // A filter whose region misses the layer still gets one pixel, so that its twin has a region
      // and a noise file.
      if (box.Empty()) box = {layer.x, layer.y, 1, 1};
      const Box user{box.x + ox, box.y + oy, box.w, box.h};
      // The element's tag is part of the name, as one filter may serve several elements and each
      // needs noise for its own region.
      defs += TwinFilter(filter, id + "--" + element.tag, user, [&](std::size_t i) {
        files.push_back(noise->Make(filter.noises[i], int(scale), user));
        return files.back();
      });
    }
  }
  Rgba out = RenderSvg(DocumentFor(picture, text.noisy, r.x, r.y, r.w, r.h, scale, defs), w, h,
                       noise->Dir().string());
  // Only after rendering, which reads the files from the store's directory. A file that cannot be
  // removed does not spoil the picture.
  std::error_code ignored;
  for (const auto& file : files) std::filesystem::remove(noise->Dir() / file, ignored);
  return out;
}

}  // namespace

namespace {

// Decay: each layer takes its own part of the grime field; findables take half.
void Age(Rgba& p, const Layer& layer, const RenderContext& ctx) {
  if (!ctx.grime || layer.clean) return;
  const float k = ctx.picture.decay * (layer.findable ? .5f : 1.f);
  if (k <= 0) return;
  const Plane& g = *ctx.grime;
  const int S = ctx.scale, n = int(layer.grime_offset);
  // Moves the field by an amount that depends on the layer, wrapped to the field's size. 64-bit
  // arithmetic keeps the product from overflowing before the wrap.
  const int oy = int((std::int64_t(n) * 97 * S) % g.height), ox = int((std::int64_t(n) * 211 * S) % g.width);
  // Blue loses most and green least: with k and grime both .5, blue is multiplied by .83 and green
  // by .87.
  static constexpr float kTint[3] = {.56f, .52f, .68f};
  for (int y = 0; y < p.Height(); ++y) {
    // The second modulo brings rows above the offset, which come out negative, back into the
    // field.
    const float* grime = g.Row(((y - oy) % g.height + g.height) % g.height);
    for (int c = 0; c < 3; ++c) {
      float* row = p.rgb[c].Row(y);
      for (int x = 0; x < p.Width(); ++x)
        row[x] *= 1 - k * grime[((x - ox) % g.width + g.width) % g.width] * kTint[c];
    }
  }
}

// Measured at a quarter of design size, as that is cheap and exact enough for a crop with margins.
std::optional<Box> ExtentBox(const std::string& id, int margin, const Picture& picture) {
  const auto extent = MeasureElement(picture, id, {0, 0, double(picture.width), double(picture.height)}, .25);
  // Two cases give nullopt: no ink on the canvas, and a padded box with no area.
  if (!extent) return std::nullopt;
  Box box = Padded(extent->x, extent->y, extent->x + extent->w, extent->y + extent->h, margin, picture);
  if (box.Empty()) return std::nullopt;
  return box;
}

RenderedLayer RenderFlat(const Layer& layer, const RenderContext& ctx) {
  const Quad& q = *layer.quad;
  const Picture& pic = ctx.picture;
  // The region starts at the user-space origin, which lies at minus the origin on the canvas.
  Rgba flat = RenderElement(pic, layer.element_id, {-pic.origin_x, -pic.origin_y, q.flat_w, q.flat_h},
                            ctx.scale, ctx.noise);
  // Before the warp, so that the grime follows the surface into perspective.
  Age(flat, layer, ctx);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& c : q.corners)
    x0 = std::min(x0, c[0]), y0 = std::min(y0, c[1]), x1 = std::max(x1, c[0]), y1 = std::max(y1, c[1]);
  const Box box = Padded(x0, y0, x1, y1, 40, pic);
  return {box, Warp(flat, CornersToFlat(q.corners, q.flat_w, q.flat_h), box, ctx.scale), {}};
}

}  // namespace

// The grime that Age reads: four noises over a base of .15, clamped to 0..1. With k at most 1, a
// channel therefore keeps at least .32 of its value.
Plane GrimeField(int width, int height, int scale) {
  const Plane a = Noise(7, 44, 60, width, height, scale), b = Noise(8, 6, 50, width, height, scale);
  const Plane c = Noise(9, 10, 10, width, height, scale), d = Noise(10, 2.5f, 2.5f, width, height, scale);
  Plane out(a.width, a.height);
  for (std::size_t i = 0; i < out.Size(); ++i)
    out.values[i] = std::clamp(
        .15f + .3f * a.values[i] + .16f * b.values[i] + .2f * c.values[i] + .14f * d.values[i], 0.f, 1.f);
  return out;
}

// Gives one part per frame for an animation, one per piece for a jigsaw, and otherwise a single
// part with its shadow. The parts are empty when nothing lands on the canvas.
LayerResult RenderLayer(const Layer& layer, const RenderContext& ctx) {
  const Picture& pic = ctx.picture;
  const int S = ctx.scale;
  LayerResult result;

  if (!layer.frames.empty()) {  // an animation: every frame in one box, so that they line up
    Box box;
    for (const auto& frame : layer.frames)
      if (auto b = ExtentBox(frame, 44, pic)) box = Unite(box, *b);
    if (box.Empty()) return result;
    // One light for the shared box, so that the shading does not jump from frame to frame. The key
    // is moved from user space to the canvas.
    const Light light = LightFor(box, pic.key - pic.origin_x, pic.decay);
    // A frame that draws nothing still gets its part, so parts and frames keep the same order and
    // number.
    for (const auto& frame : layer.frames) {
      RenderedLayer part{box, RenderElement(pic, frame, RegionOf(box), S, ctx.noise), {}};
      Age(part.pixels, layer, ctx);
      if (layer.shadow != ShadowKind::kNone) Form(part.pixels, light, S);
      result.parts.push_back(std::move(part));
    }
    return result;
  }

  RenderedLayer base;
  if (layer.quad) {
    base = RenderFlat(layer, ctx);
  } else {
    auto box = ExtentBox(layer.element_id, 44, pic);
    // The fixed box can only enlarge the measured one. A layer with no ink but a fixed box is
    // rendered too.
    if (layer.fixed_box)
      box = Unite(box.value_or(Box{}), Padded(layer.fixed_box->x, layer.fixed_box->y,
                                              layer.fixed_box->Right(), layer.fixed_box->Bottom(), 44, pic));
    if (!box) return result;
    base = {*box, RenderElement(pic, layer.element_id, RegionOf(*box), S, ctx.noise), {}};
    // The quad branch has already been aged in RenderFlat.
    Age(base.pixels, layer, ctx);
  }
  const Light light = LightFor(base.box, pic.key - pic.origin_x, pic.decay);

  if (!layer.pieces
           .empty()) {  // a jigsaw: its picture cut by each outline; pieces move, so they cast nothing
    for (const auto& piece : layer.pieces) {
      // Rendered over the same box as the base, so that one index means the same pixel in both.
      // Only the mask's alpha is used.
      const Rgba mask = RenderElement(pic, piece.mask_id, RegionOf(base.box), S, ctx.noise);
      // Starts from a fresh copy of the uncut picture for each piece.
      RenderedLayer part{base.box, base.pixels, {}};
      for (std::size_t i = 0; i < mask.alpha.Size(); ++i) {
        const float m = mask.alpha.values[i];
        // Colour and alpha are scaled together, as colours are held multiplied by alpha.
        for (auto& c : part.pixels.rgb) c.values[i] *= m;
        part.pixels.alpha.values[i] *= m;
      }
      // After the cut, so that it works on the piece and not on the whole picture.
      if (layer.shadow != ShadowKind::kNone) Form(part.pixels, light, S);
      result.parts.push_back(std::move(part));
    }
    return result;
  }

  // Has to come before the move below, which empties base.
  base.shadow = Model(base.pixels, layer.shadow, light, S);
  result.parts.push_back(std::move(base));
  return result;
}

// Draws the element over the whole canvas at 1x, which is cheaper than at full scale, then
// enlarges it. The alpha is not used.
std::array<Plane, 3> RenderMap(const Layer& layer, const RenderContext& ctx) {
  const Picture& pic = ctx.picture;
  const Rgba small = RenderElement(pic, layer.element_id, {0, 0, double(pic.width), double(pic.height)}, 1);
  const int S = ctx.scale;
  std::array<Plane, 3> out;
  for (int c = 0; c < 3; ++c) {
    Plane big(pic.width * S, pic.height * S);
    for (int y = 0; y < big.height; ++y) {
      // Repeats pixels: at S = 2, rows 0 and 1 both read row 0. The blur below softens the blocks
      // this makes.
      const float* src = small.rgb[c].Row(y / S);
      float* dst = big.Row(y);
      for (int x = 0; x < big.width; ++x) dst[x] = src[x / S];
    }
    out[c] = Blur(big, .5f, S);
  }
  return out;
}

}  // namespace baker
