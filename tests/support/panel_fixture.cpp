#include "support/panel_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/screenshot.h"
#include "engine/texture_pixels.h"
#include "interface/ingame_layout.h"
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

void WritePicture(const circus_test::TempFiles& files, const std::string& path, int width, int height) {
  const std::filesystem::path file = files.resources() / (path + ".png");
  std::filesystem::create_directories(file.parent_path());
  engine::Pixels pixels(width, height);
  for (auto& pixel : pixels.data) pixel = {255, 255, 255, 255};
  ASSERT_TRUE(engine::SavePng(pixels, file.string()));
}

// An atlas picture of square frames side by side, with its frame list.
void WriteAtlas(const circus_test::TempFiles& files, const std::string& path,
                const std::vector<std::string>& frames, int side) {
  WritePicture(files, path, side * static_cast<int>(frames.size()), side);
  std::string xml = "<TextureAtlas>";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    xml += "<SubTexture name='" + frames[i] + "' x='" + std::to_string(side * static_cast<int>(i)) +
           "' y='0' width='" + std::to_string(side) + "' height='" + std::to_string(side) + "'/>";
  }
  std::ofstream(files.resources() / (path + ".xml")) << xml << "</TextureAtlas>";
}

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

void WritePanelResources(const circus_test::TempFiles& files) {
  for (const auto& [folder, side] : {std::pair{std::string(kLightPanelFolder), kLightPanelSide},
                                     {std::string(kAbandonedPanelFolder), kAbandonedPanelSide}}) {
    for (std::string_view picture : kPanelPictures)
      WritePicture(files, folder + std::string(picture), side, side);
    WriteAtlas(files, folder + "hint", {"disabled", "in_use", "ready"}, side);
  }
  for (const char* still : {"interface/ingame/spoor_panel", "interface/ingame/word_panel"})
    WritePicture(files, still, 8, 8);
  WriteAtlas(files, "interface/ingame/icons", {"emptyslot", "key"}, 8);
  WriteAtlas(files, "characters/clown", {"calm", "smile"}, 8);
}

void AddPanelStrings() {
  tessel::gSDK::StringTable.insert({{"hint", {"Hint"}},
                                    {"skip", {"Skip"}},
                                    {"menu", {"Menu"}},
                                    {"item_none", {"-"}},
                                    {"item_spoor", {"0"}},
                                    {"items_found", {"%1% of %2%"}},
                                    {"matches_found", {"%1%/%2% matches"}}});
}

PanelTest::PanelTest() {
  SetBack();
  WritePanelResources(files);
  AddPanelStrings();
  tessel::gSDK::SetPresetLoader([this](std::string_view module) -> std::optional<tessel::ParticlePreset> {
    std::string preset(module.substr(module.find('.') + 1));
    return tessel::ParticlePreset{
        .Attach = [this, preset](std::string_view id, const tessel::StrikeParams& params) {
          strikes.push_back({preset, std::string(id), params});
        }};
  });
}

PanelTest::~PanelTest() {
  RemoveRootWindow();
  SetBack();
  tessel::gSDK::SetPresetLoader({});
}

void PanelTest::BuildPanel(bool abandoned, const std::string& character) {
  state::gSceneAbandoned = abandoned;
  BuildRootWindow();
  tessel::HideItem("fade_screen");
  AddToScene(InGameInterface("", character, "hall"));
}

void PanelTest::Step(double ms) {
  tessel::gDeltaTimeMsc = ms;
  tessel::gDeltaTime = ms / 1000;
  tessel::gTimer += ms / 1000;
  stage::ProcessInterface(ms);
  tessel::ProcessAudioVolume();
}

void PanelTest::StepSeconds(double seconds) {
  const int frames = static_cast<int>(std::lround(seconds * 1000 / kFrameMs));
  for (int i = 0; i < frames; ++i) Step();
}

const engine::DisplayObject& PanelTest::Item(std::string_view name) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(name);
  if (!object) ADD_FAILURE() << "no item " << name;
  static const engine::Group none;
  return object ? *object : none;
}

engine::Point PanelTest::TopLeft(std::string_view name) {
  const engine::DisplayObject& item = Item(name);
  return {item.x - item.width() * item.xScale / 2, item.y - item.height() * item.yScale / 2};
}

std::string PanelTest::Label(std::string_view name) {
  return tessel::GetProperty(name, "text").AsString();
}

}  // namespace ui::testing
