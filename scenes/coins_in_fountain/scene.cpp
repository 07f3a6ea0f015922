// The fountain's basin on the last day, seen from above. People have thrown coins into it for luck from
// every town the circus played; Vera drags a clear lens over the rippling water and, through it, picks
// out three coins of each of six kinds. Among them she finds Madame Orsina's brass token, and goes to
// see what the fortune-telling machine has to say.

#include "stage/scene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "interface/game_effects.h"
#include "modes/game_p_spy.h"
#include "scenes/coins_in_fountain/lens.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/extends_table.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::coins_in_fountain {
namespace {

constexpr std::string_view kName = "coins_in_fountain";
// The lens fades in and out over this long.
constexpr double kLensFadeSeconds = 0.5;
// One splash of the water at most this often.
constexpr double kSplashSeconds = 0.6;
// Each kind of coin drawn for the search is wanted this many times.
constexpr int kCoinsPerType = 3;
constexpr std::size_t kTypesDrawn = 6;

// The speeds of the lamps' reflections rippling on the water, lamp 1 to 7.
constexpr double kLampSpeeds[] = {1.78, 1.58, 1.46, 1.51, 1.7, 1.83, 1.93};

constexpr stage::SoundFolder Sfx{kName};

std::string Picture(std::string_view path) {
  return tessel::gGraphicsPath + std::string(path);
}

// The name without any "_ani": for a coin that shows a face of an animation, its still picture.
std::string WithoutAni(std::string_view item) {
  std::string name(item);
  for (std::size_t at = name.find("_ani"); at != std::string::npos; at = name.find("_ani", at))
    name.erase(at, 4);
  return name;
}

// The middle of the coin in the coin layer, from what it covers on the screen.
engine::Point InLayer(std::string_view coin) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(coin);
  const engine::DisplayObject* layer = tessel::gSDK::GetObject("coins_window");
  if (!object || !layer) return {};
  const engine::Bounds seen = object->ContentBounds();
  const engine::Point a = layer->ContentToLocal({seen.xMin, seen.yMin});
  const engine::Point b = layer->ContentToLocal({seen.xMax, seen.yMax});
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

class CoinsInFountain final : public stage::Scene {
 public:
  CoinsInFountain() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    usefulitem = "coin_type_25";
    stage::GameScene(*this, CreateProjection());
  }

  void InitScene() override {
    InitCoins();
    tessel::HideItem("proj_window");
    lens.MoveTo(Lens::kStart);
    UpdateProjection(true);

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    stage::PlaySceneMusic(kName);
    state::gGameState.Set("coins_hint_used", false);
  }

  void ProcessScene() override {
    Update();
    UpdateProjection(false);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    if (modes::gPSpy.IsClickable(item)) {
      // Outside the lens the water hides the floor: a press there finds nothing.
      if (!lens.Shows(PressInScene())) return true;
      if (const std::string still = WithoutAni(item); tessel::IsItemExists(still)) tessel::HideItem(still);
    }
    if (item == "proj_1" || item == "proj_2") {
      movingProjection = true;
      tessel::TGameWindow.multitouchEnable(false);
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  void OnMouseUp(std::string_view /*item*/) override {
    movingProjection = false;
    tessel::TGameWindow.multitouchEnable(true);
  }

 private:
  // The lens, its rim and the water round it, laid over the scene's own items. From the bottom: the
  // coin layer, the two rim pictures that cross-fade, and the two water covers that cross-fade; each
  // cover is 7 x 5 tiles with a hole where the lens is, so it hides the whole scene outside the lens
  // wherever the lens stands.
  std::unique_ptr<engine::DisplayObject> CreateProjection() {
    stage::gItemCreator.Clear();
    auto layer = stage::gItemCreator.AddItemsGroup(tessel::gScriptPath, "coins", coins);
    return tessel::Window(
        {.name = "proj_window",
         .x = 0,
         .y = 0,
         .children = {
             tessel::Window({.name = "coins_window", .x = 0, .y = 0, .children = {std::move(layer)}}),
             tessel::GameItem({.name = "proj_1", .graphics = Picture("coins/proj_2")}),
             tessel::GameItem({.name = "proj_2", .graphics = Picture("coins/proj_1")}),
             WaterCover("water_pattern", "main/water_pattern_1"),
             WaterCover("water_pattern_ani", "main/water_pattern_2")}});
  }

  static std::unique_ptr<engine::DisplayObject> WaterCover(const std::string& name,
                                                           std::string_view picture) {
    std::vector<std::unique_ptr<engine::DisplayObject>> tiles;
    for (int a = -3; a <= 3; ++a) {
      for (int b = -2; b <= 2; ++b) {
        if (a == 0 && b == 0) continue;  // the lens's own square
        const int index = (a + 3) * 5 + b + 2;
        tiles.push_back(tessel::Bitmap({.name = name + "_" + std::to_string(index),
                                        .image = Picture(picture),
                                        .x = Lens::kSize * static_cast<float>(a),
                                        .y = Lens::kSize * static_cast<float>(b)}));
      }
    }
    return tessel::Window({.name = name, .x = 0, .y = 0, .children = std::move(tiles)});
  }

  stage::TaskList CreateTaskList() {
    stage::TaskList tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::StoryIntro(tasks, std::string(kName));
    stage::gTaskCreator::PSpy(
        tasks, [this] { Init(); }, usefulitem, [this] { Done(); });
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_ft");
    stage::gTaskCreator::Callback(tasks, [this] { OnSceneDone(); });
    return tasks;
  }

  // Each coin that has faces to show lies with a random one up.
  void InitCoins() const {
    for (const std::string& coin : coins) {
      const int count = tessel::GetFrameCount(coin);
      if (count > 0) tessel::SetFrame(coin, tessel::RandomInteger(count) - 1);
    }
  }

  // Six kinds drawn from the fifteen, three coins of each, searched through the lens.
  void Init() {
    modes::gPSpy.Init();
    for (const std::string& type : tessel::table::random(cointypes, kTypesDrawn, true)) {
      modes::gPSpy.AddItemType(type, kCoinsPerType);
      // The "_" keeps coin_type_1 apart from coin_type_10.
      const std::string prefix = type + "_";
      std::vector<std::string> ofType;
      for (const std::string& coin : coins) {
        if (coin.starts_with(prefix)) ofType.push_back(coin);
      }
      modes::gPSpy.AddItems(ofType);
    }
    modes::gPSpy.Setup();
    modes::gPSpy.SetEffect(ui::SelectItemEffect);
    modes::gPSpy.SetHintEffect([](std::string_view coin, std::string_view /*window*/) {
      // The layer is twice the scene's size: mark the spot of the scene over which the lens finds the coin.
      return ui::HintFountainCoins(Lens::SpotShowing(InLayer(coin)));
    });
    modes::gPSpy.SetSFX(CoinClick);
    EnableProjection(true);
  }

  void Done() { EnableProjection(false); }

  void EnableProjection(bool flag) {
    projEnable = flag;
    if (flag) {
      tessel::SetAlpha("proj_window", 0);
      tessel::ShowItem("proj_window", kLensFadeSeconds);
    } else {
      tessel::HideItem("proj_window", kLensFadeSeconds);
    }
  }

  // The water shimmers always; while it is dragged the lens follows the pointer's movement, and the coin
  // layer moves the other way beneath it.
  void UpdateProjection(bool forced) {
    // The lower water and rim ("water_pattern", "proj_1") stay whole and the upper ones fade over them: a
    // cross-fade of the two that never lets the floor show through the water outside the lens.
    const float v = static_cast<float>(Shimmer(tessel::gTimer));
    tessel::SetAlpha("water_pattern_ani", v);
    tessel::SetAlpha("proj_2", v);
    if (!forced && !movingProjection) return;

    const engine::Point raw{tessel::gApplication.MouseDeltaX, tessel::gApplication.MouseDeltaY};
    if (raw.x != 0 || raw.y != 0 || forced) {
      // A zoomed-in scene moves the lens by what the finger moved over it.
      const tessel::ItemScale zoom = tessel::GetScale("gamescene");
      lens.MoveBy({raw.x / zoom.x, raw.y / zoom.y});
      const engine::Point origin = lens.origin();
      const engine::Point layer = lens.LayerOffset();
      tessel::SetPosition("proj_window", origin.x, origin.y);
      tessel::SetPosition("coins_window", layer.x, layer.y);
    }
    if (!water_splash && projEnable && Splashes(raw)) {
      tessel::PlaySound(Sfx("water_splash_" + std::to_string(tessel::RandomInteger(5))));
      water_splash = true;
      tessel::DelayedExec(kSplashSeconds, [this] { water_splash = false; });
    }
  }

  // The lamps' reflections ripple while the lens is off; under it they keep still.
  void Update() const {
    if (projEnable) return;
    const double t = tessel::gTimer;
    for (int i = 1; i <= 7; ++i) {
      const double s = kLampSpeeds[i - 1];
      const std::string lamp = "lamp_" + std::to_string(i);
      tessel::SetAlpha(lamp + "_ripples", static_cast<float>(0.2 + 0.8 * (std::sin(s * t) / 2 + 0.5)));
      tessel::SetAlpha(lamp + "_ripples_2",
                       static_cast<float>(0.2 + 0.8 * (std::sin(s * t + std::numbers::pi) / 2 + 0.5)));
      tessel::SetAlpha(lamp + "_glow",
                       static_cast<float>(0.1 + 0.5 * (std::sin(s * t + std::numbers::pi / 2) / 2 + 0.5)));
    }
  }

  static void CoinClick() {
    tessel::PlaySound(Sfx("coin_clatter_" + std::to_string(tessel::RandomInteger(5))));
  }

  // Where the pointer pressed, in the scene's own pixels (the lens lies directly in the scene).
  static engine::Point PressInScene() {
    const engine::Point content{tessel::gApplication.MouseX, tessel::gApplication.MouseY};
    const engine::DisplayObject* scene = tessel::gSDK::GetObject("gamescene");
    return scene ? scene->ContentToLocal(content) : content;
  }

  std::vector<std::string> coins;
  const std::vector<std::string> cointypes{"coin_type_1",  "coin_type_2",  "coin_type_4",  "coin_type_7",
                                           "coin_type_8",  "coin_type_9",  "coin_type_10", "coin_type_11",
                                           "coin_type_13", "coin_type_15", "coin_type_16", "coin_type_17",
                                           "coin_type_18", "coin_type_19", "coin_type_21"};
  Lens lens;
  bool projEnable = false;
  bool movingProjection = false;
  bool water_splash = false;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<CoinsInFountain>();
}

}  // namespace scenes::coins_in_fountain
