#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resources.h"

namespace baker {

// ${XDG_CACHE_HOME:-~/.cache}/when-the-circus-sleeps/pictures
std::filesystem::path DefaultCacheDir();

// The content address of a bake: the baker's version, its settings, and the path (relative to the
// project) and bytes of every file that the picture pulls in.
std::string CacheKey(const std::string& version, const std::string& settings,
                     const std::vector<std::filesystem::path>& files,
                     const std::filesystem::path& project_root);

// Finished bakes by content address, shared by every checkout of the project on the machine.
class PictureCache {
 public:
  explicit PictureCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

  struct Entry {
    std::filesystem::path dir;
    Written written;
  };

  std::optional<Entry> Find(const std::string& key) const;

  // Runs `make` into a fresh folder and publishes it under `key` in one rename, so that a broken or
  // concurrent bake never leaves a half entry behind.
  Entry Store(const std::string& key, const std::function<Written(const std::filesystem::path&)>& make);

 private:
  std::filesystem::path dir_;
};

// Links (or copies) an entry's files into the resources and removes the files of the previous
// install of the same source that are gone.
void Install(const PictureCache::Entry& entry, const std::filesystem::path& resources,
             const std::vector<std::string>& previous);

std::string ManifestText(const Written& written);
Written ParseManifest(const std::string& text);

}  // namespace baker
