#pragma once

// Play-mode tests: the scene tests' stepped main loop with a game scene "tent" written at test time,
// the in-game panel over it, the interface's start and end with every scene, and a preset loader that
// records every strike. Clicks are real touches at an item's centre, through the click dispatch to the
// scene's task list.
//
// The tent's main layout (10 x 10 pictures unless said otherwise), over a 400 x 300 "background":
//   pen_1, pen_2, pen_3 at y 20 (x 20, 40, 60); cup, hat_1, hat_2, key, lamp, bell at y 60 (x 20 .. 120);
//   ball_2 at (20, 100); ticket_1 .. ticket_3 at y 140 (x 20, 40, 60); clamp_1, clamp_2 at y 180 (x 20, 40);
//   the outlines bowl_contour (300, 100) and mitten_contour (330, 100) under bowl and mitten at the same
//   places; the zoom-window items box (200, 20) and chest (240, 20), 20 x 20, each with its "_selection".
// The close-up "box" holds ball_1 (150, 150), the close-up "chest" holds ring (250, 150); both are
// registered with the zoom windows, closed.
// The strings name every word "item_" + word, plus "matches_left" ("%1% of %2% missing").

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene_tasker.h"
#include "support/stage_fixture.h"
#include "tessel/display/effect_attach.h"

namespace modes::testing {

// What a test puts into the tent.
struct TentPlan {
  std::function<void()> setup;  // at the end of InitScene, before the task list starts
  std::vector<stage::TaskRecord> tasks;
  std::function<bool(std::string_view used, std::optional<std::string_view> target)> onUse;
};

struct Strike {
  std::string preset;
  std::string id;
  tessel::StrikeParams params;
};

class ModesTest : public stage::testing::StageTest {
 protected:
  ModesTest();
  ~ModesTest() override;

  // Enters the tent with the plan and plays until the intro's cover is gone.
  void EnterTent(TentPlan plan);
  // Enters "yard", a game scene of the same world with nothing in it.
  void EnterYard();
  // A touch that begins and ends at the item's centre.
  static void TapItem(std::string_view item);
  // A label's text.
  static std::string Label(std::string_view item);
  static void ForgetSounds();
  // The strikes of that preset.
  std::vector<Strike> StrikesOf(std::string_view preset) const;
  // The item among these that a hint strike is anchored at, "" for none.
  static std::string HintAnchor(const Strike& strike, const std::vector<std::string>& items);
  // The step of the task list that is current.
  static std::string CurrentStep();

  std::vector<Strike> strikes;

 private:
  void WriteTent();
};

}  // namespace modes::testing
