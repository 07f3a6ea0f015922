// The ticket wagon now, in the rain. First visit: knock the planks off the
// hatch, open the album behind them and put the torn photo together; the mended
// photo takes Vera into the wagon's last day. Second visit, once she remembers:
// the dark haze before the big top thins and lets her through.

#include "stage/scene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "interface/game_common.h"
#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_jigsaw.h"
#include "modes/game_passage.h"
#include "scenes/common/jigsaw_pieces.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::ticket_wagon_ab {
namespace {

using stage::TaskRecord;
using ui::gCursor;

constexpr std::string_view kName = "ticket_wagon_ab";
constexpr double kTwoPi = 6.2831853;
// Sizes the piece carrier and bounds the random choice of the opening piece in OpenAlbum, so both
// must mean the same set of pieces.
constexpr int kPieces = 17;

constexpr stage::SoundFolder Sfx{kName};

// The fog breathes in and out; the "_m" twins keep the same pace a little
// behind.
struct Breathing {
  // The names point at string literals, which live as long as the program, so a view is enough
  // here.
  std::string_view item;
  double speed, low, high, phase;
};
// Comes to about 0.648. The "_m" twins of fogs 1, 3, 4 and 5 share this speed and differ only in
// phase, about 0.324, 0.301, 0.347 and 0.394, so each follows its partner by its own amount. fog_7
// and fog_7_m have speeds of their own, about 0.716 and 0.875, and drift apart.
constexpr double kFogSpeed = 8.14 / kTwoPi / 2;
constexpr std::array kBreathing{
    Breathing{"fog_1", kFogSpeed, 0, 1, 0},
    Breathing{"fog_3", kFogSpeed, 0, 1, 0},
    Breathing{"fog_4", kFogSpeed, 0, 1, 0},
    Breathing{"fog_5", kFogSpeed, 0, 1, 0},
    Breathing{"fog_1_m", kFogSpeed, 0, 1, kFogSpeed / 2},
    Breathing{"fog_3_m", kFogSpeed, 0, 1, 7.57 / kTwoPi / 2 / 2},
    Breathing{"fog_4_m", kFogSpeed, 0, 1, 8.73 / kTwoPi / 2 / 2},
    Breathing{"fog_5_m", kFogSpeed, 0, 1, 9.91 / kTwoPi / 2 / 2},
    Breathing{"fog_7", 4.5 / kTwoPi, 0.2, 1, 0},
    Breathing{"fog_7_m", 5.5 / kTwoPi, 0.3, 1, 0},
    Breathing{"moon", 4 / kTwoPi, 0.6, 1, 0},
};

class TicketWagonAb final : public stage::Scene {
 public:
  // The flag is read directly here because the base class is built before the members, so
  // second_visit_ has no value yet at this point.
  TicketWagonAb()
      : Scene({.name = std::string(kName),
               .abandoned = true,
               .transition = state::gGameState.Get<bool>("SouvenirWagonPass")}) {
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    // On the second visit the album group is not built and photo_album stays empty. The sorting
    // loop in InitScene then has nothing to go through.
    if (!second_visit_) stage::AddSceneGroup(tessel::gScriptPath, "photo_album", photo_album);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    for (const std::string& item : photo_album) {
      // Keeps only the puzzle pieces of the group. "part_3_place" goes to photo_patches and
      // "part_3" to parts; the test for "_place" is needed because both names contain "part_".
      if (item.find("part_") == std::string::npos) continue;
      (item.find("_place") != std::string::npos ? photo_patches : parts).push_back(item);
    }
    // This is text order, not number order: "part_10_place" comes before "part_2_place". An index
    // into the list is therefore not a piece number.
    std::ranges::sort(photo_patches);
    std::ranges::sort(parts);

    modes::gPassage.Init();
    // Registered on both visits, but only ReturnTasks has a task for it; PhotoTasks has none.
    modes::gPassage.Add("passage_hall_ab", {.scene = "hall_ab"});
    modes::gPassage.Setup();

    // The planks and the album are hidden on the second visit, while "planks_fallen" is left as
    // the layout has it. On the first visit it is the other way round: the fallen planks stay
    // hidden until KnockPlanksDown shows them.
    if (second_visit_) {
      tessel::EnableItems(
          {"planks", "planks_selection", "photo_album", "photo_album_shadow", "photo_album_selection"},
          false);
    } else {
      tessel::EnableItem("planks_fallen", false);
      stage::EnableEventListen("planks", true);
      ui::gWindowManager.Init();
      ui::gWindowManager.AddWindow("photo_album", photo_album);
      ui::gWindowManager.SetupWindow(
          "photo_album", {.onOpen = [this] { OpenAlbum(); },
                          .onClick = [this](const std::string& item) { return AlbumClick(item); }});
      ui::gWindowManager.ModalWindow("photo_album", true);
      ui::gWindowManager.SetupWindowCursors("photo_album", gCursor.type.PICKUP);
      ui::gWindowManager.Setup();
    }

    stage::gSceneTasker.Init();
    // The flag picks the whole story of the visit here, and the two lists share no task.
    stage::gSceneTasker.AddTasks(second_visit_ ? ReturnTasks() : PhotoTasks());
    stage::gSceneTasker.Setup();

    tessel::gSDK::StrikeGFX("fog_floating", {.window = "fog_5", .x = 128, .y = 750, .rotation = 90});
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    // Runs on every pass whatever the current task is, so fog, moon and thunder carry on through
    // stories and the puzzle alike.
    UpdateAmbience();
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    if (item == "planks") {
      KnockPlanksDown();
      return true;
    }
    // Unlike the planks, a click on the haze is not used up by its prompt; it still goes on to the
    // tasker.
    if (item == "obstacle") ui::gPrompting.Show(Prompting(item));
    return stage::gSceneTasker.ProcessClick(item);
  }

  // A lifted finger puts the carried piece down: on its place when near, else
  // back among the loose ones.
  void OnMouseUp(std::string_view /*item*/) override {
    // On a desktop the piece stays in hand between clicks and AlbumClick puts it down, so letting
    // go of the button must do nothing here.
    if (ui::game_common::IsDesktop() || !album_.carried()) return;
    album_.PutDown(/*returnWhenRefused=*/true);
  }

  bool OnMouseEnter(std::string_view item) override {
    if (item == "photo") return SetCursor(gCursor.type.ZOOM);
    // Only the cursor changes for the planks; the event still goes on to the album, while the
    // photo's branch above ends at once.
    if (item == "planks") gCursor.Set(gCursor.type.PICKUP);
    return album_.OnMouseEnter(item);
  }

  bool OnMouseLeave(std::string_view item) override {
    if (item == "photo") return SetDefaultCursor();
    if (item == "planks") gCursor.SetDefault();
    return album_.OnMouseLeave(item);
  }

 private:
  // Each step waits on state set elsewhere: look_around on the flag OpenAlbum sets, collect_photo
  // on the jigsaw game's own done test, examine_photo on the tasker's click. Because the puzzle
  // step asks the game itself, it ends the same way whether the pieces were laid by hand or by
  // Skip.
  std::vector<TaskRecord> PhotoTasks() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_intro");
    stage::gTaskCreator::Add(tasks, {.name = "look_around",
                                     .onStart =
                                         [this] {
                                           ui::gPrompting.Show("look_planks");
                                           ui::gHint.Set([this] { HintAlbum(); });
                                         },
                                     .isDone = [this] { return photo_album_opened; },
                                     .onClick = [this](std::string_view item) { return CountLook(item); }});
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_shreds");
    stage::gTaskCreator::Add(tasks, {.name = "collect_photo",
                                     .onStart =
                                         [this] {
                                           // From here the hint no longer points at an item but
                                           // runs Skip; it gets the same done test as the task
                                           // itself.
                                           ui::gHint.Set([this] { Skip(); }, true, "minigame_photo_album",
                                                         [] { return modes::gJigSawGame.CheckDone(); });
                                         },
                                     .isDone = [] { return modes::gJigSawGame.CheckDone(); },
                                     .onEnd = [this] { OnPhotoCollected(); },
                                     .onClick = [](std::string_view) { return false; }});
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_photo");
    stage::gTaskCreator::Add(tasks, {.name = "examine_photo",
                                     .onStart = [] { ui::gHint.Show(false); },
                                     .isDone = [] { return stage::gSceneTasker.clicked; },
                                     .onClick =
                                         [](std::string_view) {
                                           gCursor.SetDefault();
                                           return false;
                                         }});
    return tasks;
  }

  // The callback task stays open until DissolveObstacle's last delayed call sets obstacle_hide, so
  // the "_changes" story and the passage wait until the haze is gone.
  std::vector<TaskRecord> ReturnTasks() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_outro");
    stage::gTaskCreator::Add(tasks, {.name = "callback",
                                     .onStart =
                                         [this] {
                                           ui::gHint.Show(false);
                                           DissolveObstacle();
                                         },
                                     .isDone = [this] { return obstacle_hide; }});
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_changes");
    stage::gTaskCreator::Passage(tasks, "passage_hall_ab");
    return tasks;
  }

  // Every third click on the bare background of the look-around step repeats
  // the prompt.
  bool CountLook(std::string_view item) {
    // The counter moves only for the background, since the name is tested first. Clicks one and
    // two are silent, the third makes it 3, prompts and starts again from 0; clicks on other items
    // in between neither count nor reset it.
    if (item == "background" && ++background_click > 2) {
      ui::gPrompting.Show("look_planks");
      background_click = 0;
    }
    return false;
  }

  // Points at the next thing to click: the planks while they hang, then the album behind them, and
  // nothing once the album has been opened.
  void HintAlbum() {
    if (photo_album_opened) return;
    ui::HintItemEffect(planked ? "planks" : "photo_album");
  }

  void KnockPlanksDown() {
    // HintAlbum reads this flag, so it must change together with the swap of the planks for the
    // fallen ones.
    planked = false;
    tessel::EnableItems({"planks", "planks_selection"}, false);
    tessel::EnableItem("planks_fallen", true);
    tessel::PlaySound(Sfx("wood_impact"));
    if (!state::gGameState.IsExpert())
      album_gfx = tessel::gSDK::StrikeGFX("magic_dust", {.window = "planks_fallen", .x = 512, .y = 665});
    // The planks vanish under the pointer, so the pickup cursor is cleared here and not left to
    // OnMouseLeave.
    gCursor.SetDefault();
  }

  void OpenAlbum() {
    ui::EnableGFXEffect(album_gfx, false);
    photo_album_opened = true;
    tessel::EnableItems(photo_album, true);
    // Comes after the whole group is switched on; in the other order that call would bring back
    // whichever of these belong to the group. They stay hidden until OnPhotoCollected.
    tessel::EnableItems({"photo", "lightning_1", "lightning_2", "lightning_3", "lightning_4"}, false);
    tessel::EnableItems({"photo_album", "photo_album_shadow"}, false);
    tessel::PlaySound("sfx/mysterious");
    tessel::PlaySound(Sfx("book_page"));
    // Reset comes first, so the piece laid next belongs to the fresh puzzle. One piece chosen at
    // random is laid at once, which leaves 16 of the 17 for the player.
    album_.Reset();
    album_.Lay(engine::Rules().Integer(kPieces));
  }

  bool AlbumClick(std::string_view item) {
    // Picking up is tried only with an empty hand. If the click is not on a piece that can be
    // taken, it goes on to the tests below.
    if (!album_.carried() && album_.Pick(item)) return true;
    if (item == "photo_shadow" && album_.carried()) {
      // A miss beside the place keeps the piece in hand for another try; a click on the album
      // itself, below, sends it back among the loose ones.
      album_.PutDown(/*returnWhenRefused=*/false);
      return true;
    }
    if (item == "photo_album_enlarge" && album_.carried()) {
      album_.PutDown(/*returnWhenRefused=*/true);
      return true;
    }
    // Ends the scene. The photo is hidden when the album opens and is set to listen only after
    // OnPhotoCollected's delay, so the click belongs to the mended photo.
    if (item == "photo") {
      OnSceneDone();
      return true;
    }
    return false;
  }

  // The skip lays every open piece at home; a piece in hand is let go first, so
  // it cannot stay stuck to the pointer.
  void Skip() {
    // Before the album has been opened the puzzle has not been set up, so there is nothing to lay;
    // the skip is recorded in the game state either way.
    if (photo_album_opened) album_.Skip();
    state::gGameState.Set("skip_minigame", true);
  }

  void OnPhotoCollected() {
    // Hidden since OpenAlbum, so it must be switched on before it can fade in. Its fade and those
    // of the home pieces both take 2, so the whole photo replaces the torn one in a single
    // cross-fade.
    tessel::EnableItem("photo", true);
    tessel::gEffects::Fade("photo", 2, 0, 1);
    for (const std::string& home : photo_patches) tessel::gEffects::FadeOut(home, 2);
    tessel::EnableItems({"lightning_1", "lightning_2", "lightning_3", "lightning_4"}, true);
    tessel::gEffects::FadeInOut("lightning_1", 2, 0.8f, 0);
    tessel::gEffects::FadeInOut("lightning_2", 2, 0.8f, 0);
    tessel::gEffects::FadeInOut("lightning_3", 2.5, 1, 0, 1);
    tessel::gEffects::FadeInOut("lightning_4", 2.5, 1, 0, 1);
    // The delay equals the fade time, so the photo cannot be clicked while it is still appearing.
    tessel::DelayedExec(2, [] { stage::EnableEventListen("photo", true); });
    tessel::PlaySound("sfx/electrical");
  }

  // The haze thins and goes; once it has, it prompts no more and lets clicks
  // through to the passage.
  void DissolveObstacle() {
    tessel::PlaySound("sfx/mysterious");
    obstacle_id = ui::DarkItemEffect("obstacle");
    tessel::PlaySound("sfx/electrical");
    tessel::gEffects::FadeOut("obstacle", 2);
    // The steps are staggered: the fade takes 2, the effect stops at 3, and at 4 the item is
    // switched off and the waiting task released. Both delayed calls use members, so the scene
    // must still exist when they run.
    tessel::DelayedExec(3, [this] { ui::EnableGFXEffect(obstacle_id, false); });
    tessel::DelayedExec(4, [this] {
      obstacle_hide = true;
      tessel::EnableItem("obstacle", false);
    });
  }

  std::string Prompting(std::string_view item) const {
    // On the first visit the prompt ends once the album has been opened. On the second the album
    // never opens, so it is obstacle_hide that ends it.
    if (item == "obstacle" && !photo_album_opened && !obstacle_hide) return "tw_obstacle";
    return "";
  }

  void UpdateAmbience() {
    for (const Breathing& fog : kBreathing)
      ui::gSceneAnimaction::WavingTransparency(fog.item, fog.speed, fog.low, fog.high, fog.phase);
    // Adds up frame time until it passes the interval. The first thunder comes just after 5, later
    // ones after a fresh interval drawn from 15 to 20. The toggle starts at 0, so thunder_far_1
    // sounds first and the two then take turns.
    thunder_elapsed += tessel::gDeltaTime;
    if (thunder_elapsed <= thunder_interval) return;
    tessel::PlaySound(thunder_toggle == 0 ? "ambients/thunder_far_1" : "ambients/thunder_far_2");
    thunder_interval = engine::Decoration().Integer(15, 20);
    thunder_toggle = 1 - thunder_toggle;
    thunder_elapsed = 0;
  }

  // Gives true so that the mouse handlers can set the cursor and report the event as handled in
  // one return.
  static bool SetCursor(const ui::CursorRecord& record) {
    gCursor.Set(record);
    return true;
  }
  static bool SetDefaultCursor() {
    gCursor.SetDefault();
    return true;
  }

  // Read once and const, so Create, InitScene and the task list agree on the visit even if the
  // flag changes while the scene runs.
  const bool second_visit_ = state::gGameState.Get<bool>("SouvenirWagonPass");

  std::vector<std::string> photo_album;    // the close-up's items
  std::vector<std::string> photo_patches;  // the home pieces
  std::vector<std::string> parts;          // the loose pieces
  common::PieceCarrier album_{
      kPieces,
      {.carriedAbove = "corners", .placedAbove = "photo", .returnSound = "sfx/puzzle/jigsawpiece_reset"}};
  bool photo_album_opened = false;
  bool planked = true;
  std::string album_gfx;
  std::string obstacle_id;
  bool obstacle_hide = false;
  int background_click = 0;
  double thunder_elapsed = 0;
  // A short first wait; UpdateAmbience replaces it after the first thunder.
  double thunder_interval = 5;
  int thunder_toggle = 0;
};

}  // namespace

// Builds the scene for whichever visit the game state calls for; the caller owns it.
std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<TicketWagonAb>();
}

}  // namespace scenes::ticket_wagon_ab
