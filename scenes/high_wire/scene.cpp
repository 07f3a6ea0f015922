// The high wire, up in the rigging over the ring on the circus's last day. Vera steps off the ladder onto
// the platform and the height takes her breath; when the tent stops swimming she looks down into the rope
// ring that holds the clowns' wobbly wire. Its ropes are all crossed, each tying an up knot to a down knot,
// and she moves them knot by knot until every rope joins two of a kind.

#include "stage/scene.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/easing.h"
#include "interface/interface_hint.h"
#include "interface/interface_prompting.h"
#include "interface/story_text.h"
#include "scenes/high_wire/rope_drawing.h"
#include "scenes/high_wire/rope_ring.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/extends_table.h"
#include "tessel/base/globals.h"
#include "tessel/base/items.h"
#include "tessel/base/random_source.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::high_wire {
namespace {

using stage::TaskRecord;
namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "high_wire";
constexpr std::string_view kWindow = "minigamescene";
constexpr std::string_view kGroup = "ropewalking";
constexpr std::string_view kRing = "circle";
constexpr int kAllRopes = 12, kRegularRopes = 10;
constexpr int kClickSounds = 3;

// The dizziness, in seconds from the start of its step.
constexpr double kLightsFrom = 0.5, kLightsFor = 1.5;
constexpr double kDoubleFrom = 0.5, kDoubleFor = 2;
constexpr double kDescentFrom = 3.5, kDescentFor = 4.3;
constexpr double kLightsGrowFor = 3.5, kLightsOutAfter = 2.5, kLightsOutFor = 1;
constexpr double kSteadyAfter = 5;  // from the descent's start to the end of the dizziness

constexpr double kRopesFadeSeconds = 3;
constexpr double kClosingSeconds = 3, kClearedAfter = 3.1;
constexpr float kHookOffset = 8;

// Small screens draw the puzzle a little smaller, clear of the panel.
constexpr int kSmallScreen = 640;
constexpr float kSmallScale = 0.85f, kSmallX = 74, kSmallY = 64;

std::string Rope(int i) {
  return "rope_alias_" + std::to_string(i);
}
std::string Hook(int i) {
  return "hook_alias_" + std::to_string(i);
}
std::string Marker(std::string_view knot) {
  return "empty_" + std::string(knot);
}
bool IsMarker(std::string_view item) {
  return item.find("empty_") != std::string_view::npos;
}

class HighWire final : public stage::Scene {
 public:
  HighWire() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    stage::GameScene(*this, CreatePuzzleWindow());
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::SceneItemCollection().Add(FullScreen("background", "background", 1), "background");
    // The near rigging three times over: two see-through copies a little apart while her eyes swim.
    stage::SceneItemCollection().Add(FullScreen("ropes", "ropes", 1), "ropes");
    stage::SceneItemCollection().Add(FullScreen("ropes_1", "ropes", 0.5f, -9, 5), "ropes_1");
    stage::SceneItemCollection().Add(FullScreen("ropes_2", "ropes", 0.5f, 8, -4), "ropes_2");
    return stage::EndSceneItems();
  }

  void InitScene() override {
    tessel::EnableItems(wires, false);
    for (int i = 1; i <= kAllRopes; ++i) {
      if (state::gGameState.IsExpert() || static_cast<int>(funambulist.ropes.size()) < kRegularRopes) {
        funambulist.ropes.push_back(Rope(i));
      } else {
        funambulist.ropes_hide.push_back(Rope(i));
      }
    }
    for (const std::string& item : wires)
      if (item.find("knot_") != std::string::npos) funambulist.knots.push_back(item);
    tessel::SetAlpha("lights", 0);

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    stage::PlaySceneMusic(kName);

    if (tessel::getScreen.pixels.h <= kSmallScreen || tessel::getScreen.pixels.w <= kSmallScreen) {
      tessel::SetScale(kWindow, kSmallScale, kSmallScale);
      tessel::SetPosition(kWindow, kSmallX, kSmallY);
    }
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  void OnSceneDone() override { stage::SceneComplete(kName); }

 private:
  // The puzzle's state: the knots, the ropes in play and where their ends lie.
  struct Funambulist {
    std::vector<std::string> ropes, ropes_hide;
    std::vector<std::string> knots;  // every knot and marker of the group, in layout order
    std::vector<std::string> knots_up, knots_down, empty_knots;
    std::vector<std::string> names;  // the knot of each ring number, knots_up and knots_down only
    std::string empty_knot;
    bool cleared = false;
  };

  static std::unique_ptr<engine::DisplayObject> FullScreen(const std::string& name, std::string_view picture,
                                                           float alpha, float x = 0, float y = 0) {
    return tessel::GameItem({.name = name,
                             .graphics = tessel::gGraphicsPath + "main/" + std::string(picture),
                             .alpha = alpha,
                             .x = x,
                             .y = y});
  }

  // The lights, the trapezes and the rope ring over the scene, in a window of their own.
  std::unique_ptr<engine::DisplayObject> CreatePuzzleWindow() {
    stage::gItemCreator.Clear();
    // The scene's picture and the near rigging are the scene's own items already.
    stage::gItemCreator.AddSceneItems(tessel::gScriptPath + "layout.xml",
                                      [](const std::string& name, float x, float y, float alpha) {
                                        if (name == "background" || name == "ropes") return;
                                        stage::gItemCreator.CreateGameItem(name, x, y, alpha);
                                      });
    std::unique_ptr<engine::DisplayObject> items =
        stage::gItemCreator.AddItemsGroup(tessel::gScriptPath, kGroup, wires);
    std::vector<std::unique_ptr<engine::DisplayObject>> children;
    children.push_back(std::move(items));
    return tessel::Window(
        {.name = std::string(kWindow), .x = 0, .y = 0, .w = 1024, .h = 768, .children = std::move(children)});
  }

  std::vector<TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "high_wire_intro");
    tasks::Add(list, {.name = "callback",
                      .onStart =
                          [this] {
                            Dizziness();
                            ui::gHint.Show(false);
                          },
                      .isDone = [this] { return dizzy; }});
    tasks::Add(list, {.name = "ropewalker",
                      .onStart =
                          [this] {
                            tessel::HideItem("lights");
                            tessel::HideItem("lights_blur");
                            tessel::SetInFront("trapezes", kRing);
                            SetUpRopes();
                            ui::gHint.Show(true);
                            ui::gHint.Set([this] { Skip(); }, true, "minigame_funambulist",
                                          [this] { return ring.Solved(); });
                          },
                      .isDone = [this] { return ring.Solved(); },
                      .onClick = [this](std::string_view item) { return Click(item); }});
    tasks::Add(list, {.name = "callback",
                      .onStart =
                          [this] {
                            state::gAchievements.SetComplete("balancer");
                            CloseRopes();
                            ui::HideStoryText();
                          },
                      .isDone = [this] { return funambulist.cleared; }});
    tasks::Story(list, "high_wire_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  // The tent swims and the lights blur; then she steadies and her gaze sinks to the ring below.
  void Dizziness() {
    using tessel::gEffects::Fade;
    Fade("lights", kLightsFor, 0.f, 1.f, kLightsFrom);
    Fade("lights_blur", kLightsFor, 1.f, 0.f, kLightsFrom);
    for (const char* copy : {"ropes_1", "ropes_2"}) {
      tessel::SetAlpha(copy, 0.5f);
      Fade(copy, kDoubleFor, {}, 0.f, kDoubleFrom);
    }
    tessel::DelayedExec(kDescentFrom, [this] { Descent(); });
  }

  void Descent() {
    using tessel::gEffects::Scale;
    const engine::Easing ease = engine::easing::OutQuad;
    Scale("background", kDescentFor, 1.13f, 1.13f, 0, 54, ease);
    Scale("ropes", kDescentFor, 1.13f, 1.13f, 0, 32, ease);
    Scale("trapezes", kDescentFor, 1.65f, 1.65f, 0, 16, ease);
    Scale("lights", kLightsGrowFor, 1.95f, 1.95f, 0, 0, ease);
    tessel::gEffects::Fade("lights", kLightsOutFor, 1.f, 0.f, kLightsOutAfter, {}, ease);
    tessel::DelayedExec(kSteadyAfter, [this] { dizzy = true; });
  }

  // The ring is dealt: the knots sorted by kind, every rope tied across from an up knot to a down knot.
  void SetUpRopes() {
    for (const std::string& item : wires) {
      tessel::ShowItem(item);
      tessel::gEffects::Fade(item, kRopesFadeSeconds, 0.f, 1.f);
    }
    Funambulist& f = funambulist;
    for (const std::string& knot : f.knots) {
      if (IsMarker(knot)) {
        f.empty_knots.push_back(knot);
        tessel::HideItem(knot);
      } else if (knot.find("_up") != std::string::npos) {
        f.knots_up.push_back(knot);
      } else if (knot.find("_down") != std::string::npos) {
        f.knots_down.push_back(knot);
      }
    }
    for (const std::string& rope : f.ropes_hide) {
      const int i = tessel::GetItemIndex(rope);
      tessel::HideItem(Hook(2 * i - 1));
      tessel::HideItem(Hook(2 * i));
    }

    // The ring numbers of the knots; the count is the knots', not the list's, which holds the markers.
    const std::size_t n = f.knots_up.size() + f.knots_down.size();
    f.names.assign(n, "");
    std::vector<KnotKind> kinds(n, KnotKind::kUp);
    const auto number = [&](const std::string& knot, KnotKind kind) {
      const int k = tessel::GetItemIndex(knot);
      if (k < 1 || k > static_cast<int>(n)) return 0;
      f.names[static_cast<std::size_t>(k - 1)] = knot;
      kinds[static_cast<std::size_t>(k - 1)] = kind;
      return k;
    };
    std::vector<int> up, down;
    for (const std::string& knot : tessel::table::shuffle(f.knots_up))
      if (const int k = number(knot, KnotKind::kUp)) up.push_back(k);
    for (const std::string& knot : tessel::table::shuffle(f.knots_down))
      if (const int k = number(knot, KnotKind::kDown)) down.push_back(k);
    ring = RopeRing(std::move(kinds));
    ring.Deal(up, down, static_cast<int>(f.ropes.size()));

    // Shown, they go on fading in with the rest.
    for (const RopeRing::Rope& rope : ring.ropes()) {
      tessel::EnableItem(KnotName(rope.first), true);
      tessel::EnableItem(KnotName(rope.second), true);
    }
    f.empty_knot = KnotName(ring.EmptyKnot());
    tessel::HideItem(f.empty_knot);
    tessel::ShowItem(Marker(f.empty_knot), kRopesFadeSeconds);

    for (int i = 1; i <= static_cast<int>(f.ropes.size()); ++i) {
      DrawRope(i);
      tessel::gEffects::Fade(Rope(i), kRopesFadeSeconds, 0.01f, 1.f);
    }
  }

  const std::string& KnotName(int k) const { return funambulist.names[static_cast<std::size_t>(k - 1)]; }

  // Rope i between the knots of its two ends, a snap hook at each end turned along it.
  void DrawRope(int i) {
    const RopeRing::Rope& rope = ring.ropes()[static_cast<std::size_t>(i - 1)];
    const engine::Point p1 = tessel::GetPosition(KnotName(rope.first));
    const engine::Point p2 = tessel::GetPosition(KnotName(rope.second));
    const std::string first = Hook(2 * i - 1), second = Hook(2 * i);
    tessel::SetPosition(first, p1.x, p1.y + kHookOffset);
    tessel::SetPosition(second, p2.x, p2.y - kHookOffset);
    const auto a = static_cast<float>(std::atan2(p2.y - p1.y, p2.x - p1.x) * 180 / std::numbers::pi);
    tessel::SetAngle(first, a - 90);
    tessel::SetAngle(second, a + 90);

    const std::string name = Rope(i);
    tessel::RemoveItem(name);
    engine::DisplayObject* circle = tessel::gSDK::GetObject(kRing);
    if (!circle || !circle->parent()) return;
    circle->parent()->Insert(RopeLine(name, i - 1, tessel::GetPosition(first), tessel::GetPosition(second)));
    tessel::SetInFront(name, kRing);
  }

  bool Click(std::string_view item) {
    const std::vector<std::string>& knots = funambulist.knots;
    if (std::ranges::find(knots, item) == knots.end()) return false;
    if (item == funambulist.empty_knot || IsMarker(item)) return false;
    const RopeRing::Move move = ring.Click(tessel::GetItemIndex(item));
    if (move.outcome == RopeRing::Outcome::kTooClose) {
      ui::gPrompting.Show("too_close");
      return true;
    }
    if (move.outcome != RopeRing::Outcome::kMoved) return false;
    tessel::PlaySound("sfx/" + std::string(kName) + "/rope_click_" +
                      std::to_string(tessel::RandomInteger(kClickSounds)));
    const std::string clicked(item), oldMarker = Marker(funambulist.empty_knot);
    tessel::HideItem(clicked);
    tessel::ShowItem(funambulist.empty_knot);
    for (const int r : move.ropes) DrawRope(r + 1);
    tessel::HideItem(oldMarker);
    funambulist.empty_knot = clicked;
    tessel::ShowItem(Marker(clicked));
    return true;
  }

  void CloseRopes() {
    for (const std::string& item : wires) tessel::gEffects::Fade(item, kClosingSeconds, 1.f, 0.f);
    for (const std::string& rope : funambulist.ropes)
      tessel::gEffects::Fade(rope, kClosingSeconds, 0.9f, 0.f);
    tessel::DelayedExec(kClearedAfter, [this] {
      for (const std::string& rope : funambulist.ropes) tessel::RemoveItem(rope);
      funambulist.cleared = true;
    });
  }

  // The skip leaves at once, without the closing, the outro or the achievement.
  void Skip() {
    state::gGameState.Set("skip_minigame", true);
    OnSceneDone();
  }

  std::vector<std::string> wires;  // the group's items, in layout order
  Funambulist funambulist;
  RopeRing ring{{}};
  bool dizzy = false;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<HighWire>();
}

}  // namespace scenes::high_wire
