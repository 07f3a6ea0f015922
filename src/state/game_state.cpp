/*
 * Keeps the game data in one keyed table and converts its loosely typed values to the types that
 * callers ask for. The constructor writes the new-game defaults, and the setters and Load then
 * overwrite single keys. An optional scene-entry mark stands beside the table; InitGameData drops
 * it, so a restore cannot bring back values from an earlier game.
 */
#include "state/game_state.h"

#include <cmath>

#include "engine/log.h"
#include "tessel/base/globals.h"
#include "tessel/base/persistence.h"

namespace state {

GameState::GameState() {
  InitGameData();
}

std::vector<std::string> GameState::NamesOf(const tessel::Value& value) {
  const tessel::Table& list = value.AsTable();
  std::vector<std::string> names;
  const std::size_t length = list.Length();
  names.reserve(length);
  // List positions count from 1, so the length itself is the last one read.
  for (std::size_t i = 1; i <= length; ++i) names.push_back(list.Get(static_cast<double>(i)).AsString());
  return names;
}

GameMode GameState::ModeOf(const tessel::Value& value) {
  const double mode = value.AsNumber(0);
  // Only exactly 1 or 2 is cast; 1.5, 7 or a missing value gives UNDEFINED.
  return mode == 1 || mode == 2 ? static_cast<GameMode>(static_cast<int>(mode)) : GameMode::UNDEFINED;
}

void GameState::Set(std::string_view key, const std::vector<std::string>& names) {
  tessel::Table list;
  for (const auto& name : names) list.Append(name);
  record_.Set(key, std::move(list));
}

void GameState::InitGameData() {
  Set("SceneName", "");
  Set("GameplayTime", 0);
  Set("GameMode", GameMode::UNDEFINED);
  Set("SpoorCount", 0);
  Set("GamePass", false);
  Set("IneractiveHelp", false);
  for (const char* flag : kPassFlags) Set(flag, false);
  Set(kLightInventory, std::vector<std::string>{});
  Set(kDarkInventory, std::vector<std::string>{});
  entry_.reset();
}

void GameState::ClearPlayThroughFlags() {
  for (const char* flag : kPlayThroughFlags) record_.Erase(flag);
}

void GameState::UpdateTimer() {
  Set("GameplayTime", Get<double>("GameplayTime") + tessel::gDeltaTime);
}

void GameState::DebugTimer() const {
  engine::Log("Gameplay time: {}", FormatPlayTime(Get<double>("GameplayTime")));
}

std::string GameState::Save() const {
  return tessel::persistence::store(record_);
}

void GameState::Load(std::string_view text) {
  if (text.empty()) return;
  // This merges: keys that the text lacks keep their present values.
  for (const auto& [key, value] : tessel::persistence::load(text)) record_.Set(key, value);
}

void GameState::MarkSceneEntry(std::string_view scene) {
  entry_ = SceneEntry{.scene = std::string(scene),
                      .light = Lookup(kLightInventory),
                      .dark = Lookup(kDarkInventory),
                      .pawPrints = Lookup("SpoorCount")};
}

bool GameState::RestoreSceneEntry(std::string_view scene) {
  // The mark survives a restore, so a second reload of the scene starts from the same values.
  if (!entry_ || entry_->scene != scene) return false;
  SetValue(kLightInventory, entry_->light);
  SetValue(kDarkInventory, entry_->dark);
  SetValue("SpoorCount", entry_->pawPrints);
  return true;
}

std::string FormatPlayTime(double seconds) {
  // A negative time counts as 0. For example, 3725.9 is cut to 3725 and gives "01:02:05"; hours
  // are not wrapped into days.
  const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
  return fmt::format("{:02d}:{:02d}:{:02d}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace state
