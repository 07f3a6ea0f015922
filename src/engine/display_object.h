#pragma once

// The display tree: groups own their children; everything else refers to an object by its id,
// which goes stale the moment the object leaves the tree. A removed object is unlinked at once
// and freed at the next FlushRemovals, so a handler may remove the object that is calling it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Renderer;
class Texture;
class ImageSheet;
class Group;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

enum class BlendMode { kNormal, kAdd, kMultiply, kScreen };

using ObjectId = std::uint64_t;

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

// A touch in content coordinates. The mouse is touch 0; fingers count from 1.
struct TouchEvent {
  TouchPhase phase = TouchPhase::kBegan;
  int id = 0;
  Point point;
  Point start;  // where this touch began
};

// Returns true when it used the event; otherwise the event goes on to the object below.
using TouchListener = std::function<bool(const TouchEvent&)>;

// What a higher layer keeps on an object (its callbacks, the fields its builders set).
class Attachment {
 public:
  virtual ~Attachment() = default;
};

// Where and how an object is painted: its own coordinates to device pixels, and the alpha so far.
struct DrawContext {
  Affine toPixels;
  float alpha = 1;
};

class DisplayObject {
 public:
  enum class Kind { kGroup, kImage, kSprite, kRect, kCircle, kLine, kText, kTextField, kCustom };

  explicit DisplayObject(Kind kind);
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Kind kind() const { return kind_; }
  ObjectId id() const { return id_; }
  Group* parent() const { return parent_; }
  bool IsGroup() const { return kind_ == Kind::kGroup; }

  // Position of the anchor point in the parent's coordinates; anchors are fractions of the size.
  float x = 0, y = 0;
  float anchorX = 0.5f, anchorY = 0.5f;
  float rotation = 0;  // degrees, clockwise
  float xScale = 1, yScale = 1;
  float alpha = 1;
  bool visible = true;
  bool hitTestable = false;  // receives touches while not shown
  Color fill;                // tint of pictures, colour of shapes and text
  BlendMode blend = BlendMode::kNormal;
  float blur = 0;  // size of a Gaussian blur on the fill, 0 for none

  std::string name;
  TouchListener touch;
  std::unique_ptr<Attachment> attachment;

  // Unscaled local size.
  virtual float width() const { return 0; }
  virtual float height() const { return 0; }
  virtual void SetSize(float /*w*/, float /*h*/) {}

  virtual Bounds LocalBounds() const;  // own coordinates
  Affine LocalTransform() const;       // own coordinates to the parent's
  Affine ContentTransform() const;     // own coordinates to content coordinates
  Bounds ContentBounds() const;
  Point LocalToContent(Point p) const { return ContentTransform().Apply(p); }
  Point ContentToLocal(Point p) const { return ContentTransform().Inverse().Apply(p); }

  // Shown: itself visible with alpha above 0. Reachable: it and every ancestor shown or hit-testable.
  bool IsShown() const { return visible && alpha > 0; }
  bool IsReachable() const;
  // In the stage, and so drawn when shown.
  bool IsOnStage() const;

  virtual void Draw(Renderer& renderer, const DrawContext& context) const = 0;

 private:
  friend class Group;
  const Kind kind_;
  const ObjectId id_;
  Group* parent_ = nullptr;
};

class Group : public DisplayObject {
 public:
  Group() : DisplayObject(Kind::kGroup) {}
  ~Group() override;

  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
  std::size_t size() const { return children_.size(); }
  DisplayObject* child(std::size_t i) const { return children_[i].get(); }
  std::optional<std::size_t> IndexOf(const DisplayObject* child) const;

  // Inserts at the index (the top when absent), taking the object out of any other group first.
  DisplayObject* Insert(std::unique_ptr<DisplayObject> child, std::optional<std::size_t> index = {});
  // Moves an object that lives in some group (or is this group's own) to this group at the index.
  void Adopt(DisplayObject& child, std::optional<std::size_t> index = {});
  // Takes a child out of the tree and hands it back; its id stays valid.
  std::unique_ptr<DisplayObject> Release(DisplayObject& child);
  // Takes a child and its descendants out of the tree for good: ids go stale now, memory at FlushRemovals.
  void Remove(DisplayObject& child);

  // With anchored children the group's anchor applies to what it holds: the point at (anchorX, anchorY)
  // of its children's bounds sits at the group's position. Otherwise a group ignores its anchor.
  bool anchorChildren = false;
  // A clipping container shows its children only inside clipWidth x clipHeight round its origin.
  bool clip = false;
  float clipWidth = 0, clipHeight = 0;
  float groupWidth = 0, groupHeight = 0;  // stored for builders; groups size to their children

  float width() const override { return ContentSize().Width(); }
  float height() const override { return ContentSize().Height(); }
  Bounds LocalBounds() const override;
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  Bounds ContentSize() const;
  std::vector<std::unique_ptr<DisplayObject>> children_;
};

// A picture, or one frame of a sheet, shown at width x height design pixels.
class Image : public DisplayObject {
 public:
  explicit Image(std::shared_ptr<Texture> texture);
  Image(std::shared_ptr<ImageSheet> sheet, int frame);  // frame from 1

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // The sheet and frame of a picture cut from a sheet; null and 0 for a whole picture.
  const ImageSheet* sheet() const { return sheet_.get(); }
  int frame() const { return frame_; }
  float width() const override { return width_; }
  float height() const override { return height_; }
  void SetSize(float w, float h) override { width_ = w, height_ = h; }
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<ImageSheet> sheet_;
  int frame_ = 0;
  float width_ = 0, height_ = 0;
};

// An image sheet shown one frame at a time.
class Sprite : public DisplayObject {
 public:
  explicit Sprite(std::shared_ptr<ImageSheet> sheet);

  const std::shared_ptr<ImageSheet>& sheet() const { return sheet_; }
  int frame() const { return frame_; }  // from 1
  void SetFrame(int frame);
  int frameCount() const;

  float width() const override;
  float height() const override;
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  std::shared_ptr<ImageSheet> sheet_;
  int frame_ = 1;
};

class RectShape : public DisplayObject {
 public:
  RectShape(float w, float h) : DisplayObject(Kind::kRect), width_(w), height_(h) {}
  float width() const override { return width_; }
  float height() const override { return height_; }
  void SetSize(float w, float h) override { width_ = w, height_ = h; }
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  float width_, height_;
};

class CircleShape : public DisplayObject {
 public:
  explicit CircleShape(float radius) : DisplayObject(Kind::kCircle), radius_(radius) {}
  float radius() const { return radius_; }
  float width() const override { return 2 * radius_; }
  float height() const override { return 2 * radius_; }
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  float radius_;
};

// A polyline in its own coordinates; its position is its origin, not a corner.
class LineShape : public DisplayObject {
 public:
  explicit LineShape(std::vector<Point> points);
  const std::vector<Point>& points() const { return points_; }
  float strokeWidth = 1;
  float width() const override { return LocalBounds().Width(); }
  float height() const override { return LocalBounds().Height(); }
  Bounds LocalBounds() const override;
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  std::vector<Point> points_;
};

enum class TextAlign { kLeft, kCenter, kRight };

// UTF-8 text in one face and size. With a wrap width, lines break at it and align within it; with a
// box height the object is that tall and the text starts at its top, else it fits the text.
class Text : public DisplayObject {
 public:
  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetFont(std::string fontFile, float size);
  const std::string& fontFile() const { return fontFile_; }
  float fontSize() const { return fontSize_; }
  void SetWrap(float wrapWidth, TextAlign align);  // 0: one line per paragraph
  void SetBoxHeight(float height);                 // 0: fit the text
  TextAlign align() const { return align_; }
  float wrapWidth() const { return wrapWidth_; }

  float width() const override;
  float height() const override;
  void Draw(Renderer& renderer, const DrawContext& context) const override;

  // The laid-out lines and their size in design pixels; rebuilt when the text or its style changes.
  struct Layout;
  const Layout& layout() const;

 private:
  std::string text_;
  std::string fontFile_;
  float fontSize_ = 12;
  float wrapWidth_ = 0;
  float boxHeight_ = 0;
  TextAlign align_ = TextAlign::kLeft;
  mutable std::unique_ptr<Layout> layout_;
};

// Painted by a function: the particle systems draw their runs of quads this way.
class CustomDrawing : public DisplayObject {
 public:
  using Painter = std::function<void(Renderer&, const DrawContext&)>;
  explicit CustomDrawing(Painter painter) : DisplayObject(Kind::kCustom), painter_(std::move(painter)) {}
  Bounds bounds;  // own coordinates, for touches
  Bounds LocalBounds() const override { return bounds; }
  void Draw(Renderer& renderer, const DrawContext& context) const override {
    if (painter_) painter_(renderer, context);
  }

 private:
  Painter painter_;
};

// The object of an id, or null once it has left the tree.
DisplayObject* Resolve(ObjectId id);

template <class T = DisplayObject>
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(const DisplayObject* object) : id_(object ? object->id() : 0) {}
  T* get() const { return id_ ? static_cast<T*>(Resolve(id_)) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  bool operator==(const ObjectRef&) const = default;

 private:
  ObjectId id_ = 0;
};

// The top of the display: what is in it is drawn, later children over earlier ones.
Group& Stage();

// Frees what Remove took out of the tree. The main loop calls it after every event and every frame.
void FlushRemovals();

// Touch delivery. A touch goes to the topmost reachable object with a listener whose content bounds
// hold the point, then down the stack until a listener returns true; a focused touch goes only to its
// holder. Objects removed during the dispatch are skipped.
void DispatchTouch(const TouchEvent& event);
void SetTouchFocus(const DisplayObject* object, int touchId);
void ClearTouchFocus(int touchId);
// With multitouch off, only the first finger down is delivered until it lifts.
void SetMultitouch(bool on);

// Objects under a point that listen to touches, topmost first.
std::vector<ObjectRef<>> HitTest(Point content);

}  // namespace engine
