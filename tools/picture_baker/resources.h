#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "compose.h"

namespace baker {

class ThreadPool;

// Where one picture's files go, relative to the resource root.
struct PictureOutput {
  std::string layout_file;   // "scenes/kitchen/layout.xml"
  std::string image_folder;  // "scenes/kitchen/main"
  std::string background;    // the name of its base picture
  bool room = true;          // the scene's main picture: a background over the whole canvas
};

// A scene's main picture is "layout.svg" (or "main.svg"): "layout.xml" with its images in "main/".
// Any other picture is a close-up group or a shot: "<name>.xml" with its images in "<name>/".
PictureOutput OutputFor(const std::string& scene, const std::string& source_stem);

// The files written, relative to the resource root, and the "extensions.json" entries they need.
struct Written {
  std::vector<std::string> files;
  std::map<std::string, std::string> extensions;
};

// Image file names: "x.png" at 1x, "x@2x.png" at 2x, JPEG for opaque backgrounds.
std::string ImageFileName(const CutImage& image);

std::string LayoutXml(const std::vector<LayoutItem>& items);
std::string AtlasXml(const Atlas& atlas, const std::string& image_name);

Written WritePicture(const BakedPicture& picture, const PictureOutput& output,
                     const std::filesystem::path& root, int jpeg_quality, ThreadPool& pool);

// Writes image files into `root`/`folder` and lists them; shared by the pictures and the object library.
void WriteImages(const std::vector<CutImage>& images, const std::string& folder,
                 const std::filesystem::path& root, int jpeg_quality, ThreadPool& pool, Written& written);

void WriteText(const std::filesystem::path& file, const std::string& text);
std::string ReadText(const std::filesystem::path& file);

// "extensions.json": the sorted union of entries, as a JSON object.
std::string ExtensionsJson(const std::map<std::string, std::string>& entries);
std::map<std::string, std::string> ParseExtensionsJson(const std::string& text);

}  // namespace baker
