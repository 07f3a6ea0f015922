/*
 * Connects the game to a platform service and passes achievements and scores on to it. Init stores
 * the provider and the maps from game names to service identifiers, and its callbacks set
 * initialized when the service answers. While Ready is false, reports are dropped rather than
 * queued. The callbacks hold this, so the object has to outlive every answer still pending.
 */
#include "side/game_network.h"

#include <utility>

#include "engine/log.h"
#include "engine/system.h"

namespace tessel {

GameNetwork::GameNetwork(NetworkService* service, AlertFunction alert)
    : service_(service), alert_(std::move(alert)) {}

void GameNetwork::Alert(std::string_view title, std::string_view message) const {
  if (alert_) {
    alert_(title, message);
  } else {
    engine::ShowAlert(title, message);
  }
}

void GameNetwork::Init(std::optional<std::string> providerName, NetworkIds leaderboardIds,
                       NetworkIds achievementIds) {
  enable = providerName.has_value();
  provider = std::move(providerName);
  leaderboards = std::move(leaderboardIds);
  achievements = std::move(achievementIds);
  if (!enable) return;
  if (!service_) {
    Alert("gameNetwork", "Library not found!");
    return;
  }
  if (*provider == "gamecenter") {
    service_->Init(*provider, [this](const NetworkInitAnswer& answer) {
      initialized = answer.hasData;
      if (!initialized) Alert("Fail", "Could not log into Game Center");
    });
  } else if (*provider == "google") {
    service_->Init(*provider, [this](const NetworkInitAnswer& answer) {
      if (answer.isError) {
        initialized = false;
        Alert("Failed!", answer.errorMessage);
        return;
      }
      initialized = true;
      // The second Init is nested in the answer to the first, so login is requested only after
      // both have been answered.
      service_->Init(*provider, [this](const NetworkInitAnswer&) { service_->RequestLogin(true); });
    });
  }
}

void GameNetwork::ReInit() {
  // Init takes its arguments by value, so it moves from copies and the stored fields are not
  // emptied by their own assignment.
  Init(provider, leaderboards, achievements);
}

void GameNetwork::UnlockAchievement(std::string_view name, double percent) {
  if (!Ready()) return;
  const auto found = achievements.find(name);
  // An achievement that the map does not name has nothing to report to.
  if (found == achievements.end()) {
    engine::Log("gameNetwork: no identifier for the achievement '{}'", name);
    return;
  }
  // Copied because the callback may run after a new Init has replaced the map.
  const std::string identifier = found->second;
  service_->LoadAchievements([this, identifier, percent](const std::vector<NetworkAchievement>& list) {
    for (const NetworkAchievement& entry : list) {
      if (entry.identifier == identifier && entry.completed) return;
    }
    // The provider is checked again, as it may have changed while the list was on its way.
    if (!service_ || !provider) return;
    if (*provider == "google") {
      // Partial progress is not sent on this route: 99 does nothing, 100 unlocks.
      if (percent == 100) service_->Unlock(identifier, std::nullopt, false);
    } else if (*provider == "gamecenter") {
      service_->Unlock(identifier, percent, true);
    }
  });
}

void GameNetwork::ShowAchievements() {
  if (!enable) return;
  if (Ready()) {
    service_->ShowAchievements();
  } else {
    // This only starts the login again; the screen does not open by itself once that succeeds, so
    // it has to be asked for once more.
    ReInit();
  }
}

void GameNetwork::ResetAchievements() {
  if (Ready() && provider == "gamecenter") service_->ResetAchievements();
}

void GameNetwork::Login() {
  // Ready is not used here, since a login must be possible before initialized is set.
  if (service_ && enable && provider == "google") service_->RequestLogin(false);
}

void GameNetwork::SetLeaderboardScore(std::string_view name, double value) {
  if (!Ready()) return;
  const auto found = leaderboards.find(name);
  if (found == leaderboards.end()) {
    engine::Log("gameNetwork: no category for the leaderboard '{}'", name);
    return;
  }
  service_->SubmitScore(found->second, value);
}

void GameNetwork::ShowLeaderboards(std::optional<std::string_view> category) {
  if (!enable) return;
  if (!Ready()) {
    ReInit();
    return;
  }
  // The Android service opens its leaderboards screen without a category.
  service_->ShowLeaderboards(provider == "google" ? std::nullopt : category);
}

}  // namespace tessel
