// The lost-and-found office: the standard players click through the story texts, pick the search's words
// in the office and its four close-ups, and close the goggles' dialog. Before the first pick this script
// checks that the search holds its 17 things, the goggles among them; that of the three vision tools only
// the night-vision goggles are in sight; and, swinging each glass door of the wall case open and shut,
// that exactly one of its two states shows each time. The doors guard only the case's keepsakes, so no
// find waits behind a closed one.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "modes/game_i_spy.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "playthrough/task_players.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

constexpr std::array<const char*, 5> kHiddenTools = {"uv_lamp", "infrared_goggles", "uv_lamp_contour",
                                                     "nightvision_goggles_contour",
                                                     "infrared_goggles_contour"};
constexpr std::array<const char*, 3> kDoors = {"glass_1", "glass_2", "glass_3"};
constexpr int kSearchSize = 17;
// Open, shut, open, shut: the case ends as it began.
constexpr int kSwings = 4;

// The office's list always fills a search exactly, and the goggles are always asked for.
void CheckSearch(Harness& harness) {
  const modes::WordSearch& rules = modes::ISpyGame.rules();
  if (rules.ItemsUsed() != kSearchSize)
    harness.Fail(fmt::format("the search holds {} things, not {}", rules.ItemsUsed(), kSearchSize));
  const auto asks = [&](const std::vector<std::string>& words) {
    return std::ranges::find(words, "nightvision_goggles") != words.end();
  };
  if (!asks(rules.CurrentWords()) && !asks(rules.WordsUsed()))
    harness.Fail("the search leaves out the goggles");
}

void CheckToolsAndDoors(Harness& harness) {
  for (const char* tool : kHiddenTools) {
    if (tessel::GetVisible(tool)) harness.Fail(fmt::format("'{}' shows in the office", tool));
  }
  if (!tessel::GetVisible("nightvision_goggles")) harness.Fail("the night-vision goggles are not in sight");
  for (const std::string door : kDoors) {
    const std::string opened = door + "_opened";
    for (int swing = 0; swing < kSwings; ++swing) {
      harness.Click(tessel::GetVisible(door) ? door : opened);
      harness.Frame();
      const bool open = tessel::GetVisible(opened);
      if (open == tessel::GetVisible(door))
        harness.Fail(fmt::format("'{}' shows {} of its states", door, open ? "both" : "neither"));
      if (open != (swing % 2 == 0)) harness.Fail(fmt::format("'{}' did not swing", door));
    }
  }
}

const ScriptRegistration kLostAndFound{"lost_and_found", [] {
                                         SceneScript script;
                                         auto checked = std::make_shared<bool>(false);
                                         script.tasks["find_all_items"] = [checked](Harness& harness) {
                                           if (!*checked) {
                                             *checked = true;
                                             CheckSearch(harness);
                                             CheckToolsAndDoors(harness);
                                           }
                                           PlayWordSearch(harness);
                                         };
                                         return script;
                                       }};

}  // namespace
}  // namespace playthrough
