/*
 * Builds a small playable scene, the tent, from resources written at test time, and drives the
 * play modes through it. A test hands EnterTent a plan, which is kept in gPlan because the scene
 * is created by a registered factory that takes no arguments; the scene reads it back while it
 * initialises and when an item is used. The scene passes frames and clicks on to the shared scene
 * tasker. Constructor and destructor both reset the global interface and mode state, so tests do
 * not see each other's leftovers. Strikes of particle presets are recorded instead of shown.
 */
#include "support/modes_fixture.h"

#include <memory>
#include <utility>

#include "interface/console_dialog.h"
#include "interface/interface_hint.h"
#include "interface/interface_hooks.h"
#include "interface/interface_ingame.h"
#include "interface/interface_inventory.h"
#include "interface/interface_wordlist.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_contour.h"
#include "modes/game_i_spy.h"
#include "modes/game_m_spy.h"
#include "modes/game_p_spy.h"
#include "stage/interface_hooks.h"
#include "stage/scene.h"
#include "stage/scene_layout.h"
#include "stage/scene_switch.h"
#include "stage/scene_windows.h"
#include "state/state_hooks.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk.h"
#include "tessel/particles/particles.h"

namespace modes::testing {
namespace {

// An item's name and position, and the side of its square picture; the background's picture has
// its own size and ignores side.
struct Placed {
  std::string name;
  int x, y;
  int side = 10;
};

// Feeds both the layout and the pictures in WriteTent, so the two cannot drift apart. An outline
// and its item share one position on purpose, as bowl_contour and bowl do at (300, 100).
const std::vector<Placed> kMainItems = {{"background", 0, 0},
                                        {"pen_1", 20, 20},
                                        {"pen_2", 40, 20},
                                        {"pen_3", 60, 20},
                                        {"cup", 20, 60},
                                        {"hat_1", 40, 60},
                                        {"hat_2", 60, 60},
                                        {"key", 80, 60},
                                        {"lamp", 100, 60},
                                        {"bell", 120, 60},
                                        {"ball_2", 20, 100},
                                        {"ticket_1", 20, 140},
                                        {"ticket_2", 40, 140},
                                        {"ticket_3", 60, 140},
                                        {"clamp_1", 20, 180},
                                        {"clamp_2", 40, 180},
                                        {"bowl_contour", 300, 100},
                                        {"bowl", 300, 100},
                                        {"mitten_contour", 330, 100},
                                        {"mitten", 330, 100},
                                        {"box", 200, 20, 20},
                                        {"box_selection", 200, 20, 20},
                                        {"chest", 240, 20, 20},
                                        {"chest_selection", 240, 20, 20}};

// Turns the items into layout XML in list order. Names go in unescaped, so they must not hold
// quotes or other XML markup characters. The side is left out here; it only sets the picture's
// size.
std::string Layout(const std::vector<Placed>& items) {
  std::string xml = "<layout><items>";
  for (const Placed& item : items) {
    xml += "<item name=\"" + item.name + "\" x=\"" + std::to_string(item.x) + "\" y=\"" +
           std::to_string(item.y) + "\"/>";
  }
  return xml + "</items></layout>";
}

// The plan of the current test. EnterTent fills it before the scene switch, and SetModesBack
// empties it, which also drops whatever its functions had captured.
TentPlan gPlan;

class Tent final : public stage::Scene {
 public:
  Tent() : Scene({.name = "tent"}) { stage::GameScene(*this, nullptr, ui::InGameInterface("", "", "tent")); }

  // The base path plus "layout.xml", "box" and "chest" correspond to the files that WriteTent adds
  // under scenes/tent. Create has to run before InitScene, which passes the same box_ and chest_
  // on to the window manager.
  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, "box", box_);
    stage::AddSceneGroup(tessel::gScriptPath, "chest", chest_);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow("box", box_);
    ui::gWindowManager.AddWindow("chest", chest_);
    ui::gWindowManager.Setup();
    // Runs after the zoom windows are set up and before the tasks are added, so a plan can prepare
    // both items and windows. The check matters because calling an empty std::function throws.
    if (gPlan.setup) gPlan.setup();
    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(gPlan.tasks);
    stage::gSceneTasker.Setup();
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    // Without a handler in the plan the use counts as not handled.
    return gPlan.onUse && gPlan.onUse(used, target);
  }

 private:
  std::vector<std::string> box_, chest_;
};

class Yard final : public stage::Scene {
 public:
  Yard() : Scene({.name = "yard"}) { stage::GameScene(*this, nullptr, ui::InGameInterface("", "", "yard")); }
  std::unique_ptr<engine::DisplayObject> Create() override { return tessel::Window({.name = "yard_items"}); }
};

// Puts the globals that these tests touch back to their starting values. It runs before and after
// each test, so state left by other fixtures in the same process does no harm either.
void SetModesBack() {
  ISpyGame.Init();
  gPSpy.Init();
  gMSpy.Init();
  gContour.Init();
  ui::gHint = ui::Hint{};
  ui::gWordListMover = ui::WordListMover{};
  ui::gShowInventory = true;
  ui::gInventory = ui::Inventory{};
  ui::gWindowManager.Init();
  ui::Hooks() = {};
  ui::gConsole.hooks = {};
  state::Hooks() = {};
  tessel::Particles.CleanUp();
  tessel::gSDK::ReleaseFxLibrary();
  gPlan = {};
}

}  // namespace

ModesTest::ModesTest() {
  SetModesBack();
  WriteTent();
  AddPanelStrings();
  tessel::gSDK::StringTable.insert({{"matches_left", {"%1% of %2% missing"}}});
  for (const char* word : {"pen", "cup", "hat", "key", "lamp", "bell", "ball", "ring"}) {
    tessel::gSDK::StringTable.insert({{std::string("item_") + word, {std::string("The ") + word}}});
  }
  for (const char* sound : {"sfx/click", "sfx/misclick", "sfx/win", "sfx/hint"}) WriteSound(sound);
  tessel::gSDK::SetPresetLoader([this](std::string_view module) -> std::optional<tessel::ParticlePreset> {
    // Keeps what follows the first dot, so "a.b" gives "b". Without a dot, npos + 1 wraps to 0 and
    // the whole name is kept.
    std::string preset(module.substr(module.find('.') + 1));
    return tessel::ParticlePreset{
        .Attach = [this, preset](std::string_view id, const tessel::StrikeParams& params) {
          strikes.push_back({preset, std::string(id), params});
        }};
  });
  // Has to come after SetModesBack, which empties the hook tables.
  stage::InstallInterfaceHooks();
  ui::InstallInventoryHooks();
}

ModesTest::~ModesTest() {
  // The retired scene is freed first, before the globals it worked with are reset.
  stage::FreeRetiredScene();
  SetModesBack();
  tessel::gSDK::SetPresetLoader({});
}

void ModesTest::WriteTent() {
  files.AddResource("scenes/tent/layout.xml", Layout(kMainItems));
  files.AddResource("scenes/tent/box.xml", Layout({{"ball_1", 150, 150}}));
  files.AddResource("scenes/tent/chest.xml", Layout({{"ring", 250, 150}}));
  for (const Placed& item : kMainItems) {
    const int width = item.name == "background" ? 400 : item.side;
    const int height = item.name == "background" ? 300 : item.side;
    WritePicture("scenes/tent/main/" + item.name, width, height);
  }
  WritePicture("scenes/tent/box/ball_1", 10, 10);
  WritePicture("scenes/tent/chest/ring", 10, 10);
}

void ModesTest::EnterTent(TentPlan plan) {
  // Stored before the switch, because the tent reads its plan from gPlan when it is initialised.
  gPlan = std::move(plan);
  stage::RegisterScene("tent", [] { return std::make_unique<Tent>(); });
  stage::map("tent");
  // The limit of 60 frames makes a cover that never goes away fail the assertion below instead of
  // hanging the test.
  for (int frame = 0; frame < 60 && tessel::GetVisible("fade_screen"); ++frame) PlayFrames(1);
  ASSERT_FALSE(tessel::GetVisible("fade_screen"));
}

void ModesTest::EnterYard() {
  stage::RegisterScene("yard", [] { return std::make_unique<Yard>(); });
  stage::map("yard");
  PlayFrames(1);
}

void ModesTest::TapItem(std::string_view item) {
  const engine::Point at = tessel::GetGlobalPosition(item);
  const engine::Point size = Size(item);
  // Takes the position as the top left corner: a 20 x 20 item at (200, 20) is tapped at (210, 30).
  Tap(at.x + size.x / 2, at.y + size.y / 2);
}

std::string ModesTest::Label(std::string_view item) {
  return tessel::GetProperty(item, "text").AsString();
}

void ModesTest::ForgetSounds() {
  tessel::gAudioSystem.ReleaseTracks();
}

std::vector<Strike> ModesTest::StrikesOf(std::string_view preset) const {
  std::vector<Strike> found;
  for (const Strike& strike : strikes) {
    if (strike.preset == preset) found.push_back(strike);
  }
  return found;
}

// Returns the first listed item that fits, so of two items at one place, such as bowl and
// bowl_contour, the order of the list decides. The comparison is exact, without tolerance.
std::string ModesTest::HintAnchor(const Strike& strike, const std::vector<std::string>& items) {
  // The hint effects strike in design pixels, 8 px right of the anchor's point on the screen.
  for (const std::string& item : items) {
    const engine::Point at = tessel::GetGlobalPosition(item);
    // Half the surplus over 1024 x 768 is the margin around the design area. With a content width
    // of 1280 the margin is 128, so an item at x 328 matches a strike at 328 - 128 + 8 = 208.
    if (at.x - (tessel::gContentArea.width - 1024) / 2 + 8 == strike.params.x &&
        at.y - (tessel::gContentArea.height - 768) / 2 == strike.params.y) {
      return item;
    }
  }
  return "";
}

std::string ModesTest::CurrentStep() {
  const int current = stage::gSceneTasker.CurrentTask();
  const auto& tasks = stage::gSceneTasker.TaskList();
  // Tasks count from 1, so current 1 reads tasks[0]; with three tasks, 0 and 4 both give the empty
  // string.
  if (current < 1 || current > static_cast<int>(tasks.size())) return "";
  return tasks[static_cast<std::size_t>(current) - 1].name;
}

}  // namespace modes::testing
