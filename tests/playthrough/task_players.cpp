/*
 * Plays a scene one move at a time: PlayStandardTask picks a player by the step's name, and that
 * player clicks, opens or closes a close-up, or lets a frame pass. The three searches gather the
 * objects that can be picked now and hand them to PickOne, together with a test that tells when
 * the game has counted the pick. Nothing is kept between calls but the search whose layout was
 * checked, so each call reads the game's state afresh and has to be repeated until the step
 * changes.
 */
#include "playthrough/task_players.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "interface/interface_usefulitem.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_i_spy.h"
#include "modes/game_m_spy.h"
#include "modes/game_p_spy.h"
#include "modes/game_passage.h"
#include "playthrough/harness.h"
#include "stage/cutscene.h"
#include "stage/scene_layout.h"
#include "stage/scene_tasker.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

// The search that has had its layout checked: scene and step.
std::string checkedSearch;

// The step number is part of the key, so a second search in the same scene is checked too. Only
// the latest key is kept: coming back to an earlier search checks it again.
void CheckOnce(Harness& harness, const std::vector<std::string>& findables) {
  const std::string key = fmt::format("{}#{}", harness.Scene(), stage::gSceneTasker.CurrentTask());
  if (key == checkedSearch) return;
  checkedSearch = key;
  harness.CheckLayoutOf(findables);
}

// Clicks one of the objects, one in view first (the open close-up's, else the room's), opening or closing a
// close-up when none is; then waits until the search has counted it.
void PickOne(Harness& harness, const std::vector<std::string>& candidates,
             const std::function<bool(const std::string&)>& counted) {
  if (candidates.empty()) {
    harness.Frame();  // the list is changing its words, or the search is closing
    return;
  }
  const std::string& open = ui::gWindowManager.GetActiveWindow();
  const std::string* choice = nullptr;
  for (const std::string& item : candidates) {
    if (ui::gWindowManager.GetItemWindow(item) == open) {
      choice = &item;
      break;
    }
  }
  if (!choice) {
    // With a close-up open that holds no candidate, this call only closes it. The next call then
    // picks in the room or opens the window it needs.
    if (!open.empty()) {
      harness.CloseCloseUp();
    } else {
      // No candidate lies in the room at this point, so the first one's window has a name to open.
      harness.OpenCloseUp(ui::gWindowManager.GetItemWindow(candidates.front()));
    }
    return;
  }
  const std::string item = *choice;
  harness.Click(item);
  harness.WaitFor([&] { return counted(item); }, fmt::format("the click on '{}' to count", item), 3);
}

}  // namespace

void PlayWordSearch(Harness& harness) {
  const modes::WordSearch& rules = modes::ISpyGame.rules();
  std::vector<std::string> all, candidates;
  for (const auto& [item, picked] : rules.Items()) {
    all.push_back(item);
    // Objects can remain while none is pickable; the list is then empty and PickOne lets a frame
    // pass.
    if (!picked && rules.CheckPickable(item) > 0) candidates.push_back(item);
  }
  CheckOnce(harness, all);
  PickOne(harness, candidates, [&](const std::string& item) { return rules.IsPicked(item); });
}

void PlayTypeSearch(Harness& harness) {
  std::vector<std::string> all, candidates;
  for (const auto& [item, found] : modes::gPSpy.ItemsList()) {
    all.push_back(item);
    if (!found && modes::gPSpy.IsClickable(item)) candidates.push_back(item);
  }
  CheckOnce(harness, all);
  PickOne(harness, candidates, [](const std::string& item) {
    const auto& list = modes::gPSpy.ItemsList();
    const auto it = list.find(item);
    // An item gone from the list counts as found; otherwise the wait for its flag could not
    // succeed.
    return it == list.end() || it->second;
  });
}

void PlayMatchSearch(Harness& harness) {
  const auto& sets = modes::gMSpy.items();
  std::vector<std::string> all;
  for (const modes::MatchSet& set : sets) all.insert(all.end(), set.match.begin(), set.match.end());
  CheckOnce(harness, all);
  // The set under way, else the first one still to find; its members not yet selected.
  const auto& selected = modes::gMSpy.selected();
  std::vector<std::string> candidates;
  for (const modes::MatchSet& set : sets) {
    if (set.found) continue;
    // With nothing selected all_of is true, so the first set not yet found is taken. With b1
    // selected, {a1, a2} fails and {b1, b2} passes, which leaves b2 as the candidate.
    const bool holdsSelection = std::ranges::all_of(selected, [&](const std::string& item) {
      return std::ranges::find(set.match, item) != set.match.end();
    });
    if (!holdsSelection) continue;
    for (const std::string& item : set.match) {
      if (std::ranges::find(selected, item) == selected.end()) candidates.push_back(item);
    }
    break;
  }
  PickOne(harness, candidates, [](const std::string& item) {
    const auto& now = modes::gMSpy.selected();
    // Either sign will do: a pick midway shows in the selection, the one that completes a set in
    // the set being found.
    return modes::gMSpy.CheckItemFound(item) || std::ranges::find(now, item) != now.end();
  });
  // A completed set vanishes in front of everything, over what rested on it too: a player watches it go.
  for (const modes::MatchSet& set : sets) {
    // Sets that vanished during earlier calls pass this wait at once.
    if (!set.found) continue;
    harness.WaitFor(
        [&] {
          return std::ranges::none_of(set.match,
                                      [](const std::string& item) { return tessel::GetVisible(item); });
        },
        "a found set to vanish", 3);
  }
}

void WatchCutscene(Harness& harness) {
  if (harness.options().skip && harness.CanClick("skip_all_button")) {
    harness.Click("skip_all_button");
    harness.WaitFor([&] { return harness.SceneLeaving(); }, "the cut scene to end by its skip button", 5);
    return;
  }
  harness.Frame();  // each shot holds for its time
}

void TakeOpenPassage(Harness& harness) {
  for (const std::string& item : stage::gGameItems.names()) {
    if (!modes::Passage::GetName(item) || !modes::gPassage.IsOpen(item)) continue;
    harness.CloseCloseUp();
    harness.CheckTargets({item});
    harness.Click(item);
    harness.WaitFor([&] { return harness.SceneLeaving(); }, fmt::format("the passage '{}' to lead on", item),
                    5);
    return;
  }
  harness.Frame();
}

bool PlayStandardTask(Harness& harness, std::string_view task) {
  if (task == "callback") {
    // Housekeeping and cut scenes share this step name; a filled list of shots tells them apart.
    if (stage::gCutscene.scenes().empty()) {
      harness.Frame();
    } else {
      WatchCutscene(harness);
    }
  } else if (task == "find_all_matches") {
    PlayMatchSearch(harness);
  } else if (task == "click_to_continue" || task == "interaction") {
    harness.TalkThrough();
  } else if (task == "useful_item") {
    if (ui::gUsefulItem.listen()) {
      harness.Click("usefulitem_fade");
    } else {
      harness.Frame();
    }
  } else if (task == "find_all_items") {
    if (modes::ISpyGame.available) {
      PlayWordSearch(harness);
    } else if (modes::gPSpy.enable) {
      PlayTypeSearch(harness);
    } else {
      harness.Frame();
    }
  } else if (task.empty()) {
    TakeOpenPassage(harness);
  } else {
    // No frame passes here, so a caller that repeats an unknown task has to move the game on
    // itself.
    return false;
  }
  return true;
}

}  // namespace playthrough
