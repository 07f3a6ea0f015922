#pragma once

// The object registry: one namespace of item names for the whole program. Game code never holds display
// objects; it names them. The first registration of a name holds until that object is removed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "tessel/base/value.h"

namespace tessel {

// What the display layer keeps on every object it builds, beside the engine's own properties.
struct ItemFields : engine::Attachment {
  std::function<bool()> command;       // a touch began on the item: called instead of the scene's click hook
  std::function<bool()> touchRelease;  // a touch ended on the item: called instead of the release hook
  std::function<void(float, float)> slide;
  std::function<bool()> onEnter, onMove, onLeave;
  bool hoverMouse = false;    // takes part in the desktop hover dispatch
  bool touchThrough = false;  // touches pass on to the objects beneath
  std::optional<float> init_pos_x, init_pos_y;
  std::string animation;                    // the animation-registry key of a sprite's atlas
  engine::ObjectRef<engine::Group> button;  // on a button's images: the button
  Table custom;                             // fields written by SetProperty
};

// The fields of an object, made on first use.
ItemFields& Fields(engine::DisplayObject& object);
// Fields of a kind the widget builders derive from ItemFields; null when the object has none or another.
template <class T>
T* FieldsAs(engine::DisplayObject& object) {
  return dynamic_cast<T*>(object.attachment.get());
}

namespace gSDK {

// Registers the object under the name. A missing name registers nothing; a taken one prints
// "Dublicate object: " + name and leaves the object unregistered.
void AddObject(std::string_view name, engine::DisplayObject* object);
engine::DisplayObject* GetObject(std::string_view name);
// Removes the object, its named descendants and its frame-sequence thread.
void RemoveObject(std::string_view name);
// Removes the named children of a group as RemoveObject does and keeps the group.
void RemoveChildren(std::string_view name);
// The registered objects still in the tree.
std::size_t CountObjects();

}  // namespace gSDK

// Sets the visibility of a registered item, alpha untouched.
void EnableWindow(std::string_view name, bool visible);

}  // namespace tessel
