#include "tessel/base/file_access.h"

#include <utility>

namespace tessel {
namespace {

FileAccess& Access() {
  static FileAccess access{
      .filePath = [](std::string_view, FileDirectory) { return std::optional<std::filesystem::path>(); },
      .readFile = [](const std::filesystem::path&) { return std::optional<std::string>(); },
      .writeFileSafely = [](const std::filesystem::path&, std::string_view) { return false; },
  };
  return access;
}

}  // namespace

void SetFileAccess(FileAccess access) {
  // An empty function leaves the current one in place, so each member stays callable.
  if (access.filePath) Access().filePath = std::move(access.filePath);
  if (access.readFile) Access().readFile = std::move(access.readFile);
  if (access.writeFileSafely) Access().writeFileSafely = std::move(access.writeFileSafely);
}

const FileAccess& Files() {
  return Access();
}

}  // namespace tessel
