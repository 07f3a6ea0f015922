// The clowns' make-up room on the last day. Pompon and Button have faded, and their mirror table is as they
// left it before the show: powders, brushes, feathers and bow ties. Vera searches the room and its three
// drawers for the make-up brush, then paints Pompon's face on the mannequin head after his poster, region
// by region. With the face finished the clowns have a face to come home to, and Perrin is waiting.

#include "stage/scene.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_obstacle.h"
#include "scenes/clowns_makeup_room/makeup.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"
#include "tessel/motion/transition.h"

namespace scenes::clowns_makeup_room {
namespace {

using stage::TaskRecord;
namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "clowns_makeup_room";
constexpr std::string_view kHead = "makeup";
constexpr std::string_view kBrush = "makeup_brush";
constexpr std::string_view kMarker = "cursor_brush";
constexpr std::string_view kDrawers[] = {"drawer_1", "drawer_2", "drawer_3"};
constexpr double kPaintSeconds = 0.5;
constexpr double kMarkerSeconds = 0.5;
constexpr double kMarkerFadeSeconds = 1;
// The marker's tip, its top-left corner, comes to rest this far above and left of a region's point.
constexpr float kMarkerTip = 2;

engine::Color Fill(std::string_view colour) {
  const Rgb rgb = ColourOf(colour).value_or(Rgb{});
  return {static_cast<float>(rgb.r) / 255, static_cast<float>(rgb.g) / 255, static_cast<float>(rgb.b) / 255,
          1};
}

const std::vector<std::string> kItems = {
    "bank_note",     "boa",       "bracelet_1",       "bracelet_2", "bracelet_3",     "chicken",
    "clown_1",       "clown_2",   "clown_3",          "clown_6",    "compact_disc_1", "compact_disc_2",
    "cube",          "cup",       "eye_contour_line", "feather_1",  "feather_2",      "hair_grip",
    "hand_mirror_1", "mascara",   "napkins",          "perfume",    "phone",          "powder_1",
    "powder_2",      "powder_3",  "powder_4",         "powder_5",   "rose",           "razor",
    "sponge",        "tie_bow_1", "tie_bow_2",        "tie_bow_3"};
const std::vector<std::string> kDrawer1Items = {"powder_6"};
const std::vector<std::string> kDrawer2Items = {"feather_3", "feather_4", "feather_5", "scissors"};
const std::vector<std::string> kDrawer3Items = {"hand_mirror_2", "ruler"};
const std::vector<std::string> kBrushes = {
    "makeup_brush_4", "makeup_brush_5",  "makeup_brush_6",  "makeup_brush_7",  "makeup_brush_8",
    "makeup_brush_9", "makeup_brush_10", "makeup_brush_11", "makeup_brush_12", "makeup_brush_13"};

class ClownsMakeupRoom final : public stage::Scene {
 public:
  ClownsMakeupRoom() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    usefulitem = std::string(kBrush);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, "drawer_1", drawer_1, {.shiftX = 35, .shiftY = -35});
    stage::AddSceneGroup(tessel::gScriptPath, "drawer_2", drawer_2, {.shiftX = 35});
    stage::AddSceneGroup(tessel::gScriptPath, "drawer_3", drawer_3, {.shiftY = -65});
    stage::AddSceneGroup(tessel::gScriptPath, kHead, makeup);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow("drawer_1", drawer_1);
    ui::gWindowManager.AddWindow("drawer_2", drawer_2);
    ui::gWindowManager.AddWindow("drawer_3", drawer_3);
    ui::gWindowManager.AddWindow(kHead, makeup);
    ui::gWindowManager.SetupWindow(
        kHead,
        {.onOpen = [this] { Open(); }, .onClick = [this](const std::string& item) { return Click(item); }});
    ui::gWindowManager.ModalWindow(kHead, true);
    ui::gWindowManager.Setup();
    ui::gWindowManager.UndetectWindow(kHead, true);

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    modes::gObstacle.AddItems({"flowers"});

    modes::gGravity.Init();
    modes::gGravity.Add("sponge", {.hold = "hair_grip", .x = 2, .y = 28});
    modes::gGravity.Add("phone", {.hold = "tie_bow_2", .x = 0, .y = 120});
    modes::gGravity.Add("makeup_brush_13", {.hold = "feather_1", .x = -36, .y = 45});
    modes::gGravity.Setup();

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override {
    state::gGameState.Set("ClownPass", true);
    stage::SceneComplete(kName);
  }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  // Nothing in this room takes an item from the hand.
  bool OnUse(std::string_view /*used*/, std::optional<std::string_view> /*target*/) override { return false; }

 private:
  std::vector<TaskRecord> CreateTaskList() {
    std::vector<TaskRecord> list;
    tasks::Init(list);
    tasks::Story(list, std::string(kName) + "_intro");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kBrush));
    tasks::Add(list, {.name = "open_mannequin_head",
                      .onStart = [] { StartOpening(); },
                      .isDone = [this] { return face.opened; }});
    tasks::Add(list, {.name = "do_face",
                      .onStart = [this] { StartPainting(); },
                      .isDone = [this] { return face.Done(); },
                      .onEnd = [this] { EndPainting(); },
                      .onClick = [this](std::string_view item) { return Click(item); }});
    tasks::Story(list, std::string(kName) + "_makeup");
    tasks::Callback(list, [] {
      ui::gWindowManager.CloseActiveWindow();
      ui::gWindowManager.UndetectWindow(kHead, true);
    });
    tasks::Story(list, std::string(kName) + "_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  // The ten brushes are always among the seventeen objects.
  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems(kDrawer1Items);
    modes::ISpyGame.AddItems(kDrawer2Items);
    modes::ISpyGame.AddItems(kDrawer3Items);
    modes::ISpyGame.AddItems(kBrushes, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  // The drawers are done with; the mannequin head waits on the table.
  static void StartOpening() {
    ui::gWindowManager.UndetectWindow(kHead, false);
    for (std::string_view drawer : kDrawers) ui::gWindowManager.UndetectWindow(drawer, true);
    ui::gHint.Set([] { ui::HintItemEffect(kHead); });
  }

  void StartPainting() {
    ui::gInventory.RemoveItem(kBrush);
    face.current = "fawn";
    painting = true;
    ui::gHint.Set([this] { Skip(); }, true, "minigame_makeup", [this] { return face.Done(); });
  }

  void EndPainting() {
    painting = false;
    ui::gHint.Show(false);
    if (!face.skip) state::gAchievements.SetComplete("makeup");
  }

  void Open() {
    face.opened = true;
    tessel::gEffects::Fade(kMarker, kMarkerFadeSeconds, 0, 1);
  }

  // The palette and the marker answer only while the face is being painted.
  bool Click(std::string_view item) {
    if (const std::optional<std::string_view> colour = PaletteColour(item)) {
      if (!painting) return true;
      if (const std::optional<Stroke> stroke = face.Pick(*colour)) {
        Show(*stroke);
        tessel::PlaySound("sfx/" + std::string(kName) + "/brush_stroke");
      }
      RaiseTie();
      return true;
    }
    if (item == kMarker) {
      if (painting) MoveMarker(face.Advance());
      return true;
    }
    return false;
  }

  // A region's paint fades in from the colour it had; a fade still running there gives way to the new one,
  // so that the last colour chosen is the one that shows.
  void Show(const Stroke& stroke) {
    tessel::ThreadId& fade = fades[std::string(stroke.region)];
    if (fade) tessel::gTransition.cancel(fade);
    const engine::Color from = stroke.from.empty() ? engine::Color{} : Fill(stroke.from);
    tessel::gEffects::ColorFade(stroke.region, kPaintSeconds, from, Fill(stroke.to));
    fade = tessel::gTransition.id();
  }

  // The marker's tip goes to the region's point: the offset is worked out from where the marker is now.
  static void MoveMarker(const Region& region) {
    const engine::Point at = tessel::GetPosition(kMarker);
    const tessel::ItemSize size = tessel::GetSize(kMarker);
    const float dx = static_cast<float>(region.x) - at.x + size.width / 2 - kMarkerTip;
    const float dy = static_cast<float>(region.y) - at.y + size.height / 2 - kMarkerTip;
    tessel::gEffects::Move(kMarker, kMarkerSeconds, dx, dy);
  }

  void RaiseTie() const {
    for (const char* item : {"bow_tie", "bow_tie_shadow"}) {
      const float x = static_cast<float>(tessel::GetProperty(item, "init_pos_x").AsNumber(0));
      const float y = static_cast<float>(tessel::GetProperty(item, "init_pos_y").AsNumber(0));
      tessel::SetPosition(item, x, y - face.TieRise());
    }
  }

  void Skip() {
    for (const Stroke& stroke : face.Skip()) Show(stroke);
    RaiseTie();
    state::gGameState.Set("skip_minigame", true);
  }

  std::vector<std::string> drawer_1, drawer_2, drawer_3, makeup;
  Makeup face;
  bool painting = false;
  std::map<std::string, tessel::ThreadId> fades;  // the running paint fade of each region
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<ClownsMakeupRoom>();
}

}  // namespace scenes::clowns_makeup_room
