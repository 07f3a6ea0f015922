/*
 * Writes a small scene to disk as layout, picture and sound files, and registers scene classes
 * whose handlers record what reaches them and then ask the test's script. The constructor prepares
 * the files, strings and fonts and resets the global mode state; Start then registers the scene
 * again with the test's script and switches to it, and Enter also plays frames until the intro
 * cover is gone. Clicks and uses land in vectors that the fixture owns and the scene holds by
 * reference. The pointer helpers look up where an item lies now, so they need a scene that is
 * already up.
 */
#include "support/workshop_fixture.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "gfx/preset_library.h"
#include "interface/console_dialog.h"
#include "interface/game_common.h"
#include "interface/ingame_layout.h"
#include "interface/input_locks.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_hooks.h"
#include "interface/interface_ingame.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "interface/interface_usable.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_wordlist.h"
#include "interface/interface_zoom_windows.h"
#include "interface/inventory_panel.h"
#include "modes/game_gravity.h"
#include "modes/game_interaction.h"
#include "modes/game_jigsaw.h"
#include "modes/game_obstacle.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "modes/game_spoor.h"
#include "modes/game_switcher.h"
#include "modes/mode_hooks.h"
#include "stage/interface_hooks.h"
#include "stage/scene.h"
#include "stage/scene_layout.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "state/game_saveload.h"
#include "state/scene_flags.h"
#include "state/state_hooks.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk_listeners.h"
#include "tessel/display/text_item.h"
#include "tessel/display/text_item_fonts.h"
#include "tessel/motion/item_helpers.h"

namespace modes::testing {
namespace {

// The layout XML takes only the name and the corner. The size reaches the scene through the
// picture written for the item, so both outputs must come from the same table.
struct LayoutItem {
  std::string_view name;
  int x, y, w, h;
};

// Order matters because later items cover earlier ones: the coin at 440,230 lies wholly under
// bush_1, which spans 400 to 500 by 200 to 280.
constexpr LayoutItem kLayout[] = {
    {"background", 0, 0, 800, 600},
    {"pliers_shadow", 102, 402, 20, 20},
    {"pliers", 100, 400, 20, 20},
    {"gloves", 150, 400, 20, 20},
    {"wire_breakage", 300, 380, 60, 40},
    {"wire_breakage_selection", 295, 375, 70, 50},
    {"coin", 440, 230, 10, 10},
    {"bush_1", 400, 200, 100, 80},
    {"oven_1", 100, 100, 60, 60},
    {"oven_door_1_opened", 100, 100, 60, 60},
    {"tray_1", 110, 130, 20, 10},
    {"passage_hall_ab", 600, 120, 80, 120},
    {"hint_passage_hall_ab", 600, 120, 80, 120},
    {"passage_pantry", 700, 120, 80, 120},
    {"hint_passage_pantry", 700, 120, 80, 120},
    {"spoor_1", 20, 550, 16, 16},
    {"spoor_2", 60, 550, 16, 16},
    {"trousers", 500, 500, 40, 30},
    {"hat_5_shadow", 512, 482, 20, 10},
    {"hat_5", 510, 480, 20, 10},
    {"shard_1", 300, 500, 30, 30},
    {"shard_2", 350, 500, 30, 30},
    {"drawer", 650, 450, 60, 40},
    {"drawer_selection", 645, 445, 70, 50},
    {"part_1", 200, 30, 30, 30},
    {"part_1_place", 250, 30, 30, 30},
    {"part_2", 300, 30, 30, 30},
    {"part_2_place", 350, 30, 30, 30},
};

// Positions use the scene's coordinates, not offsets within the close-up: the key at 420,280 falls
// inside drawer_inside, which spans 200 to 600 by 150 to 450.
constexpr LayoutItem kDrawer[] = {
    {"drawer_inside", 200, 150, 400, 300},
    {"drawer_key", 420, 280, 20, 20},
};

// Items with an icon of their own in the inventory's atlas.
constexpr std::string_view kIconItems[] = {"emptyslot", "pliers", "gloves", "drawer_key"};

// The parameter is a deduced array reference, so one function takes both tables although their
// lengths differ.
std::string Layout(const auto& items) {
  std::string xml = "<layout><items>\n";
  for (const LayoutItem& item : items) {
    xml += "<item name=\"" + std::string(item.name) + "\" x=\"" + std::to_string(item.x) + "\" y=\"" +
           std::to_string(item.y) + "\"/>\n";
  }
  return xml + "</items></layout>\n";
}

// Frames stand in a single row and are named from f1. Five frames of 32 put f5 at x 128, so the
// matching picture has to be 160 wide.
std::string Atlas(std::string_view image, int frames, int size) {
  std::string xml = "<TextureAtlas imagePath=\"" + std::string(image) + ".png\">\n";
  for (int i = 0; i < frames; ++i) {
    xml += "<SubTexture name=\"f" + std::to_string(i + 1) + "\" x=\"" + std::to_string(size * i) +
           "\" y=\"0\" width=\"" + std::to_string(size) + "\" height=\"" + std::to_string(size) + "\"/>\n";
  }
  return xml + "</TextureAtlas>\n";
}

// Each icon's cell follows from its place in kIconItems: drawer_key is fourth and starts at x 192.
// Reordering the list moves the cells with it.
std::string IconAtlas() {
  std::string xml = "<TextureAtlas imagePath=\"icons.png\">\n";
  int i = 0;
  for (std::string_view item : kIconItems) {
    xml += "<SubTexture name=\"" + std::string(item) + "\" x=\"" + std::to_string(64 * i++) +
           "\" y=\"0\" width=\"64\" height=\"64\"/>\n";
  }
  return xml + "</TextureAtlas>\n";
}

// Records each click and use before the script sees it, so a test can check what arrived even when
// no handler took it.
class Workshop final : public stage::Scene {
 public:
  // The base is initialised first and reads the name and the abandoned flag while script is still
  // whole; only afterwards is it moved into script_.
  Workshop(WorkshopScript script, std::vector<std::string>& clicks, std::vector<SceneUse>& uses)
      : Scene({.name = script.name, .abandoned = script.abandoned}),
        script_(std::move(script)),
        clicks_(clicks),
        uses_(uses) {
    // Read from script_, since the parameter has been moved from by now. Both fields are set
    // before GameScene receives the scene.
    character = script_.character;
    usefulitem = script_.usefulitem;
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    // drawer_ starts empty and is handed over here; InitScene later passes the same list to the
    // window manager, so Create has to run first.
    stage::AddSceneGroup(tessel::gScriptPath, "drawer", drawer_);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.AddWindow("drawer", drawer_);
    ui::gWindowManager.Setup();
    // Runs last, so the test's own start finds the drawer window already added and set up.
    if (script_.init) script_.init();
  }

  void ProcessScene() override {
    // Comes before the tasker, so whatever the script changes is in place when tasks are processed
    // in the same frame.
    if (script_.process) script_.process();
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override {
    if (script_.done) script_.done();
  }

  bool OnMouseClick(std::string_view item) override {
    clicks_.emplace_back(item);
    // A true from the script ends the click here and the tasker never sees it. An unset or
    // declining handler lets it go on to the tasker.
    if (script_.click && script_.click(item)) return true;
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    // The views are copied into strings, because the record outlives the call. A use without a
    // target is kept as nullopt, distinct from a target with an empty name.
    uses_.push_back({std::string(used), target ? std::optional<std::string>(*target) : std::nullopt});
    return script_.use ? script_.use(used, target) : false;
  }

 private:
  WorkshopScript script_;
  std::vector<std::string>& clicks_;
  std::vector<SceneUse>& uses_;
  std::vector<std::string> drawer_;
};

// Where a passage leads: an empty scene.
class Elsewhere final : public stage::Scene {
 public:
  explicit Elsewhere(std::string name) : Scene({.name = std::move(name)}) { stage::GameScene(*this); }
  std::unique_ptr<engine::DisplayObject> Create() override {
    // The name comes from the global scene name when the scene is created: with "pantry" current,
    // the window is "pantry_items".
    return tessel::Window({.name = tessel::gSceneName + "_items"});
  }
};

// These objects are global and outlive a test, so each is replaced by a fresh value. Emptying the
// hook tables also drops callbacks that may hold on to a finished test. A new mode with global
// state belongs in this list.
void ResetModes() {
  gQuest = Quest{};
  gPassage = Passage{};
  gSwitcher = Switcher{};
  gObstacle = Obstacle{};
  gGravity = Gravity{};
  gJigSawGame = JigSawGame{};
  gSpoor = Spoor{};
  gInteraction = Interaction{};
  ui::gInventory = ui::Inventory{};
  ui::gWindowManager = ui::WindowManager{};
  ui::gUsable = ui::Usable{};
  ui::gPhotos = ui::Photos{};
  ui::gUsefulItem = ui::UsefulItem{};
  ui::gPrompting = ui::Prompting{};
  ui::gHint = ui::Hint{};
  ui::gWordListMover = ui::WordListMover{};
  ui::gShowInventory = true;
  ui::Hooks() = {};
  ui::gConsole.hooks = {};
  state::Hooks() = {};
}

}  // namespace

WorkshopTest::WorkshopTest() {
  files.AddResource("scenes/workshop/layout.xml", Layout(kLayout));
  files.AddResource("scenes/workshop/drawer.xml", Layout(kDrawer));
  for (const LayoutItem& item : kLayout) {
    WritePicture("scenes/workshop/main/" + std::string(item.name), item.w, item.h);
  }
  for (const LayoutItem& item : kDrawer) {
    WritePicture("scenes/workshop/drawer/" + std::string(item.name), item.w, item.h);
  }
  AddPanelStrings();
  // The inventory's icons of this scene's items, in place of the panel's own.
  files.AddResource("interface/ingame/icons.xml", IconAtlas());
  // The width follows the icon list, 4 icons giving 256 pixels, so it stays in step with IconAtlas
  // when an item is added.
  WritePicture("interface/ingame/icons", 64 * static_cast<int>(std::size(kIconItems)), 64);
  files.AddResource("characters/usher.xml", Atlas("usher", 5, 32));
  WritePicture("characters/usher", 5 * 32, 32);
  for (const char* particle : {"gfx/flare", "gfx/highlight", "gfx/colorstar", "gfx/darkstar"}) {
    WritePicture(particle);
  }
  // The lambda reads the flag whenever it is called, so one installation serves both abandoned and
  // ordinary scenes.
  gfx::InstallPresets([] { return state::gSceneAbandoned; });
  tessel::gSDK::ReleaseFxLibrary();
  // UseTouchConfiguration names the same five faces in its font table; a face renamed in one place
  // must be renamed in the other.
  for (const char* face : {"Serif", "SerifBold", "SerifItalic", "Script", "Sans"}) {
    tessel::SetFontFile(face, tessel::FontFile(std::nullopt));
  }
  for (const char* sound : {"sfx/click", "sfx/win", "sfx/win_ab", "sfx/tiger_paw", "sfx/oven_open",
                            "sfx/oven_close", "sfx/inventory_pick", "sfx/inventory_drop", "sfx/prompting"}) {
    WriteSound(sound);
  }

  for (const char* item : {"pliers", "gloves", "drawer_key"}) {
    // Each item's text is its plain name, so "item_pliers" reads "pliers" and a test can expect
    // the name itself.
    tessel::gSDK::StringTable["item_" + std::string(item)] = {std::string(item)};
  }

  // Has to precede the hook installation, because it empties the hook tables.
  ResetModes();
  stage::InstallInterfaceHooks();
  stage::RegisterScene("workshop",
                       [this] { return std::make_unique<Workshop>(WorkshopScript{}, clicks, uses); });
  for (const char* name : {"hall_ab", "pantry"}) {
    // Capturing the pointer is enough, as it refers to a string literal that lasts for the whole
    // program.
    stage::RegisterScene(name, [name] { return std::make_unique<Elsewhere>(name); });
  }
}

// The body runs while the clicks, uses and the base fixture still exist, so the clean-up can still
// reach them.
WorkshopTest::~WorkshopTest() {
  tessel::Particles.CleanUp();
  tessel::gSDK::ReleaseFxLibrary();
  tessel::gSDK::SetPresetLoader({});  // later tests have no pictures for the presets
  ResetModes();
}

void WorkshopTest::Enter(WorkshopScript script) {
  Start(std::move(script));
  // Until the intro's cover is gone; a change of world takes longer.
  for (int frame = 0; frame < 100 && tessel::GetVisible("fade_screen"); ++frame) PlayFrames(1);
}

void WorkshopTest::Start(WorkshopScript script) {
  // Copied out first, because script is moved into the factory below while the name is still
  // needed for the switch.
  const std::string name = script.name;
  const std::filesystem::path scenes = files.resources() / "scenes";
  // The folder of "workshop" exists since the constructor. Any other name gets a copy of it on its
  // first start, and a second start under that name reuses the copy.
  if (!std::filesystem::exists(scenes / name)) {
    std::filesystem::copy(scenes / "workshop", scenes / name, std::filesystem::copy_options::recursive);
  }
  // Replaces the constructor's plain registration when the name is "workshop". The factory copies
  // its captured script into each scene, so entering the scene again gets the full script once
  // more.
  stage::RegisterScene(
      name, [this, script = std::move(script)] { return std::make_unique<Workshop>(script, clicks, uses); });
  stage::map(name);
}

void WorkshopTest::UseTouchConfiguration() {
  WriteConfiguration(R"({"desktop": false,
    "font": {"serifRoman": "Serif", "serifBold": "SerifBold", "serifItalic": "SerifItalic",
             "script": "Script", "sansserifRoman": "Sans"}})");
}

engine::Point WorkshopTest::CentreOf(std::string_view item) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
  // An unknown item yields a point far outside the 800 by 600 scene, so a tap on it lands on
  // nothing instead of dereferencing null.
  if (!object) return {-1000, -1000};
  const engine::Bounds bounds = object->ContentBounds();
  // Bounds of 100 to 120 by 400 to 420 give (110, 410).
  return {(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
}

// Touches a point, not the item as such: whatever lies on top at that centre is what gets hit.
void WorkshopTest::TapItem(std::string_view item) {
  const engine::Point at = CentreOf(item);
  Tap(at.x, at.y);
}

void WorkshopTest::TapSlot(int slot) {
  TapItem("itemlist_item_" + std::to_string(slot));
}

void WorkshopTest::Hover(float x, float y) {
  tessel::gSDK::DispatchPointerMove({x, y});
}

void WorkshopTest::HoverItem(std::string_view item) {
  const engine::Point at = CentreOf(item);
  Hover(at.x, at.y);
}

// Looks only at effects; streams and music are kept in another table. The key has the folder in
// front, so "sfx/click" is sought as "audio/sfx/click".
bool WorkshopTest::Played(std::string_view sound) {
  return tessel::gAudioSystem.tracks.contains("audio/" + std::string(sound));
}

std::pair<float, float> WorkshopTest::At(std::string_view item) {
  // The item's own position, which need not be the centre that CentreOf gives.
  const engine::Point p = tessel::GetPosition(item);
  return {p.x, p.y};
}

}  // namespace modes::testing
