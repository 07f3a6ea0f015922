/*
 * Turns a picture's layers into finished images. Bake renders the layers on the pool, then
 * collects them in layer order: background parts are painted into one premultiplied canvas and cut
 * into the items collected so far, item parts become separate states, and light and glow layers
 * fill the finish maps. The whole background is finished first, because FinishItem needs the
 * result to unmix each item from the ground it will lie on. Last, the states and finished items,
 * matched by index, go to the Assembler layer by layer.
 */
#include "compose.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <optional>
#include <set>

#include "assemble.h"
#include "bake_error.h"
#include "finish.h"
#include "layer_render.h"
#include "noise_store.h"
#include "outline.h"
#include "thread_pool.h"

namespace baker {
namespace {

Window WindowOf(const Box& b, int S) {
  return {b.x * S, b.y * S, b.w * S, b.h * S};
}

// Lays a rendered scenery layer onto the background, premultiplied, darkening it by the layer's shadow.
void PaintBackground(Rgba& bg, const RenderedLayer& part, int S) {
  const Window win = WindowOf(part.box, S);
  const Rgba& p = part.pixels;
  for (int y = 0; y < win.h; ++y) {
    float* ba = bg.alpha.Row(win.y + y) + win.x;
    const float* pa = p.alpha.Row(y);
    const float* sh = part.shadow.Empty() ? nullptr : part.shadow.Row(y);
    for (int c = 0; c < 3; ++c) {
      float* b = bg.rgb[c].Row(win.y + y) + win.x;
      const float* pc = p.rgb[c].Row(y);
      for (int x = 0; x < win.w; ++x) {
        const float s = sh ? sh[x] : 0.f;
        // The background is premultiplied, so the shade is weighted by its alpha: where ba is 0
        // the shadow adds nothing. With b .8, ba 1, s .5 and a shade of 0, the shaded value is .4,
        // and a part of alpha .25 leaves .3 of it before its own colour is added.
        b[x] = (b[x] * (1 - s) + kShade[c] * s * ba[x]) * (1 - pa[x]) + pc[x];
      }
    }
    // Alpha comes after the colours, since the shading above needs the background's alpha from
    // before this part.
    for (int x = 0; x < win.w; ++x) ba[x] = ba[x] * (1 - pa[x]) + pa[x];
  }
}

// Later scenery hides and shades the items before it, so that tucking behind needs no foreground picture.
void CutItems(std::vector<ItemState>& items, const RenderedLayer& part, int S) {
  for (auto& item : items) {
    // Whole items keep their full shape and colour, even under later scenery.
    if (item.whole) continue;
    const Box overlap = Intersect(item.box, part.box);
    if (overlap.Empty()) continue;
    // The overlap is taken relative to each box, as each image starts at its own box's corner.
    // With S 2, an item at x 10 and a part at x 14 give ix 8 and px 0.
    const int ix = (overlap.x - item.box.x) * S, iy = (overlap.y - item.box.y) * S;
    const int px = (overlap.x - part.box.x) * S, py = (overlap.y - part.box.y) * S;
    for (int y = 0; y < overlap.h * S; ++y) {
      const float* pa = part.pixels.alpha.Row(py + y) + px;
      const float* sh = part.shadow.Empty() ? nullptr : part.shadow.Row(py + y) + px;
      float* a = item.colour.alpha.Row(iy + y) + ix;
      float* own = item.shadow.Empty() ? nullptr : item.shadow.Row(iy + y) + ix;
      for (int c = 0; c < 3 && sh; ++c) {
        float* col = item.colour.rgb[c].Row(iy + y) + ix;
        // Item colour is straight, so it moves towards the shade by sh alone, without the alpha
        // weight that the background needs.
        for (int x = 0; x < overlap.w * S; ++x) col[x] += (kShade[c] - col[x]) * sh[x];
      }
      for (int x = 0; x < overlap.w * S; ++x) {
        a[x] *= 1 - pa[x];
        // The item's own shadow is cut as well, or it would darken scenery that lies in front of
        // the item.
        if (own) own[x] *= 1 - pa[x];
      }
    }
  }
}

Rgba Straight(const Rgba& premultiplied) {
  Rgba out = premultiplied;
  Unpremultiply(out);
  return out;
}

// What the game lays under an item: the finished background and, over it, the item's own shadow.
Rgba GroundOf(const Rgba& finished, const Window& win, const Plane& shadow) {
  Rgba ground = Crop(finished, win.x, win.y, win.w, win.h);
  if (shadow.Empty()) return ground;
  for (std::size_t i = 0; i < shadow.Size(); ++i) {
    // The shadow is laid over the ground in straight colour. With g .5 and s .5, under is .25 and
    // a is .75, so the shadow's colour weighs two thirds. Where a is 0 the colour becomes 0
    // instead of being divided by it.
    const float s = shadow.values[i], g = ground.alpha.values[i], under = g * (1 - s);
    const float a = under + s;
    for (int c = 0; c < 3; ++c) {
      float& v = ground.rgb[c].values[i];
      v = a > 0 ? (v * under + kShadowColour[c] * s) / a : 0;
    }
    ground.alpha.values[i] = a;
  }
  return ground;
}

// Finishes the item as it looks on the straight background, darkened by its own shadow and mixed
// in by its alpha, then works back from that to what must be drawn. Alpha and shadow are wobbled
// with the same window and maps as the colours are finished with.
FinishedItem FinishItem(const ItemState& item, const Rgba& bg_straight, const Rgba& finished,
                        const FinishMaps& maps, const FinishLook& look) {
  const int S = look.scale;
  const Window win = WindowOf(item.box, S);
  std::array<Plane, 3> mix;
  for (int c = 0; c < 3; ++c) {
    Plane under = Crop(bg_straight.rgb[c], win.x, win.y, win.w, win.h);
    for (std::size_t i = 0; i < under.Size(); ++i) {
      if (!item.shadow.Empty()) under.values[i] += (kShade[c] - under.values[i]) * item.shadow.values[i];
      under.values[i] += (item.colour.rgb[c].values[i] - under.values[i]) * item.colour.alpha.values[i];
    }
    mix[c] = std::move(under);
  }
  FinishedItem out;
  out.sprite.rgb = Finish(mix, win, maps, look);
  out.sprite.alpha = Wobble(item.colour.alpha, win, maps);
  for (std::size_t i = 0; i < out.sprite.alpha.Size(); ++i) {
    float& a = out.sprite.alpha.values[i];
    a = std::clamp(a, 0.f, 1.f);
    // Unmix skips pixels of zero alpha, so the colour cleared here stays 0.
    if (a <= 0)
      for (auto& c : out.sprite.rgb) c.values[i] = 0;
  }
  if (!item.shadow.Empty()) {
    out.shadow = Wobble(item.shadow, win, maps);
    for (auto& v : out.shadow.values) v = std::clamp(v, 0.f, 1.f);
  }
  // Copied before Unmix, which may lower the sprite's alpha.
  out.coverage = out.sprite.alpha;
  Unmix(out.sprite, GroundOf(finished, win, out.shadow));
  return out;
}

}  // namespace

void Unmix(Rgba& sprite, const Rgba& ground) {
  // The colour is lifted off the ground by at most this much: past it the division would only amplify
  // the finish's noise, and the alpha is raised instead.
  constexpr float kMostLift = 20;
  for (std::size_t i = 0; i < sprite.alpha.Size(); ++i) {
    float& a = sprite.alpha.values[i];
    if (a <= 0 || a >= 1) continue;
    // Laid over its ground, the mix adds a x (mix - ground). The item's own colour adds a x a x
    // (colour - ground), so over an opaque ground a x a is the alpha that keeps the look; where the
    // ground is missing the mix took in none of it, and the alpha stays.
    const float g = ground.alpha.values[i];
    // Over opaque ground an alpha of .5 becomes .25. A ground of .4 and a mix of .6 then add .1,
    // so the colour is .4 + .1 / .25 = .8, and .8 at .25 over .4 shows the same .5 as the mix did.
    // Below an alpha of .05 the second term is the larger one.
    float lifted = std::max(a * (1 - g * (1 - a)), a / kMostLift);
    std::array<float, 3> adds;
    for (int c = 0; c < 3; ++c) {
      const float f = ground.rgb[c].values[i];
      adds[c] = a * (sprite.rgb[c].values[i] - f);
      // The least alpha whose colour, within 0..1, still adds as much.
      const float room = adds[c] > 0 ? 1 - f : f;
      if (room > 0) lifted = std::max(lifted, std::fabs(adds[c]) / room);
    }
    // The alpha is never raised past the one it came with; at that value the colour is simply the
    // mix again.
    lifted = std::min(lifted, a);
    for (int c = 0; c < 3; ++c) {
      const float f = ground.rgb[c].values[i];
      sprite.rgb[c].values[i] = std::clamp(f + adds[c] / lifted, 0.f, 1.f);
    }
    a = lifted;
  }
}

BakedPicture Bake(const Picture& picture, const BakeSettings& settings, ThreadPool& pool) {
  const int S = settings.scale, W = picture.width, H = picture.height;
  if (settings.full_background && (W % 2 || H % 2))
    throw BakeError(picture.file, fmt::format("the canvas is {} x {}; its sizes must be even", W, H));

  try {
    // The result is dropped: this parse makes a malformed document fail before any layer is
    // rendered, under the picture's own file name.
    ParseSvg(picture.document);
  } catch (const std::exception& e) {
    throw BakeError(picture.file, e.what());
  }
  std::optional<Plane> grime;
  if (picture.decay > 0) grime = GrimeField(W, H, S);
  NoiseStore noise;
  const RenderContext context{picture, S, &noise, grime ? &*grime : nullptr};

  std::vector<std::future<LayerResult>> renders(picture.layers.size());
  std::vector<std::future<std::array<Plane, 3>>> maps_done(picture.layers.size());
  for (std::size_t i = 0; i < picture.layers.size(); ++i) {
    const Layer& layer = picture.layers[i];
    // Wraps a job so that a general exception comes out as a BakeError naming the layer's file,
    // while a BakeError passes unchanged.
    auto guard = [&layer](auto job) {
      return [&layer, job] {
        try {
          return job();
        } catch (const BakeError&) {
          throw;
        } catch (const std::exception& e) {
          throw BakeError(layer.file, e.what());
        }
      };
    };
    if (layer.role == LayerRole::kLight || layer.role == LayerRole::kGlow)
      maps_done[i] = pool.Submit(guard([&layer, &context] { return RenderMap(layer, context); }));
    else if (layer.role == LayerRole::kBackground || layer.role == LayerRole::kItem)
      renders[i] = pool.Submit(guard([&layer, &context] { return RenderLayer(layer, context); }));
  }
  FinishMaps maps;
  MakeFinishFields(maps, W, H, S, pool);

  Rgba bg(W * S, H * S);
  std::vector<ItemState> items;
  std::vector<std::size_t> item_layer;  // index of each item's layer
  // get() waits for each layer in turn, so painting and cutting follow the picture's order
  // whichever render ends first. An item is cut only by background layers after it, because items
  // holds just the earlier ones.
  for (std::size_t i = 0; i < picture.layers.size(); ++i) {
    const Layer& layer = picture.layers[i];
    if (maps_done[i].valid()) {
      auto planes = maps_done[i].get();
      if (layer.role == LayerRole::kLight) {
        for (auto& p : planes)
          for (auto& v : p.values) v *= 2;
        maps.light = std::move(planes);
      } else {
        maps.glow = std::move(planes);
      }
      continue;
    }
    if (!renders[i].valid()) continue;
    LayerResult result = renders[i].get();
    for (std::size_t k = 0; k < result.parts.size(); ++k) {
      RenderedLayer& part = result.parts[k];
      if (layer.role == LayerRole::kBackground) {
        PaintBackground(bg, part, S);
        CutItems(items, part, S);
        continue;
      }
      ItemState state;
      state.layer = &layer;
      // Part k takes the name of piece k, so a layer with pieces must render its parts in the same
      // order.
      state.name = layer.pieces.empty() ? layer.name : layer.pieces[k].name;
      state.box = part.box;
      // Straight colour from here on, as CutItems and FinishItem apply the alpha themselves.
      state.colour = Straight(part.pixels);
      state.shadow = std::move(part.shadow);
      state.whole = layer.whole;
      items.push_back(std::move(state));
      item_layer.push_back(i);
    }
  }
  // A map that no layer filled gets its neutral value over the whole canvas, so the finish can
  // read both maps without checking.
  for (auto* field : {&maps.light, &maps.glow}) {
    if (!(*field)[0].Empty()) continue;
    const float neutral = field == &maps.light ? 1.f : 0.f;
    for (auto& p : *field) p = Plane(W * S, H * S, neutral);
  }

  const FinishLook look{picture.colour, picture.black, S};
  const Rgba bg_straight = Straight(bg);
  Rgba finished;
  finished.rgb = FinishInBands(bg_straight.rgb, maps, look, pool);
  finished.alpha = Opaque(bg.alpha) ? bg.alpha : Wobble(bg.alpha, {0, 0, W * S, H * S}, maps);
  // A room's background is laid opaque, whatever its drawing left uncovered.
  if (settings.full_background) std::fill(finished.alpha.values.begin(), finished.alpha.values.end(), 1.f);
  // Sized beforehand, so that each job writes only its own slot and needs no lock.
  std::vector<FinishedItem> done(items.size());
  pool.ForEach(int(items.size()),
               [&](int i) { done[i] = FinishItem(items[i], bg_straight, finished, maps, look); });

  Assembler out(picture, settings);
  out.Background(finished);
  for (std::size_t i = 0; i < picture.layers.size(); ++i) {
    const Layer& layer = picture.layers[i];
    if (layer.role == LayerRole::kProxy) out.Proxy(layer);
    if (layer.role == LayerRole::kInstance) out.Instance(layer);
    if (layer.role != LayerRole::kItem) continue;
    if (!layer.first_language) continue;  // its variants are written with the first
    std::vector<const ItemState*> states;
    std::vector<FinishedItem*> made;
    // A layer with a language gathers its own states and those of same-named layers that are not
    // marked as the first language; a layer without one gathers just its own. items and done share
    // the index k, so states and made stay in step.
    for (std::size_t k = 0; k < items.size(); ++k) {
      const Layer& owner = picture.layers[item_layer[k]];
      if (&owner == &layer ||
          (!layer.language.empty() && owner.name == layer.name && !owner.first_language)) {
        states.push_back(&items[k]);
        made.push_back(&done[k]);
      }
    }
    if (states.empty()) continue;
    if (!layer.frames.empty()) {
      // All the finished frames go in, but only the first state stands for the animation.
      out.Animation(layer, *states[0], made);
    } else if (!layer.pieces.empty()) {
      // Each piece becomes an item of its own, through a copy of the layer that carries the
      // piece's name.
      for (std::size_t k = 0; k < states.size(); ++k) {
        Layer piece = layer;
        piece.name = states[k]->name;
        out.Item(piece, {states[k]}, {made[k]});
      }
    } else {
      out.Item(layer, states, made);
    }
  }
  out.Finish();
  return std::move(out.Result());
}

}  // namespace baker
