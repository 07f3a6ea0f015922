#pragma once

// The framework names the two directories as the engine does: the resources (read-only) and the
// documents (the player's files).

#include "engine/files.h"

namespace tessel {

using FileDirectory = engine::Directory;

}  // namespace tessel
