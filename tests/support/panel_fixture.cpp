/*
 * Puts the in-game panel on a bare root window, without a scene switch, and steps it by hand.
 * BuildPanel creates the window and adds the panel; Step then sets the global clock values and
 * runs the interface and the audio volume for one frame. The global panel state is reset before
 * and after each test, and particle strikes are recorded in the fixture.
 */
#include "support/panel_fixture.h"

#include <cmath>

#include "interface/interface_hint.h"
#include "interface/interface_hooks.h"
#include "interface/interface_ingame.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_usable.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_wordlist.h"
#include "interface/interface_zoom_windows.h"
#include "stage/interface_lifecycle.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/master_fade.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/atlas.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"
#include "tessel/particles/particles.h"

namespace ui::testing {
namespace {

void SetBack() {
  gHint = Hint{};
  gWordListMover = WordListMover{};
  gShowInventory = true;
  gInventory = Inventory{};
  gUsable = Usable{};
  gWindowManager = WindowManager{};
  gUsefulItem = UsefulItem{};
  gPhotos = Photos{};
  Hooks() = {};
  state::gGameState = state::GameState{};
  tessel::Particles.CleanUp();
  tessel::gSDK::ReleaseFxLibrary();
  tessel::gSDK::ReleaseAnimations();
  tessel::gTimer = 0;
}

}  // namespace

PanelTest::PanelTest() {
  SetBack();
  WritePanelPictures();
  AddPanelStrings();
  // The loader holds a pointer to this fixture, so the destructor replaces it with an empty one.
  tessel::gSDK::SetPresetLoader([this](std::string_view module) -> std::optional<tessel::ParticlePreset> {
    std::string preset(module.substr(module.find('.') + 1));
    return tessel::ParticlePreset{
        .Attach = [this, preset](std::string_view id, const tessel::StrikeParams& params) {
          strikes.push_back({preset, std::string(id), params});
        }};
  });
}

PanelTest::~PanelTest() {
  // The window goes first, while the globals its items may use are still intact.
  RemoveRootWindow();
  SetBack();
  tessel::gSDK::SetPresetLoader({});
}

void PanelTest::BuildPanel(bool abandoned, const std::string& character) {
  // Set before the panel is built, so that the panel's construction already sees it.
  state::gSceneAbandoned = abandoned;
  BuildRootWindow();
  tessel::HideItem("fade_screen");
  AddToScene(InGameInterface("", character, "hall"));
}

void PanelTest::Step(double ms) {
  // The frame time is kept in milliseconds and in seconds, and the timer in seconds: a step of 50
  // adds 0.05.
  tessel::gDeltaTimeMsc = ms;
  tessel::gDeltaTime = ms / 1000;
  tessel::gTimer += ms / 1000;
  stage::ProcessInterface(ms);
  tessel::ProcessAudioVolume();
}

void PanelTest::StepSeconds(double seconds) {
  // Rounded to the nearest whole frame, so the time played can differ from the request by up to
  // half a frame.
  const int frames = static_cast<int>(std::lround(seconds * 1000 / kFrameMs));
  for (int i = 0; i < frames; ++i) Step();
}

const engine::DisplayObject& PanelTest::Item(std::string_view name) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(name);
  if (!object) ADD_FAILURE() << "no item " << name;
  // A missing item fails the test but does not stop it; the static empty group gives the caller a
  // valid reference to read meanwhile.
  static const engine::Group none;
  return object ? *object : none;
}

engine::Point PanelTest::TopLeft(std::string_view name) {
  const engine::DisplayObject& item = Item(name);
  // Treats x and y as the centre: at x 100, with width 40 and scale 0.5, the left edge is 100 - 10
  // = 90.
  return {item.x - item.width() * item.xScale / 2, item.y - item.height() * item.yScale / 2};
}

std::string PanelTest::Label(std::string_view name) {
  return tessel::GetProperty(name, "text").AsString();
}

}  // namespace ui::testing
