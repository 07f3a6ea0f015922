/*
 * Keeps baked pictures in folders named by a hash of what went into them, and installs them into
 * the resources folder. CacheKey gives the name, Find looks for an entry, Store makes one and
 * Install links its files into place. The manifest marks an entry as complete: Store writes it
 * last, inside a partial folder, and only then renames that folder to its key.
 */
#include "cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <system_error>

#include "sha256.h"

namespace baker {

namespace fs = std::filesystem;

// An empty variable counts as unset; taken as it is, it would put the cache below the working
// folder.
fs::path DefaultCacheDir() {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".cache";
  else
    base = fs::temp_directory_path();
  return base / "when-the-circus-sleeps" / "pictures";
}

std::string CacheKey(const std::string& version, const std::string& settings,
                     const std::vector<fs::path>& files, const fs::path& project_root) {
  Sha256 hash;
  hash.Update(version);
  // The zero byte keeps neighbours apart: without it, version "1" with settings "23" would hash
  // like "12" with "3". The length is given because a plain "\0" would make an empty view.
  hash.Update(std::string_view("\0", 1));
  hash.Update(settings);
  const fs::path root = fs::weakly_canonical(fs::absolute(project_root));
  for (const auto& file : files) {
    // Relative paths give the same key wherever the project lies. Renaming a file or changing the
    // order of the list changes the key.
    const fs::path relative = fs::weakly_canonical(fs::absolute(file)).lexically_relative(root);
    hash.Update(std::string_view("\0", 1));
    hash.Update(relative.generic_string());
    hash.Update(std::string_view("\0", 1));
    hash.Update(ReadText(file));
  }
  return hash.HexDigest();
}

std::string ManifestText(const Written& written) {
  std::string out;
  for (const auto& f : written.files) out += "file " + f + "\n";
  for (const auto& [k, v] : written.extensions) out += "ext " + k + " " + v + "\n";
  return out;
}

Written ParseManifest(const std::string& text) {
  Written written;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("file ")) written.files.push_back(line.substr(5));
    if (line.starts_with("ext ")) {
      // The last space parts key from value, so a key may hold spaces but a value may not: "ext a
      // b 7" gives "a b" and "7".
      const auto space = line.rfind(' ');
      written.extensions[line.substr(4, space - 4)] = line.substr(space + 1);
    }
  }
  return written;
}

std::optional<PictureCache::Entry> PictureCache::Find(const std::string& key) const {
  const fs::path dir = dir_ / key;
  std::error_code error;
  if (!fs::is_regular_file(dir / "manifest.txt", error)) return std::nullopt;
  return Entry{dir, ParseManifest(ReadText(dir / "manifest.txt"))};
}

PictureCache::Entry PictureCache::Store(const std::string& key,
                                        const std::function<Written(const fs::path&)>& make) {
  std::random_device random;
  // Lies beside the final folder, so the rename needs no copying. The process id and random number
  // keep bakes running at once apart.
  const fs::path fresh = dir_ / fmt::format("{}.partial-{}-{:x}", key, getpid(), random());
  fs::create_directories(fresh);
  try {
    const Written written = make(fresh);
    WriteText(fresh / "manifest.txt", ManifestText(written));
    std::error_code error;
    fs::rename(fresh, dir_ / key, error);
    if (error) fs::remove_all(fresh);  // another bake of the same content won the race: its entry serves
  } catch (...) {
    std::error_code ignored;
    // The error code keeps a failed clean-up from throwing in place of the error that is passed
    // on.
    fs::remove_all(fresh, ignored);
    throw;
  }
  return *Find(key);
}

void Install(const PictureCache::Entry& entry, const fs::path& resources,
             const std::vector<std::string>& previous) {
  const std::set<std::string> current(entry.written.files.begin(), entry.written.files.end());
  std::error_code error;
  for (const auto& old : previous)
    if (!current.count(old)) fs::remove(resources / old, error);
  for (const auto& file : entry.written.files) {
    const fs::path target = resources / file;
    fs::create_directories(target.parent_path());
    // A hard link cannot be made over an existing file. The old target may also share its data
    // with a cache entry, which writing over it would change.
    fs::remove(target, error);
    fs::create_hard_link(entry.dir / file, target, error);
    // Linking fails, for one, when cache and resources lie on different file systems; a copy then
    // does the work.
    if (error) fs::copy_file(entry.dir / file, target, fs::copy_options::overwrite_existing);
  }
}

}  // namespace baker
