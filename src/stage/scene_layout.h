#pragma once

// The scene layout loader. A scene's pictures are cut into named images whose places are listed in layout
// files, "layout.xml" (a few scenes "main.xml") and one file per close-up group, group name + ".xml", in
// the scene's folder:
//
//   <layout><items>
//     <item name="clock" x="412" y="96"/>
//     <item name="birds_1_ani" x="10" y="20" opacity="50"/>
//   </items></layout>
//
// The root element and its first child are taken by position. An item's name alone decides what it is:
// "_ani" after its first character makes an animation, "proxy_" at its start an invisible full-size
// layer, "_alias" a second copy of another image; anything else is the image of that name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/geometry.h"

namespace stage {

// Builds one item of a layout file: its name, its top-left corner and its alpha in 0..255.
using LayoutItemCreator = std::function<void(const std::string& name, float x, float y, float alpha)>;

// Built items in order with their names. Items wait here, registered under their names, until a window
// takes them; a later window takes them from an earlier one.
class ItemCollection {
 public:
  // Keeps the item and its name; a failed build (null) adds neither.
  void Add(std::unique_ptr<engine::DisplayObject> item, std::string name);
  // A window with an automatic name holding every item so far, in collection order.
  std::unique_ptr<engine::DisplayObject> MakeWindow();
  void Clear();
  const std::vector<std::string>& names() const { return names_; }
  std::size_t size() const { return items_.size(); }

 private:
  struct Entry {
    std::unique_ptr<engine::DisplayObject> owned;  // until a window takes it
    engine::ObjectRef<> placed;
  };
  std::vector<Entry> items_;
  std::vector<std::string> names_;
};

// Added to the place of every image and animation while a close-up group is read; (0, 0) otherwise.
inline engine::Point gGroupShift;

// Empties the scene collection and the collection of gItemCreator. A scene's Create begins with it.
void BeginSceneItems();
// Reads a layout file into the scene collection. Without a names list the images come from "main/" of
// the graphics folder; with one, from the graphics folder itself, and the new names are appended to it.
void AddSceneItems(std::string_view path, std::vector<std::string>* names = nullptr);

struct SceneGroupOptions {
  bool sameFolder = false;       // the images lie in the scene's folder, not in the group's own
  bool noBackdrop = false;       // no dark "_shade" backdrop under the group
  float shiftX = 0, shiftY = 0;  // pixels; only where close-ups are shifted (touch builds)
};
// Adds the close-up group `group` from folder + group + ".xml" to the scene collection, and the names of
// its items (its backdrop first) to `names`: the list the zoom windows show and hide as one.
void AddSceneGroup(std::string_view folder, std::string_view group, std::vector<std::string>& names,
                   const SceneGroupOptions& options = {});
// A window holding every item of the scene collection. A scene's Create returns it.
std::unique_ptr<engine::DisplayObject> EndSceneItems();

// The scene collection, which a scene's Create fills; its names() are the scene's item names in order.
ItemCollection& SceneItemCollection();
inline ItemCollection& gGameItems = SceneItemCollection();

// Reads the file and calls the creator once per item, in file order.
void CreateLayout(std::string_view path, const LayoutItemCreator& creator);
void CreateLayout(std::string_view path);
// One item by the naming rules, into the scene collection.
void CreateGameItem(const std::string& name, float x, float y, float alpha);
// One item by the naming rules, into the collection.
void CreateGameItemInGroup(ItemCollection& collection, const std::string& name, float x, float y,
                           float alpha);

// A collection of its own, for groups that a scene builds into windows apart from its items.
class ItemCreator {
 public:
  // Reads the group's file into this collection (images from the group's folder unless sameFolder),
  // appends the new names to the list and gives a window holding every item of the collection so far.
  // No backdrop, no shift.
  std::unique_ptr<engine::DisplayObject> AddItemsGroup(std::string_view folder, std::string_view group,
                                                       std::vector<std::string>& names,
                                                       bool sameFolder = false);
  // As the global ones, on this collection; a null creator builds by the naming rules.
  void AddSceneItems(std::string_view path, const LayoutItemCreator& creator,
                     std::vector<std::string>* names = nullptr);
  void CreateGameItem(const std::string& name, float x, float y, float alpha);
  void Clear() { items_.Clear(); }

  const std::vector<std::string>& GameItemsNames() const { return items_.names(); }
  ItemCollection& GameItems() { return items_; }

 private:
  ItemCollection items_;
};

ItemCreator& ItemCreatorInstance();
inline ItemCreator& gItemCreator = ItemCreatorInstance();

}  // namespace stage
