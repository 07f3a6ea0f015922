/*
 * Bakes a single SVG into one image file. PlainTargetFor derives the resource path and drawing
 * options from the file's place and root classes, and CarryRootAttributes copies the root's
 * inherited attributes into the elements before anything is drawn. On a cache miss DrawPlain
 * renders the layers on the pool, stacks them in premultiplied colour, converts to straight colour
 * and applies the finish if asked. BakePlain writes that image into the cache, with the frame list
 * if there is one, and installs the entry on a hit as well.
 */
#include "plain.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <pugixml.hpp>
#include <sstream>

#include "assemble.h"
#include "bake_error.h"
#include "baker_version.h"
#include "cache.h"
#include "finish.h"
#include "layer_render.h"
#include "noise_store.h"
#include "thread_pool.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

// The asset folders that hold plain pictures, and the resource folder each fills.
struct PlainFolder {
  // Compared with the first folder under assets/; `resources` then takes its place, so
  // particles/spark.svg becomes gfx/spark.
  const char* source;
  const char* resources;
  bool always_soft;  // particles are small and blurred: 1x whatever the root says
};
constexpr PlainFolder kPlainFolders[] = {
    {"interface", "interface", false},
    {"splash", "splash", false},
    {"particles", "gfx", true},
};

// How far beyond its shapes a layer may paint: blurs, glows and drop shadows.
constexpr int kFilterMargin = 44;

// Splits the root's class attribute at any white space. A root without the attribute gives an
// empty list, so every option stays off.
std::vector<std::string> RootClasses(const fs::path& svg) {
  pugi::xml_document doc;
  if (!doc.load_file(svg.c_str())) throw BakeError(svg, "broken XML");
  std::istringstream in(doc.document_element().attribute("class").value());
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Presentation attributes that the root may give its whole picture ("stroke-linecap" for dotted trim).
constexpr const char* kInherited[] = {"fill",
                                      "fill-rule",
                                      "stroke",
                                      "stroke-width",
                                      "stroke-linecap",
                                      "stroke-linejoin",
                                      "stroke-miterlimit",
                                      "color",
                                      "font-family",
                                      "font-size",
                                      "font-style",
                                      "font-weight",
                                      "letter-spacing",
                                      "text-anchor"};

// The parser has already decoded the entities, so a value must be encoded again before it goes
// between double quotes in new markup.
std::string Escaped(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == '&')
      out += "&amp;";
    else if (c == '"')
      out += "&quot;";
    else if (c == '<')
      out += "&lt;";
    else
      out += c;
  }
  return out;
}

// Each layer is rendered in a document of its own, so what the root says is carried round every layer.
void CarryRootAttributes(Picture& picture, const fs::path& svg) {
  pugi::xml_document doc;
  if (!doc.load_file(svg.c_str())) throw BakeError(svg, "broken XML");
  std::string attributes;
  // An attribute that the root lacks is left out, so a layer keeps the SVG default for it.
  for (const char* name : kInherited)
    if (auto a = doc.document_element().attribute(name))
      attributes += fmt::format(" {}=\"{}\"", name, Escaped(a.value()));
  if (attributes.empty()) return;
  // An empty fragment stays empty, because code that tests for text would take a bare group for
  // content.
  auto wrap = [&](Fragment& f) {
    if (!f.text.empty()) f.text = "<g" + attributes + ">" + f.text + "</g>";
  };
  // An element may hold its drawing in several forms. All are wrapped, so the root's attributes
  // apply whichever one is rendered.
  for (auto& [id, text] : picture.elements) {
    wrap(text.plain);
    wrap(text.noisy);
    for (auto& element : text.noisy_elements) wrap(element.alone);
  }
}

// Whole words only: "softer" does not count as "soft".
bool Has(const std::vector<std::string>& words, const char* word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// A plain picture is drawn as it is: the room rules that make items of its layers have no meaning here.
void CheckLayers(const Picture& picture, bool finish) {
  for (const auto& layer : picture.layers) {
    // Light and glow layers feed the finish and are never painted themselves, so without the
    // finish they would have no effect at all; that is reported as an error.
    const bool mapped = layer.role == LayerRole::kLight || layer.role == LayerRole::kGlow;
    if (mapped && !finish)
      throw BakeError(layer.file, "light and glow layers need the finish: class=\"finish\" on the root");
    const bool drawn = layer.role == LayerRole::kBackground || layer.role == LayerRole::kItem;
    if (!mapped && (!drawn || !layer.frames.empty() || !layer.pieces.empty() || !layer.language.empty()))
      throw BakeError(layer.file,
                      fmt::format("'{}': a plain picture has no animations, aliases, proxies, jigsaws or "
                                  "language variants; keep their name parts out of its ids",
                                  layer.name));
  }
}

// Where a layer draws, with room for its filters, on the canvas.
std::optional<Box> LayerBox(const Picture& picture, const std::string& id) {
  const Region canvas{0, 0, double(picture.width), double(picture.height)};
  // The canvas bounds the measuring. A layer without ink has no box, and DrawPlain skips it.
  const auto ink = MeasureElement(picture, id, canvas, .25);
  if (!ink) return std::nullopt;
  // Rounds outwards to whole pixels, adds the margin and clips to the canvas. Ink from 100.4 to
  // 150.6 gives 100 - 44 = 56 and 151 + 44 = 195, a box 139 wide.
  const int x0 = std::max(0, int(std::floor(ink->x)) - kFilterMargin);
  const int y0 = std::max(0, int(std::floor(ink->y)) - kFilterMargin);
  const int x1 = std::min(picture.width, int(std::ceil(ink->x + ink->w)) + kFilterMargin);
  const int y1 = std::min(picture.height, int(std::ceil(ink->y + ink->h)) + kFilterMargin);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Box{x0, y0, x1 - x0, y1 - y0};
}

// The box is in unscaled picture pixels, while the image has `scale` pixels for each of them; Over
// multiplies the box's corner to match.
struct DrawnLayer {
  Box box;
  Rgba pixels;  // premultiplied, over `box`
};

// Does no bounds checks: it relies on LayerBox having clipped the box to the canvas.
void Over(Rgba& canvas, const DrawnLayer& layer, int scale) {
  const Rgba& p = layer.pixels;
  const int x0 = layer.box.x * scale, y0 = layer.box.y * scale;
  for (int y = 0; y < p.Height(); ++y) {
    const float* pa = p.alpha.Row(y);
    for (int c = 0; c < 3; ++c) {
      float* dst = canvas.rgb[c].Row(y0 + y) + x0;
      const float* src = p.rgb[c].Row(y);
      // The layer's colour already holds its alpha, so it is added as it is. Canvas .4 under a
      // layer of colour .2 and alpha .25 gives .4 * .75 + .2 = .5.
      for (int x = 0; x < p.Width(); ++x) dst[x] = dst[x] * (1 - pa[x]) + src[x];
    }
    float* da = canvas.alpha.Row(y0 + y) + x0;
    for (int x = 0; x < p.Width(); ++x) da[x] = da[x] * (1 - pa[x]) + pa[x];
  }
}

}  // namespace

PlainTarget PlainTargetFor(const fs::path& svg, const fs::path& project_root) {
  // Both sides are brought to the same absolute form, since lexically_relative compares only the
  // text of the paths.
  const fs::path file = fs::weakly_canonical(fs::absolute(svg));
  const fs::path assets = fs::weakly_canonical(fs::absolute(project_root / "assets"));
  const fs::path relative = file.lexically_relative(assets);
  // An empty path has no first part to read, hence the test.
  const std::string top = relative.empty() ? "" : relative.begin()->string();
  const PlainFolder* folder = nullptr;
  for (const auto& f : kPlainFolders)
    if (top == f.source) folder = &f;
  // A picture in a sub-folder of a scene's folder is a plain picture of that scene, at the same path
  // among the resources: the menu's title words, "scenes/menu/main/title/en/title_word_1".
  const fs::path scenes = fs::weakly_canonical(fs::absolute(project_root / "scenes"));
  const fs::path in_scene = file.lexically_relative(scenes);
  // Needs at least scene, sub-folder and file. "menu/title/word.svg" has three parts and passes;
  // "menu/main.svg" has two and is a scene's own picture. A leading ".." means that the file lies
  // outside scenes/.
  const bool scene_picture = !in_scene.empty() && in_scene.begin()->string() != ".." &&
                             std::distance(in_scene.begin(), in_scene.end()) >= 3;
  if ((!folder && !scene_picture) || svg.extension() != ".svg" ||
      (folder && std::distance(relative.begin(), relative.end()) < 2))
    throw BakeError(svg,
                    "a plain picture lies under assets/interface/, assets/splash/ or assets/particles/, "
                    "or in a sub-folder of a scene's folder");

  PlainTarget target;
  if (folder)
    target.file =
        (fs::path(folder->resources) / relative.lexically_relative(top)).replace_extension().generic_string();
  else
    target.file = (fs::path("scenes") / in_scene).replace_extension().generic_string();
  const auto classes = RootClasses(svg);
  // Particles stay at 1x whatever their classes; elsewhere "soft" decides.
  target.detailed = !(folder && folder->always_soft) && !Has(classes, "soft");
  target.finish = Has(classes, "finish");
  target.jpeg = Has(classes, "jpeg");
  // A frame list beside the source makes the picture an atlas: the hint's frames, a particle sheet.
  const fs::path frames = fs::path(svg).replace_extension(".xml");
  if (fs::exists(frames)) target.frames = frames;
  return target;
}

Rgba DrawPlain(const Picture& picture, int scale, bool finish, ThreadPool& pool) {
  const int W = picture.width, H = picture.height;
  if (W % 2 || H % 2)
    throw BakeError(picture.file, fmt::format("the picture is {} x {}; its sizes must be even", W, H));
  try {
    // Parsed once before any layer is submitted, so a broken document is reported against the
    // picture and not against some layer.
    ParseSvg(picture.document);
  } catch (const std::exception& e) {
    throw BakeError(picture.file, e.what());
  }
  CheckLayers(picture, finish);

  NoiseStore noise;
  const RenderContext context{picture, scale, &noise, nullptr};
  std::vector<std::future<std::optional<DrawnLayer>>> drawn;
  std::vector<std::future<std::array<Plane, 3>>> light, glow;
  for (const auto& layer : picture.layers) {
    // Wraps a job so that any other exception comes out as a BakeError naming the layer's file,
    // while a BakeError passes unchanged. `layer` refers to an element of picture.layers, not to a
    // loop copy, so it stays valid after the iteration ends.
    auto guard = [&layer](auto job) {
      return [&layer, job] {
        try {
          return job();
        } catch (const BakeError&) {
          throw;
        } catch (const std::exception& e) {
          throw BakeError(layer.file, e.what());
        }
      };
    };
    if (layer.role == LayerRole::kLight || layer.role == LayerRole::kGlow) {
      (layer.role == LayerRole::kLight ? light : glow).push_back(pool.Submit(guard([&layer, &context] {
        return RenderMap(layer, context);
      })));
      continue;
    }
    // Measuring runs inside the job too, so it is shared out over the pool with the rendering.
    drawn.push_back(pool.Submit(guard([&layer, &picture, &noise, scale]() -> std::optional<DrawnLayer> {
      const auto box = LayerBox(picture, layer.element_id);
      if (!box) return std::nullopt;
      const Region region{double(box->x), double(box->y), double(box->w), double(box->h)};
      return DrawnLayer{*box, RenderElement(picture, layer.element_id, region, scale, &noise)};
    })));
  }

  Rgba canvas(W * scale, H * scale);
  // Futures are read in the order of the layers, so the stacking does not depend on which job ends
  // first.
  for (auto& layer : drawn)
    if (auto d = layer.get()) Over(canvas, *d, scale);
  // Has to follow the last Over, which needs premultiplied colour on the canvas.
  Unpremultiply(canvas);
  if (!finish) return canvas;

  FinishMaps maps;
  MakeFinishFields(maps, W, H, scale, pool);
  // The last light and glow layers count, as in a room; without them the maps change nothing.
  maps.light = {Plane(W * scale, H * scale, 1), Plane(W * scale, H * scale, 1),
                Plane(W * scale, H * scale, 1)};
  maps.glow = {Plane(W * scale, H * scale), Plane(W * scale, H * scale), Plane(W * scale, H * scale)};
  // Doubling makes mid grey neutral: .5 becomes 1, the same value as the default map, and white
  // becomes 2. Every future is read even though the last wins, so an error in an earlier layer
  // still surfaces.
  for (auto& f : light) {
    maps.light = f.get();
    for (auto& p : maps.light)
      for (auto& v : p.values) v *= 2;
  }
  for (auto& f : glow) maps.glow = f.get();

  const FinishLook look{picture.colour, picture.black, scale};
  Rgba out;
  out.rgb = FinishInBands(canvas.rgb, maps, look, pool);
  out.alpha = Opaque(canvas.alpha) ? std::move(canvas.alpha)
                                   : Wobble(canvas.alpha, {0, 0, W * scale, H * scale}, maps);
  // Brings alpha back into 0 to 1 and blackens fully clear pixels, so no stray colour is left
  // under them.
  for (std::size_t i = 0; i < out.alpha.Size(); ++i) {
    float& a = out.alpha.values[i];
    a = std::clamp(a, 0.f, 1.f);
    if (a <= 0)
      for (auto& c : out.rgb) c.values[i] = 0;
  }
  return out;
}

SourceResult BakePlain(const fs::path& svg, const Project& project, ThreadPool& pool,
                       const std::vector<std::string>& previous) {
  const PlainTarget target = PlainTargetFor(svg, project.root);
  Picture picture = ReadPicture(svg, {project.root / "assets" / "kit" / "kit.svg", project.root / "scenes"});
  CarryRootAttributes(picture, svg);
  SourceResult result;
  result.inputs = picture.files;
  // Added before the key is made, so an edited frame list leads to a new bake.
  if (target.frames) result.inputs.push_back(*target.frames);
  const int scale = target.detailed ? project.scale : 1;
  // The target path is part of the key because the cached entry stores its files under that path.
  const std::string settings =
      fmt::format("plain {} scale={} jpeg={}", target.file, scale, project.jpeg_quality);
  const std::string key = CacheKey(kBakerVersion, settings, result.inputs, project.root);
  PictureCache cache(project.cache);
  auto entry = cache.Find(key);
  result.cached = bool(entry);
  if (!entry) {
    // Runs on a miss only; a hit skips the drawing and its checks.
    entry = cache.Store(key, [&](const fs::path& dir) {
      Rgba pixels = DrawPlain(picture, scale, target.finish, pool);
      // JPEG has no alpha channel, so any transparency would be lost.
      if (target.jpeg && !Opaque(pixels.alpha))
        throw BakeError(svg, "class=\"jpeg\" needs an opaque picture; this one lets something through");
      const fs::path file(target.file);
      const std::string folder = file.parent_path().generic_string();
      Written written;
      WriteImages(
          {{file.filename().string(), picture.width, picture.height, std::move(pixels), scale, target.jpeg}},
          folder, dir, project.jpeg_quality, pool, written);
      // Named after the picture, extension aside, and listed in `written` so that it is installed
      // with the image.
      if (target.frames) {
        const std::string frames = target.file + ".xml";
        WriteText(dir / frames, ReadText(*target.frames));
        written.files.push_back(frames);
      }
      return written;
    });
  }
  Install(*entry, project.resources, previous);
  result.written = entry->written;
  return result;
}

}  // namespace baker
