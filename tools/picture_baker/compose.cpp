#include "compose.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <optional>
#include <set>

#include "bake_error.h"
#include "finish.h"
#include "layer_render.h"
#include "noise_store.h"
#include "outline.h"
#include "thread_pool.h"

namespace baker {
namespace {

constexpr std::array<float, 3> kShade{.07f, .03f, .06f};
constexpr float kTrimAlpha = .015f;

// An item between composing and cutting: straight colour over its box of the canvas.
struct ItemState {
  const Layer* layer = nullptr;
  std::string name;
  Box box;
  Rgba colour;
  Plane shadow;
  bool whole = false;
};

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
        b[x] = (b[x] * (1 - s) + kShade[c] * s * ba[x]) * (1 - pa[x]) + pc[x];
      }
    }
    for (int x = 0; x < win.w; ++x) ba[x] = ba[x] * (1 - pa[x]) + pa[x];
  }
}

// Later scenery hides and shades the items before it, so that tucking behind needs no foreground picture.
void CutItems(std::vector<ItemState>& items, const RenderedLayer& part, int S) {
  for (auto& item : items) {
    if (item.whole) continue;
    const Box overlap = Intersect(item.box, part.box);
    if (overlap.Empty()) continue;
    const int ix = (overlap.x - item.box.x) * S, iy = (overlap.y - item.box.y) * S;
    const int px = (overlap.x - part.box.x) * S, py = (overlap.y - part.box.y) * S;
    for (int y = 0; y < overlap.h * S; ++y) {
      const float* pa = part.pixels.alpha.Row(py + y) + px;
      const float* sh = part.shadow.Empty() ? nullptr : part.shadow.Row(py + y) + px;
      float* a = item.colour.alpha.Row(iy + y) + ix;
      float* own = item.shadow.Empty() ? nullptr : item.shadow.Row(iy + y) + ix;
      for (int c = 0; c < 3 && sh; ++c) {
        float* col = item.colour.rgb[c].Row(iy + y) + ix;
        for (int x = 0; x < overlap.w * S; ++x) col[x] += (kShade[c] - col[x]) * sh[x];
      }
      for (int x = 0; x < overlap.w * S; ++x) {
        a[x] *= 1 - pa[x];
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

struct FinishedItem {
  Rgba sprite;   // straight colour, wobbled alpha, over the item's box
  Plane shadow;  // wobbled shadow alpha, or empty
};

FinishedItem FinishItem(const ItemState& item, const Rgba& bg_straight, const FinishMaps& maps,
                        const FinishLook& look) {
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
    if (a <= 0)
      for (auto& c : out.sprite.rgb) c.values[i] = 0;
  }
  if (!item.shadow.Empty()) {
    out.shadow = Wobble(item.shadow, win, maps);
    for (auto& v : out.shadow.values) v = std::clamp(v, 0.f, 1.f);
  }
  return out;
}

bool Opaque(const Plane& alpha) {
  return std::all_of(alpha.values.begin(), alpha.values.end(), [](float a) { return a >= .998f; });
}

class Assembler {
 public:
  Assembler(const Picture& picture, const BakeSettings& settings) : picture_(picture), settings_(settings) {}

  BakedPicture& Result() { return result_; }

  void Background(const Rgba& finished) {
    const int S = settings_.scale;
    const Box canvas{0, 0, picture_.width, picture_.height};
    std::optional<Box> box = canvas;
    if (!settings_.full_background) box = Trim(finished.alpha, canvas, S, kTrimAlpha);
    if (!box) return;
    Rgba cut = Cut(finished, canvas, *box, S);
    // A room's background lies on black, as nothing shows through it: opaque, so a JPEG.
    if (settings_.full_background) std::fill(cut.alpha.values.begin(), cut.alpha.values.end(), 1.f);
    const bool jpeg = Opaque(cut.alpha);
    Add(settings_.background_name, *box, std::move(cut), S, jpeg);
    Place(settings_.background_name, *box, 100, main_);
  }

  void Item(const Layer& layer, const std::vector<const ItemState*>& states,
            const std::vector<FinishedItem*>& done) {
    const int S = settings_.scale;
    std::optional<Box> box = layer.fixed_box;
    if (!box)
      for (std::size_t i = 0; i < states.size(); ++i)
        if (auto t = Trim(done[i]->sprite.alpha, states[i]->box, S, kTrimAlpha))
          box = Unite(box.value_or(Box{}), *t);
    if (!box) return;
    box = Evened(*box);
    const int scale = layer.soft ? 1 : S;
    for (std::size_t i = 0; i < states.size(); ++i) {
      const Layer& variant = *states[i]->layer;
      Rgba cut = Cut(done[i]->sprite, states[i]->box, *box, S);
      if (!variant.language.empty())
        Add(variant.language + "/" + layer.name, *box, Shrink(cut, S / scale), scale, false);
      if (variant.first_language) Add(layer.name, *box, Shrink(cut, S / scale), scale, false);
    }
    const ItemState& first = *states[0];
    const FinishedItem& made = *done[0];
    if (layer.contour) {
      Rgba contour = ContourOf(made.sprite.alpha, S);
      if (auto b = Trim(contour.alpha, first.box, S, kTrimAlpha)) {
        Add(layer.name + "_contour", *b, Cut(contour, first.box, *b, S), S, false);
        Place(layer.name + "_contour", *b, 100, main_);
      }
    }
    Place(layer.name, *box, layer.opacity_percent, main_);
    positions_[layer.name] = *box;
    if (!made.shadow.Empty())
      if (auto b = Trim(made.shadow, first.box, S, kTrimAlpha)) {
        Rgba shadow(made.shadow.width, made.shadow.height);
        for (int c = 0; c < 3; ++c)
          std::fill(shadow.rgb[c].values.begin(), shadow.rgb[c].values.end(), kShade[c] * .6f);
        shadow.alpha = made.shadow;
        Add(layer.name + "_shadow", *b, Shrink(Cut(shadow, first.box, *b, S), S), 1, false);
        Place(layer.name + "_shadow", *b, 100, shadows_);
      }
    if (layer.selection) {
      Rgba frame = SelectionFrame(made.sprite.alpha, *layer.selection, S);
      if (auto b = Trim(frame.alpha, first.box, S, kTrimAlpha)) {
        Add(layer.name + "_selection", *b, Shrink(Cut(frame, first.box, *b, S), S), 1, false);
        Place(layer.name + "_selection", *b, 100, main_);
      }
    }
  }

  void Animation(const Layer& layer, const ItemState& first, const std::vector<FinishedItem*>& frames) {
    const int S = settings_.scale;
    std::optional<Box> box;
    for (auto* f : frames)
      if (auto t = Trim(f->sprite.alpha, first.box, S, kTrimAlpha)) box = Unite(box.value_or(Box{}), *t);
    if (!box) return;
    box = Evened(*box);
    const std::string animation = AnimationOfName(layer.name);
    if (!animations_.insert(animation).second)
      throw BakeError(
          layer.file,
          fmt::format("the animation '{}' is drawn twice; use a <use> for a second place", animation));
    int sheet_w = 0, sheet_h = 0;
    const auto cells = PackFrames(int(frames.size()), box->w, box->h, 2, sheet_w, sheet_h);
    const int scale = layer.soft ? 1 : S;
    Rgba sheet(sheet_w * scale, sheet_h * scale);
    Atlas atlas{"animations/" + animation, {}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const Rgba frame = Shrink(Cut(frames[i]->sprite, first.box, *box, S), S / scale);
      const Box& cell = cells[i];
      for (int y = 0; y < frame.Height(); ++y) {
        for (int c = 0; c < 3; ++c)
          std::copy(frame.rgb[c].Row(y), frame.rgb[c].Row(y) + frame.Width(),
                    sheet.rgb[c].Row(cell.y * scale + y) + cell.x * scale);
        std::copy(frame.alpha.Row(y), frame.alpha.Row(y) + frame.Width(),
                  sheet.alpha.Row(cell.y * scale + y) + cell.x * scale);
      }
      atlas.frames.push_back({fmt::format("{}_{}", animation, i + 1), cell});
    }
    result_.images.push_back({atlas.file, sheet_w, sheet_h, std::move(sheet), scale, false});
    result_.atlases.push_back(std::move(atlas));
    Place(layer.name, *box, layer.opacity_percent, main_);
    positions_[layer.name] = *box;
  }

  void Proxy(const Layer& layer) { main_.push_back({layer.name, 0, 0, 100}); }

  void Instance(const Layer& layer) {
    instances_.push_back({&layer, main_.size()});
    main_.push_back({layer.name, 0, 0, layer.opacity_percent});
  }

  void Finish() {
    for (const auto& [layer, index] : instances_) {
      auto it = positions_.find(layer->target);
      if (it == positions_.end())
        throw BakeError(layer->file,
                        fmt::format("'{}' shows '{}', which draws nothing", layer->name, layer->target));
      main_[index].x = int(std::lround(it->second.x + picture_.origin_x + layer->offset_x));
      main_[index].y = int(std::lround(it->second.y + picture_.origin_y + layer->offset_y));
    }
    // The background first, then every shadow, then the items in document order.
    auto& layout = result_.layout;
    if (!main_.empty() && main_.front().name == settings_.background_name) {
      layout.push_back(main_.front());
      main_.erase(main_.begin());
    }
    layout.insert(layout.end(), shadows_.begin(), shadows_.end());
    layout.insert(layout.end(), main_.begin(), main_.end());
  }

 private:
  void Add(const std::string& file, const Box& box, Rgba pixels, int scale, bool jpeg) {
    result_.images.push_back({file, box.w, box.h, std::move(pixels), scale, jpeg});
  }

  void Place(const std::string& name, const Box& box, int opacity, std::vector<LayoutItem>& list) {
    list.push_back({name, int(std::lround(box.x + picture_.origin_x)),
                    int(std::lround(box.y + picture_.origin_y)), opacity});
  }

  const Picture& picture_;
  const BakeSettings& settings_;
  BakedPicture result_;
  std::vector<LayoutItem> main_, shadows_;
  std::vector<std::pair<const Layer*, std::size_t>> instances_;
  std::map<std::string, Box> positions_;
  std::set<std::string> animations_;
};

}  // namespace

BakedPicture Bake(const Picture& picture, const BakeSettings& settings, ThreadPool& pool) {
  const int S = settings.scale, W = picture.width, H = picture.height;
  if (settings.full_background && (W % 2 || H % 2))
    throw BakeError(picture.file, fmt::format("the canvas is {} x {}; its sizes must be even", W, H));

  try {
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
      state.name = layer.pieces.empty() ? layer.name : layer.pieces[k].name;
      state.box = part.box;
      state.colour = Straight(part.pixels);
      state.shadow = std::move(part.shadow);
      state.whole = layer.whole;
      items.push_back(std::move(state));
      item_layer.push_back(i);
    }
  }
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
  std::vector<FinishedItem> done(items.size());
  pool.ForEach(int(items.size()), [&](int i) { done[i] = FinishItem(items[i], bg_straight, maps, look); });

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
      out.Animation(layer, *states[0], made);
    } else if (!layer.pieces.empty()) {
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
