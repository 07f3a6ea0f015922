/*
 * Maps item names to object references and takes items out of the display tree by name. An entry
 * whose object is gone counts as absent: GetObject erases it, AddObject writes over it and
 * CountObjects passes it by. RemoveObject and RemoveNamedChildren call each other, so a named
 * subtree goes from the bottom up.
 */
#include "tessel/display/registry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/log.h"
#include "tessel/display/sequencer.h"

namespace tessel {
namespace {

// is_transparent, together with std::equal_to<>, lets find take a string_view without building a
// std::string for each lookup.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, engine::ObjectRef<>, NameHash, std::equal_to<>>& ObjectList() {
  static std::unordered_map<std::string, engine::ObjectRef<>, NameHash, std::equal_to<>> list;
  return list;
}

void RemoveNamedChildren(engine::Group& group) {
  // Topmost first; hold references, since each removal changes the list. A child whose name belongs to
  // another object (after a duplicate) is not looked up by name: its own named descendants still go.
  std::vector<engine::ObjectRef<>> children;
  for (auto it = group.children().rbegin(); it != group.children().rend(); ++it) {
    if (!(*it)->name.empty()) children.emplace_back(it->get());
  }
  for (const auto& ref : children) {
    engine::DisplayObject* child = ref.get();
    // Empty when an earlier removal in this loop took the child along.
    if (!child) continue;
    if (gSDK::GetObject(child->name) == child) {
      gSDK::RemoveObject(child->name);
    } else if (child->IsGroup()) {
      RemoveNamedChildren(static_cast<engine::Group&>(*child));
    }
  }
}

}  // namespace

ItemFields& Fields(engine::DisplayObject& object) {
  // The cast also accepts types derived from ItemFields, so a widget's richer fields are kept. An
  // attachment of another kind is replaced, which destroys it.
  if (auto* fields = dynamic_cast<ItemFields*>(object.attachment.get())) return *fields;
  object.attachment = std::make_unique<ItemFields>();
  return static_cast<ItemFields&>(*object.attachment);
}

namespace gSDK {

void AddObject(std::string_view name, engine::DisplayObject* object) {
  if (name.empty() || !object) return;
  auto& list = ObjectList();
  const auto it = list.find(name);
  if (it != list.end() && it->second) {
    engine::Log("Dublicate object: {}", name);
    return;
  }
  list.insert_or_assign(std::string(name), engine::ObjectRef<>(object));
}

engine::DisplayObject* GetObject(std::string_view name) {
  auto& list = ObjectList();
  const auto it = list.find(name);
  if (it == list.end()) return nullptr;
  if (engine::DisplayObject* object = it->second.get()) return object;
  list.erase(it);  // its object left the tree without RemoveObject
  return nullptr;
}

void RemoveObject(std::string_view name) {
  // Done before the lookup can return early, so a thread whose item is already gone is removed as
  // well.
  gSequencer.removeThread(name);
  engine::DisplayObject* object = GetObject(name);
  if (!object) return;
  if (object->IsGroup()) RemoveNamedChildren(static_cast<engine::Group&>(*object));
  // The name may be a view of object->name, as it is when RemoveNamedChildren calls. It is
  // therefore used for the last time here, before the object leaves its parent and may be
  // destroyed.
  ObjectList().erase(ObjectList().find(name));
  if (engine::Group* parent = object->parent()) parent->Remove(*object);
}

std::size_t CountObjects() {
  return static_cast<std::size_t>(std::count_if(ObjectList().begin(), ObjectList().end(),
                                                [](const auto& entry) { return bool(entry.second); }));
}

void RemoveChildren(std::string_view name) {
  engine::DisplayObject* object = GetObject(name);
  if (object && object->IsGroup()) RemoveNamedChildren(static_cast<engine::Group&>(*object));
}

}  // namespace gSDK

void EnableWindow(std::string_view name, bool visible) {
  engine::DisplayObject* object = gSDK::GetObject(name);
  if (!object) {
    engine::Log("EnableWindow: Unknown window name '{}'", name);
    return;
  }
  object->visible = visible;
}

}  // namespace tessel
