#pragma once

// The folders of one playthrough: a fresh documents folder, and the resources the game reads. These are
// the game's own baked resources with the playthrough's extras laid over them (the fixture scene's
// pictures and texts, and the touch build's platform configuration when the run plays on a touch
// screen), as links in a folder of the run's own, so that nothing in the build changes.

#include <filesystem>

namespace playthrough {

class RunFolders {
 public:
  RunFolders(const std::filesystem::path& resources, const std::filesystem::path& extras, bool touch);
  // The folders that an earlier image of the same run made (--resume): taken over as they are.
  explicit RunFolders(const std::filesystem::path& runFolder);
  ~RunFolders();
  RunFolders(const RunFolders&) = delete;
  RunFolders& operator=(const RunFolders&) = delete;

  const std::filesystem::path& resources() const { return resources_; }
  const std::filesystem::path& documents() const { return documents_; }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_, resources_, documents_;
};

}  // namespace playthrough
