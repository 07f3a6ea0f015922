/*
 * Moves an undecodable document out of the way by renaming it within its folder, under the first
 * free number from 1 to 999.
 */
#include "state/damaged_file.h"

#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/log.h"

namespace state {

void SetDamagedFileAside(std::string_view name, std::string_view instead) {
  const auto path = engine::FilePath(name, engine::Directory::kDocuments);
  if (!path) return;
  std::error_code error;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = *path;
    aside += ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(aside, error)) continue;
    std::filesystem::rename(*path, aside, error);
    // Only a taken name leads to the next number; a rename that fails ends the search.
    if (error) break;
    engine::Log("'{}' could not be read; it was kept as '{}' and {}", path->string(), aside.string(),
                instead);
    return;
  }
  engine::Log("'{}' could not be read and could not be set aside; {}", path->string(), instead);
}

}  // namespace state
