/*
 * Names and writes the files of a baked picture: images, atlases, the layout, and the JSON list of
 * images that are not PNG. WritePicture drives it for a scene picture, with the places that
 * OutputFor chose. WriteImages does the encoding on the pool. What was written is collected in a
 * Written, whose paths are relative to the root. The remaining functions turn data into text and
 * back.
 */
#include "resources.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "image_io.h"
#include "thread_pool.h"

namespace baker {

namespace fs = std::filesystem;

// For scene "hall", stem "main" gives "scenes/hall/main.xml" with the base picture "background",
// and stem "box" gives "scenes/hall/box.xml" with images in "scenes/hall/box" and the base picture
// "box_background".
PictureOutput OutputFor(const std::string& scene, const std::string& stem) {
  const std::string base = "scenes/" + scene + "/";
  if (stem == "layout" || stem == "main") return {base + stem + ".xml", base + "main", "background", true};
  return {base + stem + ".xml", base + stem, stem + "_background", false};
}

std::string ImageFileName(const CutImage& image) {
  const std::string suffix = image.scale == 1 ? "" : fmt::format("@{}x", image.scale);
  return image.file + suffix + (image.jpeg ? ".jpg" : ".png");
}

std::string LayoutXml(const std::vector<LayoutItem>& items) {
  // The game reads the root and its first child by position, so nothing may come before <layout>.
  pugi::xml_document doc;
  pugi::xml_node list = doc.append_child("layout").append_child("items");
  for (const auto& item : items) {
    pugi::xml_node node = list.append_child("item");
    node.append_attribute("name") = item.name.c_str();
    node.append_attribute("x") = item.x;
    node.append_attribute("y") = item.y;
    // Full opacity is left out, so a reader must take a missing attribute as 100.
    if (item.opacity_percent < 100) node.append_attribute("opacity") = item.opacity_percent;
  }
  std::ostringstream out;
  // Without this flag pugixml would put an XML declaration in front of <layout>.
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
  return out.str();
}

std::string AtlasXml(const Atlas& atlas, const std::string& image_name) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("TextureAtlas");
  root.append_attribute("imagePath") = image_name.c_str();
  for (const auto& frame : atlas.frames) {
    pugi::xml_node node = root.append_child("SubTexture");
    node.append_attribute("name") = frame.name.c_str();
    node.append_attribute("x") = frame.rect.x;
    node.append_attribute("y") = frame.rect.y;
    node.append_attribute("width") = frame.rect.w;
    node.append_attribute("height") = frame.rect.h;
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
  return out.str();
}

// Creates missing folders first. A failed open leaves the stream in error, so the one check after
// writing catches that as well. Binary mode keeps line ends as they are.
void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write '" + file.string() + "'");
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read '" + file.string() + "'");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteImages(const std::vector<CutImage>& images, const std::string& folder, const fs::path& root,
                 int jpeg_quality, ThreadPool& pool, Written& written) {
  // `written` is shared and has no lock, so paths and folders are dealt with here, before the
  // parallel part. This also keeps the list in the order of the images.
  for (const auto& image : images) {
    const std::string relative = folder + "/" + ImageFileName(image);
    fs::create_directories((root / relative).parent_path());
    written.files.push_back(relative);
    // The key has neither scale nor extension: "scenes/hall/main/background" maps to "jpg".
    if (image.jpeg) written.extensions[folder + "/" + image.file] = "jpg";
  }
  // Tasks write at the same time, so the images of one call need distinct file names.
  pool.ForEach(int(images.size()), [&](int i) {
    const auto& image = images[i];
    const fs::path file = root / (folder + "/" + ImageFileName(image));
    // Detailed art at 2x carries the finish's grain, which hides a palette; the soft 1x layers (shadows,
    // glows, hover frames) are smooth gradients of alpha and keep full colour.
    if (image.jpeg)
      WriteJpeg(file, image.pixels, jpeg_quality);
    else if (image.scale > 1)
      WriteSmallestPng(file, image.pixels);
    else
      WritePng(file, image.pixels);
  });
}

Written WritePicture(const BakedPicture& picture, const PictureOutput& output, const fs::path& root,
                     int jpeg_quality, ThreadPool& pool) {
  Written written;
  WriteImages(picture.images, output.image_folder, root, jpeg_quality, pool, written);
  for (const auto& atlas : picture.atlases) {
    // The game asks for "<atlas>.png" and takes the 2x file when it exists.
    const std::string relative = output.image_folder + "/" + atlas.file + ".xml";
    // The atlas file may contain a folder, and the image name drops it: "animations/door" is
    // written as "animations/door.xml" but names "door.png".
    WriteText(root / relative, AtlasXml(atlas, fs::path(atlas.file).filename().string() + ".png"));
    written.files.push_back(relative);
  }
  WriteText(root / output.layout_file, LayoutXml(picture.layout));
  written.files.push_back(output.layout_file);
  return written;
}

// The map hands over its keys sorted and ordered_json keeps that order, so equal entries give
// equal text.
std::string ExtensionsJson(const std::map<std::string, std::string>& entries) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [path, ext] : entries) json[path] = ext;
  return json.dump(1, '\t') + "\n";
}

// Broken JSON throws, and so does a value that is not a string.
std::map<std::string, std::string> ParseExtensionsJson(const std::string& text) {
  std::map<std::string, std::string> out;
  const auto json = nlohmann::json::parse(text);
  for (const auto& [key, value] : json.items()) out[key] = value.get<std::string>();
  return out;
}

}  // namespace baker
