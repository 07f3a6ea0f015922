#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "plane.h"

namespace baker {

// The scene as the game first shows it, recomposed from the baked files alone: the main layout
// (hover frames and outlines left out, an animation on its first frame), and with `open_group`
// its backdrop and close-up over it. Straight colour at 1x, halved from 2x with a Lanczos filter
// (or at 2x, to judge the detail).
Rgba RecomposeScene(const std::filesystem::path& resources, const std::string& scene,
                    const std::optional<std::string>& open_group, bool at_2x = false);

// Every item of the scene's layouts that a player looks at, at game size, on a quiet ground, named.
Rgba ObjectSheet(const std::filesystem::path& resources, const std::string& scene);

}  // namespace baker
