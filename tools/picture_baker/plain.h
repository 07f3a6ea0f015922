#pragma once

// Plain pictures: one SVG whose document is the picture, drawn as it is (the interface's art, the splash,
// the particles). No items, no layout: one image file, sized by the viewBox.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pipeline.h"
#include "plane.h"
#include "source.h"

namespace baker {

class ThreadPool;

// Where a plain picture goes and how it is drawn, from its place under assets/ and its root's classes.
struct PlainTarget {
  std::string file;      // resource path without extension: "interface/cursors/hand"
  bool detailed = true;  // at the bake's scale as "x@2x.png"; else at 1x as "x.png"
  bool finish = false;   // the room finish over the whole picture
  bool jpeg = false;     // an opaque picture written as JPEG and listed in "extensions.json"
  std::optional<std::filesystem::path> frames;  // an atlas frame list copied beside the picture
};

// assets/interface/<path>.svg -> interface/<path>, assets/splash/<name>.svg -> splash/<name>,
// assets/particles/<name>.svg -> gfx/<name> (always 1x, with <name>.xml beside it when there is one),
// scenes/<scene>/<folder>/.../<name>.svg -> scenes/<scene>/<folder>/.../<name>.
// Root classes: "soft" (1x), "finish", "jpeg". Throws BakeError for a file outside those folders.
PlainTarget PlainTargetFor(const std::filesystem::path& svg, const std::filesystem::path& project_root);

// Draws the picture's layers one over another at `scale` (straight colour), with the finish when asked:
// its light and glow layers then serve as the maps, and the root's data-colour and data-black apply.
Rgba DrawPlain(const Picture& picture, int scale, bool finish, ThreadPool& pool);

// Bakes one plain picture (or takes it from the cache) and installs it into the resources.
SourceResult BakePlain(const std::filesystem::path& svg, const Project& project, ThreadPool& pool,
                       const std::vector<std::string>& previous);

}  // namespace baker
