// The janitors' and stagehands' store behind the locker room, on the circus's last day. Vera searches the
// shelves and is given the leaf blower; Oskar shows her the key cabinet, where a hook has fallen and every
// key hangs in the wrong place. She hangs the hook back and sorts the keys home, and the ring can open.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "interface/story_text.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "scenes/utility_room/key_board.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/sequencer.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::utility_room {
namespace {

using stage::TaskRecord;
using ui::gCursor;
namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "utility_room";
constexpr std::string_view kCabinet = "keycabinet";
constexpr std::string_view kBrokenHanger = "hanger_broken";
constexpr std::string_view kLeafBlower = "leaf_blower";

const std::vector<std::string> kItems = {"air_freshener_1",
                                         "air_freshener_2",
                                         "air_freshener_3",
                                         "bulb_1",
                                         "bulb_2",
                                         "bulb_3",
                                         "bulb_4",
                                         "bulb_5",
                                         "bulb_6",
                                         "bulb_7",
                                         "bulb_8",
                                         "bulb_9",
                                         "cobweb_1",
                                         "cobweb_2",
                                         "cobweb_3",
                                         "extension_cord",
                                         "flashlight",
                                         "keys",
                                         "lamp",
                                         "plunger",
                                         "rubber_gloves",
                                         "scissors",
                                         "soap_dish",
                                         "toy_clown",
                                         "watering_can"};

constexpr double kKeySlideSeconds = 0.15;
constexpr double kArrangedSeconds = 1.5;  // from the solution to the cabinet's closing
constexpr double kHideSeconds = 2;        // from the solving click to the cabinet's items going
constexpr double kFallingManFrameMs = 125;
// OnClick draws a number from 1 to this count and appends it to "sfx/puzzle/keys_jingle_", so the
// sounds have to be numbered without gaps.
constexpr int kJingles = 3;

std::string Key(int k) {
  return "key_" + std::to_string(k);
}
// The number here is the hook's, not that of the key hanging on it: with key 7 on hook 3, the
// picture is "key_7" and the item that takes the click is "key_3_place".
std::string Place(int p) {
  return Key(p) + "_place";
}
std::string Hanger(int p) {
  return "hanger_" + std::to_string(p);
}

// The hook of a place item "key_" + p + "_place"; nothing for any other name.
std::optional<int> HookOf(std::string_view item) {
  constexpr std::string_view kPrefix = "key_", kSuffix = "_place";
  if (!item.starts_with(kPrefix) || !item.ends_with(kSuffix)) return std::nullopt;
  // For "key_7_place" this cuts out one character, 11 - 4 - 6. In "key_place" the prefix and
  // suffix share an underscore, so the length wraps round to a huge value; substr then stops at
  // the end of the name and yields "place", which the next test rejects.
  const std::string_view digits = item.substr(kPrefix.size(), item.size() - kPrefix.size() - kSuffix.size());
  // At most two digits reach stoi, so it can neither throw nor overflow. The range test after it
  // still has to turn away 0 and 26 to 99, which would index outside the board.
  if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const int p = std::stoi(std::string(digits));
  if (p < 1 || p > KeyBoard::kHooks) return std::nullopt;
  return p;
}

// A hook's coordinates are taken from its place item, so a key can be put on any hook without a
// table of positions here.
engine::Point PlacePosition(int p) {
  const std::string place = Place(p);
  return {static_cast<float>(tessel::GetProperty(place, "init_pos_x").AsNumber(0)),
          static_cast<float>(tessel::GetProperty(place, "init_pos_y").AsNumber(0))};
}

modes::Speech Line(std::string phrase) {
  return {.phrase = std::move(phrase)};
}

// Runs the room as a list of tasks: the search, a talk, opening the cabinet, the key puzzle, a
// pause, a last talk. The cabinet window and the tasks meet in the keycabinet state: clicks change
// it through OnClick and FixHanger, and the isDone tests read it to move the list on. KeyBoard
// decides which moves are legal; this class only carries its answers over to the pictures, so the
// board must be changed first and the items afterwards.
class UtilityRoom final : public stage::Scene {
 public:
  UtilityRoom() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    character = "usher";
    usefulitem = std::string(kLeafBlower);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    // The same items list is handed to the window in InitScene and switched on and off by
    // EnableKeycabinet, so Create has to run before both.
    stage::AddSceneGroup(tessel::gScriptPath, kCabinet, keycabinet.items, {.shiftY = -38});
    return stage::EndSceneItems();
  }

  void InitScene() override {
    modes::gGravity.Init();
    modes::gGravity.Add("ropes_1", {.hold = "bulb_8", .x = 0, .y = 58});
    modes::gGravity.Add("watering_can", {.hold = "air_freshener_2", .x = 0, .y = 64});
    modes::gGravity.Setup();

    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow(kCabinet, keycabinet.items);
    ui::gWindowManager.SetupWindow(kCabinet,
                                   {.onOpen = [this] { EnableKeycabinet(true); },
                                    .onClick = [this](const std::string& item) { return OnClick(item); }});
    ui::gWindowManager.ModalWindow(kCabinet, true);
    ui::gWindowManager.SetupWindowCursors(kCabinet, gCursor.type.PICKUP);
    ui::gWindowManager.Setup();
    // The cabinet stays shut through the search and the first talk. Opening it sets
    // keycabinet.opened, which would end the keycabinet_intro task as soon as it started; that
    // task lifts both restrictions itself.
    ui::gWindowManager.LockWindow(kCabinet, true);
    ui::gWindowManager.UndetectWindow(kCabinet, true);
    tessel::HideItem(std::string(kCabinet) + "_selection");

    modes::gInteraction.Init();
    modes::gInteraction.Add(
        "talk_1", {{.person = "usher", .say = {Line("ur_usher_1"), Line("ur_usher_2"), Line("ur_usher_3")}}});
    modes::gInteraction.Add("talk_2", {{.person = "usher", .say = {Line("ur_usher_4")}}});
    modes::gInteraction.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override {
    // The pass is recorded before the scene is reported complete, so whatever follows completion
    // already finds it set.
    state::gGameState.Set("UtilityRoomPass", true);
    stage::SceneComplete(kName);
  }

  bool OnMouseClick(std::string_view item) override {
    // The little acrobat on the shelf tumbles down his ladder again, whatever the step.
    if (item == "falling_man_ani") {
      tessel::PlayAnimation(
          item,
          tessel::SequenceDef{
              .name = "falling_man", .start = 1, .count = 12, .time = kFallingManFrameMs, .loopCount = 0});
      return false;
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnMouseEnter(std::string_view item) override {
    if (item != kBrokenHanger) return false;
    gCursor.Set(gCursor.type.PICKUP);
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (item != kBrokenHanger) return false;
    gCursor.SetDefault();
    return true;
  }

 private:
  // The puzzle's state, shared by the window, the tasks and the hint. The pair locked and
  // hanger_placed goes from true, false (hanger on the floor) to false, true (keys move) to true,
  // true (solved). Both are needed, because a locked cabinet asks for the hanger in the first
  // phase and must stay silent in the last.
  struct Keycabinet {
    bool opened = false;
    bool locked = true;  // the hooks take no clicks: before the hanger is back, and after the solution
    bool hanger_placed = false;
    bool arranged = false;
    int hanger_broken = -1;          // the empty hook, -1 until the puzzle is set up
    std::vector<std::string> items;  // the close-up's items, its shade first
    KeyBoard board;
  };

  std::vector<TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "utility_room_intro");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kLeafBlower));
    tasks::Story(list, "utility_room_outro");
    tasks::Interaction(list, "talk_1");
    // The cabinet's own steps follow the talk straight away: the room is not zoomed in there.
    list.push_back({.name = "keycabinet_intro",
                    .onStart =
                        [this] {
                          ui::gWindowManager.LockWindow(kCabinet, false);
                          ui::gWindowManager.UndetectWindow(kCabinet, false);
                          ui::gHint.Set([this] { Hint(); });
                        },
                    .isDone = [this] { return keycabinet.opened; },
                    .onEnd =
                        [this] {
                          // The shuffle waits until the cabinet has been opened and must happen
                          // before the next task is tested: a fresh KeyBoard is in the home
                          // arrangement and counts as solved, so the minigame would otherwise end
                          // at once.
                          SetUpPuzzle();
                          ui::HideStoryText();
                        },
                    .onClick = [](std::string_view) { return false; }});
    list.push_back({.name = "keycabinet_minigame",
                    .isDone = [this] { return keycabinet.board.Solved(); },
                    .onClick = [this](std::string_view item) { return OnClick(item); }});
    list.push_back({.name = "callback",
                    .onStart =
                        [this] {
                          // Locking again stops further clicks from disturbing the solved board
                          // during the pause. Since hanger_placed is true by now, such clicks show
                          // no prompt either.
                          keycabinet.locked = true;
                          ui::gHint.Show(false);
                          tessel::DelayedExec(kArrangedSeconds, [this] { keycabinet.arranged = true; });
                        },
                    .isDone = [this] { return keycabinet.arranged; },
                    .onEnd = [] { ui::gWindowManager.CloseActiveWindow(); }});
    tasks::Interaction(list, "talk_2");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems({std::string(kLeafBlower)}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  // Serves only until the hanger is hung, when FixHanger replaces this hint with Skip. It points
  // first to the closed cabinet, then to the fallen hanger.
  void Hint() const {
    if (!keycabinet.opened)
      ui::HintItemEffect(kCabinet, kCabinet);
    else if (keycabinet.locked)
      ui::HintItemEffect(kBrokenHanger);
  }

  // The window's open operation shows the cabinet; closing it by the solution hides it again.
  void EnableKeycabinet(bool flag) {
    keycabinet.opened = flag;
    tessel::EnableItems(keycabinet.items, flag);
    if (flag) {
      // Must come after the items are enabled, since that may switch on the hanger of the bare
      // hook as well.
      HangerBroken();
    } else {
      // HangerBroken would not do here: after the solution locked is true again, and it would
      // bring the fallen hanger back.
      tessel::EnableItems({std::string(kBrokenHanger), std::string(kBrokenHanger) + "_shadow"}, false);
    }
  }

  // The fallen hanger lies at the cabinet's foot until it is hung back, and its hook stays bare meanwhile.
  void HangerBroken() const {
    // While the cabinet is open, locked stands for "not hung back yet": the fallen hanger shows
    // when it is true and the one on the hook when it is false. Before SetUpPuzzle the bare hook
    // is still -1 and no hook is touched.
    tessel::EnableItems({std::string(kBrokenHanger), std::string(kBrokenHanger) + "_shadow"},
                        keycabinet.locked);
    if (keycabinet.hanger_broken >= 0)
      tessel::EnableItem(Hanger(keycabinet.hanger_broken), !keycabinet.locked);
  }

  void PlaceKeys() {
    for (int p = 1; p <= KeyBoard::kHooks; ++p) {
      const int k = keycabinet.board.At(p);
      if (k != KeyBoard::kEmpty) {
        const engine::Point at = PlacePosition(p);
        // A slide still under way is cancelled first, so that it cannot carry the key off the
        // position set next.
        tessel::gEffects::CancelTransition(Key(k));
        tessel::SetPosition(Key(k), at.x, at.y);
      } else {
        keycabinet.hanger_broken = p;
        tessel::HideItem(Hanger(p));
      }
    }
  }

  void SetUpPuzzle() {
    keycabinet.board.Reset();
    // The walk starts from the home arrangement and uses sliding moves only, so the result can be
    // solved under the expert rules too. PlaceKeys then has to follow, as the board itself moves
    // no pictures.
    keycabinet.board.Randomize(tessel::RandomInteger);
    PlaceKeys();
  }

  bool OnClick(std::string_view item) {
    if (item == kBrokenHanger) return FixHanger();
    if (item.find("_place") == std::string_view::npos) return false;
    const std::optional<int> p = HookOf(item);
    // A name with "_place" in it that is not one of the 25 hooks is still reported as handled, so
    // it does nothing; other names are passed on with false.
    if (!p) return true;
    KeyBoard& board = keycabinet.board;
    const HookClick click =
        ClickHook(board, *p, state::gGameState.IsExpert(), keycabinet.locked, keycabinet.hanger_placed);
    if (click.to) {
      // click.to is the hook that was empty, and the clicked hook is empty now. With hook 19
      // empty, a swap from hook 3 sends the key to the position of 19 and leaves hanger_broken at
      // 3.
      keycabinet.hanger_broken = board.EmptyHook();
      const engine::Point at = PlacePosition(*click.to);
      tessel::gEffects::CancelTransition(Key(click.key));
      tessel::gEffects::MoveTo(Key(click.key), kKeySlideSeconds, at.x, at.y);
      tessel::PlaySound("sfx/puzzle/keys_jingle_" + std::to_string(tessel::RandomInteger(kJingles)));
    }
    if (!click.prompt.empty()) ui::gPrompting.Show(click.prompt);
    // The solving move also ends the minigame task, whose successor asks for the window to close
    // after 1.5 seconds. The items go at 2 seconds, so the cabinet is not emptied while it is
    // still in view beforehand.
    if (click.to && board.Solved()) tessel::DelayedExec(kHideSeconds, [this] { EnableKeycabinet(false); });
    return true;
  }

  // The fallen hanger goes back on its bare hook, and from now on the keys move.
  bool FixHanger() {
    // Until SetUpPuzzle has chosen the empty hook there is nowhere to hang the hanger, and the
    // click is left unhandled.
    if (keycabinet.hanger_broken < 0) return false;
    tessel::EnableItems({std::string(kBrokenHanger), std::string(kBrokenHanger) + "_shadow"}, false);
    const std::string hanger = Hanger(keycabinet.hanger_broken);
    tessel::ShowItem(hanger);
    tessel::gEffects::FadeIn(hanger, 0.5, 1, 0);
    keycabinet.locked = false;
    keycabinet.hanger_placed = true;
    ui::gHint.Set([this] { Skip(); }, true, "minigame_keycabinet",
                  [this] { return keycabinet.board.Solved(); });
    // The hanger vanishes from under the pointer, so the pickup cursor set by OnMouseEnter is
    // taken back here without waiting for a leave event.
    gCursor.SetDefault();
    return true;
  }

  // Every key goes home at once and hook 19 keeps its hanger.
  void Skip() {
    keycabinet.board.Reset();
    PlaceKeys();
    // PlaceKeys hides the hanger of the empty hook, which is 19 after the reset, so it has to be
    // shown again afterwards. The solved board then ends the minigame task by its ordinary test.
    tessel::ShowItem(Hanger(KeyBoard::kHomeEmpty));
    state::gGameState.Set("skip_minigame", true);
  }

  Keycabinet keycabinet;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<UtilityRoom>();
}

}  // namespace scenes::utility_room
