#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "resources.h"
#include "source.h"

namespace baker {

class ThreadPool;

// Every object of assets/objects/: each top-level element with an id in one of its files.
struct Library {
  Picture picture;  // one layer per object, named by its id
  std::vector<std::filesystem::path> files;
};

Library ReadLibrary(const std::filesystem::path& objects, const ReadOptions& options);

// Icon cells and reward pictures, in design pixels.
inline constexpr int kIconSize = 64;
inline constexpr int kRewardSize = 128;

// The inventory's icon sheet ("interface/ingame/icons": a frame per object, named like it, and the
// frames "emptyslot" and "noicon", both empty) and a reward picture per object
// ("interface/usefulitem/<name>"), each object lit from the upper left over a soft shadow.
Written WriteLibrary(const Library& library, int scale, const std::filesystem::path& dir, ThreadPool& pool);

}  // namespace baker
