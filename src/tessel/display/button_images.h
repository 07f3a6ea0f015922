#pragma once

// The pictures of buttons, sliders and cursors: plain images, their paths as given (extension included),
// from the resources or the documents.

#include <functional>
#include <memory>
#include <string>

#include "engine/display_object.h"
#include "engine/files.h"
#include "engine/texture.h"

namespace tessel {

// Where the pictures come from: the engine's loader, or one that a headless run or a test puts in its place.
using PictureSource =
    std::function<std::shared_ptr<engine::Texture>(const std::string& path, engine::Directory directory)>;
// An empty source restores the engine's.
void SetPictureSource(PictureSource source);

// A centred image of the picture. A missing picture is a resource error that stops the program.
std::unique_ptr<engine::Image> LoadWidgetImage(const std::string& path,
                                               engine::Directory directory = engine::Directory::kResources);

}  // namespace tessel
