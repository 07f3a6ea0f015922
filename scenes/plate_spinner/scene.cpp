// Dora Plum's practice floor on the circus's last day, seen from the rigging straight above. Her eight
// plates stand on their poles, two of each of four sizes, and Vera spins them by stirring the pointer
// round them until all eight turn at once. Each plate's painting runs the way it likes to be spun.

#include "stage/scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "scenes/plate_spinner/plates.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"

namespace scenes::plate_spinner {
namespace {

using stage::TaskRecord;
using ui::gCursor;
namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "plate_spinner";
// Over each plate, turning with it, its painting smeared by the spin, stronger the faster it goes; above
// that the glaze's shine, which stays where the light puts it.
constexpr std::string_view kSmear = "_smear", kShine = "_shine";
constexpr float kFullSmear = 0.9f;

// The pointer in the scene's own pixels; given this frame's movement (content pixels), where it was before.
Vec ScenePointer(float backX = 0, float backY = 0) {
  const engine::Point at =
      tessel::TGameWindow.ZoomPosition(tessel::gApplication.MouseX - backX + tessel::getScreen.left,
                                       tessel::gApplication.MouseY - backY + tessel::getScreen.top);
  return {at.x, at.y};
}

class PlateSpinner final : public stage::Scene {
 public:
  PlateSpinner() : Scene({.name = std::string(kName)}), rack(state::gGameState.IsExpert()) {
    stage::GameScene(*this);
  }

  void InitScene() override {
    for (const PlateRack::Plate& plate : rack.plates()) {
      stage::EnableEventListen(plate.name, true);
      tessel::SetAlpha(plate.name + std::string(kSmear), 0);
    }

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    UpdatePlates();
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    if (const std::optional<std::size_t> plate = PlateOf(item)) {
      tessel::TGameWindow.multitouchEnable(false);
      usable = rack.plates()[*plate].name;
      gCursor.Set(gCursor.type.GRAB);
      return true;
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  // Any release lets the plate go.
  void OnMouseUp(std::string_view /*item*/) override {
    if (usable.empty()) return;
    tessel::TGameWindow.multitouchEnable(true);
    usable.clear();
    gCursor.SetDefault();
  }

  bool OnMouseEnter(std::string_view item) override {
    if (!started || !usable.empty() || !PlateOf(item)) return false;
    gCursor.Set(gCursor.type.PICKUP);
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (!started || !usable.empty() || !PlateOf(item)) return false;
    gCursor.SetDefault();
    return true;
  }

 private:
  // The plate that a press on the item takes hold of: the plate itself, or the smear or shine over it.
  std::optional<std::size_t> PlateOf(std::string_view item) const {
    for (const std::string_view suffix : {kSmear, kShine}) {
      if (item.ends_with(suffix)) {
        item.remove_suffix(suffix.size());
        break;
      }
    }
    return rack.Find(item);
  }

  std::vector<TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "plate_spinner_intro");
    tasks::Add(list, {.name = "untwist_plates",
                      .onStart =
                          [this] {
                            ui::gHint.Set([this] { Skip(); }, true, "minigame_plate_spinner",
                                          [this] { return showtime; });
                            started = true;
                          },
                      .isDone = [this] { return Done(); },
                      .onEnd =
                          [this] {
                            showtime = true;
                            if (!skip) state::gAchievements.SetComplete("juggler");
                          }});
    tasks::Story(list, "plate_spinner_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  // A skip ends the act whatever the plates do meanwhile: one only just fast enough may slow below the
  // limit before the next frame looks, and a plate may still be held.
  bool Done() const { return skip || rack.AllSpinning(!usable.empty()); }

  void Skip() {
    rack.Skip();
    skip = true;
    state::gGameState.Set("skip_minigame", true);
  }

  void UpdatePlates() {
    const float dx = tessel::gApplication.MouseDeltaX, dy = tessel::gApplication.MouseDeltaY;
    if (!usable.empty() && (dx != 0 || dy != 0)) {
      if (const std::optional<std::size_t> held = rack.Find(usable)) {
        // Both ends of the movement through the zoom, so that a zoomed-in room turns as it looks.
        const Vec now = ScenePointer(), before = ScenePointer(dx, dy);
        const engine::Point centre = tessel::GetPosition(usable);
        rack.Drag(*held, now, {now.x - before.x, now.y - before.y}, {centre.x, centre.y}, tessel::gDeltaTime);
      }
    }
    if (!showtime) rack.DieAway(tessel::gDeltaTime);
    rack.Turn();
    for (const PlateRack::Plate& plate : rack.plates()) {
      if (plate.rotate_speed == 0) continue;
      const auto angle = static_cast<float>(plate.angle);
      const std::string smear = plate.name + std::string(kSmear);
      tessel::SetAngle(plate.name, angle);
      tessel::SetAngle(smear, angle);
      const double share = std::min(1.0, std::abs(plate.rotate_speed) / plate.rotate.limitup);
      tessel::SetAlpha(smear, kFullSmear * static_cast<float>(share * share));
    }
  }

  PlateRack rack;
  std::string usable;  // the plate held by the pointer, "" for none
  bool started = false;
  bool showtime = false;
  bool skip = false;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<PlateSpinner>();
}

}  // namespace scenes::plate_spinner
