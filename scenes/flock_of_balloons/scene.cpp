// The dome over the hall on the last day, the end of act I. Thirty runaway balloons crowd under it and
// hide its painting; Vera takes up Oskar's leaf blower and blows them out past the sides. Then the
// rosette at the crown shows, and its rings start to turn.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/story_text.h"
#include "scenes/flock_of_balloons/flock.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::flock_of_balloons {
namespace {

using stage::TaskRecord;
using ui::gCursor;
using ui::gInventory;

constexpr std::string_view kName = "flock_of_balloons";
constexpr std::string_view kBlower = "leaf_blower";
constexpr int kBalloons = 30, kColumns = 7;
constexpr float kAirLine = 120;     // presses above it, on the panel, blow nothing
constexpr float kCursorLine = 128;  // the blower shows as the pointer below it
// One full turn in 32 seconds, or 11.25 degrees each second.
constexpr double kTurnPerSecond = 360.0 / 32;
constexpr int kClicksBeforePrompt = 3;
constexpr std::string_view kDecoration[] = {"stars", "stripes", "instruments"};

// Two flags drive the play: OnUse sets `blowing` when the blower is taken up, and a press in Click
// then sets `air`. Update feeds the air to the flock and copies the moved records back to the
// pictures. Once all balloons are out, or Hint has sent them out, EndMinigame reveals the painting
// through Ceil, and CeilUpdate turns it from then on.
class FlockOfBalloons final : public stage::Scene {
 public:
  FlockOfBalloons() : Scene({.name = std::string(kName)}) { stage::GameScene(*this); }

  void InitScene() override {
    gInventory.CheckItems(kBlower);
    // The shift must come before SetUpBalloon, which reads the column's position into its record.
    tessel::ShiftPosition("column_4", -16, 0);
    // Balloons go in first and columns after them, and the loop below adds the records in the same
    // order, so one index serves both lists.
    for (int n = 1; n <= kBalloons; ++n) balloons.push_back("ball_" + std::to_string(n));
    for (int n = 1; n <= kColumns; ++n) balloons.push_back("column_" + std::to_string(n));
    for (const std::string& item : balloons) SetUpBalloon(item);

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    for (std::string_view item : kDecoration) tessel::HideItem(item);
    blower_gfx = tessel::gSDK::StrikeGFX("leaf_blower", {.window = "proxy_interface", .x = 256, .y = 256});
    // The effect is created once and kept off; a press switches it on and a release switches it
    // off.
    tessel::gSDK::EnableGFX(blower_gfx, false);

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    // Runs outside the task list, so the rings go on turning after the minigame has ended.
    CeilUpdate();
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override {
    state::gGameState.Set("CeilPass", true);
    stage::SceneComplete(kName);
  }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  // The blower works on its own, so using anything on a target only brings up a prompt. An empty
  // `used` while blowing means the blower was put down. Taking it up starts the sound but no air
  // yet; that waits for a press.
  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (target) {
      ui::gPrompting.Show("use_by_myself");
      return false;
    }
    if (used == kBlower) {
      blowing = true;
      // The looping sound is started once; later uses resume the paused one instead of laying a
      // second loop over it.
      if (blower_sfx == -1) {
        blower_sfx = tessel::PlaySound("sfx/flock_of_balloons/blower", true);
      } else {
        tessel::PauseSound(blower_sfx, false);
      }
      return true;
    }
    if (used.empty() && blowing) {
      EndBlowing();
      return true;
    }
    return false;
  }

  // Letting go stops the air alone: `blowing` stays set, so the next press blows again without
  // taking the blower up anew.
  void OnMouseUp(std::string_view /*item*/) override {
    if (!blowing || !air) return;
    tessel::gSDK::EnableGFX(blower_gfx, false);
    air = false;
  }

 private:
  // A balloon's record from its picture; a balloon is a little see-through and casts its shadow, a
  // column is only a fitting to bump against.
  void SetUpBalloon(const std::string& item) {
    const engine::Point at = tessel::GetPosition(item);
    const tessel::ItemSize size = tessel::GetSize(item);
    const bool column = item.find("column") != std::string::npos;
    // Half the larger side makes the disc reach the picture's longer edges: a picture of 64 by 80
    // gets a radius of 40.
    flock.Add({.x = at.x, .y = at.y, .isStatic = column, .r = std::max(size.width, size.height) / 2.0});
    if (column) {
      tessel::HideItem(item);
      return;
    }
    tessel::SetAlpha(item, 0.75f);
    tessel::SetAlpha(item + "_shadow", 0.5f);
    // The shadow is placed from the record just added, so this has to follow the Add above.
    PlaceShadow(item, flock.balloons().back());
  }

  static void PlaceShadow(const std::string& item, const Balloon& balloon) {
    const Point shadow = ShadowOf(balloon);
    tessel::SetPosition(item + "_shadow", static_cast<float>(shadow.x), static_cast<float>(shadow.y));
  }

  std::vector<TaskRecord> CreateTaskList() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, "flock_of_balloons_intro");
    // The task is done when every balloon is out, whether blown there or sent by Hint; both ways
    // end in EndMinigame.
    stage::gTaskCreator::Add(tasks, {.name = "flock_minigame",
                                     .onStart = [this] { StartMinigame(); },
                                     .onRun = [this] { Update(); },
                                     .isDone = [this] { return flock.AllOut(); },
                                     .onEnd = [this] { EndMinigame(); },
                                     .onClick = [this](std::string_view item) { return Click(item); }});
    stage::gTaskCreator::Story(tasks, "flock_of_balloons_outro");
    stage::gTaskCreator::Callback(tasks, [this] { OnSceneDone(); });
    return tasks;
  }

  void StartMinigame() {
    ui::gHint.Show(true);
    // The rules leave the blower's slot in view.
    ui::SetStoryTextBesideTools();
    ui::gHint.Set([this] { Hint(); }, true, "minigame_flock_of_balloons", [this] { return showceil; });
    gInventory.SetItemToolable(kBlower, true);
  }

  void EndMinigame() {
    ui::RestoreStoryTextSpan();
    gCursor.SetDefault();
    Ceil();
    ui::gHint.Show(false);
    // Hint sets `skip` before this runs, so a skipped game earns no achievement.
    if (!skip) state::gAchievements.SetComplete("balloons");
  }

  bool Click(std::string_view item) {
    if (!blowing) {
      // The count rises only for presses on the background with no item in hand, since the earlier
      // conditions cut the increment off. The third such press shows the prompt and starts the
      // count over; other presses in between do not reset it.
      if (item == "background" && gInventory.itemUsable().empty() && ++clickCount == kClicksBeforePrompt) {
        ui::gPrompting.Show("use_leaf_blower");
        clickCount = 0;
      }
      return false;
    }
    if (tessel::gApplication.MouseY >= kAirLine) {
      tessel::gSDK::EnableGFX(blower_gfx, true);
      air = true;
    }
    return false;
  }

  // The pointer in the scene's own pixels.
  static Point Pointer() {
    // The screen's offset is added before the zoom is undone, so the result can be compared with
    // the balloons' own coordinates.
    const engine::Point scene =
        tessel::TGameWindow.ZoomPosition(tessel::gApplication.MouseX + tessel::getScreen.left,
                                         tessel::gApplication.MouseY + tessel::getScreen.top);
    return {scene.x, scene.y};
  }

  // Steps the flock every time it runs, blowing or not, so balloons already set moving drift on
  // and slow down. `blowingAt` stays empty unless the blower is in hand and pressed, and an empty
  // value means no push.
  void Update() {
    std::optional<Point> blowingAt;
    if (blowing) {
      if (const engine::Group* cursors = tessel::TGameWindow.cursors()) {
        if (cursors->y > kCursorLine) {
          // The pointer is set only on a change, not again each frame.
          if (gCursor.Get() != gCursor.type.HOOVER) gCursor.Set(gCursor.type.HOOVER);
        } else {
          gCursor.SetDefault();
        }
      }
      if (air) {
        blowingAt = Pointer();
        tessel::gSDK::SetGFXPosition(blower_gfx, static_cast<float>(blowingAt->x),
                                     static_cast<float>(blowingAt->y));
      }
    }
    // Only the pictures of balloons that moved are touched; each takes its shadow along, because
    // the shadow's direction depends on the position.
    for (std::size_t i : flock.Step(tessel::gDeltaTime, blowingAt, tessel::RandomReal)) {
      const Balloon& balloon = flock.balloons()[i];
      tessel::SetPosition(balloons[i], static_cast<float>(balloon.x), static_cast<float>(balloon.y));
      if (!balloon.isStatic) PlaceShadow(balloons[i], balloon);
    }
  }

  // The blower put down: its sound and air stop (a press let go off the room leaves none behind), and the
  // pointer is no longer the blower.
  void EndBlowing() {
    blowing = false;
    air = false;
    // Paused rather than stopped, so the handle stays valid for OnUse to resume. It is still -1 if
    // the blower was never used, as when the player skips at once.
    if (blower_sfx != -1) tessel::PauseSound(blower_sfx, true);
    tessel::gSDK::EnableGFX(blower_gfx, false);
    if (gCursor.Get() == gCursor.type.HOOVER) gCursor.SetDefault();
  }

  // The records alone would not move the pictures, so one Update is run here to carry them out of
  // sight.
  void RemoveBallons() {
    flock.RemoveAll();
    Update();
  }

  // Leaves the ending to the task: with every balloon at x -128, AllOut holds and EndMinigame
  // follows.
  void Hint() {
    RemoveBallons();
    skip = true;
    state::gGameState.Set("skip_minigame", true);
  }

  void Ceil() {
    showceil = true;
    // Blowing ends before RemoveBallons, so the Update in there gets no air and does not set the
    // blower pointer again.
    EndBlowing();
    gInventory.DropToolItem();
    gInventory.RemoveItem(kBlower);
    // Needed after a normal win too: a balloon counts as out with its centre still up to 10 px
    // inside the picture, so part of it would cover the painting.
    RemoveBallons();
    for (std::string_view item : kDecoration) tessel::ShowItem(item);
    tessel::gEffects::Fade("stars", 4, 0.f, 1.f);
    tessel::gEffects::Fade("stripes", 4, 0.f, 1.f);
    tessel::gEffects::Fade("instruments", 2, 0.f, 1.f);
  }

  void CeilUpdate() {
    if (!showceil) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate. Stars and stripes
    // turn opposite ways, and the instruments take 64 seconds for a turn.
    angle += tessel::gDeltaTime * kTurnPerSecond;
    tessel::SetAngle("stars", static_cast<float>(angle));
    tessel::SetAngle("stripes", static_cast<float>(-angle));
    tessel::SetAngle("instruments", static_cast<float>(angle / 2));
  }

  std::vector<std::string> balloons;
  Flock flock;  // the balloons' records, in the order of `balloons`
  bool blowing = false;
  // Set only while `blowing` is set; EndBlowing clears both together.
  bool air = false;
  // -1 until the blower is first used, then the handle of its looping sound.
  int blower_sfx = -1;
  std::string blower_gfx;
  int clickCount = 0;
  bool skip = false;
  bool showceil = false;
  double angle = 0;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<FlockOfBalloons>();
}

}  // namespace scenes::flock_of_balloons
