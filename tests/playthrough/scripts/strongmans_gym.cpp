// Big Ivo's gym: the standard players do the talks and the search in the room and the locker; this script
// hands Ivo his glasses while his line waits for them, opens the floor close-up and loads the barbell. It
// reads which plate lies on which bar from where the plates are drawn, plans the fewest moves by the
// puzzle's rules and plays each move as two clicks, the bar to take from and the bar to slide onto; over
// the loaded barbell it checks that a solve earned "steady" and a skip did not.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "playthrough/barbell_plan.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "playthrough/task_players.h"
#include "scenes/strongmans_gym/heavy_plates.h"
#include "state/game_achievements.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

using scenes::strongmans_gym::HeavyPlates;

// The board as the close-up shows it: each plate on the bar whose span holds its centre, innermost first.
std::optional<HeavyPlates> ReadBoard(bool expert) {
  HeavyPlates plates;
  plates.Reset(expert);
  struct OnBar {
    float inward;  // distance from the bar's inner edge
    std::string plate;
  };
  std::vector<std::vector<OnBar>> bars(std::size(HeavyPlates::kBars));
  for (const auto& disk : plates.board().disks()) {
    const engine::Point at = tessel::GetPosition(disk.name);
    bool placed = false;
    for (std::size_t b = 0; b < bars.size() && !placed; ++b) {
      const std::string_view bar = HeavyPlates::kBars[b];
      const engine::Point centre = tessel::GetPosition(bar);
      const float half = tessel::GetSize(bar).width / 2;
      if (at.x < centre.x - half || at.x > centre.x + half) continue;
      if (std::abs(at.y - centre.y) > 1) continue;
      const bool fromLeft = HeavyPlates::LayoutOf(bar).direction > 0;
      bars[b].push_back({fromLeft ? at.x - (centre.x - half) : centre.x + half - at.x, disk.name});
      placed = true;
    }
    if (!placed) return std::nullopt;
  }
  for (std::size_t b = 0; b < bars.size(); ++b) {
    std::ranges::sort(bars[b], {}, &OnBar::inward);
    std::vector<std::string> names;
    for (const OnBar& on : bars[b]) names.push_back(on.plate);
    plates.Arrange(HeavyPlates::kBars[b], names);
  }
  return plates;
}

// Whether the game had a skipped mini-game on record when the barbell began: the record is the whole
// game's, so only a clean one tells of the barbell's skip.
std::optional<bool> skippedBefore;

void LoadPlates(Harness& harness) {
  if (!skippedBefore) skippedBefore = state::gGameState.Get<bool>("skip_minigame");
  // The plan is worked out once and followed while the bars look as it expects; the move under way has had
  // its first click when `pending` is set.
  static std::vector<PlateMove> plan;
  static std::optional<HeavyPlates> expected;
  static bool pending = false;
  if (pending) {
    pending = false;
    harness.Click(plan.front().to);
    harness.Wait(0.2);
    if (expected && expected->TryMove(plan.front().from, plan.front().to) != HeavyPlates::Move::kDone)
      expected.reset();
    plan.erase(plan.begin());
    return;
  }
  const std::optional<HeavyPlates> board = ReadBoard(harness.options().mode == state::GameMode::EXPERT);
  if (!board) return harness.Fail("a plate lies on no bar");
  if (board->CheckDone()) return harness.Frame();
  if (plan.empty() || !expected || expected->board() != board->board()) {
    const std::optional<std::vector<PlateMove>> found = LoadBarbell(*board);
    if (!found || found->empty()) return harness.Fail("no way to load the barbell from here");
    plan = *found;
    expected = board;
  }
  if (!harness.CanClick(plan.front().from)) return harness.Wait(0.3);  // a prompt is in the way
  harness.Click(plan.front().from);
  harness.Frame();
  pending = true;
}

// The story text over the loaded barbell: the achievement came with a solve and never with the skip. A
// run by the skip buttons skipped; otherwise only the restless player's hint button may have. After an
// earlier mini-game's skip (the restless player's, in a run through the story) the record cannot tell.
void ReadPlatesStory(Harness& harness) {
  if (ui::gWindowManager.GetActiveWindow() == "floor" && !skippedBefore.value_or(false)) {
    const bool skipped = state::gGameState.Get<bool>("skip_minigame");
    const bool mayHaveSkipped = harness.options().skip || harness.options().monkey > 0;
    if (skipped ? !mayHaveSkipped : harness.options().skip) harness.Fail("the skip was not noted");
    if (state::gAchievements.IsComplete("steady") == skipped)
      harness.Fail(skipped ? "a skipped barbell earned \"steady\""
                           : "the loaded barbell did not earn \"steady\"");
  }
  PlayStandardTask(harness, "click_to_continue");
}

const ScriptRegistration kStrongmansGym{"strongmans_gym", [] {
                                          SceneScript script;
                                          // His line fades out after the glasses are in his hand.
                                          script.tasks["grab_glasses"] = [](Harness& harness) {
                                            if (ui::gInventory.GetItemIndex("eyeglasses") == 0)
                                              return harness.Frame();
                                            harness.UseItem("eyeglasses", "character");
                                            harness.Wait(0.5);
                                          };
                                          script.tasks["look_barbells"] = [](Harness& harness) {
                                            harness.OpenCloseUp("floor");
                                          };
                                          script.tasks["arrange_plates"] = LoadPlates;
                                          script.tasks["click_to_continue"] = ReadPlatesStory;
                                          return script;
                                        }};

}  // namespace
}  // namespace playthrough
