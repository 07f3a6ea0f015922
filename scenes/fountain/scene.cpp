// The circus fountain in its day, still dry. Vera looks at its fourteen stone animals through her three
// vision tools; each shows Comet's trails at some of them, and where all three agree the cub truly
// climbed. Marked, those animals start the waterfall show; Brightwell sends her on to the coins.

#include "stage/scene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display_object.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/scene_animaction.h"
#include "interface/story_text.h"
#include "modes/game_interaction.h"
#include "scenes/fountain/fades.h"
#include "scenes/fountain/vision_game.h"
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

namespace scenes::fountain {
namespace {

using modes::Speech;
using stage::TaskRecord;
using ui::gCursor;
using ui::gInventory;

constexpr std::string_view kName = "fountain";
constexpr double kViewFade = 0.5, kTrailFade = 0.8, kMarkFade = 0.5;

// The trails are drawn in white light; each tool tints them in its own.
constexpr engine::Color TrailTint(std::string_view tool) {
  if (tool == "uv_lamp") return {.r = 0.86f, .g = 0.62f, .b = 1};
  if (tool == "nightvision_goggles") return {.r = 0.7f, .g = 1, .b = 0.6f};
  return {.r = 1, .g = 0.72f, .b = 0.36f};
}

// The night-vision and UV views are grey pictures that take the tool's hue; the infrared's false colours
// are its own.
constexpr engine::Color ViewTint(std::string_view tool) {
  if (tool == "uv_lamp") return {.r = 0.62f, .g = 0.4f, .b = 1};
  if (tool == "nightvision_goggles") return {.r = 0.3f, .g = 1, .b = 0.36f};
  return {};
}

// A plant that sways once the water reaches it: speed, full swing in degrees, its pivot from the centre.
struct Plant {
  std::string_view item;
  double speed, amplitude;
  float pivotX, pivotY;
};
constexpr std::array<Plant, 13> kGreenery = {{{"greenery_18", 1.2, 4, 0, 50},
                                              {"greenery_32", 2.1, 2.5, 0, 90},
                                              {"greenery_28", 1.8, 2.3, 0, 90},
                                              {"greenery_39", 2.1, 1.5, 65, 50},
                                              {"greenery_27", 1.6, 2.4, 10, 70},
                                              {"greenery_31", 2.2, 2.1, 10, 95},
                                              {"greenery_24", 2.7, 1.5, 75, 15},
                                              {"greenery_26", 1.9, 1.8, 75, 35},
                                              {"greenery_22", 1.5, 1, 50, 100},
                                              {"greenery_12", 1.8, 1.4, -75, 80},
                                              {"greenery_23", 2, 1.1, -58, 70},
                                              {"greenery_25", 1.6, 1.8, -55, 50},
                                              {"greenery_30", 2.5, 0.8, 50, 100}}};

constexpr int kLamps = 10;

std::string LampGlow(int lamp) {
  return "lamp_" + std::to_string(lamp) + "_glow";
}

// Every item of the running water and the lit lamps, hidden while the fountain is dry.
std::vector<std::string> WaterAndLight() {
  std::vector<std::string> items{"water",
                                 "water_right",
                                 "water_on_stones",
                                 "water_under_elephants",
                                 "water_under_dog_and_duck",
                                 "light_on_leaflets",
                                 "waterfall_glow",
                                 "waterfall",
                                 "lamps"};
  for (int lamp = 1; lamp <= kLamps; ++lamp) items.push_back(LampGlow(lamp));
  return items;
}

// An effect of the show: struck once, above the fountain's effect layer.
void Strike(std::string_view preset, std::initializer_list<std::array<float, 2>> places) {
  for (const auto& [x, y] : places)
    tessel::gSDK::StrikeGFX(preset, {.window = "proxy_fountain", .x = x, .y = y});
}

class Fountain final : public stage::Scene {
 public:
  Fountain() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    character = "ringmaster";
    stage::GameScene(*this);
  }

  void InitScene() override {
    gInventory.CheckItems(std::vector<std::string>(instuments.begin(), instuments.end()));
    ShowFountain(false);

    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_1", talk_1);
    modes::gInteraction.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    for (const VisionTool& tool : kTools) tessel::HideItem(tool.vision);
    for (std::string_view animal : kAnimals) {
      stage::EnableEventListen(animal, true);
      tessel::HideItem(Trail(animal));
      tessel::HideItem(Blaze(animal));
    }
    for (const Plant& plant : kGreenery) tessel::SetReference(plant.item, plant.pivotX, plant.pivotY);
    // The tools' views darken and tint what lies beneath them; two are drawn in grey and take their hue here.
    for (const VisionTool& tool : kTools) {
      tessel::SetBlendMode(tool.vision, engine::BlendMode::kMultiply);
      tessel::SetColor(tool.vision, ViewTint(tool.item));
    }
    ui::gHint.Show(false);

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    Update();
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (target) {
      ui::gPrompting.Show("use_by_myself");
      return false;
    }
    if (!FindTool(used)) {
      ClearVision();
      return true;
    }
    if (!vision.active().empty()) ClearVision();
    SetActive(used);
    return true;
  }

  bool OnMouseEnter(std::string_view item) override {
    if (Hovering(item)) gCursor.Set(gCursor.type.PICKUP);
    return false;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (Hovering(item)) gCursor.SetDefault();
    return false;
  }

 private:
  static std::string Trail(std::string_view animal) { return std::string(animal) + "_trail"; }
  static std::string Blaze(std::string_view animal) { return std::string(animal) + "_blaze"; }

  std::vector<TaskRecord> CreateTaskList() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks,
                               state::gGameState.IsExpert() ? "fountain_intro_expert" : "fountain_intro");
    stage::gTaskCreator::Add(tasks, {.name = "fountain_minigame",
                                     .onStart = [this] { StartVisionGame(); },
                                     .isDone = [this] { return vision.Solved(); },
                                     .onEnd = [this] { EndVisionGame(); },
                                     .onClick = [this](std::string_view item) { return ClickAnimal(item); }});
    stage::gTaskCreator::Story(tasks, "fountain_active");
    stage::gTaskCreator::Interaction(tasks, "talk_1");
    stage::gTaskCreator::Story(tasks, "fountain_ft");
    stage::gTaskCreator::Callback(tasks, [this] { OnSceneDone(); });
    return tasks;
  }

  void StartVisionGame() {
    const std::vector<std::string> animals(kAnimals.begin(), kAnimals.end());
    vision.Deal(tessel::table::shuffle(animals), state::gGameState.IsExpert());
    ui::gHint.Show(true);
    // The rules keep to the panel right of the three tools' slots, so that the tools stay in view.
    ui::SetStoryTextBesideTools();
    ui::gHint.Set([this] { Skip(); }, true, "minigame_fountain", [this] { return !vision.enabled(); });
    SetToolable(true);
  }

  void EndVisionGame() {
    vision.End();
    ui::gHint.Show(false);
    ui::RestoreStoryTextSpan();
    gCursor.SetDefault();
    tessel::DelayedExec(1.5, [this] { ClearBlaze(); });
    tessel::DelayedExec(1, [this] { Waterfall(); });
  }

  void SetToolable(bool flag) {
    for (std::string_view tool : instuments) gInventory.SetItemToolable(tool, flag);
  }

  // The tool in the slot: its view and its trails fade in, and no other tool can join it.
  void SetActive(std::string_view tool) {
    vision.SetActive(tool);
    const VisionTool& record = *FindTool(tool);
    FadeUp(record.vision, kViewFade);
    for (const std::string& animal : vision.Trails(tool)) {
      tessel::SetColor(Trail(animal), TrailTint(tool));
      FadeUp(Trail(animal), kTrailFade);
    }
    gInventory.DropItem();
    SetToolable(false);
    tessel::PlaySound("sfx/fountain/vision_on");
  }

  // The tool put away: its view and trails fade, every mark is wiped, any tool may be taken.
  void ClearVision() {
    if (const VisionTool* tool = FindTool(vision.active())) {
      FadeDown(tool->vision, kViewFade);
      for (const std::string& animal : vision.Trails(tool->item)) FadeDown(Trail(animal), kViewFade);
      tessel::PlaySound("sfx/fountain/vision_off");
    }
    ClearBlaze();
    vision.SetActive("");
    SetToolable(true);
  }

  void ClearBlaze() {
    for (const std::string& animal : vision.ClearMarks()) FadeDown(Blaze(animal), kMarkFade);
  }

  void BlazeAnimal(std::string_view animal) {
    FadeUp(Blaze(animal), kMarkFade);
    tessel::PlaySound("sfx/fountain/blaze");
  }

  bool ClickAnimal(std::string_view item) {
    if (!vision.enabled() || !vision.active().empty()) return false;
    if (vision.Mark(item)) {
      BlazeAnimal(item);
      return true;
    }
    if (item == "background" && vision.CountMisclick())
      ui::gPrompting.Show(state::gGameState.IsExpert() ? "fountain_intro_expert" : "fountain_intro");
    return false;
  }

  // The key animals marked and no other; a mark already right stays as it is.
  void Skip() {
    const std::vector<std::string> before = vision.blazed();
    for (const std::string& animal : vision.Skip()) FadeDown(Blaze(animal), kMarkFade);
    for (const std::string& animal : vision.key())
      if (!tessel::table::has(before, animal)) BlazeAnimal(animal);
    state::gGameState.Set("skip_minigame", true);
  }

  bool Hovering(std::string_view item) const {
    return vision.enabled() && vision.active().empty() && gInventory.itemUsable().empty() && IsAnimal(item);
  }

  // The water and the lamps: shown at opacity 0 for the show to bring up, or hidden.
  static void ShowFountain(bool flag) {
    for (const std::string& item : WaterAndLight()) {
      if (flag) {
        tessel::ShowItem(item);
        tessel::SetAlpha(item, 0);
      } else {
        tessel::HideItem(item);
      }
    }
  }

  // The water runs from the crown down through the pools into the basin, and the lamps come on.
  void Waterfall() {
    using tessel::gEffects::Fade;
    const auto at = [](double seconds, std::function<void()> fn) {
      tessel::DelayedExec(seconds, std::move(fn));
    };
    ShowFountain(true);
    tessel::PlayStream("ambients/fountain_waterfall", true);
    Strike("fountain_2", {{524, 260}, {548, 338}, {434, 341}});
    at(0.5, [this] {
      Strike("fountain_1", {{530, 364}, {434, 431}, {554, 431}});
      Start("greenery_18");
    });
    at(1, [] {
      Fade("water_on_stones", 1.5, 0.f, 1.f);
      Fade("water_under_elephants", 1.5, 0.f, 1.f);
    });
    at(2.5, [] {
      Strike("fountain_2", {{530, 447}, {568, 447}});
      Fade("water_under_dog_and_duck", 1.5, 0.f, 1.f);
    });
    at(3, [this] {
      Strike("fountain_1", {{534, 524}, {574, 501}});
      for (std::string_view plant : {"greenery_32", "greenery_28", "greenery_39", "greenery_27",
                                     "greenery_31", "greenery_24", "greenery_26"})
        Start(plant);
    });
    at(4, [] { Strike("fountain_2", {{432, 543}, {490, 544}, {578, 549}, {614, 549}}); });
    at(5, [this] {
      Strike("fountain_1", {{435, 631}, {490, 641}, {580, 638}, {620, 626}});
      Fade("water", 3, 0.f, 1.f);
      Fade("water_right", 3, 0.f, 1.f);
      waterfall_glow_time = waterfall_time = light_on_leaflets_time = tessel::gTimer;
    });
    at(6, [this] {
      Strike("fountain_3", {{403, 691}, {495, 698}, {585, 696}, {662, 688}});
      for (std::string_view plant :
           {"greenery_22", "greenery_12", "greenery_23", "greenery_25", "greenery_30"})
        Start(plant);
      glow.fill(tessel::gTimer);
      Fade("lamps", 4, 0.f, 1.f);
    });
  }

  void Start(std::string_view plant) {
    const auto* found = std::ranges::find(kGreenery, plant, &Plant::item);
    greenery[static_cast<std::size_t>(found - kGreenery.begin())] = tessel::gTimer;
  }

  // Strength of an animation started at that time: 0 before, rising to 1 over its first second.
  static double Strength(double start) {
    return start == 0 ? 0 : std::clamp(tessel::gTimer - start, 0.0, 1.0);
  }

  void Update() const {
    for (std::size_t i = 0; i < kGreenery.size(); ++i) {
      if (greenery[i] == 0) continue;
      ui::gSceneAnimaction::WavingEx(kGreenery[i].item, kGreenery[i].speed, kGreenery[i].amplitude,
                                     Strength(greenery[i]));
    }
    for (int lamp = 1; lamp <= kLamps; ++lamp) {
      const double start = glow[static_cast<std::size_t>(lamp - 1)];
      if (start == 0) continue;
      ui::gSceneAnimaction::WavingTransparencyEx(LampGlow(lamp), 2, 0.3, 0.8, 2.1 + 0.1 * lamp,
                                                 Strength(start));
    }
    if (waterfall_time == 0) return;
    ui::gSceneAnimaction::WavingTransparencyEx("waterfall_glow", 2.5, 0.3, 1, 0.4,
                                               Strength(waterfall_glow_time));
    ui::gSceneAnimaction::WavingTransparencyEx("waterfall", 1.6, 0.3, 0.7, 0, Strength(waterfall_time));
    ui::gSceneAnimaction::WavingTransparencyEx("light_on_leaflets", 2, 0.7, 1, 0,
                                               Strength(light_on_leaflets_time));
  }

  const std::array<std::string_view, 3> instuments = {"uv_lamp", "nightvision_goggles", "infrared_goggles"};
  VisionGame vision;
  // Start times on the frame clock, 0 until the show starts them.
  std::array<double, kGreenery.size()> greenery{};
  std::array<double, kLamps> glow{};
  double waterfall_glow_time = 0, waterfall_time = 0, light_on_leaflets_time = 0;

  std::vector<modes::TalkPart> talk_1{{.person = "ringmaster",
                                       .say = {Speech{.phrase = "hall_ringmaster_7", .ani = "Smile"},
                                               Speech{.phrase = "hall_ringmaster_8", .ani = "Solicitous"}}}};
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Fountain>();
}

}  // namespace scenes::fountain
