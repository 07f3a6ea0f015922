#pragma once

// The framework's own layout builder: an older, general way of building a group of items from a layout
// file. The game builds its scenes with the stage's layout loader instead; this one is kept for tools
// and screens that want a plain group from a file. It reads the same files by element name: root
// `layout`, its child `items`, one element per item with `name`, `x`, `y`, `opacity` (percent) and also
// `blend`, `width` and `height`.
//
// Layout switches between whole screens are not built: they need screen descriptions, a loading dialog
// and orientation changes that this game does not have.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/geometry.h"

namespace tessel::layout {

struct ItemDescriptor {
  std::string name;
  float x = 0, y = 0;
  std::optional<float> width, height;
  float alpha = 1;  // from the percent opacity
  engine::BlendMode blend = engine::BlendMode::kNormal;
};

// A file read once per run: its path to the descriptors built from it.
std::map<std::string, std::vector<ItemDescriptor>, std::less<>>& LayoutXMLCache();

// The descriptors of a layout file (resources), read and parsed once per run. A missing or damaged file
// gives none, with a message.
const std::vector<ItemDescriptor>& ReadLayout(std::string_view path);

// Every item passes its place through this; it keeps it.
engine::Point GetGameItemPosition(float x, float y, float width, float height);

// A window `windowName` + "_window" (the group name by default) at (0, 0), twice the full content size,
// clipping unless `noContainer`; its items are named windowName + "/" + item name, their pictures taken
// from the folder beside the file with the file's name (or from "animations/").
std::unique_ptr<engine::DisplayObject> CreateLayout(std::string_view path, std::string_view group,
                                                    bool noContainer = false,
                                                    std::optional<std::string_view> windowName = {});

// The folder that AddSceneGroup reads from; set by nothing in the game.
inline std::string gScenePath;

// CreateLayout of gScenePath + group + ".xml".
std::unique_ptr<engine::DisplayObject> AddSceneGroup(std::string_view group, bool noContainer = false);

// A window named "scene_items" holding the items.
std::unique_ptr<engine::DisplayObject> SceneItems(std::vector<std::unique_ptr<engine::DisplayObject>> items);

}  // namespace tessel::layout
