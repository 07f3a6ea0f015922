#pragma once

// Item operations: game code changes display objects only through these, by item name. Positions are in
// the parent group's coordinates and refer to the item's anchor point (its centre unless the pivot was
// moved); sizes are unscaled; angles are degrees. A name that is not registered prints
// "<operation>: Unknown window name '<name>'" and changes nothing; getters then give neutral values.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/display_object.h"
#include "engine/geometry.h"
#include "tessel/base/value.h"

namespace tessel {

struct ItemSize {
  float width = 0, height = 0;
};

struct ItemScale {
  float x = 1, y = 1;
};

// A Gaussian blur on an item's fill, its size in pixels.
struct BlurEffect {
  float size = 5;
};

bool IsItemExists(std::string_view name);

// A display property ("x", "y", "width", "height", "alpha", "rotation", "xScale", "yScale", "anchorX",
// "anchorY", "isVisible", "isHitTestable", "blendMode", "name", "text", "frame", "numFrames") or a builder
// field ("init_pos_x", "init_pos_y", "animation", "hoverMouse"); any other key reads the item's own
// fields. Nothing there prints "GetProperty (" + name + "): Unknown property name '" + key + "'" and
// gives nil.
Value GetProperty(std::string_view name, std::string_view key);
// Writes the same properties, or any other key into the item's own fields (nil removes it).
void SetProperty(std::string_view name, std::string_view key, const Value& value);

void SetAlpha(std::string_view name, float alpha);
float GetAlpha(std::string_view name);
bool GetVisible(std::string_view name);

void SetPosition(std::string_view name, float x, float y);
engine::Point GetPosition(std::string_view name);
// Content coordinates of the point that the item's position refers to.
engine::Point GetGlobalPosition(std::string_view name);
ItemSize GetSize(std::string_view name);
engine::Bounds GetBounds(std::string_view name);
// Moves the item; gives the new position only when asked to.
std::optional<engine::Point> ShiftPosition(std::string_view name, float dx, float dy,
                                           bool giveNewPosition = false);

// Moves the item into the group, on top of its children.
void InsertItem(std::string_view child, std::string_view parent);
// Moves item a into the parent group of item b, directly above b (SetBehind: directly below). Nothing
// when b has no parent.
void SetInFront(std::string_view a, std::string_view b);
void SetBehind(std::string_view a, std::string_view b);
// Moves the item to position i (from 1) among its parent's children.
void SetAtIndex(std::string_view name, int index);
// WD_FRONTMOST moves the item to the top of its parent; other depths do nothing.
void SetWindowDepth(std::string_view name, int depth);

void SetColor(std::string_view name, engine::Color color);
void SetAngle(std::string_view name, float degrees);
float GetAngle(std::string_view name);
// A zero scale is a programming error: "SetScale (" + name + ") with zero scale.".
void SetScale(std::string_view name, float sx, float sy);
ItemScale GetScale(std::string_view name);
void SetTransform(std::string_view name, float x, float y, float rotation, float sx, float sy);

// Moves the pivot to (dx, dy) from the centre: the anchor becomes 0.5 + dx / width, 0.5 + dy / height and
// the position moves by (dx, dy), so later turns and scalings go about that point. Calling it again adds
// the moves but takes the anchor from the last offsets only.
void SetReference(std::string_view name, float dx, float dy);
// The anchor as fractions of the size. Given the fourth argument, a group's anchor applies to its children
// (true) or not (false): only then does a group's anchor move what it holds.
void SetAnchor(std::string_view name, float ax, float ay, std::optional<bool> anchorChildren = {});
void SetBlendMode(std::string_view name, engine::BlendMode mode);
// A filter on the item's fill; none clears it.
void SetEffect(std::string_view name, std::optional<BlurEffect> effect);

// Shows frame i of a sprite, counted from 0, as GetFrameIndex gives it. No frame is a programming error:
// "SetFrame: Unknown frame for '" + name + "'".
void SetFrame(std::string_view name, std::optional<int> frame);
// The sprite's frame, from 1; 0 for an item that is not a sprite.
int GetFrame(std::string_view name);
// The frame count of the item's registered animation; 0 when it has none.
int GetFrameCount(std::string_view name);

namespace gSDK {

// A soft shadow of a w x h shape with room for the blur on every side: a picture at alpha 0.3, not
// registered. Null when no picture can be made (no video open).
std::unique_ptr<engine::DisplayObject> Shadow(float w, float h, float blur);

}  // namespace gSDK

}  // namespace tessel
