/*
 * Builds the in-game panel with its inventory strip, tool ring, dialogs and photos, and drives it
 * with pointer input. The constructor writes the pictures, icon atlas, sounds and strings;
 * BuildPanel then assembles the window tree, routes the root window's events into the local
 * dispatch functions and starts the interface objects. Clicks end up as uses of an item or as
 * plain scene clicks, which tests read back. The interface objects are globals, so the destructor
 * replaces them with fresh ones.
 */
#include "support/inventory_panel_fixture.h"

#include <algorithm>
#include <filesystem>

#include "interface/game_common.h"
#include "interface/interface_cursor.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_usable.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_zoom_windows.h"
#include "interface/inventory_panel.h"
#include "state/state_hooks.h"
#include "support/sound_files.h"
#include "tessel/base/globals.h"
#include "tessel/base/items.h"
#include "tessel/base/strings.h"
#include "tessel/display/atlas.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk_listeners.h"
#include "tessel/display/sequencer.h"
#include "tessel/display/text_item.h"
#include "tessel/display/text_item_fonts.h"
#include "tessel/motion/item_helpers.h"

namespace ui::testing {
namespace {

constexpr std::string_view kPanelFolder = "interface/ingame/panel/";

std::string Panel(std::string_view picture) {
  return std::string(kPanelFolder) + std::string(picture);
}

bool OneOf(std::string_view item, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), item) != names.end();
}

// The click dispatch's steps that reach the inventory, the tool ring, the held item, the zoom windows,
// the reward dialog and the photos, in its order.
bool DispatchClick(const std::string& item, std::vector<SceneUse>& uses, std::vector<std::string>& clicks) {
  // True means the click was consumed, false that it was not; while the game is paused nothing is
  // consumed or recorded.
  if (tessel::IsGamePaused() || !tessel::IsValidItemName(item)) return false;
  if (item.starts_with("proxy_")) return false;
  // Covers swallow the click, so nothing behind them is recorded.
  if (item.starts_with("fade_")) return true;
  // Decorations and the icon that follows the pointer are left out early, so they never count as
  // the target of a held item.
  if (OneOf(item, {"inventory_cursor", "item_selection", "tool_icon", "rim_tasklist", "rim_inventory",
                   "inventory_hint"})) {
    return false;
  }
  if (gUsefulItem.ItemClick(item)) return true;
  if (Inventory::IsSlotName(item)) {
    // Read before OnSlotClick, since that call may change what is held.
    const bool held = !gInventory.itemUsable().empty();
    const std::optional<bool> result = gInventory.OnSlotClick(item);
    // Only a click made with an empty hand can use the tool at once. Such a use has no target,
    // hence the nullopt; with an item already in hand, the slot's own answer is returned instead.
    if (!held && gInventory.ToolItem()) {
      uses.push_back({gInventory.toolItem(), std::nullopt});
      return true;
    }
    // A slot that gives no answer counts as not consumed.
    return result.value_or(false);
  }
  if (item == "character_ring") {
    // The ring consumes the click even when there is no tool to use.
    if (gInventory.ToolItem()) uses.push_back({gInventory.toolItem(), std::nullopt});
    return true;
  }
  const std::string held = gInventory.itemUsable();
  // With an item in hand nearly every click becomes a use of it: holding "key" and clicking "door"
  // records {"key", "door"}. The hint button is exempt and goes on to the steps below.
  if (!held.empty() && item != "hint_button") {
    if (item == "joy_icon") return false;
    // Clicking the bare strip puts the item back instead of recording a use.
    if (item == "inventory_background") {
      gInventory.DropItem();
      return true;
    }
    uses.push_back({held, item});
    return true;
  }
  // An open window blocks the panel behind it: these clicks are consumed but leave no record.
  if (!gWindowManager.GetActiveWindow().empty() &&
      OneOf(item, {"joy_icon", "inventory_background", "tasklist_background"})) {
    return true;
  }
  if (gWindowManager.OnMouseClick(item)) return true;
  if (gPhotos.OnMouseClick(item)) return true;
  // Only clicks that no earlier step claimed get here, so a test can tell a scene click from one
  // the interface took.
  clicks.push_back(item);
  return false;
}

void DispatchEnter(const std::string& item) {
  gInventory.MouseEnter(item);
  gWindowManager.OnMouseEnter(item);
  // The active window is asked for after the window manager has handled the event, so a window
  // opened or closed by that call already counts. Photos react only when none is active.
  if (gWindowManager.GetActiveWindow().empty()) gPhotos.OnMouseEnter(item);
}

void DispatchLeave(const std::string& item) {
  gInventory.MouseLeave(item);
  gWindowManager.OnMouseLeave(item);
  // As on entering, the photos hear of it only when no window is active after the manager's turn.
  if (gWindowManager.GetActiveWindow().empty()) gPhotos.OnMouseLeave(item);
}

std::unique_ptr<engine::DisplayObject> Icon(const std::string& name, float x, float y) {
  return tessel::GameItem({.name = name, .animation = std::string(inventory_panel::kIcons), .x = x, .y = y});
}

std::unique_ptr<engine::DisplayObject> Picture(const std::string& name, std::string_view picture, float x,
                                               float y, tessel::ItemCallback command = {}) {
  return tessel::GameItem(
      {.name = name, .graphics = Panel(picture), .x = x, .y = y, .command = std::move(command)});
}

std::unique_ptr<engine::DisplayObject> TipText(const std::string& name, float at, engine::Color color) {
  return tessel::Text({.name = name,
                       .font = {.face = wordlistFont, .size = 18, .color = color},
                       .x = at,
                       .y = at,
                       .w = 256,
                       .h = 32});
}

std::unique_ptr<engine::DisplayObject> ItemList() {
  std::vector<std::unique_ptr<engine::DisplayObject>> slotItems, counterItems;
  // Slots are numbered from 1 and stand 74 units apart. Slot 3 has its icon at 18 + 148 = 166 and
  // its counter at 67 + 148 = 215, both relative to the list window at x 420.
  for (int i = 1; i <= 6; ++i) {
    slotItems.push_back(Icon("itemlist_item_" + std::to_string(i), 18 + 74.f * (i - 1), 18));
    counterItems.push_back(tessel::Text({.name = "item_counter_" + std::to_string(i),
                                         .font = {.face = wordlistFont, .size = 18, .color = WordListColor},
                                         .x = 67 + 74.f * (i - 1),
                                         .y = 82,
                                         .w = 48,
                                         .h = 32}));
  }
  return tessel::Window({.name = "inventory_itemlist",
                         .x = 420,
                         .y = 8,
                         .children = {Picture("itemlist_prev", "list_prev_up", 0, 52,
                                              [] {
                                                gInventory.Prev();
                                                return true;
                                              }),
                                      tessel::Window({.children = std::move(slotItems)}),
                                      tessel::Window({.children = std::move(counterItems)}),
                                      Picture("itemlist_next", "list_next_up", 470, 52,
                                              [] {
                                                gInventory.Next();
                                                return true;
                                              }),
                                      Picture("item_selection", "item_selection", 8, 8)}});
}

}  // namespace

// The order fixes each icon's place in the atlas: "valve" at index 2 gets the cell starting at x =
// 128.
const std::vector<std::string> InventoryPanelTest::kIconItems = {
    "emptyslot", "noicon", "valve",  "lamp",   "gloves",       "goggles",
    "key",       "rope",   "oilcan", "ticket", "coin_type_25", "pliers"};

InventoryPanelTest::InventoryPanelTest() {
  std::string atlas = "<TextureAtlas imagePath=\"icons.png\">\n";
  for (std::size_t i = 0; i < kIconItems.size(); ++i) {
    atlas += "  <SubTexture name=\"" + kIconItems[i] + "\" x=\"" + std::to_string(64 * i) +
             "\" y=\"0\" width=\"64\" height=\"64\"/>\n";
  }
  atlas += "</TextureAtlas>\n";
  files.AddResource("interface/ingame/icons.xml", atlas);
  // The sheet must be as wide as the cells listed in the atlas: 12 items of 64 pixels make 768.
  WritePicture("interface/ingame/icons", 64 * static_cast<int>(kIconItems.size()), 64);
  WritePicture(Panel("inventory_background"), 560, 104);
  WritePicture(Panel("ring"), 100, 100);
  WritePicture(Panel("joy"), 76, 76);
  WritePicture(Panel("list_prev_up"), 16, 32);
  WritePicture(Panel("list_next_up"), 16, 32);
  WritePicture(Panel("item_selection"), 84, 84);
  WritePicture("interface/usefulitem/usefulitem_dialog", 400, 300);
  WritePicture("interface/photos/photo_dialog", 400, 300);
  for (int photo = 1; photo <= 7; ++photo) {
    WritePicture("interface/photos/photo_" + std::to_string(photo), 210, 160);
  }
  for (const std::string& item : kIconItems) WritePicture("interface/usefulitem/" + item, 128, 128);

  // The folder has to exist before the sound files can be written into it.
  std::filesystem::create_directories(files.resources() / "audio" / "sfx");
  for (const char* sound : {"inventory_pick", "inventory_drop"}) {
    test::WriteWav(files.resources() / "audio" / "sfx" / (std::string(sound) + ".wav"), 441);
  }

  auto& strings = tessel::gSDK::StringTable;
  strings["usefulitem"] = {"A useful item"};
  strings["item_valve"] = {"Valve"};
  strings["item_lamp"] = {"Lamp"};
  strings["item_coin_type"] = {"Coin"};
  gShowInventory = true;
}

InventoryPanelTest::~InventoryPanelTest() {
  // The window tree goes first, while the interface objects its callbacks refer to still hold
  // their state.
  RemoveRootWindow();
  gInventory = Inventory{};
  gWindowManager = WindowManager{};
  gUsefulItem = UsefulItem{};
  gPhotos = Photos{};
  gUsable = Usable{};
  gShowInventory = true;
  state::Hooks() = {};
  tessel::gSDK::ReleaseAnimations();
}

void InventoryPanelTest::BuildPanel(const PanelOptions& options) {
  // The configuration is written before the root window is built, so the build already finds the
  // non-desktop settings.
  if (!options.desktop) {
    WriteConfiguration(R"({"desktop": false,
      "font": {"serifRoman": "Serif", "serifBold": "SerifBold", "serifItalic": "SerifItalic",
               "script": "Script", "sansserifRoman": "Sans"}})");
  }
  // The fixture's faces are names only: give them a real face, so that no text reports an unknown one.
  for (const char* face : {"Serif", "SerifBold", "SerifItalic", "Script", "Sans"}) {
    tessel::SetFontFile(face, tessel::FontFile(std::nullopt));
  }
  BuildRootWindow(options.desktop);
  tessel::EnableWindow("fade_screen", false);  // the cover would swallow every touch
  AddToScene(tessel::Window({.name = "gamescene", .x = 0, .y = 0}));
  // Later children lie above earlier ones, so the menu covers the dialogs, the tip's shadow sits
  // under its text, and the cursor icon comes last. Tip and cursor start at 999, out of the way
  // until they are moved.
  AddToScene(tessel::Window(
      {.name = "ingame_interface",
       .x = 0,
       .y = 0,
       .children = {
           InGameUsefulItem(options.usefulItem), InGamePhoto(options.scene),
           tessel::Window(
               {.name = "ingame_menu",
                .x = 0,
                .y = 0,
                .children = {Picture("inventory_background", "inventory_background", 367, 6),
                             Picture("character_ring", "ring", 291, 0), Picture("joy_icon", "joy", 303, 16),
                             Icon("tool_icon", 315, 27), ItemList(),
                             tessel::Window({.name = "inventory_text_window",
                                             .x = 999,
                                             .y = 999,
                                             .children = {TipText("inventory_text_shadow", 1, BlackColor),
                                                          TipText("inventory_text", 0, WhiteColor)}}),
                             tessel::Window({.name = "inventory_cursor_window",
                                             .x = 0,
                                             .y = 0,
                                             .children = {Icon("inventory_cursor", 999, 999)}})}})}}));

  // The root window leaves the item's name in gGameWindow, and each handler passes it on. Only the
  // click handler reports whether the event was consumed; the others return false.
  tessel::TGameWindow.OnClick = [this] {
    return DispatchClick(tessel::gGameWindow.OnClick, uses, sceneClicks);
  };
  tessel::TGameWindow.OnMouseUp = [] {
    gWindowManager.OnMouseUp(tessel::gGameWindow.OnMouseUp);
    return false;
  };
  tessel::TGameWindow.OnMouseEnter = [] {
    DispatchEnter(tessel::gGameWindow.OnMouseEnter);
    return false;
  };
  tessel::TGameWindow.OnMouseLeave = [] {
    DispatchLeave(tessel::gGameWindow.OnMouseLeave);
    return false;
  };

  gCursor.Init(true);
  // This and the hover calls find their items by name, so they must follow the building of the
  // tree.
  tessel::EnableWindow("item_selection", false);
  for (int i = 1; i <= 6; ++i) tessel::SetHoverMouse("itemlist_item_" + std::to_string(i), true);
  gInventory.Init();
  gInventory.EnableTips(false);
  gWindowManager.Init();
  gUsefulItem.Init();
  gPhotos.Init();
  gUsable.Init();
  InstallInventoryHooks();
}

engine::DisplayObject* InventoryPanelTest::AddToGroup(std::unique_ptr<engine::DisplayObject> object,
                                                      std::string_view group) {
  // The name must belong to a registered group, because the cast is unchecked. The group takes
  // ownership and the returned pointer only refers to the object.
  return static_cast<engine::Group*>(tessel::gSDK::GetObject(group))->Insert(std::move(object));
}

void InventoryPanelTest::Step(double ms) {
  // Cursor and tip are placed before the frame runs, so a preceding Hover shows its effect within
  // the same step.
  gInventory.UpdateCursor();
  gInventory.UpdateTipPosition();
  Frame(ms);
}

void InventoryPanelTest::StepSeconds(double seconds) {
  // Adding 0.5 rounds to the nearest whole frame. With frames of 20 ms, 0.25 seconds would be 12.5
  // frames and run 13 steps; less than half a frame runs none.
  for (int i = 0; i < static_cast<int>(seconds * 1000 / kFrameMs + 0.5); ++i) Step();
}

void InventoryPanelTest::Hover(float x, float y) {
  tessel::gSDK::DispatchPointerMove({x, y});
  engine::FlushRemovals();
}

engine::Point InventoryPanelTest::SlotPoint(int slot) {
  // Sums the offsets of the list window and the icon, then adds half an icon to hit its centre.
  // Slot 2 starts at 420 + 18 + 74 = 512. These numbers must match those in ItemList.
  return {420 + 18 + 74.f * static_cast<float>(slot - 1) + kIconSize / 2, 8 + 18 + kIconSize / 2};
}

engine::Point InventoryPanelTest::RingPoint() {
  // The centre of the 100 by 100 ring placed at (291, 0).
  return {341, 50};
}

engine::Point InventoryPanelTest::StripPoint() {
  // A spot on the bare background: the ring ends at x = 391 and the item list begins at 420, so
  // 400 lies between them.
  return {400, 60};
}

int InventoryPanelTest::IconFrameOf(std::string_view item) {
  // An item missing from the atlas gives -1, which matches no real frame.
  return tessel::GetFrameIndex(inventory_panel::kIcons, item).value_or(-1);
}

std::pair<float, float> InventoryPanelTest::At(std::string_view item) {
  const engine::Point p = tessel::GetPosition(item);
  return {p.x, p.y};
}

int InventoryPanelTest::ShownFrame(std::string_view sprite) {
  // One less than GetFrame reports, so frame 3 comes back as 2, the index of "valve" in
  // kIconItems.
  return tessel::GetFrame(sprite) - 1;
}

}  // namespace ui::testing
