#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sound_baker/vorbis.h"

namespace sound_baker {

// "${XDG_CACHE_HOME:-~/.cache}/when-the-circus-sleeps/sounds", or nothing when neither variable is usable.
std::optional<std::filesystem::path> DefaultCacheFolder();

// A baked sound kept by the hash of everything it was made from, with its figures line for the report.
struct CachedSound {
  Bytes ogg;
  std::string figures;
};

std::optional<CachedSound> LoadCached(const std::filesystem::path& folder, const std::string& key);

// Best effort: a cache that cannot be written only costs time, so it gives false instead of failing.
bool StoreCached(const std::filesystem::path& folder, const std::string& key, const CachedSound& sound);

// Writes a whole file under a temporary name and renames it into place, so that no reader, and no build that
// is stopped half way, ever sees part of it.
bool WriteWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sound_baker
