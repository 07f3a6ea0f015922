// The clowns' dressing room on the last day. Perrin the mime keeps it while Pompon and Button have faded.
// First visit: he chalks hello, Vera searches the room (its open fridge and costume closet among the
// mirrors and racks) and comes away with a clown's mask, then finds the seven parts of the act's costume
// and dresses the mannequin in them and the mask, in an order that a dresser would keep. Perrin sends her
// on to the make-up room. Second visit, after the make-up room: the mannequin stands dressed, Perrin
// chalks his thanks, and the way leads back to the ring.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_p_spy.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "scenes/dressing_room/mannequin.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::dressing_room {
namespace {

namespace tasks = stage::gTaskCreator;
using modes::Speech;
using modes::TalkPart;

constexpr std::string_view kName = "dressing_room";
constexpr std::string_view kWindow = "mannequin";
constexpr std::string_view kFigure = "manikin";
constexpr std::string_view kCostume = "costume";
constexpr std::string_view kLight = "light";
constexpr std::string_view kPassage = "passage_clowns_makeup_room";
// The dressed costume fades in over this long in the room, and counts as shown a while later.
constexpr double kCostumeFadeSeconds = 0.6;
constexpr double kCostumeShownSeconds = 1;
// The glow of the mirror bulbs breathes from full down to 0.3 and back, about every four seconds.
constexpr double kLightSpeed = 5 / 3.14159265;
constexpr double kLightLow = 0.3;
constexpr double kLightHigh = 1;

// clang-format off
const std::vector<std::string> kLostItems = {
    "backpack_1", "backpack_2", "candlestick_1", "cotton_sticks", "toy_horse", "scrunchies",
    "jewelry_1", "jewelry_2", "jewelry_3", "jewelry_4", "jewelry_5", "whisk_broom",
    "toy_clown_1", "toy_clown_2", "toy_clown_3", "toy_clown_4", "cup", "elephant_1",
    "elephant_2", "hairdrier", "jacket_2", "hand_mirror_1", "hand_mirror_2", "powder_1",
    "powder_2", "powder_3", "powder_4", "sponge", "crown", "watch",
    "shaver", "press_iron", "electric_fan", "wig", "trousers", "headband"};
const std::vector<std::string> kFridgeItems = {"apple", "fruit_drink", "milk", "mineral_water"};
const std::vector<std::string> kClosetItems = {
    "shoes_1", "shoes_2", "shoes_3", "shoes_4", "boa_1", "boa_2", "boa_3",
    "dress", "jacket_1", "hat_1", "hat_2", "hat_3", "hat_4", "hat_5"};
const std::vector<std::string> kObligatoryItems = {"mask_2", "mask_3", "mask_4"};
// clang-format on

std::string Stand(std::string_view part) {
  return std::string(part) + "_stand";
}

Speech Line(std::string phrase) {
  return {.phrase = std::move(phrase)};
}

bool SecondVisit() {
  return state::gGameState.Get<bool>("ClownPass");
}

class DressingRoom final : public stage::Scene {
 public:
  DressingRoom()
      : Scene({.name = std::string(kName), .abandoned = false, .transition = !SecondVisit()}),
        second_visit_(SecondVisit()) {
    character = "mime";
    usefulitem = "mask";
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, kWindow, mannequin_, {.shiftX = 64});
    return stage::EndSceneItems();
  }

  void InitScene() override {
    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_1", talk_1_);
    modes::gInteraction.Add("talk_2", talk_2_);
    modes::gInteraction.Add("talk_3", talk_3_);
    modes::gInteraction.Setup();

    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow(kWindow, mannequin_);
    ui::gWindowManager.SetupWindow(kWindow, {.onOpen = [this] { OpenFigure(); }});
    ui::gWindowManager.Setup();
    ui::gWindowManager.UndetectWindow(kWindow, true);

    if (second_visit_) {
      // What the first visit took away is gone, its shadow with it.
      for (std::string_view part : kParts)
        if (part != "mask") HideWithShadow(part);
      HideWithShadow("mask_4");
    } else {
      tessel::HideItem(kCostume);
    }

    modes::gPassage.Init();
    modes::gPassage.Add(kPassage);
    modes::gPassage.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(second_visit_ ? SecondVisitTasks() : FirstVisitTasks());
    stage::gSceneTasker.Setup();

    modes::gGravity.Add("trousers", {.hold = "hat_5", .x = -5, .y = 88});
    modes::gGravity.Setup();

    tessel::gSDK::StrikeGFX("dust_scene", {.window = std::string(kLight), .x = 512, .y = 384});
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    ui::gSceneAnimaction::WavingTransparency(kLight, kLightSpeed, kLightLow, kLightHigh, 0);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  // Only the figure takes anything; a part that does not fit yet stays in hand.
  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (target != kFigure) return false;
    if (!figure_.Place(used)) {
      ui::gPrompting.Show("costume_hitch");
      return true;
    }
    modes::gQuest.TakeAwayItem(used);
    ui::AppearItemEffect(Stand(used));
    return true;
  }

 private:
  std::vector<stage::TaskRecord> FirstVisitTasks() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "dressing_room_intro");
    tasks::Interaction(list, "talk_1");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, "mask");
    tasks::Story(list, "dressing_room_costume");
    tasks::PSpy(list, [] { SetUpPartsSearch(); });
    tasks::Add(list, {.name = "gather_costume",
                      .onStart = [this] { StartDressing(); },
                      .isDone = [this] { return figure_.Dressed(); }});
    tasks::Story(list, "dressing_room_outro");
    tasks::Add(
        list,
        {.name = "callback", .onStart = [this] { ShowCostume(); }, .isDone = [this] { return costume_; }});
    tasks::Interaction(list, "talk_2");
    tasks::Passage(list, std::string(kPassage));
    return list;
  }

  std::vector<stage::TaskRecord> SecondVisitTasks() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "dressing_room_back");
    tasks::Interaction(list, "talk_3");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kLostItems);
    modes::ISpyGame.AddItems(kFridgeItems);
    modes::ISpyGame.AddItems(kClosetItems);
    modes::ISpyGame.AddItems(kObligatoryItems, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  // Each costume part is a kind of its own, wanted once.
  static void SetUpPartsSearch() {
    modes::gPSpy.Init();
    for (std::string_view part : kParts) {
      if (part == "mask") continue;
      modes::gPSpy.AddItemType(part, 1);
      modes::gPSpy.AddItems({std::string(part)});
    }
    modes::gPSpy.Setup();
  }

  void StartDressing() {
    modes::gQuest.Init();
    std::vector<std::string> parts(kParts.begin(), kParts.end());
    modes::gQuest.AddItems(parts);
    for (const std::string& part : parts) {
      modes::gQuest.SetupItem(part, {.picked = true});
      // The mask is in the bag already, the search's reward: it must not stand there twice.
      ui::gInventory.CheckItems(part);
    }
    modes::gQuest.Setup();
    ui::gHint.Set([] { HintFigure(); });
    ui::gWindowManager.UndetectWindow(kWindow, false);
  }

  static void HideWithShadow(std::string_view item) {
    tessel::HideItem(item);
    if (const std::string shadow = std::string(item) + "_shadow"; tessel::IsItemExists(shadow))
      tessel::HideItem(shadow);
  }

  static void HintFigure() {
    ui::HintItemEffect(ui::gWindowManager.GetActiveWindow().empty() ? kWindow : kFigure);
  }

  // Every opening shows exactly what is on the figure.
  void OpenFigure() const {
    for (std::string_view part : kParts) tessel::EnableItem(Stand(part), figure_.IsPlaced(part));
    if (!figure_.AnyPlaced()) ui::gPrompting.Show("costume_parts");
  }

  void ShowCostume() {
    ui::gWindowManager.CloseActiveWindow();
    tessel::ShowItem(kCostume);
    tessel::gEffects::Fade(kCostume, kCostumeFadeSeconds, 0.f, 1.f);
    ui::gWindowManager.UndetectWindow(kWindow, true);
    costume_ = false;
    tessel::DelayedExec(kCostumeShownSeconds, [this] { costume_ = true; });
  }

  const bool second_visit_;
  std::vector<std::string> mannequin_;  // the close-up's items, its shade among them
  Mannequin figure_;
  bool costume_ = false;

  const std::vector<TalkPart> talk_1_{{.person = "mime", .say = {Line("talk_mime_1"), Line("talk_mime_2")}}};
  const std::vector<TalkPart> talk_2_{
      {.person = "mime", .say = {Line("talk_mime_3"), Line("talk_mime_4"), Line("talk_mime_5")}}};
  const std::vector<TalkPart> talk_3_{{.person = "mime", .say = {Line("talk_mime_6")}}};
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<DressingRoom>();
}

}  // namespace scenes::dressing_room
