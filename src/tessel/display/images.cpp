/*
 * Turns resource paths into single images and into the sheets that sprites and particles show.
 * Plain pictures go through LoadPicture, which gets a file from PictureFile, hands it to the
 * engine's loader and stops the game when there is nothing to load. gSDK::LoadImage tries a
 * registered animation first and takes the file route only when the folder names none.
 * LoadAnimation and LoadAniTexture fill the sheet's rectangles and the atlas frames in the same
 * order, so one position means the same frame in both.
 */
#include "tessel/display/images.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/texture_loader.h"
#include "tessel/base/extends_math.h"
#include "tessel/base/globals.h"
#include "tessel/base/text_files.h"

namespace tessel {
namespace {

// An empty folder adds no slash, so a bare name stays a path from the top of the resources.
std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  return std::string(folder) + "/" + std::string(name);
}

// A dot anywhere in the path counts, in a folder name as well: "ui/v1.2/play" passes for a path
// with an extension.
bool HasExtension(std::string_view path) {
  return path.find('.') != std::string_view::npos;
}

// The file that the texture loader is given for a path in a directory. The loader takes an @2x twin in
// place of the file, so either of them will do.
std::optional<std::string> PictureFile(const std::string& path, FileDirectory dir) {
  std::optional<std::string> file = gSDK::GetFilePath(path, dir);
  // Other directories get no second lookup: there the file must exist under the exact name.
  if (!file && dir == FileDirectory::kResources) {
    const std::string doubled = engine::DoubleResolutionPath(path);
    if (const auto twin = doubled.empty() ? std::nullopt : gSDK::GetFilePath(doubled, dir)) {
      file = (std::filesystem::path(*twin).parent_path() / std::filesystem::path(path).filename()).string();
    }
  }
  return file;
}

// The resource path of a picture with its extension.
std::string WithExtension(const std::string& path) {
  return HasExtension(path) ? path : path + gSDK::SelectFileExtension(path, ".png");
}

// The picture of a path in a directory; a missing one is fatal under the name the game asked for.
std::shared_ptr<engine::Texture> LoadPicture(const std::string& path, FileDirectory dir,
                                             std::string_view shownPath) {
  const std::optional<std::string> file = PictureFile(path, dir);
  std::shared_ptr<engine::Texture> texture = file ? engine::LoadTexture(*file) : nullptr;
  // Covers both failures: no file was found, or the loader could not read the one it was given.
  // Callers use the texture without a null test and so count on Fatal not coming back.
  if (!texture) engine::Fatal("ERROR: Uknown image '" + std::string(shownPath) + "'");
  return texture;
}

}  // namespace

namespace gSDK {

std::unique_ptr<engine::Image> LoadImage(std::string_view name, std::string_view folder, FileDirectory dir) {
  // This test comes before the directory is looked at. Once the folder is an animation, a frame it
  // lacks gives null and never falls back to a picture file.
  if (const AnimationEntry* entry = folder.empty() ? nullptr : GetAnimation(folder)) {
    const auto frame = GetAtlasSubTexture(*entry, name);
    // Frames count from 1, so the frame count itself is still valid: of 8 frames, 8 passes and 9
    // gives null.
    if (!frame || !entry->sheet || *frame > entry->sheet->frameCount()) return nullptr;
    return std::make_unique<engine::Image>(entry->sheet, *frame);
  }
  std::string path(name);
  std::string file = path;
  if (dir == FileDirectory::kResources) {
    path = GetGraphicsAsset(JoinPath(folder, name));
    file = WithExtension(path);
  }
  // The error shows the path before an extension was added, while the loader gets the completed
  // file name.
  auto image = std::make_unique<engine::Image>(LoadPicture(file, dir, path));
  if (dDebug && (math::odd(image->width()) || math::odd(image->height()))) engine::Log("ODD image: {}", path);
  return image;
}

std::optional<std::string> ImageFile(std::string_view path) {
  return PictureFile(WithExtension(GetGraphicsAsset(path)), FileDirectory::kResources);
}

// The same two lookups as PictureFile, without building the plain name; a change to either search
// must be made in both.
bool HasImage(std::string_view path) {
  const std::string file = WithExtension(GetGraphicsAsset(path));
  if (gSDK::GetFilePath(file, FileDirectory::kResources)) return true;
  const std::string doubled = engine::DoubleResolutionPath(file);
  return !doubled.empty() && gSDK::GetFilePath(doubled, FileDirectory::kResources);
}

}  // namespace gSDK

namespace TGameItem {

AtlasSheet LoadAnimation(std::string_view path) {
  const ParsedAtlas* atlas = gSDK::ParseAnimation(std::string(path) + ".xml");
  if (!atlas) engine::Fatal("ERROR: Uknown animation '" + std::string(path) + "'");
  const std::string picture = std::string(path) + ".png";
  std::vector<engine::SheetFrame> frames;
  frames.reserve(atlas->frames.size());
  // Copied one for one and in order, because the names stay in the atlas frames and the sheet
  // knows only rectangles.
  for (const AtlasFrame& f : atlas->frames) frames.push_back({f.x, f.y, f.width, f.height});
  return {std::make_shared<engine::ImageSheet>(LoadPicture(picture, FileDirectory::kResources, path),
                                               std::move(frames)),
          atlas->frames};
}

std::shared_ptr<engine::ImageSheet> LoadImage(std::string_view file) {
  auto texture = LoadPicture(std::string(file), FileDirectory::kResources, file);
  // The size is read before the texture is moved into the sheet below; afterwards the pointer is
  // empty.
  const engine::SheetFrame whole{0, 0, texture->width(), texture->height()};
  return std::make_shared<engine::ImageSheet>(std::move(texture), std::vector<engine::SheetFrame>{whole});
}

AtlasSheet LoadAniTexture(std::string_view path, float width, float height, const frameslice::Slicer& slicer,
                          std::span<const frameslice::SliceFraction> sliceframes, bool even) {
  const std::string file = HasExtension(path) ? std::string(path) : std::string(path) + ".png";
  AtlasSheet result;
  std::vector<engine::SheetFrame> frames;
  // An empty slicer must not be called, as an empty std::function throws. The picture is still
  // loaded, and the sheet then has no frames.
  if (slicer) {
    int i = 0;
    for (const frameslice::Slice& slice : slicer(width, height, sliceframes, even)) {
      // Shown twice as tall as cut: the slice fills the upper half of its frame.
      frames.push_back({.x = slice.x,
                        .y = slice.y,
                        .width = slice.width,
                        .height = slice.height,
                        .sourceHeight = 2 * slice.height});
      // The counter goes up before use, so the first slice is "frame_1". The atlas frame keeps the
      // height as cut: a slice 32 high is listed as 32 here, while its sheet frame has a source
      // height of 64.
      result.frames.push_back({.name = "frame_" + std::to_string(++i),
                               .x = slice.x,
                               .y = slice.y,
                               .width = slice.width,
                               .height = slice.height});
    }
  }
  result.sheet = std::make_shared<engine::ImageSheet>(LoadPicture(file, FileDirectory::kResources, path),
                                                      std::move(frames));
  return result;
}

}  // namespace TGameItem

}  // namespace tessel
