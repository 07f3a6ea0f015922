/*
 * Gives interface tests their own resources, a root window and a hand-driven frame step. The
 * constructor resets the shared flags, writes the pictures and configuration, and fills a minimal
 * string table; a test then calls BuildRootWindow when it wants a window and AddToScene to put
 * objects in it. Frame advances tweens and the master volume without the full main loop, and Tap
 * sends touches through the engine's dispatcher. Nearly everything touched is global, so
 * RemoveRootWindow undoes it, both on request and from the destructor.
 */
#include "support/ui_fixture.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/screenshot.h"
#include "engine/texture_pixels.h"
#include "interface/curtains.h"
#include "interface/game_common.h"
#include "interface/ingame_layout.h"
#include "interface/input_locks.h"
#include "interface/interface_prompting.h"
#include "interface/scene_frame.h"
#include "interface/story_text.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/audio/master_fade.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/hover.h"
#include "tessel/display/registry.h"
#include "tessel/motion/transition.h"

namespace ui::testing {
namespace {

constexpr std::string_view kPictures[] = {
    "interface/ingame/black",
    "interface/ingame/curtain",
    "interface/ingame/curtain_ab",
    "interface/ingame/panel/prompt_panel",
    "interface/ingame/panel_ab/prompt_panel",
    "interface/ingame/panel/billet",
    "interface/ingame/panel_ab/billet",
    "interface/cursors/bookmark",
    "interface/cursors/umbrella",
    "interface/cursors/hand",
    "interface/cursors/grab",
    "interface/cursors/passage",
    "interface/cursors/zoom",
    "interface/cursors/zoom_prohib",
    "interface/cursors/hoover",
    "interface/cursors/brush",
    "interface/buttons/buttonup",
    "interface/buttons/buttondown",
    "interface/buttons/buttonover",
    "interface/buttons/longchoosedown",
    "interface/buttons/longchooseup",
    "interface/buttons/longchooseover",
    "interface/buttons/longchooseoveron",
};

// The panel's pictures, found in the folder of the scene's world.
constexpr std::string_view kPanelPictures[] = {"prompt_panel",
                                               "billet",
                                               "tasklist_background",
                                               "inventory_background",
                                               "rim_tasklist",
                                               "rim_inventory",
                                               "ring",
                                               "joy",
                                               "list_prev_up",
                                               "list_prev_down",
                                               "list_prev_over",
                                               "list_next_up",
                                               "list_next_down",
                                               "list_next_over",
                                               "item_selection",
                                               "circus_up",
                                               "circus_down",
                                               "circus_over",
                                               "star_empty"};

// Shared by the constructor and RemoveRootWindow, so a test starts from the same values whatever
// ran before. IntroScene comes last because it is to run with these defaults in place.
void SetFlagsBack() {
  state::gSceneAbandoned = false;
  state::gPrevSceneAbandoned = false;
  state::gCustomInterface = false;
  state::gSceneTransition = false;
  state::gSceneShutters = true;
  state::gNextScene.clear();
  gEventListenLock = gClickListenLock = gEventInteractionLock = false;
  gStoryText.clear();
  gPrompting = Prompting{};
  tessel::gDeltaTime = tessel::gDeltaTimeMsc = 0;
  tessel::gAudioVolumeTime = tessel::gAudioVolumeDir = 0;
  tessel::gSceneName.clear();
  tessel::gGamePaused = false;
  // As after a scene switch: no outro under way. Without the cover the intro does nothing else.
  IntroScene();
}

}  // namespace

// The members are built before this body, so the resource folder, the headless video and the
// silent mixer are ready when pictures are written and the kit is loaded.
UiTest::UiTest() {
  SetFlagsBack();
  for (std::string_view path : kPictures) WritePicture(path);
  WriteConfiguration(kTestConfiguration);
  tessel::gSDK::StringTable = {{"__language__", {"en"}}};
  tessel::gSDK::CurrentLanguage = 1;
  // Drops tweens left over from earlier, which could otherwise go on changing objects during this
  // test's frames.
  tessel::gTransition.release();
  // No effect presets unless the test gives some: the game's own want pictures these tests do not have.
  tessel::gSDK::SetPresetLoader({});
}

// The body runs before the members are destroyed, so the audio system lets go of its sounds while
// the mixer still exists, and the window goes while the video does.
UiTest::~UiTest() {
  RemoveRootWindow();
  tessel::gAudioSystem.Release();
  tessel::gSDK::StringTable.clear();
}

// Tweens go first, so none is left pointing at an object that is about to be removed. The stage is
// then emptied from its last child, and the removals are flushed before the window, hover and
// application state is replaced. Without a root window the loop simply has nothing to do, so a
// second call does no harm.
void UiTest::RemoveRootWindow() {
  tessel::gTransition.release();
  engine::Group& stage = engine::Stage();
  while (stage.size() > 0) stage.Remove(*stage.child(stage.size() - 1));
  engine::FlushRemovals();
  tessel::TGameWindow = tessel::GameWindowState{};
  tessel::ResetHover();
  tessel::gGameWindow = {};
  tessel::gApplication = {};
  SetFlagsBack();
}

// The order of the children is the drawing order, back to front: the scene container, then the
// cover, then the curtains. A scene object added to the container therefore stays beneath both.
// The cover's name "screen" becomes "fade_screen" in the registry.
void UiTest::BuildRootWindow(bool desktop) {
  std::vector<std::unique_ptr<engine::DisplayObject>> children;
  children.push_back(tessel::Window({.name = "windows_container", .x = 0, .y = 0, .w = 1366, .h = 768}));
  children.push_back(game_common::Fade("screen", 1, [] { return true; }));
  children.push_back(InGameCurtains());
  tessel::GameWindow(
      {.w = 1366, .h = 768, .cursor = desktop, .multitouch = !desktop, .children = std::move(children)});
}

// Call BuildRootWindow first: the container is looked up by name and neither checked for null nor
// for its type. The container takes ownership, and the returned pointer is valid while the object
// stays in it.
engine::DisplayObject* UiTest::AddToScene(std::unique_ptr<engine::DisplayObject> object) {
  auto* container = static_cast<engine::Group*>(tessel::gSDK::GetObject("windows_container"));
  return container->Insert(std::move(object));
}

void UiTest::WritePicture(std::string_view path, int width, int height) {
  const std::filesystem::path file = files.resources() / (std::string(path) + ".png");
  std::filesystem::create_directories(file.parent_path());
  engine::Pixels pixels(width, height);
  for (auto& pixel : pixels.data) pixel = {255, 255, 255, 255};
  // ASSERT_TRUE returns from this function alone. A failed save marks the test as failed, but the
  // caller carries on, which is also what lets constructors use this helper.
  ASSERT_TRUE(engine::SavePng(pixels, file.string()));
}

// The picture is one row of frames: three frames of side 10 make it 30 by 10, and the third starts
// at x 20. Frame names go into the XML unescaped, so they must be free of quotes and markup
// characters.
void UiTest::WriteAtlas(const std::string& path, const std::vector<std::string>& frames, int side) {
  WritePicture(path, side * static_cast<int>(frames.size()), side);
  std::string xml = "<TextureAtlas>";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    xml += "<SubTexture name='" + frames[i] + "' x='" + std::to_string(side * static_cast<int>(i)) +
           "' y='0' width='" + std::to_string(side) + "' height='" + std::to_string(side) + "'/>";
  }
  std::ofstream(files.resources() / (path + ".xml")) << xml << "</TextureAtlas>";
}

void UiTest::WritePanelPictures(int lightSide, int abandonedSide) {
  for (const auto& [folder, side] : {std::pair{std::string(kLightPanelFolder), lightSide},
                                     {std::string(kAbandonedPanelFolder), abandonedSide}}) {
    // Folder and name are joined as they stand, so the folder constant has to bring its own
    // closing slash.
    for (std::string_view picture : kPanelPictures) WritePicture(folder + std::string(picture), side, side);
    WriteAtlas(folder + "hint", {"disabled", "in_use", "ready"}, side);
  }
  for (const char* still : {"interface/ingame/spoor_panel", "interface/ingame/word_panel"})
    WritePicture(still);
  // The icons and the character atlas are shared by both worlds, so they are written once with a
  // fixed side of 8.
  WriteAtlas("interface/ingame/icons", {"emptyslot", "key"}, 8);
  WriteAtlas("characters/clown", {"calm", "smile"}, 8);
}

// Adds to the table and leaves the language entry from the constructor in place. The destructor
// clears the whole table, so each test that needs these labels has to call this itself.
void UiTest::AddPanelStrings() {
  tessel::gSDK::StringTable.insert({{"hint", {"Hint"}},
                                    {"skip", {"Skip"}},
                                    {"menu", {"Menu"}},
                                    {"item_none", {"-"}},
                                    {"item_spoor", {"0"}},
                                    {"items_found", {"%1% of %2%"}},
                                    {"matches_found", {"%1%/%2% matches"}}});
}

// The file has to be in place before Load, which reads the settings from it.
void UiTest::WriteConfiguration(std::string_view json) {
  files.AddResource("platform_config.json", json);
  game_common::Load();
}

// The step is stored in both units, 50 ms also as 0.05 s, before anything runs, because
// ProcessAudioVolume is handed no step of its own. Removals are not flushed here, so a test that
// expects an object to be gone may have to flush them itself.
void UiTest::Frame(double ms) {
  tessel::gDeltaTimeMsc = ms;
  tessel::gDeltaTime = ms / 1000;
  tessel::gTransition.update(ms);
  tessel::ProcessAudioVolume();
}

void UiTest::Frames(int count, double ms) {
  for (int i = 0; i < count; ++i) Frame(ms);
}

// Rounds to the nearest whole frame: half a second is 10 frames, and anything under 25 ms runs
// none.
void UiTest::RunSeconds(double seconds) {
  Frames(static_cast<int>(seconds * 1000 / kFrameMs + 0.5));
}

// Start and point are the same in both phases, so the touch never looks like a drag. Flushing
// after each phase means that an object removed by the press is already gone when the release is
// dispatched.
void UiTest::Tap(float x, float y) {
  for (const auto phase : {engine::TouchPhase::kBegan, engine::TouchPhase::kEnded}) {
    engine::DispatchTouch({.phase = phase, .id = 0, .point = {x, y}, .start = {x, y}});
    engine::FlushRemovals();
  }
}

}  // namespace ui::testing
