#include "playthrough/resources.h"

#include <stdlib.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace playthrough {
namespace fs = std::filesystem;

namespace {

// The extras that replace the game's file of the same name; the touch configuration only on touch runs.
constexpr const char* kTouchConfiguration = "platform_config.touch.json";

// A folder for the run, once the game's resources are known to be there.
fs::path MakeRunRoot(const fs::path& resources) {
  if (!fs::exists(resources / "platform_config.json")) {
    throw std::runtime_error("no baked resources in " + resources.string() + ": build the game first");
  }
  std::string pattern = (fs::temp_directory_path() / "circus-playthrough-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the run in " + pattern);
  return pattern;
}

// Links every entry of each source folder into the target, a later source winning; folders present in
// more than one source are merged one level further down (the scenes, and each scene's folder).
void Overlay(const std::vector<fs::path>& sources, const fs::path& target, int depth) {
  fs::create_directories(target);
  std::map<std::string, std::vector<fs::path>> entries;
  for (const fs::path& source : sources) {
    if (!fs::is_directory(source)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
      entries[entry.path().filename().string()].push_back(entry.path());
    }
  }
  for (const auto& [name, paths] : entries) {
    if (name == kTouchConfiguration) continue;
    const bool merge =
        depth > 0 && paths.size() > 1 && fs::is_directory(paths.front()) && fs::is_directory(paths.back());
    if (merge) {
      Overlay(paths, target / name, depth - 1);
    } else {
      fs::create_symlink(fs::absolute(paths.back()), target / name);
    }
  }
}

}  // namespace

RunFolders::RunFolders(const fs::path& resources, const fs::path& extras, bool touch)
    : root_(MakeRunRoot(resources)), resources_(root_ / "resources"), documents_(root_ / "documents") {
  // scenes/<scene>/<group>: a fixture may add close-ups to a scene of the game's own.
  Overlay({resources, extras}, resources_, 2);
  if (touch) {
    const fs::path configuration = extras / kTouchConfiguration;
    if (!fs::exists(configuration)) throw std::runtime_error("no touch configuration in " + extras.string());
    fs::remove(resources_ / "platform_config.json");
    fs::create_symlink(fs::absolute(configuration), resources_ / "platform_config.json");
  }
  fs::create_directories(documents_);
}

RunFolders::RunFolders(const fs::path& runFolder)
    : root_(runFolder), resources_(root_ / "resources"), documents_(root_ / "documents") {
  if (!fs::is_directory(resources_) || !fs::is_directory(documents_)) {
    throw std::runtime_error("the run folder " + root_.string() + " is gone");
  }
}

RunFolders::~RunFolders() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);  // links only, and the run's own documents
}

}  // namespace playthrough
