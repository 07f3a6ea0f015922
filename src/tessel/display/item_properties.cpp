/*
 * Maps property names to the parts of a display object, for reading and for writing. GetProperty
 * and SetProperty look the item up and leave the choice to Read and Write, which try the object's
 * plain fields first, then keys of its kind, then the builder fields. A key that none of these
 * takes belongs to the item's custom fields, so a built-in key always hides a custom one of the
 * same name. NumberField and FlagField serve both directions.
 */
#include <array>
#include <string>
#include <utility>

#include "engine/log.h"
#include "tessel/display/item_lookup.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace tessel {
namespace {

using Kind = engine::DisplayObject::Kind;

// Searched both ways, by name and by mode, so a new mode needs just one more entry and the array's
// size.
constexpr std::array<std::pair<engine::BlendMode, std::string_view>, 4> kBlendNames{{
    {engine::BlendMode::kNormal, "normal"},
    {engine::BlendMode::kAdd, "add"},
    {engine::BlendMode::kMultiply, "multiply"},
    {engine::BlendMode::kScreen, "screen"},
}};

std::optional<engine::BlendMode> BlendFromName(std::string_view name) {
  for (const auto& [mode, text] : kBlendNames) {
    if (text == name) return mode;
  }
  return std::nullopt;
}

std::string_view BlendName(engine::BlendMode mode) {
  for (const auto& [m, text] : kBlendNames) {
    if (m == mode) return text;
  }
  // A mode missing from the table reads as "normal", so the property is never nil.
  return "normal";
}

// A number property: its field on the object, or its getter and setter.
float* NumberField(engine::DisplayObject& object, std::string_view key) {
  // The pointer leads into the object itself: Read copies from it and Write stores through it. It
  // must not be kept beyond the object's life.
  if (key == "x") return &object.x;
  if (key == "y") return &object.y;
  if (key == "alpha") return &object.alpha;
  if (key == "rotation") return &object.rotation;
  if (key == "xScale") return &object.xScale;
  if (key == "yScale") return &object.yScale;
  if (key == "anchorX") return &object.anchorX;
  if (key == "anchorY") return &object.anchorY;
  return nullptr;
}

bool* FlagField(engine::DisplayObject& object, std::string_view key) {
  if (key == "isVisible") return &object.visible;
  if (key == "isHitTestable") return &object.hitTestable;
  return nullptr;
}

// The value of a key that the object has, or nil.
Value Read(engine::DisplayObject& object, std::string_view key) {
  if (const float* field = NumberField(object, key)) return static_cast<double>(*field);
  if (const bool* flag = FlagField(object, key)) return *flag;
  if (key == "width") return static_cast<double>(object.width());
  if (key == "height") return static_cast<double>(object.height());
  if (key == "name") return object.name;
  if (key == "blendMode") return BlendName(object.blend);
  // These keys exist only for sprites. On another kind of object "frame" falls through to the
  // custom fields, and so does "text" on anything but a text.
  if (object.kind() == Kind::kSprite) {
    const auto& sprite = static_cast<const engine::Sprite&>(object);
    if (key == "frame") return sprite.frame();
    if (key == "numFrames") return sprite.frameCount();
  }
  if (object.kind() == Kind::kText && key == "text") return static_cast<const engine::Text&>(object).text();
  const auto* fields = FieldsAs<ItemFields>(object);
  if (!fields) return {};
  // An unset start position is skipped and the key is tried among the custom fields, which
  // normally ends in nil and a log line.
  if (key == "init_pos_x" && fields->init_pos_x) return static_cast<double>(*fields->init_pos_x);
  if (key == "init_pos_y" && fields->init_pos_y) return static_cast<double>(*fields->init_pos_y);
  if (key == "animation" && !fields->animation.empty()) return fields->animation;
  // Returned even when false, which is not nil and so logs nothing.
  if (key == "hoverMouse") return fields->hoverMouse;
  return fields->custom.Get(key);
}

// Writes a key the object has; false when the key is none of its own.
bool Write(engine::DisplayObject& object, std::string_view key, const Value& value) {
  if (float* field = NumberField(object, key)) {
    *field = static_cast<float>(value.AsNumber(*field));
    return true;
  }
  if (bool* flag = FlagField(object, key)) {
    *flag = value.Truthy();
    return true;
  }
  if (key == "width" || key == "height") {
    // SetSize takes both sides at once, so the one not named is passed again as it is: width 60 on
    // a 100 x 40 object calls SetSize(60, 40).
    const double w = key == "width" ? value.AsNumber(object.width()) : object.width();
    const double h = key == "height" ? value.AsNumber(object.height()) : object.height();
    object.SetSize(static_cast<float>(w), static_cast<float>(h));
    return true;
  }
  if (key == "name") {
    object.name = value.AsString(object.name);  // the registry keeps the name it was built with
    return true;
  }
  if (key == "blendMode") {
    // An unknown mode name leaves the blend as it was. The key still counts as handled, so the
    // text does not end up among the custom fields.
    if (const auto mode = BlendFromName(value.AsString())) object.blend = *mode;
    return true;
  }
  if (object.kind() == Kind::kSprite && key == "frame") {
    auto& sprite = static_cast<engine::Sprite&>(object);
    // No offset is added here: this key counts from 1, as GetFrame does. Writing 1 shows the same
    // frame as SetFrame with 0.
    sprite.SetFrame(static_cast<int>(value.AsNumber(sprite.frame())));
    return true;
  }
  if (object.kind() == Kind::kText && key == "text") {
    static_cast<engine::Text&>(object).SetText(value.AsString());
    return true;
  }
  ItemFields& fields = Fields(object);
  const auto number = [&value]() -> std::optional<float> {
    // Anything but a number clears the start position instead of storing 0, which would be a real
    // position.
    if (!value.IsNumber()) return std::nullopt;
    return static_cast<float>(value.AsNumber());
  };
  if (key == "init_pos_x") {
    fields.init_pos_x = number();
  } else if (key == "init_pos_y") {
    fields.init_pos_y = number();
  } else if (key == "animation") {
    // Only the recorded name changes; the sprite's sheet and frame stay, while GetFrameCount
    // follows the new name.
    fields.animation = value.AsString();
  } else if (key == "hoverMouse") {
    fields.hoverMouse = value.Truthy();
  } else {
    // Tells SetProperty that the key is a custom one, to be stored under its own name.
    return false;
  }
  return true;
}

}  // namespace

Value GetProperty(std::string_view name, std::string_view key) {
  engine::DisplayObject* object = FindItem("GetProperty", name);
  if (!object) return {};
  Value value = Read(*object, key);
  // A custom field that was never set or has been removed is logged the same way as a misspelt
  // key.
  if (value.IsNil()) engine::Log("GetProperty ({}): Unknown property name '{}'", name, key);
  return value;
}

void SetProperty(std::string_view name, std::string_view key, const Value& value) {
  engine::DisplayObject* object = FindItem("SetProperty", name);
  // The order matters: Write runs only once the object is known to exist, and a key it handles
  // never reaches the custom fields below.
  if (!object || Write(*object, key, value)) return;
  Fields(*object).custom.Set(key, value);
}

}  // namespace tessel
