/*
 * Keeps the display tree and routes touches through it. Groups own their children, while focus
 * entries and hit lists hold only ids, which one shared table maps to live objects. Removal
 * strikes a whole subtree from that table at once but parks its memory until FlushRemovals, so an
 * object can go while its own listener runs. Placement is computed on demand: transforms multiply
 * up the parent chain and a group's bounds come from its children. A touch passes the multitouch
 * filter, then goes to its focus holder, or else down the hit list until a listener accepts it.
 */
#include "engine/display_object.h"

#include <algorithm>
#include <unordered_map>

#include "engine/texture.h"

namespace engine {
namespace {

// Live objects by id. An object leaves it when it is destroyed or removed from the tree for good.
std::unordered_map<ObjectId, DisplayObject*>& LiveObjects() {
  static std::unordered_map<ObjectId, DisplayObject*> objects;
  return objects;
}

// Starts at 1 because ObjectRef uses 0 for no object.
ObjectId next_id = 1;

std::vector<std::unique_ptr<DisplayObject>>& Graveyard() {
  static std::vector<std::unique_ptr<DisplayObject>> graveyard;
  return graveyard;
}

// Covers the descendants too: they stay in memory with their parent until the flush, yet
// references to them must already resolve to null.
void Unlist(const DisplayObject& object) {
  LiveObjects().erase(object.id());
  if (object.IsGroup()) {
    for (const auto& child : static_cast<const Group&>(object).children()) Unlist(*child);
  }
}

struct FocusEntry {
  int touchId;
  // Held by id, so a removed holder reads as null and DispatchTouch then drops the entry.
  ObjectRef<> holder;
};
std::vector<FocusEntry> focus_entries;

bool multitouch = true;
std::optional<int> sole_touch;  // the finger that may talk while multitouch is off

void CollectHits(const DisplayObject& object, Point p, std::vector<ObjectRef<>>& hits) {
  // An object that fails here hides its whole subtree from touches, even children that are visible
  // themselves.
  if (!object.IsShown() && !object.hitTestable) return;
  if (object.IsGroup()) {
    const auto& group = static_cast<const Group&>(object);
    if (group.clip) {
      const Point local = group.ContentToLocal(p);
      // The clip box is centred on the group's origin: with clipWidth 200, a local x of 101 is
      // outside and skips all the children.
      if (std::abs(local.x) > group.clipWidth / 2 || std::abs(local.y) > group.clipHeight / 2) return;
    }
    // Last child first, and the group itself after its children, which is the reverse of drawing
    // order and so puts the topmost hit first.
    for (auto it = group.children().rbegin(); it != group.children().rend(); ++it) CollectHits(**it, p, hits);
  }
  if (object.touch && object.ContentBounds().Contains(p)) hits.emplace_back(&object);
}

}  // namespace

DisplayObject::DisplayObject(Kind kind) : kind_(kind), id_(next_id++) {
  LiveObjects()[id_] = this;
}

DisplayObject::~DisplayObject() {
  LiveObjects().erase(id_);
}

Bounds DisplayObject::LocalBounds() const {
  const float w = width(), h = height();
  return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
}

Affine DisplayObject::LocalTransform() const {
  // Most objects are not turned; they skip the sine and cosine of the general transform.
  const Affine placed = rotation == 0 ? Affine{xScale, 0, 0, yScale, x, y}
                                      : Affine::Translate(x, y) * Affine::RotateDegrees(rotation) *
                                            Affine::Scale(xScale, yScale);
  if (!IsGroup() || !static_cast<const Group*>(this)->anchorChildren) return placed;
  // Shifts the children so that the anchor point of their bounds falls on the group's position:
  // bounds from 10 to 110 with anchor 0.5 shift by -60.
  const Bounds held = LocalBounds();
  return placed *
         Affine::Translate(-(held.xMin + anchorX * held.Width()), -(held.yMin + anchorY * held.Height()));
}

Affine DisplayObject::ContentTransform() const {
  Affine m = LocalTransform();
  for (const Group* g = parent_; g; g = g->parent_) m = g->LocalTransform() * m;
  return m;
}

Bounds DisplayObject::ContentBounds() const {
  return ContentTransform().Map(LocalBounds());
}

bool DisplayObject::IsReachable() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->IsShown() && !o->hitTestable) return false;
  }
  return true;
}

// Climbs to the root, since an object in a released or removed subtree may still have a parent.
bool DisplayObject::IsOnStage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o == &Stage();
}

Group::~Group() {
  // Children first, so that each still sees its parent while it goes.
  while (!children_.empty()) children_.pop_back();
}

std::optional<std::size_t> Group::IndexOf(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return i;
  }
  return std::nullopt;
}

DisplayObject* Group::Insert(std::unique_ptr<DisplayObject> child, std::optional<std::size_t> index) {
  if (!child) return nullptr;
  DisplayObject* raw = child.get();
  // An index past the end is clamped, so the child goes on top.
  const std::size_t at = std::min(index.value_or(children_.size()), children_.size());
  raw->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
  return raw;
}

void Group::Adopt(DisplayObject& child, std::optional<std::size_t> index) {
  Group* old = child.parent_;
  if (!old) return;
  std::optional<std::size_t> at = index;
  if (old == this && at) {
    // Indices count among the children as they are before the move.
    const std::size_t from = *IndexOf(&child);
    // Releasing the child moves later siblings down by one. In A, B, C, moving A to index 2
    // becomes index 1 after the release and gives B, A, C, with A still in front of C.
    if (*at > from) --*at;
  }
  Insert(old->Release(child), at);
}

// Ownership passes to the caller and the id stays listed, which is what lets Adopt move an object
// without breaking references to it.
std::unique_ptr<DisplayObject> Group::Release(DisplayObject& child) {
  const auto index = IndexOf(&child);
  if (!index) return nullptr;
  std::unique_ptr<DisplayObject> owned = std::move(children_[*index]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*index));
  owned->parent_ = nullptr;
  return owned;
}

void Group::Remove(DisplayObject& child) {
  std::unique_ptr<DisplayObject> owned = Release(child);
  if (!owned) return;
  Unlist(*owned);
  Graveyard().push_back(std::move(owned));
}

// Unites the children's bounds in this group's coordinates, hidden children included. Clipping
// cuts the union to the clip box, and a clipped group without children counts as the full box.
Bounds Group::ContentSize() const {
  std::optional<Bounds> united;
  for (const auto& child : children_) {
    const Bounds b = child->LocalTransform().Map(child->LocalBounds());
    united = united ? united->United(b) : b;
  }
  if (clip) {
    const Bounds box{-clipWidth / 2, -clipHeight / 2, clipWidth / 2, clipHeight / 2};
    return united ? Bounds{std::max(box.xMin, united->xMin), std::max(box.yMin, united->yMin),
                           std::min(box.xMax, united->xMax), std::min(box.yMax, united->yMax)}
                  : box;
  }
  return united.value_or(Bounds{});
}

Bounds Group::LocalBounds() const {
  return ContentSize();
}

Image::Image(std::shared_ptr<Texture> texture)
    : DisplayObject(Kind::kImage),
      texture_(std::move(texture)),
      width_(texture_ ? texture_->width() : 0),
      height_(texture_ ? texture_->height() : 0) {}

// The sheet must not be null. Members initialise in declaration order, so the texture is read
// before the sheet is moved from, and the sizes are read from the member afterwards.
Image::Image(std::shared_ptr<ImageSheet> sheet, int frame)
    : DisplayObject(Kind::kImage),
      texture_(sheet->texture()),
      sheet_(std::move(sheet)),
      frame_(frame),
      width_(sheet_->frame(frame).shownWidth()),
      height_(sheet_->frame(frame).shownHeight()) {}

Sprite::Sprite(std::shared_ptr<ImageSheet> sheet) : DisplayObject(Kind::kSprite), sheet_(std::move(sheet)) {}

void Sprite::SetFrame(int frame) {
  // An empty sheet still gives frame 1; width and height check the frame count before they look it
  // up.
  frame_ = std::clamp(frame, 1, std::max(1, frameCount()));
}

int Sprite::frameCount() const {
  return sheet_ ? sheet_->frameCount() : 0;
}

float Sprite::width() const {
  return frameCount() ? sheet_->frame(frame_).shownWidth() : 0;
}

float Sprite::height() const {
  return frameCount() ? sheet_->frame(frame_).shownHeight() : 0;
}

LineShape::LineShape(std::vector<Point> points) : DisplayObject(Kind::kLine), points_(std::move(points)) {}

Bounds LineShape::LocalBounds() const {
  if (points_.empty()) return {};
  Bounds b{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
  for (const auto& p : points_) b = b.United({p.x, p.y, p.x, p.y});
  // The stroke reaches half its width past the points: a line from (0, 0) to (10, 0) with stroke 4
  // spans -2 to 12 across and -2 to 2 down.
  const float pad = strokeWidth / 2;
  return {b.xMin - pad, b.yMin - pad, b.xMax + pad, b.yMax + pad};
}

DisplayObject* Resolve(ObjectId id) {
  const auto& objects = LiveObjects();
  const auto it = objects.find(id);
  return it == objects.end() ? nullptr : it->second;
}

Group& Stage() {
  static Group stage;
  return stage;
}

void FlushRemovals() {
  // Freeing may run destructors that remove more; keep going until nothing is left.
  while (!Graveyard().empty()) {
    // Emptied into a local first, because a destructor may add to the graveyard while these
    // objects are being freed.
    auto dead = std::move(Graveyard());
    Graveyard().clear();
    dead.clear();
  }
}

std::vector<ObjectRef<>> HitTest(Point content) {
  std::vector<ObjectRef<>> hits;
  CollectHits(Stage(), content, hits);
  return hits;
}

void SetTouchFocus(const DisplayObject* object, int touchId) {
  // Leaves at most one holder per touch; a null object therefore just clears the focus.
  ClearTouchFocus(touchId);
  if (object) focus_entries.push_back({touchId, ObjectRef<>(object)});
}

void ClearTouchFocus(int touchId) {
  std::erase_if(focus_entries, [touchId](const FocusEntry& e) { return e.touchId == touchId; });
}

void SetMultitouch(bool on) {
  multitouch = on;
  sole_touch.reset();
}

void DispatchTouch(const TouchEvent& event) {
  // Touch 0, the mouse, bypasses the filter.
  if (!multitouch && event.id != 0) {
    if (!sole_touch && event.phase == TouchPhase::kBegan) sole_touch = event.id;
    // Also drops moves and lifts that arrive while no finger has been accepted.
    if (sole_touch != event.id) return;
    // Frees the slot for the next finger; this last event is still delivered below.
    if (event.phase == TouchPhase::kEnded || event.phase == TouchPhase::kCancelled) sole_touch.reset();
  }
  const auto focus = std::find_if(focus_entries.begin(), focus_entries.end(),
                                  [&](const FocusEntry& e) { return e.touchId == event.id; });
  if (focus != focus_entries.end()) {
    if (DisplayObject* holder = focus->holder.get(); holder && holder->touch) {
      // Copy the listener: it may remove its own object while it runs.
      const TouchListener listener = holder->touch;
      // The result is ignored, as a focused touch goes no further. The listener may change the
      // focus list, so `focus` must not be used after this call.
      listener(event);
      return;
    }
    // The holder is gone or no longer listens, so the event falls through to the ordinary hit
    // test.
    focus_entries.erase(focus);
  }
  for (const auto& ref : HitTest(event.point)) {
    DisplayObject* object = ref.get();
    // Checked again for each hit, since a listener that ran earlier in this loop may have removed,
    // hidden or silenced the object.
    if (!object || !object->touch || !object->IsReachable()) continue;
    const TouchListener listener = object->touch;
    if (listener(event)) return;
  }
}

}  // namespace engine
