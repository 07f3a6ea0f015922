/*
 * Drives GameNetwork against a service that performs nothing: it writes each request down as a
 * short string and stores the listeners it is handed. A test makes a request, then plays the
 * service by calling the newest stored listener with an answer of its choice, and finally compares
 * the strings and the alerts. No answer arrives by itself, so a login or an unlock stays half done
 * until the test answers it. The two provider names, "google" and "gamecenter", lead to different
 * call sequences, and much of the checking is about that difference.
 */
#include "side/game_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records every request and keeps the answers' callbacks for the test to answer.
class RecordingService final : public NetworkService {
 public:
  void Init(std::string_view provider, std::function<void(const NetworkInitAnswer&)> listener) override {
    // The strings are the format that the expectations compare, so changing a word here breaks
    // tests that list it.
    calls.push_back("init " + std::string(provider));
    inits.push_back(std::move(listener));
  }
  void RequestLogin(bool userInitiated) override {
    calls.push_back(userInitiated ? "login interactive" : "login silent");
  }
  void LoadAchievements(std::function<void(const std::vector<NetworkAchievement>&)> answer) override {
    calls.push_back("load");
    loads.push_back(std::move(answer));
  }
  void Unlock(std::string_view identifier, std::optional<double> percent, bool showBanner) override {
    // A missing percent leaves no number in the string, while a given one is cut to a whole
    // number: 40.0 becomes "unlock ach.keen 40 banner".
    calls.push_back("unlock " + std::string(identifier) +
                    (percent ? " " + std::to_string(int(*percent)) : "") + (showBanner ? " banner" : ""));
  }
  void ResetAchievements() override { calls.push_back("reset"); }
  void SubmitScore(std::string_view category, double value) override {
    calls.push_back("score " + std::string(category) + " " + std::to_string(int(value)));
  }
  void ShowAchievements() override { calls.push_back("show achievements"); }
  void ShowLeaderboards(std::optional<std::string_view> category) override {
    // A missing category adds nothing after the words, which lets a test tell a named board from a
    // general request.
    calls.push_back("show leaderboards" + (category ? " " + std::string(*category) : std::string()));
  }

  std::vector<std::string> calls;
  std::vector<std::function<void(const NetworkInitAnswer&)>> inits;
  std::vector<std::function<void(const std::vector<NetworkAchievement>&)>> loads;
};

class GameNetworkTest : public ::testing::Test {
 protected:
  GameNetwork Network(NetworkService* service) {
    // The callback writes into the fixture through this, so networks made in one test share a
    // single alert list, in the order of the alerts.
    return GameNetwork(service, [this](std::string_view title, std::string_view message) {
      alerts.push_back(std::string(title) + ": " + std::string(message));
    });
  }
  void LogIn(GameNetwork& network, const std::string& provider) {
    network.Init(provider, {{"top", "board.top"}}, {{"keen_eye", "ach.keen"}});
    service.inits.back()({.hasData = true});
    // Google needs a second answer: the first success starts the service again, which stores a new
    // listener, and back() now means that one.
    if (provider == "google") service.inits.back()({});
    // Drops the "init" and "login" entries, so that a test lists just what it causes after the
    // login.
    service.calls.clear();
  }

  RecordingService service;
  std::vector<std::string> alerts;
};

TEST_F(GameNetworkTest, WithoutAProviderNothingHappensAndNothingIsSaid) {
  GameNetwork network = Network(&service);
  // The achievement table is filled on purpose: the silence below comes from the missing provider,
  // not from an unknown name.
  network.Init(std::nullopt, {}, {{"keen_eye", "ach.keen"}});
  network.UnlockAchievement("keen_eye");
  network.ShowAchievements();
  network.ResetAchievements();
  network.ShowLeaderboards("top");
  EXPECT_FALSE(network.enable);
  EXPECT_THAT(service.calls, IsEmpty());
  EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(GameNetworkTest, AProviderWithoutAServiceSaysSoOnceAndReportsNothing) {
  GameNetwork network = Network(nullptr);
  network.Init("google", {}, {{"keen_eye", "ach.keen"}});
  network.UnlockAchievement("keen_eye");
  network.ShowAchievements();
  // enable follows the provider's presence and initialized the login, so a missing service leaves
  // the first true and the second false.
  EXPECT_TRUE(network.enable);
  EXPECT_FALSE(network.initialized);
  // ShowAchievements while logged out tries Init again, which meets the same absence.
  EXPECT_THAT(alerts, ElementsAre("gameNetwork: Library not found!", "gameNetwork: Library not found!"));
}

TEST_F(GameNetworkTest, LoginAnswersOfBothProviders) {
  GameNetwork center = Network(&service);
  center.Init("gamecenter", {}, {});
  // Game Center tells failure by hasData being false and gets a fixed message; Google tells it by
  // isError and passes its own errorMessage on.
  service.inits.back()({.hasData = false});
  EXPECT_FALSE(center.initialized);
  EXPECT_THAT(alerts, ElementsAre("Fail: Could not log into Game Center"));

  GameNetwork google = Network(&service);
  google.Init("google", {}, {});
  service.inits.back()({.isError = true, .errorMessage = "no account"});
  EXPECT_FALSE(google.initialized);
  EXPECT_EQ(alerts.back(), "Failed!: no account");

  service.calls.clear();
  google.Init("google", {}, {});
  // An answer with default fields counts as success for Google, although hasData was not set.
  service.inits.back()({});
  EXPECT_TRUE(google.initialized);
  // The second start of the service asks the player to log in.
  service.inits.back()({});
  EXPECT_THAT(service.calls, ElementsAre("init google", "init google", "login interactive"));
}

TEST_F(GameNetworkTest, GoogleReportsOnlyWholeUnlocksThatTheServiceDoesNotListAsComplete) {
  GameNetwork network = Network(&service);
  LogIn(network, "google");
  // Half progress still asks for the list, but the empty answer brings no unlock: Google drops
  // anything short of 100.
  network.UnlockAchievement("keen_eye", 50);
  service.loads.back()({});
  network.UnlockAchievement("keen_eye", 100);
  // The listed achievement is a different one, so ach.keen is still reported, without percent or
  // banner.
  service.loads.back()({{.identifier = "ach.other", .completed = true}});
  network.UnlockAchievement("keen_eye");
  // Here the service already lists ach.keen as complete, so the third load is not followed by an
  // unlock.
  service.loads.back()({{.identifier = "ach.keen", .completed = true}});
  EXPECT_THAT(service.calls, ElementsAre("load", "load", "unlock ach.keen", "load"));
}

TEST_F(GameNetworkTest, GameCenterReportsProgressWithTheBanner) {
  GameNetwork network = Network(&service);
  LogIn(network, "gamecenter");
  network.UnlockAchievement("keen_eye", 40);
  service.loads.back()({});
  network.ResetAchievements();
  network.SetLeaderboardScore("top", 12);
  network.ShowLeaderboards("top");
  // The score goes to the mapped identifier board.top, whereas the leaderboard screen receives the
  // caller's own name, "top".
  EXPECT_THAT(service.calls, ElementsAre("load", "unlock ach.keen 40 banner", "reset", "score board.top 12",
                                         "show leaderboards top"));
}

TEST_F(GameNetworkTest, ScreensWhileLoggedOutLogInAgainAndUnknownNamesReportNothing) {
  GameNetwork network = Network(&service);
  network.Init("google", {}, {});
  service.inits.back()({.isError = true});
  service.calls.clear();
  // Showing the screen while logged out starts a new login; the unlock after it makes no request,
  // not even a load.
  network.ShowAchievements();
  network.UnlockAchievement("keen_eye");
  EXPECT_THAT(service.calls, ElementsAre("init google"));

  // This second Init also supplies the name tables, which the first one left empty.
  LogIn(network, "google");
  network.UnlockAchievement("no_such_achievement");
  network.ResetAchievements();  // Game Center only
  network.ShowLeaderboards("top");
  network.Login();
  // An unknown achievement stops before the load. For Google the board name is left out of the
  // request, and a direct Login is silent, unlike the interactive one that ends the start-up.
  EXPECT_THAT(service.calls, ElementsAre("show leaderboards", "login silent"));
}

}  // namespace
}  // namespace tessel
