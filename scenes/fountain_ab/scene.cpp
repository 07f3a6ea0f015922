// The fountain court now, dry under its broken skylight. Vera looks down into the empty basin, where eight
// tiles of the floor's mosaic have come loose, and lays them back; with the last one a thin jet rises, a
// puddle gathers, and in it the fountain shows its summer evening. Touching the puddle leads there.

#include "stage/scene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_common.h"
#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_jigsaw.h"
#include "scenes/common/creaks.h"
#include "scenes/common/jigsaw_pieces.h"
#include "scenes/fountain_ab/floor_tiles.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/extends_table.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::fountain_ab {
namespace {

using common::PieceBoard;
using stage::TaskRecord;
using ui::gCursor;
namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "fountain_ab";
constexpr std::string_view kFloor = "floor";
constexpr std::string_view kPuddle = "puddle";

std::string WaterMark(int tile) {
  return PieceBoard::Loose(tile) + "_water";
}

bool Contains(std::string_view item, std::string_view part) {
  return item.find(part) != std::string_view::npos;
}

class FountainAb final : public stage::Scene {
 public:
  FountainAb() : Scene({.name = std::string(kName), .abandoned = true, .transition = false}) {
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, kFloor, floor);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    std::vector<int> numbers;
    for (const std::string& item : floor) {
      if (!Contains(item, "part_") || Contains(item, "_place") || Contains(item, "_water")) continue;
      plates.push_back(item + "_place");
      plates_pulled.push_back(item);
    }
    for (int n = 1; n <= static_cast<int>(plates_pulled.size()); ++n) numbers.push_back(n);
    tiles_.emplace(static_cast<int>(plates_pulled.size()),
                   common::CarryLook{.carriedAbove = "rubbish", .placedAbove = "fountain_top"});
    order_.emplace(tessel::table::shuffle(numbers), state::gGameState.IsExpert());

    tessel::EnableItem(kPuddle, false);

    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow(kFloor, floor);
    ui::gWindowManager.SetupWindow(
        kFloor,
        {.onOpen = [this] { Open(); }, .onClick = [this](const std::string& item) { return Click(item); }});
    ui::gWindowManager.ModalWindow(kFloor, true);
    ui::gWindowManager.Setup();

    ui::gPhotos.Setup(kName);

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    dust_gfx = tessel::gSDK::StrikeGFX("dust_hall", {.window = "proxy_dust", .x = 512, .y = 384});
    tessel::gSDK::StrikeGFX("ray_volume", {.window = "proxy_dust", .x = 512, .y = 256});
    tessel::gSDK::StrikeGFX("fog_climbing", {.window = "floor_selection", .x = 512, .y = 768});
    stage::PlaySceneMusic(kName);
    tessel::PlayStream("ambients/abandoned_wind", true);
  }

  void ProcessScene() override {
    // The building creaks only while Vera is not bent over the basin.
    if (!opened) creaks_.Update(tessel::gDeltaTime);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    if (item == kPuddle) {
      OnSceneDone();
      return true;
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  // On a touch screen the tile is dragged and put down where the finger lifts. The release reaches every
  // item under the finger, so the basin floor, which lies under every home, always sees it.
  void OnMouseUp(std::string_view item) override {
    if (ui::game_common::IsDesktop() || !opened || !tiles_->carried() || item != "floor_background") return;
    const int tile = *tiles_->carried();
    PutDown(tile, order_->Release(tile, IsNearHome(tile)));
  }

  bool OnMouseEnter(std::string_view item) override {
    if (item == kPuddle && !opened) {
      gCursor.Set(gCursor.type.ZOOM);
      return true;
    }
    return tiles_->OnMouseEnter(item);
  }

  bool OnMouseLeave(std::string_view item) override {
    if (item == kPuddle && !opened) {
      gCursor.SetDefault();
      return true;
    }
    return tiles_->OnMouseLeave(item);
  }

 private:
  std::vector<TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "fountain_ab_1");
    tasks::Add(list, {.name = "look_fountain",
                      .onStart = [this] { ui::gHint.Set([this] { Hint(); }); },
                      .isDone = [this] { return opened; },
                      .onEnd = [this] { tessel::gSDK::EnableGFX(dust_gfx, false); },
                      .onClick = [](std::string_view) { return false; }});
    tasks::Story(list, "fountain_ab_2");
    tasks::Add(list, {.name = "collect_tiles",
                      .onStart =
                          [this] {
                            Water();
                            ui::gHint.Set([this] { Skip(); }, true, "minigame_fountain_floor",
                                          [] { return modes::gJigSawGame.CheckDone(); });
                          },
                      .isDone = [] { return modes::gJigSawGame.CheckDone(); },
                      .onEnd = [this] { OnFloorLaid(); },
                      .onClick = [](std::string_view) { return false; }});
    tasks::Story(list, "fountain_ab_3");
    tasks::Callback(list, [this] {
      ui::gHint.Show(false);
      Close();
      Puddle();
    });
    tasks::Add(list, {.name = "look_puddle",
                      .onStart =
                          [this] {
                            stage::EnableEventListen(kPuddle, true);
                            ui::gHint.Set([this] { HintPuddle(); });
                          },
                      .onClick = [](std::string_view) { return false; }});
    return list;
  }

  void Hint() const {
    if (!opened) ui::HintItemEffect(kFloor);
  }

  void HintPuddle() const { ui::HintItemEffect(kPuddle); }

  // The close-up has shown its items: the loose tiles wait, no home shows, and in regular mode every
  // socket stays marked by its water.
  void Open() {
    opened = true;
    tessel::PlaySound("sfx/mysterious");
    tiles_->Reset();
    if (state::gGameState.IsExpert()) {
      for (int n = 1; n <= tiles_->board().count(); ++n) tessel::EnableItem(WaterMark(n), false);
    }
  }

  // In expert mode only the socket of the tile due next shows its water, seeping up.
  void Water() const {
    if (!state::gGameState.IsExpert()) return;
    const std::optional<int> next = order_->Next();
    if (!next) return;
    tessel::EnableItem(WaterMark(*next), true);
    tessel::gEffects::Fade(WaterMark(*next), 1, 0.f, 1.f);
  }

  bool IsNearHome(int tile) const { return modes::gJigSawGame.CheckPlacePosition(PieceBoard::Home(tile)); }

  bool Click(std::string_view item) {
    const std::optional<int> carried = tiles_->carried();
    if (!carried) {
      if (!tiles_->Pick(item)) return false;
      order_->PickUp();
      return true;
    }
    const bool otherHome =
        std::ranges::find(plates, item) != plates.end() && item != PieceBoard::Home(*carried);
    if (item == "floor_shade" || otherHome) {
      PutDown(*carried, {FloorTiles::Outcome::kReturn, {}});
      return true;
    }
    if (item == "floor_background" || Contains(item, "_water")) {
      PutDown(*carried, order_->Click(*carried, IsNearHome(*carried)));
      return true;
    }
    return false;
  }

  void PutDown(int tile, FloorTiles::Verdict verdict) {
    using Outcome = FloorTiles::Outcome;
    if (verdict.outcome != Outcome::kKeep) {
      const bool place = verdict.outcome == Outcome::kPlace;
      if (tiles_->PutDown(/*returnWhenRefused=*/true, [place](int) { return place; }) ==
          PieceBoard::Drop::kPlaced) {
        tessel::EnableItem(WaterMark(tile), false);
        order_->Placed();
        Water();
      }
    }
    if (!verdict.prompt.empty()) ui::gPrompting.Show(verdict.prompt);
  }

  // The skip lays every tile still out, the one in hand too, and dries every socket.
  void Skip() {
    if (!opened) return;
    tiles_->Skip();
    for (int n = 1; n <= tiles_->board().count(); ++n) tessel::EnableItem(WaterMark(n), false);
    state::gGameState.Set("skip_minigame", true);
  }

  void OnFloorLaid() {
    water_gfx = tessel::gSDK::StrikeGFX("fountain_2", {.window = "proxy_interface", .x = 270, .y = 710});
    tessel::PlaySound("sfx/fountain_ab/jet");
    ui::gWindowManager.LockWindow(kFloor, true);
    tessel::gSDK::EnableGFX(dust_gfx, true);
  }

  // The close-up shuts for good: it is locked already, and the floor stops answering the pointer.
  void Close() {
    opened = false;
    stage::EnableEventListen(kFloor, false);
    ui::gWindowManager.CloseActiveWindow();
  }

  void Puddle() {
    tessel::PlaySound("sfx/mysterious");
    tessel::EnableItem(kPuddle, true);
    tessel::gEffects::Fade(kPuddle, 2.5, 0.f, 1.f);
    puddle_gfx = ui::DarkItemEffect(kPuddle);
    tessel::PlaySound("sfx/electrical");
    tessel::DelayedExec(3, [this] { ui::EnableGFXEffect(puddle_gfx, false); });
  }

  std::vector<std::string> floor;          // the close-up's items, its shade first
  std::vector<std::string> plates;         // the home pieces
  std::vector<std::string> plates_pulled;  // the loose pieces
  std::optional<common::PieceCarrier> tiles_;
  std::optional<FloorTiles> order_;  // the expert order and the count of failed drops
  bool opened = false;
  std::string dust_gfx;
  std::string water_gfx;
  std::string puddle_gfx;
  Creaks creaks_;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<FountainAb>();
}

}  // namespace scenes::fountain_ab
