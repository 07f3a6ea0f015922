/*
 * Wraps the engine's file calls so that callers get plain strings and flags; a file that cannot be
 * read looks the same to them as an empty one.
 */
#include "tessel/base/text_files.h"

#include "engine/files.h"
#include "engine/log.h"

namespace tessel::gSDK {

std::string ReadTextFile(std::string_view name, FileDirectory directory) {
  const auto path = engine::FilePath(name, directory);
  if (!path) return {};
  auto text = engine::ReadFile(*path);
  if (!text) {
    engine::Log("ReadTextFile: Missing file '{}'", path->string());
    return {};
  }
  return std::move(*text);
}

bool WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  if (engine::WriteFileSafely(path, text)) return true;
  engine::Log("WriteTextFile: Missing file '{}'", path.string());
  return false;
}

bool IsFileExists(std::string_view name) {
  return engine::FilePath(name, FileDirectory::kResources).has_value();
}

std::string SelectFileExtension(std::string_view path, std::string_view fallback) {
  const auto it = FileExtension.find(path);
  if (it == FileExtension.end()) return std::string(fallback);
  // With "ui/button" mapped to "png" the result is ".png"; the fallback is returned unchanged, so
  // it must bring its own dot.
  return "." + it->second;
}

}  // namespace tessel::gSDK
