/*
 * Changes and reads display objects by item name. Each operation looks its name up anew, nearly
 * always through FindItem, which logs an unknown name under the operation's own title; the
 * operation then does nothing or returns a neutral value. Plain setters write straight into the
 * object's fields. Moves between groups go through MoveInto, which refuses to make the tree a
 * loop, while SetAtIndex and SetWindowDepth reorder inside the present parent and need no such
 * check. Later children lie on top of earlier ones.
 */
#include "tessel/display/item_ops.h"

#include <string>

#include "engine/log.h"
#include "tessel/base/globals.h"
#include "tessel/display/atlas.h"
#include "tessel/display/item_lookup.h"
#include "tessel/display/registry.h"

namespace tessel {
namespace {

// Whether `object` is `group` or holds it: moving it there would make the tree a loop.
bool Encloses(const engine::DisplayObject& object, const engine::Group* group) {
  // The walk starts at the group itself, so putting a group into itself is caught as well as
  // putting it into a grandchild.
  for (const engine::DisplayObject* g = group; g; g = g->parent()) {
    if (g == &object) return true;
  }
  return false;
}

// Moves `object` into `parent` at the index (among the children as they are before the move; the top
// when absent). An object outside any group is taken in as well.
void MoveInto(std::string_view operation, engine::DisplayObject& object, engine::Group& parent,
              std::optional<std::size_t> index) {
  if (Encloses(object, &parent)) {
    engine::Log("{}: '{}' cannot go inside itself", operation, object.name);
    return;
  }
  // Only an object that already has a parent is adopted; one without is logged and stays where it
  // is.
  if (object.parent()) {
    parent.Adopt(object, index);
  } else {
    engine::Log("{}: '{}' is in no window", operation, object.name);
  }
}

// Item a placed among the children of b's parent, right above b or at b's own place.
void PlaceBeside(std::string_view operation, std::string_view a, std::string_view b, bool above) {
  // Both names are looked up before either is tested, so two unknown names give two log lines.
  engine::DisplayObject* moved = FindItem(operation, a);
  engine::DisplayObject* anchor = FindItem(operation, b);
  if (!moved || !anchor) return;
  engine::Group* parent = anchor->parent();
  if (!parent) return;
  // The first child of that name, which is b itself unless a duplicate name sits below it.
  for (std::size_t i = 0; i < parent->size(); ++i) {
    if (parent->child(i)->name == b) {
      // The index counts the children before the move. With children a, b, c, putting a in front
      // of b finds b at 1 and passes 2, which gives b, a, c. Putting c behind b passes 1 and gives
      // a, c, b.
      MoveInto(operation, *moved, *parent, above ? i + 1 : i);
      return;
    }
  }
}

}  // namespace

bool IsItemExists(std::string_view name) {
  return gSDK::GetObject(name) != nullptr;
}

void SetAlpha(std::string_view name, float alpha) {
  if (auto* object = FindItem("SetAlpha", name)) object->alpha = alpha;
}

// An unknown name gives 0, the same as a fully transparent item; IsItemExists tells the two apart
// without logging.
float GetAlpha(std::string_view name) {
  const auto* object = FindItem("GetAlpha", name);
  return object ? object->alpha : 0;
}

// The item's own flag only: an item inside a hidden group still reads as visible.
bool GetVisible(std::string_view name) {
  const auto* object = FindItem("GetVisible", name);
  return object && object->visible;
}

void SetPosition(std::string_view name, float x, float y) {
  if (auto* object = FindItem("SetPosition", name)) object->x = x, object->y = y;
}

engine::Point GetPosition(std::string_view name) {
  const auto* object = FindItem("GetPosition", name);
  return object ? engine::Point{object->x, object->y} : engine::Point{};
}

engine::Point GetGlobalPosition(std::string_view name) {
  const auto* object = FindItem("GetGlobalPosition", name);
  return object ? object->LocalToContent({0, 0}) : engine::Point{};
}

ItemSize GetSize(std::string_view name) {
  const auto* object = FindItem("GetSize", name);
  return object ? ItemSize{object->width(), object->height()} : ItemSize{};
}

// In content coordinates, unlike GetSize, which gives the object's own width and height.
engine::Bounds GetBounds(std::string_view name) {
  const auto* object = FindItem("GetBounds", name);
  return object ? object->ContentBounds() : engine::Bounds{};
}

std::optional<engine::Point> ShiftPosition(std::string_view name, float dx, float dy, bool giveNewPosition) {
  auto* object = FindItem("ShiftPosition", name);
  if (!object) return std::nullopt;
  object->x += dx;
  object->y += dy;
  // The move is already done here. No value therefore means either an unknown name or a position
  // that was not asked for, and is no sign of failure.
  if (!giveNewPosition) return std::nullopt;
  return engine::Point{object->x, object->y};
}

void InsertItem(std::string_view child, std::string_view parent) {
  engine::DisplayObject* object = FindItem("InsertItem", child);
  engine::DisplayObject* group = FindItem("InsertItem", parent);
  if (!object || !group) return;
  // The cast below is valid only for a group, so this test must stay ahead of it.
  if (!group->IsGroup()) {
    engine::Log("InsertItem: '{}' is not a window", parent);
    return;
  }
  MoveInto("InsertItem", *object, static_cast<engine::Group&>(*group), std::nullopt);
}

void SetInFront(std::string_view a, std::string_view b) {
  PlaceBeside("SetInFront", a, b, true);
}

void SetBehind(std::string_view a, std::string_view b) {
  PlaceBeside("SetBehind", a, b, false);
}

void SetAtIndex(std::string_view name, int index) {
  engine::DisplayObject* object = FindItem("SetAtIndex", name);
  if (!object || !object->parent()) return;
  // The parent is kept by reference before Release takes the item out, since the item's own link
  // to it cannot be relied on after that.
  engine::Group& parent = *object->parent();
  // The index is where the item ends up, so it counts among the children without the item.
  auto owned = parent.Release(*object);
  // Positions count from 1, and anything lower is taken as 1. With children a, b, c, moving a to
  // position 3 leaves b, c and inserts at 2, which gives b, c, a. Until this call the local
  // pointer is the item's only owner.
  parent.Insert(std::move(owned), static_cast<std::size_t>(std::max(index, 1) - 1));
}

void SetWindowDepth(std::string_view name, int depth) {
  engine::DisplayObject* object = FindItem("SetWindowDepth", name);
  if (!object || depth != WD_FRONTMOST || !object->parent()) return;
  // Adopting into the parent it already has, with no index, puts the item on top.
  object->parent()->Adopt(*object);
}

void SetColor(std::string_view name, engine::Color color) {
  if (auto* object = FindItem("SetColor", name)) object->fill = color;
}

void SetAngle(std::string_view name, float degrees) {
  if (auto* object = FindItem("SetAngle", name)) object->rotation = degrees;
}

float GetAngle(std::string_view name) {
  const auto* object = FindItem("GetAngle", name);
  return object ? object->rotation : 0;
}

void SetScale(std::string_view name, float sx, float sy) {
  // Tested before the lookup, so a zero scale is fatal even for a name that is not registered.
  if (sx == 0 || sy == 0) engine::Fatal("SetScale (" + std::string(name) + ") with zero scale.");
  if (auto* object = FindItem("SetScale", name)) object->xScale = sx, object->yScale = sy;
}

// The neutral scale is 1 by 1, from ItemScale's defaults, so a caller may multiply by it.
ItemScale GetScale(std::string_view name) {
  const auto* object = FindItem("GetScale", name);
  return object ? ItemScale{object->xScale, object->yScale} : ItemScale{};
}

void SetTransform(std::string_view name, float x, float y, float rotation, float sx, float sy) {
  auto* object = FindItem("SetTransform", name);
  if (!object) return;
  object->x = x;
  object->y = y;
  object->rotation = rotation;
  object->xScale = sx;
  object->yScale = sy;
}

void SetReference(std::string_view name, float dx, float dy) {
  auto* object = FindItem("SetReference", name);
  if (!object) return;
  // Along an axis without size there is no pivot to move, and the item stays as it is.
  if (const float w = object->width(); w != 0) {
    // The two changes cancel out on screen for an unturned, unscaled item with a centred anchor.
    // At x 200 and width 100 the left edge is 150; dx 20 gives anchor 0.7 and x 220, and 220 - 70
    // is 150 again.
    object->anchorX = 0.5f + dx / w;
    object->x += dx;
  }
  if (const float h = object->height(); h != 0) {
    object->anchorY = 0.5f + dy / h;
    object->y += dy;
  }
}

void SetAnchor(std::string_view name, float ax, float ay, std::optional<bool> anchorChildren) {
  auto* object = FindItem("SetAnchor", name);
  if (!object) return;
  object->anchorX = ax;
  object->anchorY = ay;
  // Without the argument the group's flag keeps its earlier value; for an item that is not a group
  // the argument is ignored.
  if (anchorChildren && object->IsGroup())
    static_cast<engine::Group&>(*object).anchorChildren = *anchorChildren;
}

void SetBlendMode(std::string_view name, engine::BlendMode mode) {
  if (auto* object = FindItem("SetBlendMode", name)) object->blend = mode;
}

void SetEffect(std::string_view name, std::optional<BlurEffect> effect) {
  // Size 0 stands for no blur, so clearing needs no flag of its own.
  if (auto* object = FindItem("SetEffect", name)) object->blur = effect ? effect->size : 0;
}

void SetFrame(std::string_view name, std::optional<int> frame) {
  // An absent frame is fatal before the lookup; an unknown item or one that is not a sprite is
  // only logged.
  if (!frame) engine::Fatal("SetFrame: Unknown frame for '" + std::string(name) + "'");
  auto* object = FindItem("SetFrame", name);
  if (!object) return;
  if (object->kind() != engine::DisplayObject::Kind::kSprite) {
    engine::Log("SetFrame: '{}' is not animated", name);
    return;
  }
  // Callers count from 0 and the sprite from 1, so SetFrame(2) shows frame 3, and GetFrame then
  // returns 3. Passing GetFrame's result back in moves one frame on.
  static_cast<engine::Sprite&>(*object).SetFrame(*frame + 1);
}

int GetFrame(std::string_view name) {
  auto* object = FindItem("GetFrame", name);
  if (!object || object->kind() != engine::DisplayObject::Kind::kSprite) return 0;
  return static_cast<engine::Sprite&>(*object).frame();
}

int GetFrameCount(std::string_view name) {
  auto* object = FindItem("GetFrameCount", name);
  if (!object) return 0;
  const auto* fields = FieldsAs<ItemFields>(*object);
  // The count comes from the registry by the animation name in the item's fields, not from the
  // sprite. Changing that name through SetProperty changes this result while the sprite keeps its
  // sheet.
  const AnimationEntry* entry = fields ? gSDK::GetAnimation(fields->animation) : nullptr;
  return entry ? entry->frames : 0;
}

}  // namespace tessel
