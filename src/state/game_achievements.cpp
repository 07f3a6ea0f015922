/*
 * Keeps each achievement's state in the global settings and passes it to the service. SetComplete
 * chooses the path by variant: Unlock writes booleans, Advance writes percentages, and IsComplete
 * reads both. Init must come first, since Unlock needs the map to find the service's identifier.
 */
#include "state/game_achievements.h"

#include "engine/log.h"
#include "engine/system.h"
#include "state/game_settings.h"

namespace state {
namespace {

tessel::Table& Records() {
  return gGameGlobals["achievements"].MakeTable();
}

}  // namespace

AchievementVariant AchievementVariantFor(std::string_view platform) {
  return platform == "windows" || platform == "macos" ? AchievementVariant::kUnlock
                                                      : AchievementVariant::kProgress;
}

Achievements::Achievements(AchievementVariant variant, std::unique_ptr<AchievementService> service)
    : variant_(variant), service_(std::move(service)) {}

void Achievements::Init(const std::optional<std::string>& provider, const AchievementMap& leaderboards,
                        std::optional<AchievementMap> map) {
  map_ = std::move(map);
  if (variant_ == AchievementVariant::kProgress)
    service_->Init(provider, leaderboards, map_.value_or(AchievementMap{}));
}

void Achievements::SetComplete(std::string_view name, double percent) {
  if (variant_ == AchievementVariant::kUnlock) {
    if (percent >= 100) Unlock(name);
  } else {
    Advance(name, percent);
  }
}

void Achievements::Unlock(std::string_view name) {
  if (!map_) {
    // Without a map there is no identifier to send, so the achievement is recorded without asking
    // the service.
    Records().Set(name, true);
    return;
  }
  const auto identifier = map_->find(name);
  if (identifier == map_->end()) {
    // A gap in the build's configuration; the game goes on without the achievement.
    engine::Log("Unknown achievement: {}", name);
    return;
  }
  const bool accepted = service_->Unlock(identifier->second);
  // The earlier state is part of the result, so a refusal by the service cannot take back an
  // achievement already complete.
  Records().Set(name, IsComplete(name) || accepted);
}

void Achievements::Advance(std::string_view name, double percent) {
  // A lower percentage (a new profile collecting its first paw prints) does not undo a complete one.
  if (!(IsComplete(name) && percent < 100)) Records().Set(name, percent);
  service_->UnlockAchievement(name, percent);
}

bool Achievements::IsComplete(std::string_view name) const {
  const tessel::Value& state = gGameGlobals.Get("achievements").AsTable().Get(name);
  // Reads either form: true is complete, and so is the number 100, while 40 or a missing record is
  // not.
  return state.AsBool() || state.AsNumber(0) >= 100;
}

Achievements& AchievementsOfThisPlatform() {
  static Achievements achievements(AchievementVariantFor(engine::PlatformName()));
  return achievements;
}

}  // namespace state
