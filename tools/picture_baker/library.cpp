/*
 * Joins the separate object drawings into one picture and turns that into the inventory's images.
 * Reading goes through a temporary listing document, so the ordinary picture reader does the work,
 * and its result is handed to the writing step. There the objects are sorted by name and drawn
 * twice in parallel, small and large, into arrays that share the objects' index. That index, moved
 * on by two for the empty frames, also ties names to cells in the sheet.
 */
#include "library.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "bake_error.h"
#include "cut.h"
#include "filters.h"
#include "layer_render.h"
#include "model.h"
#include "thread_pool.h"

namespace baker {

namespace fs = std::filesystem;

Library ReadLibrary(const fs::path& objects, const ReadOptions& options) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(objects))
    if (entry.path().extension() == ".svg") files.push_back(fs::absolute(entry.path()));
  // Directory order is unspecified; sorting makes the same folder give the same listing.
  std::sort(files.begin(), files.end());
  // A picture that shows each object once: reading it pastes every object file into one document.
  std::string index = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1024 768\">";
  for (const auto& file : files) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) throw BakeError(file, "broken XML");
    for (auto child : doc.document_element().children()) {
      const std::string tag = child.name(), id = child.attribute("id").value();
      // The listing can refer to an element only by its id, and definitions and styles are not
      // objects.
      if (id.empty() || tag == "defs" || tag == "style") continue;
      index += fmt::format("<use id=\"{}\" href=\"{}#{}\"/>", id, file.string(), id);
    }
  }
  index += "</svg>";
  // The process id keeps bakes that run side by side from overwriting each other's listing.
  const fs::path listing = fs::temp_directory_path() / fmt::format("circus-objects-{}.svg", getpid());
  WriteText(listing, index);
  Library library;
  try {
    library.picture = ReadPicture(listing, options);
  } catch (...) {
    // The listing is removed on failure too, and the bare throw passes on the original exception.
    fs::remove(listing);
    throw;
  }
  fs::remove(listing);
  // The listing is deleted by now, so it must not stay among the files that were read.
  for (const auto& f : library.picture.files)
    if (f.filename() != listing.filename()) library.files.push_back(f);
  return library;
}

namespace {

constexpr std::array<float, 3> kShade{.07f, .03f, .06f};

// One object fitted into a square of `size` design pixels, lit, over its shadow; straight colour.
Rgba Portrait(const Layer& object, const RenderContext& context, int size, int scale) {
  // Objects are drawn round their origin: measure them there, finely, as they are shown large.
  const auto extent = MeasureElement(context.picture, object.element_id, {-512, -512, 1024, 1024}, 1);
  Rgba out(size * scale, size * scale);
  if (!extent) return out;
  // The longer side fills 88% of the square. An extent of 200 x 100 at size 64 gives fit .2816 and
  // a region 227.3 units wide, centred on the object; at scale 2 it renders 128 pixels wide.
  const double fit = (size * .88) / std::max(extent->w, extent->h);
  const double side = size / fit;
  const Region region{extent->x + extent->w / 2 - side / 2, extent->y + extent->h / 2 - side / 2, side, side};
  Rgba p = RenderElement(context.picture, object.element_id, region, fit * scale);
  // The loop below indexes p and out with the same i, so both must have exactly the same size.
  p = Crop(p, 0, 0, size * scale, size * scale);
  Form(p, {-.35f, .65f, 0}, scale);
  const Plane shadow = Blur(Shift(p.alpha, int(1.5f * scale), int(2.5f * scale)), 2, scale);
  for (std::size_t i = 0; i < p.alpha.Size(); ++i) {
    // The shadow shows only where the object leaves room. With a = .5 and a blurred shadow of .8,
    // s is .18 and the total .68; dividing by the total turns premultiplied colour into straight
    // colour.
    const float a = p.alpha.values[i], s = shadow.values[i] * .45f * (1 - a);
    const float total = a + s;
    for (int c = 0; c < 3; ++c)
      out.rgb[c].values[i] = total > 0 ? (p.rgb[c].values[i] + kShade[c] * s) / total : 0;
    out.alpha.values[i] = total;
  }
  return out;
}

}  // namespace

Written WriteLibrary(const Library& library, int scale, const fs::path& dir, ThreadPool& pool) {
  const Picture& picture = library.picture;
  try {
    // Parsing once up front reports a broken document against the picture, before any object is
    // blamed for it.
    ParseSvg(picture.document);
  } catch (const std::exception& e) {
    throw BakeError(picture.file, e.what());
  }
  const RenderContext context{picture, scale, nullptr, nullptr};
  std::vector<const Layer*> objects;
  for (const auto& layer : picture.layers)
    if (layer.role == LayerRole::kItem) objects.push_back(&layer);
  std::sort(objects.begin(), objects.end(), [](const Layer* a, const Layer* b) { return a->name < b->name; });

  std::vector<Rgba> icons(objects.size()), rewards(objects.size());
  // The arrays already have their full size and each task writes its own index, so no lock is
  // needed.
  pool.ForEach(int(objects.size()), [&](int i) {
    try {
      icons[i] = Portrait(*objects[i], context, kIconSize, scale);
      rewards[i] = Portrait(*objects[i], context, kRewardSize, scale);
    } catch (const BakeError&) {
      // This handler must come first, or the error would be wrapped again with the object's file.
      throw;
    } catch (const std::exception& e) {
      throw BakeError(objects[i]->file, e.what());
    }
  });

  std::vector<std::string> names = {"emptyslot", "noicon"};
  for (const auto* o : objects) names.push_back(o->name);
  int sheet_w = 0, sheet_h = 0;
  const auto cells = PackFrames(int(names.size()), kIconSize, kIconSize, 2, sheet_w, sheet_h);
  Rgba sheet(sheet_w * scale, sheet_h * scale);
  Atlas atlas{"icons", {}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    atlas.frames.push_back({names[i], cells[i]});
    // The first two names have no picture, so names[2] belongs to icons[0].
    if (i < 2) continue;
    const Rgba& icon = icons[i - 2];
    for (int y = 0; y < icon.Height(); ++y) {
      // Cells are in design pixels and the sheet in real ones: x = 66 at scale 2 starts at column
      // 132.
      const int row = cells[i].y * scale + y, col = cells[i].x * scale;
      for (int c = 0; c < 3; ++c)
        std::copy(icon.rgb[c].Row(y), icon.rgb[c].Row(y) + icon.Width(), sheet.rgb[c].Row(row) + col);
      std::copy(icon.alpha.Row(y), icon.alpha.Row(y) + icon.Width(), sheet.alpha.Row(row) + col);
    }
  }
  Written written;
  WriteImages({{"icons", sheet_w, sheet_h, std::move(sheet), scale, false}}, "interface/ingame", dir, 90,
              pool, written);
  WriteText(dir / "interface/ingame/icons.xml", AtlasXml(atlas, "icons.png"));
  written.files.push_back("interface/ingame/icons.xml");
  std::vector<CutImage> pictures;
  for (std::size_t i = 0; i < objects.size(); ++i)
    pictures.push_back({objects[i]->name, kRewardSize, kRewardSize, std::move(rewards[i]), scale, false});
  WriteImages(pictures, "interface/usefulitem", dir, 90, pool, written);
  return written;
}

}  // namespace baker
