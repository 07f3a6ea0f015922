/*
 * Keeps baked sounds on disk as a pair of files per key, KEY.ogg and KEY.txt, in one folder.
 * StoreCached writes the pair through WriteWhole, and LoadCached reads it back through ReadWhole,
 * treating an incomplete pair as a miss and not as an error. DefaultCacheFolder only works out a
 * path; the folder itself is created by the first write.
 */
#include "sound_baker/cache.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace sound_baker {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<fs::path> DefaultCacheFolder() {
  fs::path base;
  // A relative XDG_CACHE_HOME is passed over in favour of HOME, since it would move the cache with
  // the working directory.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".cache";
  } else {
    return std::nullopt;
  }
  return base / "when-the-circus-sleeps" / "sounds";
}

std::optional<CachedSound> LoadCached(const fs::path& folder, const std::string& key) {
  const auto ogg = ReadWhole(folder / (key + ".ogg"));
  const auto figures = ReadWhole(folder / (key + ".txt"));
  // An empty .ogg counts as a miss, but an empty figures file is accepted.
  if (!ogg || !figures || ogg->empty()) return std::nullopt;
  return CachedSound{.ogg = Bytes(ogg->begin(), ogg->end()), .figures = *figures};
}

bool StoreCached(const fs::path& folder, const std::string& key, const CachedSound& sound) {
  // The figures go last: a sound counts as cached only once both files are whole.
  const std::string_view ogg(reinterpret_cast<const char*>(sound.ogg.data()), sound.ogg.size());
  return WriteWhole(folder / (key + ".ogg"), ogg) && WriteWhole(folder / (key + ".txt"), sound.figures);
}

bool WriteWhole(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The process id keeps two bakers that write the same path out of each other's temporary file.
  const fs::path temporary = path.string() + "." + std::to_string(::getpid()) + ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One test covers everything so far: a missing folder or a failed open leaves the stream in a
    // failed state, just as a full disk does.
    if (!out.flush()) {
      out.close();
      fs::remove(temporary, error);
      return false;
    }
  }
  // A rename that succeeds clears `error`, so nothing is left over from create_directories.
  fs::rename(temporary, path, error);
  if (!error) return true;
  fs::remove(temporary, error);
  return false;
}

}  // namespace sound_baker
