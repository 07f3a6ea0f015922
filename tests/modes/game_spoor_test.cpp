/*
 * Taps paw prints in a staged scene and checks what a tap leaves behind: the count, the panel's
 * text, the sounds and the percentages sent to the achievements. The fixture swaps the global
 * achievement service for one that writes into a list, so a test can compare reports in the order
 * they were made. The count lives in a global too, so tests enter a scene first and only then set
 * or read it.
 */
#include "modes/game_spoor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modes/game_passage.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "state/state_hooks.h"
#include "support/workshop_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Report = std::pair<std::string, double>;

// Holds the list by reference, so the fixture's vector has to outlive this service. Whole unlocks
// and percentages land in the same list, an unlock as 100.
class Reports final : public state::AchievementService {
 public:
  explicit Reports(std::vector<Report>& reports) : reports_(reports) {}
  void Init(const std::optional<std::string>&, const state::AchievementMap&,
            const state::AchievementMap&) override {}
  bool Unlock(std::string_view name) override {
    reports_.emplace_back(name, 100);
    return true;
  }
  void UnlockAchievement(std::string_view name, double percent) override {
    reports_.emplace_back(name, percent);
  }

 private:
  std::vector<Report>& reports_;
};

class SpoorTest : public testing::WorkshopTest {
 protected:
  SpoorTest() {
    tessel::gSDK::StringTable["prompt_spoors"] = {"The tiger's paw prints."};
    state::gAchievements.SetService(std::make_unique<Reports>(reports));
  }
  // Runs before the members are destroyed, so the global service stops pointing at `reports` while
  // the vector still exists. Without it, later reports would write into a dead list.
  ~SpoorTest() override {
    state::gAchievements.SetService(std::make_unique<state::LocalAchievementService>());
  }

  static std::string Label() { return tessel::GetProperty("spoor_count", "text").AsString(); }

  std::vector<Report> reports;
};

TEST_F(SpoorTest, APawPrintCountsOnceAVisitAndShowsInThePanel) {
  Enter();
  EXPECT_EQ(Label(), "0/57");
  TapItem("spoor_1");
  EXPECT_EQ(gSpoor.GetCount(), 1);
  EXPECT_EQ(Label(), "1/57");
  EXPECT_TRUE(Played("sfx/tiger_paw"));
  EXPECT_TRUE(Played("sfx/win"));
  EXPECT_THAT(reports, ElementsAre(Report{"spoor", 2}, Report{"tiger", 1}));
  EXPECT_THAT(clicks, IsEmpty());

  TapItem("spoor_1");  // still fading: the tap goes through it to the room
  EXPECT_EQ(gSpoor.GetCount(), 1);
  EXPECT_THAT(clicks, ElementsAre("background"));
  PlaySeconds(1);
  EXPECT_FALSE(tessel::GetVisible("spoor_1"));

  TapItem("sprs_group_bg");
  EXPECT_EQ(tessel::GetProperty("prompting_message", "text").AsString(), "The tiger's paw prints.");
}

TEST_F(SpoorTest, TheAchievementsFollowTheCountToFiftySevenAndNoFurther) {
  Enter();
  // The two taps bring the count to 36 and 37. The expected figures fit whole percents of 36 for
  // "spoor" and of 57 for "tiger", rounded down: 37 gives 102.8, so 102, and 64.9, so 64.
  gSpoor.SetCount(35);
  TapItem("spoor_1");
  TapItem("spoor_2");
  EXPECT_THAT(reports, ElementsAre(Report{"spoor", 100}, Report{"tiger", 63}, Report{"spoor", 102},
                                   Report{"tiger", 64}));

  Enter();  // a new visit: the prints count again
  gSpoor.SetCount(56);
  // Empties the list so that only the tap from 56 to 57 is compared: 57 of 36 is 158, 57 of 57 is
  // 100.
  reports.clear();
  TapItem("spoor_1");
  EXPECT_THAT(reports, ElementsAre(Report{"spoor", 158}, Report{"tiger", 100}));
  reports.clear();
  TapItem("spoor_2");
  EXPECT_EQ(gSpoor.GetCount(), 57);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_TRUE(tessel::GetVisible("spoor_2")) << "a print beyond the last is left alone";
}

TEST_F(SpoorTest, InAnAbandonedSceneTheCounterIsHiddenAndPrintsStillCount) {
  Enter({.abandoned = true});
  EXPECT_FALSE(tessel::GetVisible("sprs_group"));
  TapItem("spoor_1");
  EXPECT_EQ(gSpoor.GetCount(), 1);
  EXPECT_TRUE(Played("sfx/win_ab"));
}

TEST_F(SpoorTest, TheCountGoesWithTheGameFromSceneToScene) {
  Enter({.init = [] {
    gPassage.Add("passage_pantry");
    gPassage.Enable("passage_pantry", true);
  }});
  TapItem("spoor_1");
  TapItem("passage_pantry");
  PlaySeconds(3);
  // The count is read only after the pantry has been reached, so a pass shows that it survived the
  // change of scene.
  ASSERT_EQ(tessel::gSceneName, "pantry");
  EXPECT_EQ(state::gGameState.Get<int>("SpoorCount"), 1);

  state::Hooks().setPawPrintCount(12);  // as a loaded game sets it
  EXPECT_EQ(gSpoor.GetCount(), 12);
}

}  // namespace
}  // namespace modes
