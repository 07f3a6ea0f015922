/*
 * Sets up a small scene on disk and drives it through the real per-frame handler. The constructor
 * writes layouts, pictures and atlases into the base fixture's resource folder, resets the global
 * stage state and then builds the root window. Tests advance time with PlayFrames or PlaySeconds
 * and look at the outcome through helpers that query the global registry, tasker and audio system.
 * Since that state is global, the destructor resets it again for the next test.
 */
#include "support/stage_fixture.h"

#include <filesystem>

#include "app/main_loop.h"
#include "engine/display_object.h"
#include "stage/cutscene.h"
#include "stage/scene_layout.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_players.h"
#include "state/game_settings.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/sound_files.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/game_window.h"
#include "tessel/display/registry.h"

namespace stage::testing {
namespace {

// WriteScene gives "clock_alias_1" and "proxy_glow" no picture of their own. "birds_1_ani" and
// "proxy_lamp_ani_1" are backed by the atlases "birds_1" and "proxy_lamp", whose names lack the
// "_ani" part.
constexpr std::string_view kMainLayout = R"(<layout>
  <items>
    <item name="background" x="0" y="0"/>
    <item name="clock" x="100" y="200" opacity="50"/>
    <item name="clock_alias_1" x="300" y="40"/>
    <item name="birds_1_ani" x="10" y="20"/>
    <item name="proxy_glow"/>
    <item name="_anix" x="5" y="6"/>
    <item name="proxy_lamp_ani_1" x="7" y="8"/>
    <item name="ghost" x="1" y="1" opacity="0"/>
  </items>
</layout>)";

constexpr std::string_view kBoxLayout = R"(<layout><items>
  <item name="box_base" x="100" y="100"/>
  <item name="box_key" x="150" y="120"/>
  <item name="box_key_alias_1" x="10" y="10"/>
</items></layout>)";

constexpr std::string_view kLampLayout =
    R"(<layout><items><item name="lamp_glass" x="60" y="70"/></items></layout>)";

// Runs at both ends of a test, so it must work with or without a scene having been played. A new
// global that scenes change belongs here too, or its value leaks into the next test.
void ResetStage() {
  gSceneTasker.Init();
  gCutscene.Init();
  BeginSceneItems();
  state::gUseGroupShift = false;
  state::gGameGlobals = state::DefaultGameGlobals();
  state::gGameState = state::GameState{};
  state::gPlayers = state::Players{};
  tessel::gGraphicsPath.clear();
  tessel::gScriptPath.clear();
}

}  // namespace

// The base constructor has already run, so the resource folder exists and the interface flags are
// at their defaults. Files are written before the root window is built.
StageTest::StageTest() {
  WriteScene();
  for (const char* path :
       {"interface/ingame/white", "interface/ingame/gradient", "interface/ingame/bar_empty",
        "interface/ingame/bar", "interface/ingame/bar_transparent"}) {
    WritePicture(path);
  }
  WritePanelPictures();
  tessel::gAudioSystem.Init(".wav", ".wav");
  ResetStage();
  BuildRootWindow();
}

// Runs before the base destructor, so the root window and the stepped clock still exist during
// this reset.
StageTest::~StageTest() {
  ResetStage();
  FreeRetiredScene();
}

void StageTest::WriteScene() {
  files.AddResource("scenes/hall/layout.xml", kMainLayout);
  files.AddResource("scenes/hall/box.xml", kBoxLayout);
  files.AddResource("scenes/hall/lamp.xml", kLampLayout);
  WritePicture("scenes/hall/main/background", 400, 300);
  WritePicture("scenes/hall/main/clock", 20, 10);
  WritePicture("scenes/hall/main/_anix", 4, 6);
  WritePicture("scenes/hall/main/ghost", 6, 4);
  WriteAtlas("scenes/hall/main/animations/birds_1", {"f1", "f2"}, 8);
  WriteAtlas("scenes/hall/main/animations/proxy_lamp", {"f1"}, 8);
  WritePicture("scenes/hall/box/box_base", 40, 30);
  WritePicture("scenes/hall/box/box_key", 10, 12);
  WritePicture("scenes/hall/lamp_glass", 14, 14);
}

void StageTest::WriteSound(std::string_view name) {
  const std::filesystem::path file = files.resources() / "audio" / (std::string(name) + ".wav");
  std::filesystem::create_directories(file.parent_path());
  test::WriteWav(file, 4410);
}

// The clock moves first, so ProcessGame sees a full 50 ms step. Removals and the retired scene are
// dealt with after the handler returns, when its code is no longer running on those objects.
void StageTest::PlayFrames(int count) {
  for (int i = 0; i < count; ++i) {
    clock.Advance(kFrameMs);
    app::ProcessGame();
    engine::FlushRemovals();
    FreeRetiredScene();
  }
}

void StageTest::PlaySeconds(double seconds) {
  // Rounds to the nearest whole frame: 1 second is 20 frames, while 0.12 seconds is 2.4 and plays
  // 2.
  PlayFrames(static_cast<int>(seconds * 1000 / kFrameMs + 0.5));
}

engine::Point StageTest::TopLeft(std::string_view item) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
  // A missing item answers a far-off point and not 0, 0, which is a real position here
  // ("background" lies there).
  if (!object) return {-1e6f, -1e6f};
  // The anchor is a fraction of the size: an item 20 wide at x 110 with anchorX 0.5 has its left
  // edge at 100.
  return {object->x - object->anchorX * object->width(), object->y - object->anchorY * object->height()};
}

engine::Point StageTest::Size(std::string_view item) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
  if (!object) return {};
  return {object->width(), object->height()};
}

// Needs a current scene, as the pointer is used unchecked. The item's name is put where the
// dispatch looks for the click's target, so no hit test on coordinates takes part.
void StageTest::ClickOn(std::string_view item) {
  tessel::gGameWindow.OnClick = std::string(item);
  CurrentScene()->OnSceneMouseClick();
}

std::string StageTest::CurrentTaskName() {
  const int index = gSceneTasker.CurrentTask();
  const auto& list = gSceneTasker.TaskList();
  // Task numbers count from 1: in a list of three, 0 and 4 both give "", and 3 reads element 2.
  if (index < 1 || index > static_cast<int>(list.size())) return {};
  return list[static_cast<std::size_t>(index - 1)].name;
}

std::vector<std::string> StageTest::ChildNames(std::string_view group) {
  std::vector<std::string> names;
  // The cast gives null both for an unknown name and for an object that is not a group, so either
  // yields an empty list.
  const auto* object = dynamic_cast<const engine::Group*>(tessel::gSDK::GetObject(group));
  if (!object) return names;
  for (const auto& child : object->children()) names.push_back(child->name);
  return names;
}

bool StageTest::Played(std::string_view sound) {
  // Looks up with find, so asking about a sound that was never loaded does not add a track. A
  // known track without a channel above 0 counts as not playing.
  const auto it = tessel::gAudioSystem.tracks.find("audio/" + std::string(sound));
  return it != tessel::gAudioSystem.tracks.end() && it->second.channel > 0;
}

}  // namespace stage::testing
