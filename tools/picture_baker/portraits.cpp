/*
 * Turns a character's SVG into a sprite sheet and the XML atlas that names its frames.
 * BakePortrait reads the picture, builds a cache key from the settings and the files read, and
 * calls BakePortraitSheet when the cache has no entry under that key. BakePortraitSheet checks the
 * layers through TheAnimation, renders the expressions on the pool and copies them into packed
 * cells. A hit and a miss end alike, with the entry installed into the resources.
 */
#include "portraits.h"

#include <fmt/format.h>

#include "bake_error.h"
#include "baker_version.h"
#include "cache.h"
#include "cut.h"
#include "layer_render.h"
#include "thread_pool.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

const Layer& TheAnimation(const Picture& picture, const std::string& key) {
  const std::string name = key + "_ani";
  const Layer* found = nullptr;
  for (const auto& layer : picture.layers) {
    // `!found` sends a second layer of the same name to the throw below, where other layers go
    // too.
    if (layer.role == LayerRole::kItem && layer.name == name && !layer.frames.empty() && !found) {
      found = &layer;
      continue;
    }
    throw BakeError(
        layer.file,
        fmt::format("a portrait holds only its animation <g id=\"{}\">, one child per expression; "
                    "'{}' is more",
                    name, layer.name.empty() ? "scenery" : layer.name));
  }
  // A layer that is not the animation has thrown by now, so this is reached when the picture has
  // no layers.
  if (!found)
    throw BakeError(picture.file,
                    fmt::format("a portrait needs <g id=\"{}\">, one child per expression", name));
  return *found;
}

}  // namespace

PortraitSheet BakePortraitSheet(const Picture& picture, const std::string& key, int scale, ThreadPool& pool) {
  const int W = picture.width, H = picture.height;
  if (W % 2 || H % 2)
    throw BakeError(picture.file, fmt::format("the portrait is {} x {}; its sizes must be even", W, H));
  const Layer& animation = TheAnimation(picture, key);
  // The parse result is dropped: the call is here for its exception, so that a broken document is
  // reported once, before any frame is rendered.
  try {
    ParseSvg(picture.document);
  } catch (const std::exception& e) {
    throw BakeError(picture.file, e.what());
  }

  const int count = int(animation.frames.size());
  // Sized before the tasks start, so that each writes to its own slot without a lock.
  std::vector<Rgba> frames(count);
  pool.ForEach(count, [&](int i) {
    try {
      frames[i] = RenderElement(picture, animation.frames[i], {0, 0, double(W), double(H)}, scale);
    } catch (const std::exception& e) {
      throw BakeError(picture.file, fmt::format("expression {}: {}", i + 1, e.what()));
    }
    Unpremultiply(frames[i]);
  });

  int sheet_w = 0, sheet_h = 0;
  // Cells are in design pixels. The call also sets sheet_w and sheet_h, which the sheet below is
  // built from.
  const auto cells = PackFrames(count, W, H, 2, sheet_w, sheet_h);
  PortraitSheet out{{"characters/" + key, {}},
                    {key, sheet_w, sheet_h, Rgba(sheet_w * scale, sheet_h * scale), scale, false}};
  Rgba& sheet = out.image.pixels;
  for (int i = 0; i < count; ++i) {
    const Rgba& frame = frames[i];
    for (int y = 0; y < frame.Height(); ++y) {
      // At scale 2, a cell at (10, 20) puts row 3 of its frame at sheet row 43, starting at column
      // 20.
      const int row = cells[i].y * scale + y, col = cells[i].x * scale;
      for (int c = 0; c < 3; ++c)
        std::copy(frame.rgb[c].Row(y), frame.rgb[c].Row(y) + frame.Width(), sheet.rgb[c].Row(row) + col);
      std::copy(frame.alpha.Row(y), frame.alpha.Row(y) + frame.Width(), sheet.alpha.Row(row) + col);
    }
    out.atlas.frames.push_back({fmt::format("{}_{}", key, i + 1), cells[i]});
  }
  return out;
}

SourceResult BakePortrait(const fs::path& svg, const Project& project, ThreadPool& pool,
                          const std::vector<std::string>& previous) {
  const std::string key = svg.stem().string();
  const ReadOptions options{project.root / "assets" / "kit" / "kit.svg", project.root / "scenes"};
  // Read before the cache is asked, because the key covers the files that reading finds.
  const Picture picture = ReadPicture(svg, options);
  SourceResult result;
  result.inputs = picture.files;
  const std::string settings = fmt::format("portrait {} scale={}", key, project.scale);
  const std::string cache_key = CacheKey(kBakerVersion, settings, picture.files, project.root);
  PictureCache cache(project.cache);
  auto entry = cache.Find(cache_key);
  // Taken before Store fills the entry, or a miss would count as cached.
  result.cached = bool(entry);
  if (!entry)
    entry = cache.Store(cache_key, [&](const fs::path& dir) {
      PortraitSheet sheet = BakePortraitSheet(picture, key, project.scale, pool);
      Written written;
      const std::string folder = fs::path(sheet.atlas.file).parent_path().string();
      // The game asks for "<key>.png" and takes the 2x file when it exists.
      WriteImages({std::move(sheet.image)}, folder, dir, project.jpeg_quality, pool, written);
      // Just the image was moved out of the sheet, so its atlas can still be used here.
      const std::string xml = sheet.atlas.file + ".xml";
      WriteText(dir / xml, AtlasXml(sheet.atlas, key + ".png"));
      written.files.push_back(xml);
      return written;
    });
  Install(*entry, project.resources, previous);
  result.written = entry->written;
  return result;
}

}  // namespace baker
