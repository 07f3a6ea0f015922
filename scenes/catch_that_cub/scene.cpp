// A dark room behind the ring on the last day, where the props wait for the show. The ring's lights are
// on at last, but back here it is pitch black, and Comet has slipped in to play hide-and-seek. Vera
// sweeps a flashlight over the trunks, the rails and the drums; wherever the light catches an ear, a tail
// tip or two glinting eyes, the cub is found there and dashes off to the next hiding place. Seven times,
// and she is gone with a happy chuff.

#include "stage/scene.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_common.h"
#include "interface/interface_hint.h"
#include "interface/interface_ingame.h"
#include "modes/game_i_spy.h"
#include "scenes/catch_that_cub/flashlight.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk_listeners.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::catch_that_cub {
namespace {

using stage::TaskRecord;

constexpr std::string_view kName = "catch_that_cub";
constexpr int kPlaces = 7;
// The side of the light square.
constexpr float kLightSize = 256;
// The dark lets a fifth of the room show through.
constexpr float kDarkAlpha = 0.8f;
// A found place's own light: up to kDarkAlpha over a second, to full at the end.
constexpr double kPlaceLightSeconds = 1;
constexpr double kLitSeconds = 1.5;
// Where the pointer is taken to be when the light is set up, in content coordinates.
constexpr engine::Point kPointerStart{512, 0};

std::string Place(int index) {
  return "lurking_place_" + std::to_string(index);
}

std::string LightOf(int index) {
  return "light_" + std::to_string(index);
}

// A black piece of the dark, `w` x `h` at (x, y) in the light's group.
std::unique_ptr<engine::DisplayObject> Dark(std::string name, float x, float y, float w, float h) {
  return tessel::Bitmap({.name = std::move(name),
                         .image = std::string(ui::kRectImage),
                         .w = w,
                         .h = h,
                         .x = x,
                         .y = y,
                         .color = engine::Color{0, 0, 0, 1}});
}

// A point of the content area in the room's own pixels, undoing the screen's offset and the pinch zoom.
engine::Point InRoom(engine::Point content) {
  const engine::DisplayObject* room = tessel::gSDK::GetObject("gamescene");
  return room ? room->ContentToLocal(content) : content;
}

// The middle of what the item covers, in the room's own pixels.
engine::Point MiddleInRoom(std::string_view item) {
  const engine::Bounds seen = tessel::GetBounds(item);
  const engine::Point a = InRoom({seen.xMin, seen.yMin});
  const engine::Point b = InRoom({seen.xMax, seen.yMax});
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

class CatchThatCub final : public stage::Scene {
 public:
  CatchThatCub() : Scene({.name = std::string(kName), .abandoned = false, .transition = false}) {
    for (int i = 1; i <= kPlaces; ++i) items.push_back(Place(i));
    stage::GameScene(*this, CreateFlashLight());
  }

  ~CatchThatCub() override { tessel::gSDK::removeRuntimeListener(hover_); }

  void InitScene() override {
    for (int i = 1; i <= kPlaces; ++i) tessel::HideItem(LightOf(i));
    tessel::HideItem("flashlight");
    InitFlashLight();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    FollowPointer();
    stage::gSceneTasker.Process();
  }

  // The search takes no clicks: only the light finds the cub.
  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  void OnSceneDone() override { stage::SceneComplete(kName); }

 private:
  // The light's group: the light itself, the black square that covers it until it is switched on, and
  // four black pieces round the square that cover the rest of the room wherever the square stands.
  static std::unique_ptr<engine::DisplayObject> CreateFlashLight() {
    constexpr float s = kLightSize;
    return tessel::Window(
        {.name = "flashlight_group",
         .x = FlashLight::kStart.x,
         .y = FlashLight::kStart.y,
         .children = {tessel::Bitmap({.name = "flashlight",
                                      .image = tessel::gGraphicsPath + "main/flashlight",
                                      .x = -s / 2,
                                      .y = -s / 2}),
                      Dark("flashlight_black", 0, 0, s, s), Dark("flashlight_right", s, 0, 1024, s),
                      Dark("flashlight_left", -1024, 0, 1024, s),
                      Dark("flashlight_top", -1024, -768, 2048 + s, 768),
                      Dark("flashlight_bottom", -1024, s, 2048 + s, 768)}});
  }

  void InitFlashLight() {
    light_.Init(kLightSize);
    tessel::SetAlpha("flashlight_group", kDarkAlpha);
    tessel::gApplication.MouseX = kPointerStart.x;
    tessel::gApplication.MouseY = kPointerStart.y;
    pointer_ = kPointerStart;
    seen_ = kPointerStart;
    // The pointer record moves only while a button is down; a desktop's light follows the hovering
    // mouse as well.
    if (ui::game_common::IsDesktop())
      hover_ = tessel::gSDK::addRuntimeListener(
          tessel::gSDK::PointerListener([this](engine::Point content) { pointer_ = content; }));
  }

  // The light trails the pointer: a press or a finger moves the pointer record, a hovering mouse the
  // scene's own.
  void FollowPointer() {
    const engine::Point record{tessel::gApplication.MouseX, tessel::gApplication.MouseY};
    if (record.x != seen_.x || record.y != seen_.y) {
      seen_ = record;
      pointer_ = record;
    }
    if (!light_.available()) return;
    light_.Follow(InRoom(pointer_), tessel::gDeltaTime);
    // On whole pixels, so that the black pieces meet without a seam.
    const engine::Point corner = light_.corner();
    tessel::SetPosition("flashlight_group", std::round(corner.x), std::round(corner.y));
  }

  stage::TaskList CreateTaskList() {
    stage::TaskList tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_intro");
    stage::gTaskCreator::Callback(tasks, [] {
      tessel::SetScale("flashlight", 0.5f, 0.5f);
      tessel::ShowItem("flashlight");
      tessel::HideItem("flashlight_black");
    });
    stage::gTaskCreator::Add(tasks, {.name = "find_all_items",
                                     .onStart = [this] { StartSearch(); },
                                     .onRun =
                                         [this] {
                                           modes::ISpyGame.Update();
                                           FindInLight();
                                         },
                                     .isDone = [] { return modes::ISpyGame.CheckDone(); },
                                     .onEnd =
                                         [] {
                                           ui::ShowInventory(true);
                                           modes::ISpyGame.Done();
                                         }});
    stage::gTaskCreator::ResetZoom(tasks);
    stage::gTaskCreator::Callback(tasks, [] {
      tessel::gEffects::FadeOut("flashlight_group", kLitSeconds);
      for (int i = 1; i <= kPlaces; ++i) tessel::gEffects::FadeIn(LightOf(i), kLitSeconds);
    });
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_outro");
    stage::gTaskCreator::Callback(tasks, [this] { OnSceneDone(); });
    return tasks;
  }

  // One word for all seven places; a found place only vanishes, its light comes on instead.
  void StartSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(items);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
    modes::ISpyGame.SetEffect([](std::string_view item) { tessel::HideItem(item); });
    items_pos.clear();
    for (const std::string& item : items) items_pos.push_back(MiddleInRoom(item));
    ui::ShowInventory(false);
    ui::gHint.Show(true);
  }

  // At most one place a frame: the first, in the list's order, under the middle of the light.
  void FindInLight() {
    const auto found = PlaceInLight(light_.centre(), items_pos,
                                    [this](std::size_t i) { return modes::ISpyGame.IsPicked(items[i]); });
    if (!found) return;
    if (!modes::ISpyGame.ItemClick(items[*found])) return;
    const std::string light = LightOf(static_cast<int>(*found) + 1);
    tessel::ShowItem(light);
    tessel::gEffects::FadeIn(light, kPlaceLightSeconds, kDarkAlpha, 0.f);
    tessel::SetWindowDepth(light, tessel::WD_FRONTMOST);
  }

  std::vector<std::string> items;
  std::vector<engine::Point> items_pos;  // the places' middles, recorded when the search starts
  FlashLight light_;
  engine::Point pointer_;  // content coordinates
  engine::Point seen_;     // the pointer record as last read
  tessel::gSDK::ListenerToken hover_ = tessel::gSDK::ListenerToken::kNone;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<CatchThatCub>();
}

}  // namespace scenes::catch_that_cub
