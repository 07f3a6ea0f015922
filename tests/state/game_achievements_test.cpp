/*
 * Checks how Achievements keeps completions in the "achievements" table of gGameGlobals and what
 * it passes on to its service. RecordingService writes what it is asked into a ServiceLog held by
 * the fixture, so a test can still read the requests after the service itself has been handed over
 * to Achievements. Both variants are run: kUnlock asks for an unlock and stores the answer,
 * kProgress stores a percentage and reports it. Each test calls Init before the first SetComplete,
 * because Init brings the name map.
 */
#include "state/game_achievements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "state/game_settings.h"
#include "support/log_capture.h"

namespace state {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the platform's service and remembers what it was asked.
struct ServiceLog {
  std::optional<std::string> provider;
  AchievementMap map;
  std::vector<std::string> unlocks;
  std::vector<std::pair<std::string, double>> reports;
  // The answer Unlock gives; a test sets it to false to play a service that refuses.
  bool accept = true;
};

class RecordingService final : public AchievementService {
 public:
  explicit RecordingService(ServiceLog& log) : log_(log) {}
  void Init(const std::optional<std::string>& provider, const AchievementMap&,
            const AchievementMap& achievements) override {
    log_.provider = provider;
    log_.map = achievements;
  }
  bool Unlock(std::string_view identifier) override {
    log_.unlocks.emplace_back(identifier);
    return log_.accept;
  }
  void UnlockAchievement(std::string_view name, double percent) override {
    log_.reports.emplace_back(name, percent);
  }

 private:
  // Held by reference, so the log must outlive the service. It does: the log is a fixture member,
  // while each Achievements is a local of the test body and is destroyed first.
  ServiceLog& log_;
};

class AchievementsTest : public ::testing::Test {
 protected:
  // gGameGlobals is shared by the whole process, so it is reset before and after each test;
  // otherwise a record made by one test would count as already complete in the next.
  AchievementsTest() { gGameGlobals = DefaultGameGlobals(); }
  ~AchievementsTest() override { gGameGlobals = DefaultGameGlobals(); }

  Achievements Make(AchievementVariant variant) {
    return Achievements(variant, std::make_unique<RecordingService>(service));
  }
  // Gives nil for a name that has no record, which the tests use to tell "never recorded" from a
  // recorded false.
  static tessel::Value Record(const char* name) {
    return gGameGlobals.Get("achievements").AsTable().Get(name);
  }

  ServiceLog service;
  const AchievementMap map{{"spoor", "ach.spoor"}, {"star", "ach.star"}};
};

TEST_F(AchievementsTest, TheVariantFollowsTheOperatingPlatform) {
  EXPECT_EQ(AchievementVariantFor("windows"), AchievementVariant::kUnlock);
  EXPECT_EQ(AchievementVariantFor("macos"), AchievementVariant::kUnlock);
  EXPECT_EQ(AchievementVariantFor("linux"), AchievementVariant::kProgress);
  EXPECT_EQ(AchievementVariantFor("android"), AchievementVariant::kProgress);
}

TEST_F(AchievementsTest, UnlockingIgnoresProgressAndAsksTheServiceForMappedNames) {
  Achievements achievements = Make(AchievementVariant::kUnlock);
  achievements.Init("gamecenter", {}, map);
  EXPECT_FALSE(service.provider.has_value());  // the unlocking service needs no start
  // 50 is short of 100, so this variant drops the call: no record is made and the service is not
  // asked.
  achievements.SetComplete("spoor", 50);
  EXPECT_TRUE(Record("spoor").IsNil());
  achievements.SetComplete("spoor", 100);
  EXPECT_EQ(Record("spoor"), tessel::Value(true));
  EXPECT_TRUE(achievements.IsComplete("spoor"));
  EXPECT_THAT(service.unlocks, ElementsAre("ach.spoor"));

  // A refused unlock records false; one that was unlocked before stays unlocked.
  service.accept = false;
  achievements.SetComplete("star");
  EXPECT_EQ(Record("star"), tessel::Value(false));
  // The service still refuses here, yet the earlier true must not be overwritten by false.
  achievements.SetComplete("spoor");
  EXPECT_EQ(Record("spoor"), tessel::Value(true));

  circus_test::LogCapture log;
  achievements.SetComplete("tiger");
  EXPECT_THAT(log.lines(), ElementsAre("Unknown achievement: tiger"));
  EXPECT_TRUE(Record("tiger").IsNil());
}

TEST_F(AchievementsTest, UnlockingWithoutAMapRecordsLocally) {
  Achievements achievements = Make(AchievementVariant::kUnlock);
  // With no map there is no identifier to ask for, so the name is recorded as given and the
  // service is left alone.
  achievements.Init(std::nullopt, {}, std::nullopt);
  achievements.SetComplete("balloons");
  EXPECT_EQ(Record("balloons"), tessel::Value(true));
  EXPECT_THAT(service.unlocks, IsEmpty());
}

TEST_F(AchievementsTest, ProgressIsRecordedAndReportedAndACompleteOneNeverFallsBack) {
  Achievements achievements = Make(AchievementVariant::kProgress);
  achievements.Init("google", {}, map);
  EXPECT_EQ(service.provider, "google");
  EXPECT_EQ(service.map, map);

  EXPECT_FALSE(achievements.IsComplete("spoor"));  // never granted
  achievements.SetComplete("spoor", 97);
  EXPECT_FALSE(achievements.IsComplete("spoor"));
  achievements.SetComplete("spoor", 100);  // the 36th paw print
  EXPECT_TRUE(achievements.IsComplete("spoor"));
  achievements.SetComplete("spoor", 102);  // the 37th
  EXPECT_DOUBLE_EQ(Record("spoor").AsNumber(), 102);
  // The record keeps the higher 102, but the service is still told 2, as the list of reports below
  // shows.
  achievements.SetComplete("spoor", 2);  // a new profile's first paw print
  EXPECT_DOUBLE_EQ(Record("spoor").AsNumber(), 102);
  EXPECT_TRUE(achievements.IsComplete("spoor"));
  achievements.SetComplete("star");

  using Report = std::pair<std::string, double>;
  // Reports carry the game's own names, not the mapped "ach.spoor"; this service got the map in
  // Init. A call without a percentage counts as 100.
  EXPECT_THAT(service.reports, ElementsAre(Report{"spoor", 97}, Report{"spoor", 100}, Report{"spoor", 102},
                                           Report{"spoor", 2}, Report{"star", 100}));
  EXPECT_DOUBLE_EQ(Record("star").AsNumber(), 100);
}

TEST_F(AchievementsTest, ThisBuildKeepsItsAchievementsInTheGlobalSettings) {
  // Built without a service, so the records in gGameGlobals are the only trace the test can check.
  Achievements achievements(AchievementVariant::kProgress);
  achievements.Init(std::nullopt, {}, std::nullopt);
  achievements.SetComplete("tiger", 40);
  achievements.SetComplete("coin");
  ASSERT_TRUE(gGameGlobals.Get("achievements").IsTable());
  EXPECT_DOUBLE_EQ(Record("tiger").AsNumber(), 40);
  EXPECT_TRUE(achievements.IsComplete("coin"));
}

}  // namespace
}  // namespace state
