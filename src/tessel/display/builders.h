#pragma once

// The basic builders: each takes a descriptor, builds one display object, names it and registers it, and
// hands it back to be put into a window. A window takes its children already built, so a tree is written
// as nested builder calls and afterwards reached only by name. A builder that lacks a required key logs
// why and gives null; a window simply skips a null child.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display_object.h"
#include "tessel/base/file_access.h"
#include "tessel/display/frameslice.h"

namespace tessel {

// A window's children, already built, in list order (the first at the bottom). Written as a braced list,
// `{GameItem(...), Bitmap(...)}`, the builders run in that order, as a name's first registration and
// the numbering of nameless windows need; null entries (failed builders) are skipped.
class ChildList {
 public:
  using Object = std::unique_ptr<engine::DisplayObject>;

  ChildList() = default;
  ChildList(std::vector<Object> items) : items_(std::move(items)) {}  // NOLINT(google-explicit-constructor)
  template <class... Objects>
  requires(sizeof...(Objects) > 0 && (std::convertible_to<Objects&&, Object> && ...))
      ChildList(Objects&&... objects) {  // NOLINT(google-explicit-constructor)
    items_.reserve(sizeof...(objects));
    (items_.push_back(std::forward<Objects>(objects)), ...);
  }

  std::size_t size() const { return items_.size(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  std::vector<Object> items_;
};

using ItemCallback = std::function<bool()>;
using SlideCallback = std::function<void(float x, float y)>;

struct WindowDesc {
  std::string name;           // "group_" + GroupCounter when empty
  std::optional<float> x, y;  // the group's origin; kCenter is the content centre
  std::optional<int> align;   // with y only: kVAlignTop puts the origin at the screen's top edge,
                              // kVAlignBottom subtracts the screen origin's y
  float scale = 1;
  float rotation = 0;
  float alpha = 1;
  bool visible = true;
  std::optional<float> w, h;  // kMax is the content size
  bool container = false;     // a clipping container, twice w x h
  ChildList children;
};

struct GameItemDesc {
  std::string name;       // required
  std::string animation;  // an atlas path without extension: the item is a sprite over it
  std::string graphics;   // an image path, extension optional (used without animation)
  // An animation cut from the `graphics` picture by a slicer instead of an atlas.
  frameslice::Slicer slicer;
  std::vector<frameslice::SliceFraction> sliceframes;
  bool even = false;
  bool trigger = false;  // without a picture a 16 x 16 rectangle; invisible but touchable
  bool proxy = false;    // without a picture a 16 x 16 rectangle; invisible and untouchable
  std::string base;      // folder of `graphics`; prefix of the sprite key
  FileDirectory root = FileDirectory::kResources;
  bool persistant = false;    // the atlas entry this item registers survives scene switches
  std::optional<float> w, h;  // kMax is the content size; a sprite takes them only together
  float scale = 1;
  std::optional<float> xScale, yScale;  // set after `scale`
  std::optional<engine::BlendMode> blendMode;
  std::optional<bool> visible;
  float rotation = 0;
  float alpha = 1;
  std::optional<engine::Color> color;
  float x = 0, y = 0;  // the top-left corner of the unscaled item
  ItemCallback command;
  ItemCallback touchRelease;
  SlideCallback slide;
  ItemCallback onEnter, onMove, onLeave;  // any of them makes the item a hover target
};

// An image that takes no input.
struct BitmapDesc {
  std::string name;   // required
  std::string image;  // required; extension optional
  std::string base;
  FileDirectory root = FileDirectory::kResources;
  std::optional<float> w, h;
  float x = 0, y = 0;  // the top-left corner of the unscaled image
  float scale = 1;
  std::optional<float> xScale, yScale;
  std::optional<engine::BlendMode> blendMode;
  std::optional<bool> visible;
  float alpha = 1;
  std::optional<engine::Color> color;
  float rotation = 0;
};

// A filled rectangle with the touch and hover behaviour of GameItem.
struct RectItemDesc {
  std::string name;                  // required
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size; kMax is not read here
  bool trigger = false;
  float alpha = 1;
  std::optional<engine::BlendMode> blendMode;
  std::optional<engine::Color> color;
  ItemCallback command;
  ItemCallback touchRelease;
  SlideCallback slide;
  ItemCallback onEnter, onMove, onLeave;
};

// A polyline without input, through points in the parent's coordinates.
struct LineItemDesc {
  std::string name;                   // required
  std::vector<engine::Point> points;  // at least two
  std::optional<engine::Color> color;
  std::optional<float> width;  // stroke width
  float alpha = 1;
};

struct CircleItemDesc {
  std::string name;    // required
  float x = 0, y = 0;  // the centre
  float radius = 0;
  float alpha = 1;
  std::optional<engine::Color> color;
  ItemCallback command;
  ItemCallback touchRelease;
  SlideCallback slide;
  ItemCallback onEnter, onMove, onLeave;
};

std::unique_ptr<engine::DisplayObject> Window(WindowDesc desc);
std::unique_ptr<engine::DisplayObject> GameItem(GameItemDesc desc);
std::unique_ptr<engine::DisplayObject> Bitmap(BitmapDesc desc);
std::unique_ptr<engine::DisplayObject> RectItem(RectItemDesc desc);
std::unique_ptr<engine::DisplayObject> LineItem(LineItemDesc desc);
std::unique_ptr<engine::DisplayObject> CircleItem(CircleItemDesc desc);

}  // namespace tessel
