/*
 * Converts a profile to its stored table and back. ReadPlayer takes the name, the settings and the
 * game data one after another, and each part is checked by itself, so one bad value does not cost
 * the player the rest of the profile. Messages about repairs are appended to the caller's list,
 * which is not cleared here.
 */
#include "state/player_record.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <string_view>

#include "state/game_state.h"

namespace state {
namespace {

// 2.0 passes and 2.5 does not; the type is tested first, so text never reaches the comparison.
bool IsWhole(const tessel::Value& value) {
  return value.IsNumber() && std::floor(value.AsNumber()) == value.AsNumber();
}

// Both ends are included: 0 and 1 pass, 1.01 does not.
bool IsVolume(const tessel::Value& value) {
  return value.IsNumber() && value.AsNumber() >= 0 && value.AsNumber() <= 1;
}

using Check = std::function<bool(const tessel::Value&)>;

// The rule for a key of the game data record; none for keys the game does not know.
std::optional<Check> RuleFor(std::string_view key) {
  const auto boolean = [](const tessel::Value& v) { return v.IsBoolean(); };
  if (key == "SceneName") return Check([](const tessel::Value& v) { return v.IsString(); });
  if (key == "GameplayTime")
    return Check([](const tessel::Value& v) { return v.IsNumber() && v.AsNumber() >= 0; });
  if (key == "GameMode") {
    // Accepts 0, 1 and 2; GameState::ModeOf later reads 1 and 2 as modes and 0 as UNDEFINED.
    return Check([](const tessel::Value& v) { return IsWhole(v) && v.AsNumber() >= 0 && v.AsNumber() <= 2; });
  }
  if (key == "SpoorCount")
    return Check([](const tessel::Value& v) { return IsWhole(v) && v.AsNumber() >= 0; });
  if (key == "GamePass" || key == "IneractiveHelp") return Check(boolean);
  for (const char* flag : kPassFlags) {
    if (key == flag) return Check(boolean);
  }
  for (const char* flag : kPlayThroughFlags) {
    if (key == flag) return Check(boolean);
  }
  // Without a rule the caller keeps the value unchecked. A new key with a fixed type needs a rule
  // above to be checked.
  return std::nullopt;
}

// A list of item names: the names of the list part, anything else dropped.
std::optional<tessel::Table> ReadItemList(const tessel::Value& stored) {
  // No result means "not a list", which the caller reports; an empty table is a valid, empty
  // inventory.
  if (!stored.IsTable()) return std::nullopt;
  tessel::Table names;
  const tessel::Table& list = stored.AsTable();
  for (std::size_t i = 1; i <= list.Length(); ++i) {
    const tessel::Value& name = list.Get(static_cast<double>(i));
    // Appending closes the gaps: "key", 5, "coin" becomes "key", "coin", and the dropped entry
    // adds no message.
    if (name.IsString()) names.Append(name);
  }
  return names;
}

}  // namespace

tessel::Table ToTable(const PlayerSettings& settings) {
  tessel::Table table{{"music", settings.music}, {"sfx", settings.sfx}, {"locale", settings.locale}};
  // An unset switch is left out rather than written as false, so that ReadSettings finds it unset
  // again.
  if (settings.custom_cursor) table.Set("custom_cursor", *settings.custom_cursor);
  if (settings.fullscreen) table.Set("fullscreen", *settings.fullscreen);
  return table;
}

tessel::Table ToTable(const PlayerRecord& player) {
  return {{"name", player.name}, {"settings", ToTable(player.settings)}, {"data", player.data}};
}

PlayerSettings ReadSettings(const tessel::Value& stored, std::vector<std::string>& problems) {
  PlayerSettings settings;
  if (!stored.IsTable()) {
    problems.emplace_back("settings missing, the defaults are used");
    return settings;
  }
  const tessel::Table& table = stored.AsTable();
  // The target still holds its default when this runs, so a stored 1.5 leaves 0.75 in place and
  // the message quotes that number. A missing volume is reported too, unlike a missing switch.
  const auto volume = [&](const char* key, double& into) {
    const tessel::Value& value = table.Get(key);
    if (IsVolume(value)) {
      into = value.AsNumber();
    } else {
      problems.push_back(fmt::format("the volume '{}' is not between 0 and 1, {} is used", key, into));
    }
  };
  volume("music", settings.music);
  volume("sfx", settings.sfx);
  const auto flag = [&](const char* key, std::optional<bool>& into) {
    const tessel::Value& value = table.Get(key);
    if (value.IsBoolean()) {
      into = value.AsBool();
    } else if (!value.IsNil()) {
      // Nil is the normal state of a switch that was never set, so it passes without a message.
      problems.push_back(fmt::format("the setting '{}' is not true or false, it is left unset", key));
    }
  };
  flag("custom_cursor", settings.custom_cursor);
  flag("fullscreen", settings.fullscreen);
  const tessel::Value& locale = table.Get("locale");
  if (locale.IsString()) {
    settings.locale = locale.AsString();
  } else if (!locale.IsNil()) {
    problems.emplace_back("the language code is not text, none is used");
  }
  return settings;
}

tessel::Table ReadGameData(const tessel::Value& stored, std::vector<std::string>& problems) {
  tessel::Table data;
  if (!stored.IsTable()) {
    // A profile without any data is simply a new game; only data of the wrong kind is reported.
    if (!stored.IsNil()) problems.emplace_back("the saved game is not a record, a new game is used");
    return data;
  }
  for (const auto& [key, value] : stored.AsTable()) {
    if (!key.IsString()) continue;
    const std::string name = key.AsString();
    // The inventories are handled before the rules because they are filtered item by item, not
    // accepted or refused whole.
    if (name == kLightInventory || name == kDarkInventory) {
      if (auto list = ReadItemList(value)) {
        data.Set(key, std::move(*list));
      } else {
        problems.push_back(fmt::format("'{}' is not a list of items, it starts empty", name));
      }
      continue;
    }
    const std::optional<Check> rule = RuleFor(name);
    if (rule && !(*rule)(value)) {
      problems.push_back(fmt::format("'{}' has a value the game cannot use, its default is used", name));
      // Leaving the key out is enough for the default to hold, as long as the defaults are in the
      // record before this data is laid over it.
      continue;
    }
    data.Set(key, value);
  }
  return data;
}

PlayerRecord ReadPlayer(const tessel::Table& stored, std::vector<std::string>& problems) {
  PlayerRecord player;
  const tessel::Value& name = stored.Get("name");
  if (name.IsString()) {
    player.name = name.AsString();
  } else {
    player.name = kDefaultPlayerName;
    problems.push_back(fmt::format("a profile name is not text, '{}' is used", kDefaultPlayerName));
  }
  player.settings = ReadSettings(stored.Get("settings"), problems);
  player.data = ReadGameData(stored.Get("data"), problems);
  return player;
}

}  // namespace state
