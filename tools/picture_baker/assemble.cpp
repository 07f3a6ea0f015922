/*
 * Turns a finished picture into image files, animation atlases and a layout list. Background, Item
 * and Animation trim and cut their pixels, add images to result_ and note places in main_ or
 * shadows_, where the order of calls becomes the order of the list. Boxes are measured at game
 * size, while the planes hold settings_.scale times as many pixels each way. Finish comes last and
 * runs once: it fills in the places of instances and joins the lists.
 */
#include "assemble.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake_error.h"
#include "outline.h"

namespace baker {

// The bound just under 1 lets small rounding errors pass. A plane without values counts as opaque,
// as all_of is true over nothing.
bool Opaque(const Plane& alpha) {
  return std::all_of(alpha.values.begin(), alpha.values.end(), [](float a) { return a >= .998f; });
}

void Assembler::Background(const Rgba& finished) {
  const int S = settings_.scale;
  const Box canvas{0, 0, picture_.width, picture_.height};
  std::optional<Box> box = canvas;
  if (!settings_.full_background) box = Trim(finished.alpha, canvas, S, kTrimAlpha);
  // A background with nothing visible adds neither an image nor a layout entry.
  if (!box) return;
  Rgba cut = Cut(finished, canvas, *box, S);
  // A room's background lies on black, as nothing shows through it: opaque, so a JPEG.
  if (settings_.full_background) std::fill(cut.alpha.values.begin(), cut.alpha.values.end(), 1.f);
  // Decided here because the next call moves the pixels out of cut.
  const bool jpeg = Opaque(cut.alpha);
  Add(settings_.background_name, *box, std::move(cut), S, jpeg);
  Place(settings_.background_name, *box, 100, main_);
}

// states[i] and done[i] belong together. The first state alone gives the contour, the shadow and
// the selection frame.
void Assembler::Item(const Layer& layer, const std::vector<const ItemState*>& states,
                     const std::vector<FinishedItem*>& done) {
  const int S = settings_.scale;
  // Every state is cut to one common box, so that changing state does not shift the item. A fixed
  // box replaces the trimmed one.
  std::optional<Box> box = layer.fixed_box;
  if (!box)
    for (std::size_t i = 0; i < states.size(); ++i)
      if (auto t = Trim(done[i]->coverage, states[i]->box, S, kTrimAlpha))
        box = Unite(box.value_or(Box{}), *t);
  if (!box) return;
  box = Evened(*box);
  // A soft layer is stored at game size. With S = 2 it is shrunk by 2 / 1 = 2 and marked as scale
  // 1; another layer is shrunk by 2 / 2 = 1 and stays at scale 2.
  const int scale = layer.soft ? 1 : S;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const Layer& variant = *states[i]->layer;
    Rgba cut = Cut(done[i]->sprite, states[i]->box, *box, S);
    if (!variant.language.empty())
      Add(variant.language + "/" + layer.name, *box, Shrink(cut, S / scale), scale, false);
    // The layout list knows only the plain name, so the first language's picture is saved under it
    // as well as in its language folder.
    if (variant.first_language) Add(layer.name, *box, Shrink(cut, S / scale), scale, false);
  }
  const ItemState& first = *states[0];
  const FinishedItem& made = *done[0];
  if (layer.contour) {
    Rgba contour = ContourOf(made.coverage, S);
    if (auto b = Trim(contour.alpha, first.box, S, kTrimAlpha)) {
      Add(layer.name + "_contour", *b, Cut(contour, first.box, *b, S), S, false);
      Place(layer.name + "_contour", *b, 100, main_);
    }
  }
  Place(layer.name, *box, layer.opacity_percent, main_);
  // Kept without the picture's origin, which Finish adds for each instance that shows this layer.
  positions_[layer.name] = *box;
  if (!made.shadow.Empty())
    if (auto b = Trim(made.shadow, first.box, S, kTrimAlpha)) {
      // The shadow is only an alpha plane, so it gets one flat colour here. It goes into shadows_,
      // as Finish lists every shadow ahead of the items.
      Rgba shadow(made.shadow.width, made.shadow.height);
      for (int c = 0; c < 3; ++c)
        std::fill(shadow.rgb[c].values.begin(), shadow.rgb[c].values.end(), kShadowColour[c]);
      shadow.alpha = made.shadow;
      Add(layer.name + "_shadow", *b, Shrink(Cut(shadow, first.box, *b, S), S), 1, false);
      Place(layer.name + "_shadow", *b, 100, shadows_);
    }
  if (layer.selection) {
    Rgba frame = SelectionFrame(made.coverage, *layer.selection, S);
    if (auto b = Trim(frame.alpha, first.box, S, kTrimAlpha)) {
      Add(layer.name + "_selection", *b, Shrink(Cut(frame, first.box, *b, S), S), 1, false);
      Place(layer.name + "_selection", *b, 100, main_);
    }
  }
}

void Assembler::Animation(const Layer& layer, const ItemState& first,
                          const std::vector<FinishedItem*>& frames) {
  const int S = settings_.scale;
  std::optional<Box> box;
  for (auto* f : frames)
    if (auto t = Trim(f->coverage, first.box, S, kTrimAlpha)) box = Unite(box.value_or(Box{}), *t);
  if (!box) return;
  box = Evened(*box);
  const std::string animation = AnimationOfName(layer.name);
  // The sheet and its frames are named after the animation, so a second layer of that name would
  // add another sheet under the same file name.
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
    // Cells are in game-size units and the sheet in pixels: at scale 2, a cell at x = 10 starts in
    // pixel column 20.
    for (int y = 0; y < frame.Height(); ++y) {
      for (int c = 0; c < 3; ++c)
        std::copy(frame.rgb[c].Row(y), frame.rgb[c].Row(y) + frame.Width(),
                  sheet.rgb[c].Row(cell.y * scale + y) + cell.x * scale);
      std::copy(frame.alpha.Row(y), frame.alpha.Row(y) + frame.Width(),
                sheet.alpha.Row(cell.y * scale + y) + cell.x * scale);
    }
    atlas.frames.push_back({fmt::format("{}_{}", animation, i + 1), cell});
  }
  // The file name is copied before the next line moves the atlas away.
  result_.images.push_back({atlas.file, sheet_w, sheet_h, std::move(sheet), scale, false});
  result_.atlases.push_back(std::move(atlas));
  Place(layer.name, *box, layer.opacity_percent, main_);
  positions_[layer.name] = *box;
}

// The target may be drawn later, so this only reserves a slot at 0, 0. An index is kept because
// main_ may move its elements as it grows; the layer is kept by pointer and must live until
// Finish.
void Assembler::Instance(const Layer& layer) {
  instances_.push_back({&layer, main_.size()});
  main_.push_back({layer.name, 0, 0, layer.opacity_percent});
}

void Assembler::Finish() {
  // This must run before the background is taken out of main_, as the erase shifts every later
  // entry down by one and the saved indexes would miss.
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
  // The background is recognised only at the front of main_, so Background has to be called before
  // anything else is placed.
  if (!main_.empty() && main_.front().name == settings_.background_name) {
    layout.push_back(main_.front());
    main_.erase(main_.begin());
  }
  layout.insert(layout.end(), shadows_.begin(), shadows_.end());
  layout.insert(layout.end(), main_.begin(), main_.end());
}

void Assembler::Add(const std::string& file, const Box& box, Rgba pixels, int scale, bool jpeg) {
  result_.images.push_back({file, box.w, box.h, std::move(pixels), scale, jpeg});
}

void Assembler::Place(const std::string& name, const Box& box, int opacity, std::vector<LayoutItem>& list) {
  list.push_back({name, int(std::lround(box.x + picture_.origin_x)),
                  int(std::lround(box.y + picture_.origin_y)), opacity});
}

}  // namespace baker
