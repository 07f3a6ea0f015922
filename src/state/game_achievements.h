#pragma once

// The fifteen achievements of the story. They belong to the installation, not to a profile: each one's
// state is kept in the "achievements" record of the global settings and reported to the platform's
// service. Two variants follow the operating platform: on Windows and macOS an achievement is unlocked
// or not (progress below 100 % is ignored); elsewhere the game network keeps percentages, 100 or more
// meaning complete.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "state/achievement_service.h"

namespace state {

enum class AchievementVariant {
  kUnlock,    // Windows, macOS: a boolean per achievement
  kProgress,  // every other platform: the percentage last reported
};

// The variant of an operating platform as engine::PlatformName names it.
AchievementVariant AchievementVariantFor(std::string_view platform);

class Achievements {
 public:
  explicit Achievements(AchievementVariant variant, std::unique_ptr<AchievementService> service =
                                                        std::make_unique<LocalAchievementService>());

  // Once at start-up: keeps the map (it may be absent); the progress variant also starts the game network.
  void Init(const std::optional<std::string>& provider, const AchievementMap& leaderboards,
            std::optional<AchievementMap> map);
  // Grants or advances an achievement. An achievement once complete stays complete.
  void SetComplete(std::string_view name, double percent = 100);
  bool IsComplete(std::string_view name) const;
  // The records are never cleared by the game.
  void Reset() {}

  AchievementVariant variant() const { return variant_; }
  void SetService(std::unique_ptr<AchievementService> service) { service_ = std::move(service); }

 private:
  void Unlock(std::string_view name);
  void Advance(std::string_view name, double percent);

  AchievementVariant variant_;
  std::unique_ptr<AchievementService> service_;
  std::optional<AchievementMap> map_;
};

// Chosen once, from the platform the game runs on.
Achievements& AchievementsOfThisPlatform();
inline Achievements& gAchievements = AchievementsOfThisPlatform();

}  // namespace state
