#pragma once

// What the game network asks of the platform's service: a provider's start, the player's login, the
// player's achievements, unlocking, resetting, scores and the service's own screens. This build carries
// no such service; a platform that has one implements this interface.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

struct NetworkInitAnswer {
  bool hasData = false;  // the login answer carried the player's data
  bool isError = false;
  std::string errorMessage;
};

struct NetworkAchievement {
  std::string identifier;
  bool completed = false;
};

class NetworkService {
 public:
  virtual ~NetworkService() = default;

  // Starts the provider ("gamecenter" or "google"); the answer arrives at the listener between frames.
  virtual void Init(std::string_view provider, std::function<void(const NetworkInitAnswer&)> listener) = 0;
  // A login request: interactive when the player asked for it, else silent.
  virtual void RequestLogin(bool userInitiated) = 0;
  // The player's achievement list; the answer arrives at the callback.
  virtual void LoadAchievements(std::function<void(const std::vector<NetworkAchievement>&)> answer) = 0;
  // Unlocks an achievement; the percentage and the banner only where the provider takes them.
  virtual void Unlock(std::string_view identifier, std::optional<double> percent, bool showBanner) = 0;
  virtual void ResetAchievements() = 0;
  virtual void SubmitScore(std::string_view category, double value) = 0;
  virtual void ShowAchievements() = 0;
  // The leaderboards screen, at the category where the provider opens one.
  virtual void ShowLeaderboards(std::optional<std::string_view> category) = 0;
};

}  // namespace tessel
