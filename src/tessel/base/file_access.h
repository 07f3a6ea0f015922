#pragma once

// The few file services that the framework needs from the machine: finding a name in the resource or the
// documents directory, reading a whole file and replacing one safely. The game points them at the
// engine's files module at start-up; until then no file exists and every write fails.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

enum class FileDirectory { kResources, kDocuments };

struct FileAccess {
  // The system path of a name: for a resource only when the file exists, for a document always.
  std::function<std::optional<std::filesystem::path>(std::string_view name, FileDirectory directory)>
      filePath;
  // The whole content of a file; nothing when it cannot be opened or read.
  std::function<std::optional<std::string>(const std::filesystem::path& path)> readFile;
  // Replaces the file so that a failure never leaves it half written; false (and logged) on failure.
  std::function<bool(const std::filesystem::path& path, std::string_view text)> writeFileSafely;
};

void SetFileAccess(FileAccess access);
const FileAccess& Files();

}  // namespace tessel
