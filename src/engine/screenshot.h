#pragma once

#include <string>

#include "engine/texture_pixels.h"

namespace engine {

// Writes pixels (straight alpha) as a PNG file; false, with a log line naming the file, on failure.
bool SavePng(const Pixels& pixels, const std::string& path);

}  // namespace engine
