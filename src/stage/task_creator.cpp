/*
 * Each builder turns its arguments into task records and appends them to the caller's list; the
 * play itself sits in the records' callbacks. The one thing asked while the list is built is the
 * look for "gamescene" in ResetZoom. Steps that wait for a click share gSceneTasker.clicked:
 * NoteClick sets it and Clicked reads it as the end condition. Locks taken with the ui lock calls
 * in an onStart are given back in the same record's onEnd, so the two must be changed together.
 */
#include "stage/task_creator.h"

#include <utility>

#include "interface/ingame_layout.h"
#include "interface/input_locks.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_ingame.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_wordlist.h"
#include "interface/interface_zoom_windows.h"
#include "interface/story_text.h"
#include "modes/game_contour.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_m_spy.h"
#include "modes/game_p_spy.h"
#include "modes/game_passage.h"
#include "stage/scene_switch.h"
#include "tessel/base/globals.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/item_helpers.h"

namespace stage::gTaskCreator {
namespace {

constexpr double kIntroSeconds = 1;
constexpr double kSceneDoneDelaySeconds = 0.5;

// The word list's own frame, which the match search replaces by its counter of matches.
constexpr std::string_view kWordListFrame[] = {"word_list_background", "rim_word_list"};

bool Clicked() {
  return gSceneTasker.clicked;
}

// The item does not matter: a click on anything that reaches the step ends the wait.
bool NoteClick(std::string_view /*item*/) {
  gSceneTasker.clicked = true;
  return false;
}

void ShowWordListFrame(bool flag) {
  for (std::string_view item : kWordListFrame) tessel::EnableItem(item, flag);
}

// The reward joins the inventory at the search's end; the useful-item step shows it.
void GrantReward(const std::string& reward) {
  // An empty reward is skipped here and in UsefulItem alike, so a search without one grants
  // nothing and waits for no dialog.
  if (!reward.empty()) ui::UsefulItemDialog(reward);
}

// A search step: the mode runs every frame, takes the step's clicks and says when it is done.
template <class Mode>
TaskRecord SearchStep(std::string name, Mode& mode, std::function<void()> onStart,
                      std::function<void()> onEnd) {
  // The callbacks hold a reference to the mode, so it must outlive the list; the searches below
  // pass namespace-level mode objects.
  return {.name = std::move(name),
          .onStart = std::move(onStart),
          .onRun = [&mode] { mode.Update(); },
          .isDone = [&mode] { return mode.CheckDone(); },
          .onEnd = std::move(onEnd),
          .onClick = [&mode](std::string_view item) { return mode.ItemClick(item); }};
}

}  // namespace

void Init(TaskList& list) {
  SceneIntro(list);
}

void SceneIntro(TaskList& list) {
  list.push_back({.name = "callback",
                  .onStart =
                      [] {
                        // Cleared first, since a true left by an earlier step would end the pause
                        // at once. The timer sets it again, not a click: this record has no
                        // onClick.
                        gSceneTasker.clicked = false;
                        tessel::DelayedExec(kIntroSeconds, [] { gSceneTasker.clicked = true; });
                        ui::ClickListenLock(true);
                        ui::gHint.Show(false);
                        ui::EnableItemList(false);
                      },
                  .isDone = Clicked,
                  .onEnd = [] { ui::ClickListenLock(false); }});
}

void StoryIntro(TaskList& list, const std::string& scene) {
  Story(list, scene + "_intro");
}

void Story(TaskList& list, std::string key) {
  list.push_back({.name = "click_to_continue",
                  .onStart =
                      [key = std::move(key)] {
                        ui::EnableStoryControls(true);
                        ui::gHint.Show(false);
                        ui::ShowStoryText(key);
                      },
                  .isDone = Clicked,
                  .onEnd =
                      [] {
                        ui::EnableStoryControls(false);
                        ui::HideStoryText();
                      },
                  .onClick = NoteClick});
}

void ClickToContinue(TaskList& list, std::function<void()> fn) {
  list.push_back({.name = "click_to_continue",
                  .onStart =
                      [fn = std::move(fn)] {
                        ui::EnableStoryControls(true);
                        ui::gHint.Show(false);
                        tessel::Callback(fn);
                        // Cleared after the function has run, so a click noted before or during it
                        // is not taken for the click to continue.
                        gSceneTasker.clicked = false;
                      },
                  .isDone = Clicked,
                  // The input stays locked: the scene ends from here.
                  .onEnd =
                      [] {
                        tessel::DelayedExec(kSceneDoneDelaySeconds, [] {
                          // The scene is looked up when the delay is over, not when the click
                          // comes; if there is no current scene by then, nothing is called.
                          if (Scene* scene = CurrentScene()) scene->OnSceneDone();
                        });
                      },
                  .onClick = NoteClick});
}

void UsefulItem(TaskList& list, const std::string& reward) {
  // Added before the reward is tested, so a search without a reward still zooms out after its end.
  ResetZoom(list);
  if (reward.empty()) return;
  list.push_back({.name = "useful_item",
                  .onStart =
                      [] {
                        ui::gCursor.SetDefault();
                        ui::ClickListenLock(true);
                        ui::EventListenLock(true);
                        ui::gUsefulItem.Show(true);
                        ui::gHint.Show(false);
                      },
                  .isDone = [] { return ui::gUsefulItem.CheckDone(); },
                  .onEnd =
                      [] {
                        ui::ClickListenLock(false);
                        ui::EventListenLock(false);
                      },
                  .onClick = [](std::string_view item) { return ui::gUsefulItem.ItemClick(item); }});
}

// The end callback takes its own copy of the reward, because UsefulItem needs the name again. It
// closes the active window, then runs done, then grants, so done must not count on the reward
// being there.
void PSpy(TaskList& list, std::function<void()> setup, const std::string& reward,
          std::function<void()> done) {
  list.push_back(
      SearchStep("find_all_items", modes::gPSpy, std::move(setup), [done = std::move(done), reward] {
        ui::gWindowManager.CloseActiveWindow();
        tessel::Callback(done);
        GrantReward(reward);
      }));
  UsefulItem(list, reward);
}

void ISpy(TaskList& list, std::function<void()> setup, const std::string& reward) {
  using modes::ISpyGame;
  list.push_back(SearchStep(
      "find_all_items", ISpyGame,
      [setup = std::move(setup)] {
        // The caller's set-up goes first, so the inventory and hint calls after it have the last
        // word on what is shown during the search.
        tessel::Callback(setup);
        ui::ShowInventory(false);
        ui::gHint.Show(true);
      },
      [reward] {
        // The inventory is back on screen before the reward is granted into it.
        ui::ShowInventory(true);
        ui::gWindowManager.CloseActiveWindow();
        ISpyGame.Done();
        GrantReward(reward);
      }));
  UsefulItem(list, reward);
}

void MSpy(TaskList& list, std::function<void()> setup, const std::string& reward) {
  using modes::gMSpy;
  list.push_back(SearchStep(
      "find_all_matches", gMSpy,
      [setup = std::move(setup)] {
        tessel::Callback(setup);
        ui::ShowInventory(false);
        ShowWordListFrame(false);
        // Read after setup, so that the counter starts from the numbers of the search just set up
        // and not from those of the one before.
        const modes::MatchProgress progress = gMSpy.GetInfo();
        ui::UpdateMatches({.available = gMSpy.available, .found = progress.found, .need = progress.need});
      },
      [reward] {
        // Undoes the swap made on start, so that a later word-list search finds its frame again.
        ShowWordListFrame(true);
        tessel::EnableItem(ui::gGameInterface.wordcounter, false);
        ui::ShowInventory(true);
        ui::gWindowManager.CloseActiveWindow();
        GrantReward(reward);
      }));
  UsefulItem(list, reward);
}

// No zoom step comes first, so the picture may stay zoomed while the player works. There is no
// onEnd either: the hint function set here stays in place until something sets another.
void Contour(TaskList& list) {
  using modes::gContour;
  list.push_back({.name = "locate_items",
                  .onStart =
                      [] {
                        gContour.Enable(true);
                        ui::gHint.Set([] { gContour.Hint(); });
                      },
                  .onRun = [] { gContour.Update(); },
                  .isDone = [] { return gContour.CheckDone(); }});
}

void Interaction(TaskList& list, std::string talk) {
  using modes::gInteraction;
  ResetZoom(list);
  list.push_back({.name = "interaction",
                  .onStart =
                      [talk = std::move(talk)] {
                        ui::EventInteractionLock(true);
                        ui::gHint.Show(false);
                        gInteraction.Play(talk);
                      },
                  .onRun =
                      [] {
                        gInteraction.UpdateTask();
                        gInteraction.Update();
                      },
                  .isDone = [] { return gInteraction.CheckDone(); },
                  .onEnd = [] { ui::EventInteractionLock(false); },
                  .onClick =
                      [](std::string_view /*item*/) {
                        // Any item advances the speech, and the handler returns true each time,
                        // where NoteClick returns false.
                        gInteraction.Next();
                        return true;
                      }});
}

void Add(TaskList& list, TaskRecord record) {
  // The reset stands before the record in the list, so the record's own onStart can count on the
  // zoomed-out view.
  ResetZoom(list);
  list.push_back(std::move(record));
}

void Callback(TaskList& list, std::function<void()> fn) {
  list.push_back({.name = "callback",
                  .onStart =
                      [fn = std::move(fn)] {
                        // Hidden before the function runs, so the function can still set the hint
                        // up, as the one in Passage does.
                        ui::gHint.Show(false);
                        tessel::Callback(fn);
                      },
                  .isDone = [] { return true; }});
}

void Passage(TaskList& list, std::string item) {
  using modes::gPassage;
  ResetZoom(list);
  Callback(list, [item = std::move(item)] {
    gPassage.Enable(item, true);
    gPassage.Highlight(item);
    // The hint function gets its own copy of the name, because it can be asked long after this
    // step has ended.
    ui::gHint.Set([item] { gPassage.Hint(item); });
    ui::gWindowManager.UndetectAllWindows(true);
  });
}

// The scene's windows must exist when this is called. Before that the look for "gamescene" fails
// and the list silently goes without its zoom steps.
void ResetZoom(TaskList& list) {
  // Asked when the list is built: a cut scene has no zoomable picture, and its list no zoom steps.
  if (!tessel::IsItemExists("gamescene")) return;
  // The view moves by the frame's time on each run, and the step lasts until nothing is zoomed; a
  // view already zoomed out ends it at the first check.
  list.push_back({.name = "callback",
                  .onRun = [] { tessel::TGameWindow.ResetZoom(tessel::gDeltaTime); },
                  .isDone = [] { return !tessel::TGameWindow.IsZoomed(); }});
}

}  // namespace stage::gTaskCreator
