#pragma once

// The game network: logs the player in to the platform's service, reports achievement progress and
// opens the service's own screens. Without a configured provider every operation does nothing; with a
// provider but no service (this build has none) it says so once at start-up and reports nothing.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "side/network_service.h"

namespace tessel {

using NetworkIds = std::map<std::string, std::string, std::less<>>;
using AlertFunction = std::function<void(std::string_view title, std::string_view message)>;

class GameNetwork {
 public:
  // The platform's service, or null when it has none; alerts go to the platform's alert dialog.
  explicit GameNetwork(NetworkService* service = nullptr, AlertFunction alert = {});

  void Init(std::optional<std::string> provider, NetworkIds leaderboards, NetworkIds achievements);
  // Init again with the stored provider and maps.
  void ReInit();
  void UnlockAchievement(std::string_view name, double percent = 100);
  void ShowAchievements();
  void ResetAchievements();
  void Login();
  void SetLeaderboardScore(std::string_view name, double value);
  void ShowLeaderboards(std::optional<std::string_view> category = {});

  bool enable = false;       // a provider was configured
  bool initialized = false;  // the player is logged in
  std::optional<std::string> provider;
  NetworkIds leaderboards;
  NetworkIds achievements;

 private:
  bool Ready() const { return enable && initialized && service_; }
  void Alert(std::string_view title, std::string_view message) const;

  NetworkService* service_;
  AlertFunction alert_;
};

namespace gSDK {
inline GameNetwork gameNetwork;
}  // namespace gSDK

}  // namespace tessel
