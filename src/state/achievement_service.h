#pragma once

// The platform's achievement service as the achievements see it. This build reaches no online service:
// the local one accepts every unlock and reports nothing, so the achievements live only in the global
// settings.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace state {

// Achievement name (or leaderboard name) to the service's identifier.
using AchievementMap = std::map<std::string, std::string, std::less<>>;

class AchievementService {
 public:
  virtual ~AchievementService() = default;

  // The game network's start: the provider named by the platform configuration (none: no service),
  // the leaderboards and the achievement map.
  virtual void Init(const std::optional<std::string>& provider, const AchievementMap& leaderboards,
                    const AchievementMap& achievements) = 0;
  // Unlocking: asks the service to unlock the identifier; true when it accepted.
  virtual bool Unlock(std::string_view identifier) = 0;
  // Progress: reports the named achievement's percentage to the game network.
  virtual void UnlockAchievement(std::string_view name, double percent) = 0;
};

class LocalAchievementService final : public AchievementService {
 public:
  void Init(const std::optional<std::string>&, const AchievementMap&, const AchievementMap&) override {}
  bool Unlock(std::string_view) override { return true; }
  void UnlockAchievement(std::string_view, double) override {}
};

}  // namespace state
