#pragma once

// Images by resource path, and the image sheets that sprites and particles show. Pictures come from the
// engine's texture loader, which takes "x@2x.png" beside "x.png" and shows it at half its pixel size, so
// every size here is in design pixels.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "engine/texture.h"
#include "tessel/display/atlas.h"
#include "tessel/display/frameslice.h"
#include "tessel/display/sdk.h"

namespace tessel {

namespace gSDK {

// The image `name` in `folder` of `dir`. In the resource directory the path is folder + "/" + name passed
// through GetGraphicsAsset; a path without "." takes the extension that "extensions.json" gives for it,
// else ".png". In another directory the name is taken as it is. When the folder is a registered animation,
// the image is the frame of that name in the animation's sheet, and null when it has none.
// A missing picture is fatal: "ERROR: Uknown image '" + path + "'". A picture of odd width or height
// prints "ODD image: " + path and is used.
std::unique_ptr<engine::Image> LoadImage(std::string_view name, std::string_view folder = {},
                                         FileDirectory dir = Resources);
// The file that LoadImage(path) loads, when the resources have it at either resolution.
std::optional<std::string> ImageFile(std::string_view path);
// Whether LoadImage finds the picture `path` among the resources, at either resolution.
bool HasImage(std::string_view path);

}  // namespace gSDK

namespace TGameItem {

// The sheet of atlas `path`: the frames of path + ".xml" cut from path + ".png". A missing atlas is fatal.
AtlasSheet LoadAnimation(std::string_view path);
// A sheet of one frame covering the whole picture `file` (a resource path with its extension).
std::shared_ptr<engine::ImageSheet> LoadImage(std::string_view file);
// A sheet of the picture `path` (".png" added when the path has no "."), whose frames "frame_" + i are
// the slices that the slicer cuts from width x height, each shown twice as tall as its slice.
AtlasSheet LoadAniTexture(std::string_view path, float width, float height, const frameslice::Slicer& slicer,
                          std::span<const frameslice::SliceFraction> sliceframes, bool even);

}  // namespace TGameItem

}  // namespace tessel
