#include "state/game_settings.h"

#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "tessel/base/persistence.h"
#include "tessel/base/text_files.h"

namespace state {
namespace {

constexpr const char* kGlobalsFile = "globals.xml";

// Keeps a damaged file for whoever wants to look at it, under a name that no later save reuses.
void SetAside(const std::filesystem::path& path) {
  std::error_code error;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = path;
    aside += ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(aside, error)) continue;
    std::filesystem::rename(path, aside, error);
    if (error) break;
    engine::Log("'{}' could not be read; it was kept as '{}' and the built-in settings are used",
                path.string(), aside.string());
    return;
  }
  engine::Log("'{}' could not be read and could not be set aside; the built-in settings are used",
              path.string());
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
    if (const auto path = engine::FilePath(kGlobalsFile, engine::Directory::kDocuments)) SetAside(*path);
    return;
  }
  gGameGlobals = std::move(*loaded);
  // A record without these fields gets them; a stored record without options starts silent, as it
  // always did, while a present options record keeps only what it has.
  if (!gGameGlobals.Get("CurrentLocale").IsNumber()) gGameGlobals.Set("CurrentLocale", -1);
  if (!gGameGlobals.Get("achievements").IsTable()) gGameGlobals.Set("achievements", tessel::Table{});
  if (!gGameGlobals.Get("options").IsTable())
    gGameGlobals.Set("options", tessel::Table{{"music", 0}, {"sfx", 0}});
}

bool SaveGlobals() {
  const auto path = engine::FilePath(kGlobalsFile, engine::Directory::kDocuments);
  return path && tessel::gSDK::WriteTextFile(*path, tessel::persistence::store(gGameGlobals));
}

}  // namespace state
