#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "compose.h"
#include "pipeline.h"
#include "source.h"

namespace baker {

class ThreadPool;

// A character's portrait: assets/characters/<key>.svg holds one animation, <g id="<key>_ani">, with a
// child per expression. Every frame is the whole canvas, so that the game can place the portrait by
// the corner its character table gives; the frames are named "<key>_1", "<key>_2", … in order.
struct PortraitSheet {
  Atlas atlas;     // "characters/<key>", frames in design pixels of the sheet
  CutImage image;  // the sheet, detailed (at the bake's scale)
};

PortraitSheet BakePortraitSheet(const Picture& picture, const std::string& key, int scale, ThreadPool& pool);

// Bakes one portrait source (or takes it from the cache) and installs its atlas into the resources.
SourceResult BakePortrait(const std::filesystem::path& svg, const Project& project, ThreadPool& pool,
                          const std::vector<std::string>& previous);

}  // namespace baker
