#pragma once

// One player's profile and its form in "players.xml". Reading repairs what a damaged or hand-edited file
// gets wrong: a value of the wrong kind or out of range takes its default, and each repair is reported.

#include <optional>
#include <string>
#include <vector>

#include "tessel/base/value.h"

namespace state {

// The settings that travel with a profile. The desktop switches are absent where a build never set them.
struct PlayerSettings {
  double music = 0.75;  // 0 to 1
  double sfx = 0.75;    // 0 to 1
  std::optional<bool> custom_cursor;
  std::optional<bool> fullscreen;
  std::string locale;  // the language code in force when the profile was made
};

// What the options dialog changes in the settings in force.
struct SettingsChange {
  std::optional<double> music, sfx;
  std::optional<bool> custom_cursor, fullscreen;
};

struct PlayerRecord {
  std::string name;
  PlayerSettings settings;
  tessel::Table data;  // a copy of the game data record at the last save
};

// The name a profile gets when its stored one is unusable.
inline constexpr const char* kDefaultPlayerName = "Player";

tessel::Table ToTable(const PlayerRecord& player);
tessel::Table ToTable(const PlayerSettings& settings);

// The profile stored in the table; every repair is added to problems.
PlayerRecord ReadPlayer(const tessel::Table& stored, std::vector<std::string>& problems);
PlayerSettings ReadSettings(const tessel::Value& stored, std::vector<std::string>& problems);
// The stored game data without the values the game cannot use: a known key of the wrong kind or out of
// range is left out, so that it reads as its new-game default (or as absent); unknown keys are kept.
tessel::Table ReadGameData(const tessel::Value& stored, std::vector<std::string>& problems);

}  // namespace state
