#include "state/game_settings.h"

#include <cmath>
#include <string>

#include "engine/files.h"
#include "state/damaged_file.h"
#include "tessel/base/persistence.h"
#include "tessel/base/text_files.h"

namespace state {
namespace {

constexpr const char* kGlobalsFile = "globals.xml";

bool IsVolume(const tessel::Value& value) {
  return value.IsNumber() && value.AsNumber() >= 0 && value.AsNumber() <= 1;
}

// Fields of a stored options record that hold the wrong kind of value take their defaults; missing
// fields stay missing.
void RepairOptions(tessel::Table& options) {
  const tessel::Table defaults = DefaultGameGlobals().Get("options").AsTable();
  for (const char* volume : {"sfx", "music"}) {
    if (options.Has(volume) && !IsVolume(options.Get(volume))) options.Set(volume, defaults.Get(volume));
  }
  for (const char* flag : {"custom_cursor", "fullscreen"}) {
    if (options.Has(flag) && !options.Get(flag).IsBoolean()) options.Set(flag, defaults.Get(flag));
  }
  if (options.Has("locale") && !options.Get("locale").IsString()) options.Erase("locale");
}

// Only a state that the achievements can have: unlocked or not, or a percentage.
void RepairAchievements(tessel::Table& achievements) {
  tessel::Table kept;
  for (const auto& [name, state] : achievements) {
    if (name.IsString() && (state.IsBoolean() || state.IsNumber())) kept.Set(name, state);
  }
  achievements = std::move(kept);
}

bool IsLanguageColumn(const tessel::Value& value) {
  return value.IsNumber() && value.AsNumber() >= -1 && std::floor(value.AsNumber()) == value.AsNumber();
}

}  // namespace

tessel::Table DefaultGameGlobals() {
  return {
      {"options",
       tessel::Table{{"sfx", 0.75}, {"music", 0.75}, {"custom_cursor", true}, {"fullscreen", true}}},
      {"achievements", tessel::Table{}},
      {"CurrentLocale", -1},
  };
}

void LoadGlobals() {
  const std::string text = tessel::gSDK::ReadTextFile(kGlobalsFile, tessel::FileDirectory::kDocuments);
  if (text.empty()) return;
  std::optional<tessel::Table> loaded = tessel::persistence::decode(text);
  if (!loaded) {
    SetDamagedFileAside(kGlobalsFile, "the built-in settings are used");
    return;
  }
  gGameGlobals = std::move(*loaded);
  // A record without these fields gets them; a stored record without options starts silent, as it
  // always did, while a present options record keeps only what it has.
  if (!IsLanguageColumn(gGameGlobals.Get("CurrentLocale"))) gGameGlobals.Set("CurrentLocale", -1);
  if (!gGameGlobals.Get("achievements").IsTable()) gGameGlobals.Set("achievements", tessel::Table{});
  RepairAchievements(gGameGlobals["achievements"].MakeTable());
  if (!gGameGlobals.Get("options").IsTable())
    gGameGlobals.Set("options", tessel::Table{{"music", 0}, {"sfx", 0}});
  RepairOptions(gGameGlobals["options"].MakeTable());
}

bool SaveGlobals() {
  const auto path = engine::FilePath(kGlobalsFile, engine::Directory::kDocuments);
  return path && tessel::gSDK::WriteTextFile(*path, tessel::persistence::store(gGameGlobals));
}

}  // namespace state
