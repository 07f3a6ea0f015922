#include "stage/scene_layout.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/texture_loader.h"
#include "interface/game_common.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/base/text_files.h"
#include "tessel/base/xml.h"
#include "tessel/display/builders.h"
#include "tessel/display/images.h"

namespace stage {
namespace {

// Points the graphics folder elsewhere while a file is read.
class GraphicsFolder {
 public:
  explicit GraphicsFolder(std::string folder)
      : saved_(std::exchange(tessel::gGraphicsPath, std::move(folder))) {}
  ~GraphicsFolder() { tessel::gGraphicsPath = std::move(saved_); }
  GraphicsFolder(const GraphicsFolder&) = delete;
  GraphicsFolder& operator=(const GraphicsFolder&) = delete;

 private:
  std::string saved_;
};

std::optional<double> Number(const tessel::xml::Element& item, std::string_view attribute) {
  const std::string* text = item.Attribute(attribute);
  if (!text) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

// Sets the group shift while a close-up group is read.
class GroupShift {
 public:
  explicit GroupShift(engine::Point shift) { gGroupShift = shift; }
  ~GroupShift() { gGroupShift = {}; }
  GroupShift(const GroupShift&) = delete;
  GroupShift& operator=(const GroupShift&) = delete;
};

const engine::Color kWhite{1, 1, 1, 1};

// A picture drawn in several languages has a copy in a folder named by each language's code; the first
// language's copy also lies beside them and serves every language that has none.
std::string PictureOf(std::string_view name) {
  std::string localised = tessel::gGraphicsPath + tessel::gSDK::LanguageCode() + "/" + std::string(name);
  return tessel::gSDK::HasImage(localised) ? localised : tessel::gGraphicsPath + std::string(name);
}

std::unique_ptr<engine::DisplayObject> BuildByName(const std::string& name, float x, float y, float alpha) {
  using tessel::kMax;
  const engine::Point shift = gGroupShift;
  // The layout's opacity goes into the item's own alpha (the tint stays opaque white), so that showing
  // the item or fading it later acts on what the layout set.
  const float opacity = std::clamp(alpha, 0.f, 255.f) / 255;
  // "_ani" at the very start does not make an animation.
  const std::size_t ani = name.find("_ani", 1);
  if (ani != std::string::npos) {
    return tessel::GameItem({.name = name,
                             .animation = tessel::gGraphicsPath + "animations/" + name.substr(0, ani),
                             .alpha = opacity,
                             .color = kWhite,
                             .x = x + shift.x,
                             .y = y + shift.y});
  }
  if (name.starts_with("proxy_")) {
    return tessel::GameItem({.name = name, .proxy = true, .w = kMax, .h = kMax});
  }
  if (const std::size_t alias = name.find("_alias"); alias != std::string::npos) {
    return tessel::GameItem({.name = name,
                             .graphics = PictureOf(std::string_view(name).substr(0, alias)),
                             .alpha = opacity,
                             .color = kWhite,
                             .x = x,
                             .y = y});
  }
  return tessel::GameItem({.name = name,
                           .graphics = PictureOf(name),
                           .alpha = opacity,
                           .color = kWhite,
                           .x = x + shift.x,
                           .y = y + shift.y});
}

// The file of the picture that BuildByName loads for the name, if it loads one.
std::optional<std::string> PictureFileOf(const std::string& name) {
  if (name.find("_ani", 1) != std::string::npos || name.starts_with("proxy_")) return std::nullopt;
  const std::size_t alias = name.find("_alias");
  return tessel::gSDK::ImageFile(PictureOf(alias == std::string::npos ? name : name.substr(0, alias)));
}

// The creator, with every name it is given also appended to the list.
LayoutItemCreator NotingNames(LayoutItemCreator creator, std::vector<std::string>& names) {
  return [creator = std::move(creator), &names](const std::string& name, float x, float y, float alpha) {
    creator(name, x, y, alpha);
    names.push_back(name);
  };
}

void ReadItems(std::string_view path, const LayoutItemCreator& creator, std::vector<std::string>* names) {
  // Without a list the file is a scene's main picture, whose images lie in "main/".
  std::optional<GraphicsFolder> folder;
  if (!names) folder.emplace(tessel::gGraphicsPath + "main/");
  CreateLayout(path, names ? NotingNames(creator, *names) : creator);
}

}  // namespace

void ItemCollection::Add(std::unique_ptr<engine::DisplayObject> item, std::string name) {
  if (!item) return;
  items_.push_back({.owned = std::move(item)});
  names_.push_back(std::move(name));
}

std::unique_ptr<engine::DisplayObject> ItemCollection::MakeWindow() {
  auto window = tessel::Window({});
  auto& group = static_cast<engine::Group&>(*window);
  for (Entry& entry : items_) {
    if (entry.owned) {
      entry.placed = engine::ObjectRef<>(entry.owned.get());
      group.Insert(std::move(entry.owned));
    } else if (engine::DisplayObject* placed = entry.placed.get()) {
      group.Adopt(*placed);
    }
  }
  return window;
}

void ItemCollection::Clear() {
  items_.clear();
  names_.clear();
}

void BeginSceneItems() {
  gGameItems.Clear();
  gItemCreator.Clear();
}

void AddSceneItems(std::string_view path, std::vector<std::string>* names) {
  ReadItems(path, CreateGameItem, names);
}

void AddSceneGroup(std::string_view folder, std::string_view group, std::vector<std::string>& names,
                   const SceneGroupOptions& options) {
  const GroupShift shift(state::gUseGroupShift ? engine::Point{options.shiftX, options.shiftY}
                                               : engine::Point{});
  if (!options.noBackdrop) {
    std::string shade = std::string(group) + "_shade";
    gGameItems.Add(ui::game_common::DarkCover(shade, 1, 1024, 1024), shade);
    names.push_back(std::move(shade));
  }
  std::optional<GraphicsFolder> graphics;
  if (!options.sameFolder) graphics.emplace(tessel::gGraphicsPath + std::string(group) + "/");
  AddSceneItems(std::string(folder) + std::string(group) + ".xml", &names);
}

std::unique_ptr<engine::DisplayObject> EndSceneItems() {
  return gGameItems.MakeWindow();
}

// The item collections hold built objects; the display tree's registry of live objects must outlive
// them, so it is made first.
ItemCollection& SceneItemCollection() {
  engine::Stage();
  static ItemCollection collection;
  return collection;
}

void CreateLayout(std::string_view path, const LayoutItemCreator& creator) {
  // The resource reader is silent about a file that is not there at all.
  if (!tessel::gSDK::IsFileExists(path)) {
    engine::Log("ReadTextFile: Missing file '{}'", path);
    return;
  }
  const tessel::xml::Element document = tessel::xml::collect(tessel::gSDK::ReadTextFile(path));
  const auto firstElement = [](const tessel::xml::Element& parent) -> const tessel::xml::Element* {
    return parent.children.empty() ? nullptr : parent.children.front().element();
  };
  const tessel::xml::Element* root = firstElement(document);
  const tessel::xml::Element* items = root ? firstElement(*root) : nullptr;
  if (!items) {
    engine::Log("CreateLayout: no items in '{}'", path);
    return;
  }
  // The pictures of the file are decoded together on all cores first; building the items then only
  // makes their textures.
  std::vector<std::string> pictures;
  for (const tessel::xml::Node& node : items->children) {
    const tessel::xml::Element* item = node.element();
    const std::string* name = item ? item->Attribute("name") : nullptr;
    if (!name || name->empty()) continue;
    if (const std::optional<std::string> file = PictureFileOf(*name)) pictures.push_back(*file);
  }
  const engine::DecodeAhead decodeAhead(pictures);

  for (const tessel::xml::Node& node : items->children) {
    const tessel::xml::Element* item = node.element();
    if (!item) continue;
    const std::string* name = item->Attribute("name");
    if (!name || name->empty()) {
      engine::Log("CreateLayout: an item without a name in '{}'", path);
      continue;
    }
    const std::optional<double> opacity = Number(*item, "opacity");
    const double alpha = opacity ? *opacity / 100 * 255 : 255;
    creator(*name, static_cast<float>(Number(*item, "x").value_or(0)),
            static_cast<float>(Number(*item, "y").value_or(0)), static_cast<float>(alpha));
  }
}

void CreateLayout(std::string_view path) {
  CreateLayout(path, CreateGameItem);
}

void CreateGameItem(const std::string& name, float x, float y, float alpha) {
  CreateGameItemInGroup(gGameItems, name, x, y, alpha);
}

void CreateGameItemInGroup(ItemCollection& collection, const std::string& name, float x, float y,
                           float alpha) {
  collection.Add(BuildByName(name, x, y, alpha), name);
}

std::unique_ptr<engine::DisplayObject> ItemCreator::AddItemsGroup(std::string_view folder,
                                                                  std::string_view group,
                                                                  std::vector<std::string>& names,
                                                                  bool sameFolder) {
  {
    std::optional<GraphicsFolder> graphics;
    if (!sameFolder) graphics.emplace(tessel::gGraphicsPath + std::string(group) + "/");
    AddSceneItems(std::string(folder) + std::string(group) + ".xml", nullptr, &names);
  }
  return items_.MakeWindow();
}

void ItemCreator::AddSceneItems(std::string_view path, const LayoutItemCreator& creator,
                                std::vector<std::string>* names) {
  if (creator) {
    ReadItems(path, creator, names);
    return;
  }
  ReadItems(
      path,
      [this](const std::string& name, float x, float y, float alpha) { CreateGameItem(name, x, y, alpha); },
      names);
}

void ItemCreator::CreateGameItem(const std::string& name, float x, float y, float alpha) {
  CreateGameItemInGroup(items_, name, x, y, alpha);
}

ItemCreator& ItemCreatorInstance() {
  engine::Stage();
  static ItemCreator creator;
  return creator;
}

}  // namespace stage
