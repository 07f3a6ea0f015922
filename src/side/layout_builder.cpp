/*
 * Turns a layout file into a window filled with display objects. ReadLayout parses the file into
 * descriptors and keeps them in a cache for the run; CreateLayout walks them in file order, has
 * BuildItem make an object from each, and puts the results into one window. The item's name
 * decides what kind of object it becomes, and the file's own path decides where pictures and
 * animations are looked for.
 */
#include "side/layout_builder.h"

#include <cstdlib>
#include <utility>

#include "engine/log.h"
#include "tessel/base/globals.h"
#include "tessel/base/text_files.h"
#include "tessel/base/xml.h"
#include "tessel/display/builders.h"
#include "tessel/display/registry.h"

namespace tessel::layout {
namespace {

// Tells an absent or unreadable number from a real 0 by giving nothing, so the caller picks the
// default. strtof stops at the first character that does not fit: "12px" gives 12, "px" gives
// nothing.
std::optional<float> Number(const xml::Element& element, std::string_view attribute) {
  const std::string* text = element.Attribute(attribute);
  if (!text || text->empty()) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(text->c_str(), &end);
  if (end == text->c_str()) return std::nullopt;
  return value;
}

// An unknown mode draws as normal, the same as a missing attribute.
engine::BlendMode Blend(const xml::Element& element) {
  const std::string* text = element.Attribute("blend");
  if (!text) return engine::BlendMode::kNormal;
  if (*text == "add") return engine::BlendMode::kAdd;
  if (*text == "multiply") return engine::BlendMode::kMultiply;
  if (*text == "screen") return engine::BlendMode::kScreen;
  return engine::BlendMode::kNormal;
}

// Takes a null parent and passes the null on, so lookups can be nested without a check at each
// level.
const xml::Element* FirstElement(const xml::Element* parent, std::string_view label) {
  if (!parent) return nullptr;
  for (const xml::Node& node : parent->children) {
    if (const xml::Element* element = node.element(); element && element->label == label) return element;
  }
  return nullptr;
}

// "scenes/hall.xml" gives "scenes/hall/"; a path without the ending just gains the slash.
std::string Folder(std::string_view path) {
  std::string folder(path);
  if (folder.ends_with(".xml")) folder.resize(folder.size() - 4);
  return folder + "/";
}

// Keeps the slash: "scenes/hall.xml" gives "scenes/", and a bare file name gives an empty string.
std::string Directory(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::unique_ptr<engine::DisplayObject> BuildItem(const ItemDescriptor& item, const std::string& folder,
                                                 const std::string& directory, const std::string& prefix) {
  const engine::Point place =
      GetGameItemPosition(item.x, item.y, item.width.value_or(0), item.height.value_or(0));
  GameItemDesc desc{.name = prefix + item.name,
                    .w = item.width,
                    .h = item.height,
                    .blendMode = item.blend,
                    .color = engine::Color{1, 1, 1, item.alpha},
                    .x = place.x,
                    .y = place.y};
  // The tests run in order and the first match wins, so "proxy_fire_ani" is an animation and not a
  // proxy. The search starts at 1 so that something is left before the marker to name the
  // animation.
  const auto ani = item.name.find("_ani", 1);
  if (ani != std::string::npos) {
    // For the file "scenes/hall.xml", "fire_ani" reads "scenes/animations/fire" while
    // "fire_aniscene" reads "scenes/hall/animations/fire".
    const bool ownFolder = item.name.find("_aniscene") != std::string::npos;
    desc.animation = (ownFolder ? folder : directory) + "animations/" + item.name.substr(0, ani);
  } else if (item.name.starts_with("proxy_")) {
    desc.proxy = true;
    desc.color.reset();
  } else if (const auto alias = item.name.find("_alias"); alias != std::string::npos) {
    // Several items can share one picture: "lamp_alias1" and "lamp_alias2" both use "lamp", yet
    // keep their full names as objects.
    desc.graphics = folder + item.name.substr(0, alias);
  } else if (item.name.starts_with("passage_") || item.name.starts_with("trigger_")) {
    desc.trigger = true;
    desc.color.reset();
  } else {
    desc.graphics = folder + item.name;
  }
  auto object = GameItem(std::move(desc));
  if (object) {
    // Records the place as the built object holds it, not as the descriptor gave it.
    Fields(*object).init_pos_x = object->x;
    Fields(*object).init_pos_y = object->y;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(object.get())) sprite->SetFrame(1);
  }
  return object;
}

}  // namespace

std::map<std::string, std::vector<ItemDescriptor>, std::less<>>& LayoutXMLCache() {
  static std::map<std::string, std::vector<ItemDescriptor>, std::less<>> cache;
  return cache;
}

// The returned reference stays good while other files are read, since inserting into a std::map
// does not move its entries; erasing the entry or clearing the cache ends it.
const std::vector<ItemDescriptor>& ReadLayout(std::string_view path) {
  auto& cache = LayoutXMLCache();
  // A file that gave no items is cached as an empty list too, so it is not read again.
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  std::vector<ItemDescriptor> items;
  const std::string text = gSDK::ReadTextFile(path);
  const xml::Element root = xml::collect(text);
  const xml::Element* list = FirstElement(FirstElement(&root, "layout"), "items");
  if (!list) engine::Log("layout: no items in '{}'", path);
  // Without a list the loop still runs, but element stays null and nothing is taken.
  for (const xml::Node& node : list ? list->children : root.children) {
    const xml::Element* element = list ? node.element() : nullptr;
    const std::string* name = element ? element->Attribute("name") : nullptr;
    if (!name || name->empty()) continue;
    // Opacity 50 becomes alpha 0.5 and a missing one becomes 1; the value is not clamped. Width
    // and height stay unset when absent, so BuildItem can pass that on.
    items.push_back({.name = *name,
                     .x = Number(*element, "x").value_or(0),
                     .y = Number(*element, "y").value_or(0),
                     .width = Number(*element, "width"),
                     .height = Number(*element, "height"),
                     .alpha = Number(*element, "opacity").value_or(100) / 100,
                     .blend = Blend(*element)});
  }
  return cache.emplace(std::string(path), std::move(items)).first->second;
}

engine::Point GetGameItemPosition(float x, float y, float /*width*/, float /*height*/) {
  return {x, y};
}

std::unique_ptr<engine::DisplayObject> CreateLayout(std::string_view path, std::string_view group,
                                                    bool noContainer,
                                                    std::optional<std::string_view> windowName) {
  // An empty windowName still counts as given; only an absent one falls back to the group.
  const std::string window(windowName.value_or(group));
  const std::string folder = Folder(path);
  const std::string directory = Directory(path);
  std::vector<std::unique_ptr<engine::DisplayObject>> children;
  for (const ItemDescriptor& item : ReadLayout(path)) {
    children.push_back(BuildItem(item, folder, directory, window + "/"));
  }
  return Window({.name = window + "_window",
                 .x = 0,
                 .y = 0,
                 .w = kMax,
                 .h = kMax,
                 .container = !noContainer,
                 .children = std::move(children)});
}

std::unique_ptr<engine::DisplayObject> AddSceneGroup(std::string_view group, bool noContainer) {
  // The parts are joined as they are, so a folder in gScenePath must end with its slash.
  return CreateLayout(gScenePath + std::string(group) + ".xml", group, noContainer);
}

std::unique_ptr<engine::DisplayObject> SceneItems(std::vector<std::unique_ptr<engine::DisplayObject>> items) {
  return Window({.name = "scene_items", .children = std::move(items)});
}

}  // namespace tessel::layout
