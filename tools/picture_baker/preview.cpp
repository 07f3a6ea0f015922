/*
 * Rebuilds pictures of a scene from its baked layouts and image files, for looking at.
 * RecomposeScene draws the main layout and, if asked, a close-up onto a canvas at twice the design
 * size, then halves it. ObjectSheet gathers the plain items of the scene's layouts, halves them to
 * game size and paints them with Cairo as labelled tiles. Both read items through ReadLayout and
 * find files through LoadAt2x, so pixels are handled at 2x until HalveLanczos brings them down.
 */
#include "preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>
#include <vector>

#include "cairo_canvas.h"
#include "image_io.h"
#include "source.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

// Canvas pixels per layout pixel. It must agree with LoadAt2x and FirstFrame, which have the
// factor 2 written in.
constexpr int kScale = 2;

// One item of a layout: its position in 1x layout pixels and its opacity from 0 to 1.
struct Placed {
  std::string name;
  int x, y;
  float alpha;
};

std::vector<Placed> ReadLayout(const fs::path& file) {
  pugi::xml_document doc;
  if (!doc.load_file(file.c_str())) throw std::runtime_error("cannot read layout '" + file.string() + "'");
  std::vector<Placed> items;
  // The list is found by position, as the first child of the root, and tag names are not checked.
  // A missing level gives a null node without children, hence an empty list.
  for (auto item : doc.first_child().first_child().children()) {
    if (item.type() != pugi::node_element) continue;
    const auto opacity = item.attribute("opacity");
    // The attribute is a percentage, so 40 becomes .4. An item without it is opaque.
    items.push_back({item.attribute("name").value(), item.attribute("x").as_int(),
                     item.attribute("y").as_int(), opacity ? opacity.as_float() / 100.f : 1.f});
  }
  return items;
}

// The picture of an item at 2x: the @2x file when there is one, else the 1x file doubled.
std::optional<Rgba> LoadAt2x(const fs::path& folder, const std::string& name) {
  // Both 2x names are tried before any 1x name, and PNG before JPEG. If none of the four files
  // exists the result is nullopt.
  for (const char* ext : {".png", ".jpg"}) {
    if (fs::exists(folder / (name + "@2x" + ext))) return ReadImage(folder / (name + "@2x" + ext));
  }
  for (const char* ext : {".png", ".jpg"}) {
    if (!fs::exists(folder / (name + ext))) continue;
    const Rgba small = ReadImage(folder / (name + ext));
    Rgba big(small.Width() * 2, small.Height() * 2);
    for (int y = 0; y < big.Height(); ++y)
      for (int x = 0; x < big.Width(); ++x) {
        // Each small pixel fills a 2 x 2 block: columns 6 and 7 of the big image both read column
        // 3.
        for (int c = 0; c < 3; ++c) big.rgb[c].At(x, y) = small.rgb[c].At(x / 2, y / 2);
        big.alpha.At(x, y) = small.alpha.At(x / 2, y / 2);
      }
    return big;
  }
  return std::nullopt;
}

// The first frame of an animation atlas, cut from its sheet.
std::optional<Rgba> FirstFrame(const fs::path& folder, const std::string& animation) {
  pugi::xml_document doc;
  if (!doc.load_file((folder / "animations" / (animation + ".xml")).c_str())) return std::nullopt;
  const auto frame = doc.child("TextureAtlas").first_child();
  const auto sheet = LoadAt2x(folder / "animations", animation);
  if (!frame || !sheet) return std::nullopt;
  // The atlas counts in 1x pixels and the sheet is at 2x, so a frame at x 10 with width 50 is cut
  // from x 20 with width 100.
  return Crop(*sheet, frame.attribute("x").as_int() * 2, frame.attribute("y").as_int() * 2,
              frame.attribute("width").as_int() * 2, frame.attribute("height").as_int() * 2);
}

// Blends a straight-colour image onto the canvas: .2 under .8 at half alpha gives .5. The canvas
// alpha is left alone, so the caller has to set it. Pixels that fall outside the canvas are
// skipped, so an item may hang over an edge.
void Over(Rgba& canvas, const Rgba& image, int x, int y, float alpha) {
  for (int j = 0; j < image.Height(); ++j) {
    const int cy = y + j;
    if (cy < 0 || cy >= canvas.Height()) continue;
    for (int i = 0; i < image.Width(); ++i) {
      const int cx = x + i;
      if (cx < 0 || cx >= canvas.Width()) continue;
      const float a = image.alpha.At(i, j) * alpha;
      for (int c = 0; c < 3; ++c)
        canvas.rgb[c].At(cx, cy) += (image.rgb[c].At(i, j) - canvas.rgb[c].At(cx, cy)) * a;
    }
  }
}

bool Hidden(const std::string& name) {
  return name.ends_with("_selection") || name.ends_with("_contour") || KindOfName(name) == NameKind::kProxy;
}

// Draws in file order, so later items cover earlier ones. An item whose picture is not found is
// passed over.
void DrawLayout(Rgba& canvas, const fs::path& layout, const fs::path& folder) {
  for (const auto& item : ReadLayout(layout)) {
    if (Hidden(item.name)) continue;
    std::optional<Rgba> image;
    switch (KindOfName(item.name)) {
      case NameKind::kAnimation:
        image = FirstFrame(folder, AnimationOfName(item.name));
        break;
      case NameKind::kAlias:
        image = LoadAt2x(folder, AliasTarget(item.name));
        break;
      default:
        image = LoadAt2x(folder, item.name);
        break;
    }
    if (image) Over(canvas, *image, item.x * kScale, item.y * kScale, item.alpha);
  }
}

// The filter's weight at distance x: sinc(x) times sinc(x / 3), cut to zero from 3 on. Zero has
// its own case because the formula would divide zero by zero there.
double Lanczos(double x) {
  if (x == 0) return 1;
  if (std::fabs(x) >= 3) return 0;
  const double px = M_PI * x;
  return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
}

// Halves a straight-colour image with a three-lobed Lanczos filter, separably, in premultiplied colour.
Rgba HalveLanczos(const Rgba& in) {
  const int w = in.Width() / 2, h = in.Height() / 2;
  std::vector<double> taps;
  // An output pixel's centre lies halfway between source pixels 2x and 2x + 1, so the twelve taps
  // sit at -2.75, -2.25 and so on up to 2.75 output pixels from it, all inside the filter's three
  // lobes.
  for (int k = -5; k <= 6; ++k) taps.push_back(Lanczos((k - .5) / 2.0));
  double total = 0;
  for (double t : taps) total += t;
  // Weights that sum to 1 keep a flat area at its value.
  for (double& t : taps) t /= total;
  // Halves one direction: the width if `across`, else the height. Taps beyond the border read the
  // edge pixel again.
  auto pass = [&](const Plane& src, int ow, int oh, bool across) {
    Plane out(ow, oh);
    for (int y = 0; y < oh; ++y)
      for (int x = 0; x < ow; ++x) {
        double sum = 0;
        for (int k = 0; k < int(taps.size()); ++k) {
          const int s = 2 * (across ? x : y) + k - 5;
          const int sx = across ? std::clamp(s, 0, src.width - 1) : x;
          const int sy = across ? y : std::clamp(s, 0, src.height - 1);
          sum += taps[k] * src.At(sx, sy);
        }
        out.At(x, y) = float(sum);
      }
    return out;
  };
  // Colour is weighted by alpha before filtering, or the unseen colour of transparent pixels would
  // bleed into the edges.
  Rgba premultiplied = in;
  for (auto& c : premultiplied.rgb)
    for (std::size_t i = 0; i < c.Size(); ++i) c.values[i] *= in.alpha.values[i];
  Rgba out(w, h);
  out.alpha = pass(pass(premultiplied.alpha, w, in.Height(), true), w, h, false);
  // The filter's negative lobes can push values outside 0 to 1, so alpha is clamped before the
  // colours are divided by it.
  for (auto& a : out.alpha.values) a = std::clamp(a, 0.f, 1.f);
  for (int c = 0; c < 3; ++c) {
    out.rgb[c] = pass(pass(premultiplied.rgb[c], w, in.Height(), true), w, h, false);
    for (std::size_t i = 0; i < out.alpha.Size(); ++i) {
      const float a = out.alpha.values[i];
      // Below this alpha the division would blow up rounding noise, so the colour becomes black.
      out.rgb[c].values[i] = a > 1e-4f ? std::clamp(out.rgb[c].values[i] / a, 0.f, 1.f) : 0.f;
    }
  }
  return out;
}

// Prefers "layout.xml". The other name is returned even if it does not exist, so callers check the
// file themselves.
fs::path MainLayout(const fs::path& folder) {
  return fs::exists(folder / "layout.xml") ? folder / "layout.xml" : folder / "main.xml";
}

}  // namespace

Rgba RecomposeScene(const fs::path& resources, const std::string& scene,
                    const std::optional<std::string>& open_group, bool at_2x) {
  const fs::path folder = resources / "scenes" / scene;
  const fs::path layout = MainLayout(folder);
  // A cut scene has no room of its own, only its shots: one of them is shown alone, on black.
  const bool room = fs::exists(layout);
  if (!room && !open_group) throw std::runtime_error("scene '" + scene + "' has no baked layout");
  Rgba canvas(1024 * kScale, 768 * kScale);
  if (room) DrawLayout(canvas, layout, folder / "main");
  if (open_group) {
    if (!fs::exists(folder / (*open_group + ".xml")))
      throw std::runtime_error("no close-up '" + *open_group + "'");
    if (room)
      for (auto& c : canvas.rgb)
        for (auto& v : c.values) v *= .4f;  // the backdrop: black at alpha .6
    DrawLayout(canvas, folder / (*open_group + ".xml"), folder / *open_group);
  }
  // Over leaves alpha at its initial zero. Without this fill HalveLanczos would multiply all
  // colour away and return black.
  std::fill(canvas.alpha.values.begin(), canvas.alpha.values.end(), 1.f);
  return at_2x ? canvas : HalveLanczos(canvas);
}

Rgba ObjectSheet(const fs::path& resources, const std::string& scene) {
  const fs::path folder = resources / "scenes" / scene;
  struct Entry {
    std::string name;
    Rgba image;  // 1x
  };
  std::vector<Entry> entries;
  std::vector<std::pair<fs::path, fs::path>> layouts;
  // The main layout comes first and is skipped in the loop below, as its images are in "main" and
  // not in a folder of its own name.
  if (fs::exists(MainLayout(folder))) layouts.emplace_back(MainLayout(folder), folder / "main");
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".xml" && e.path() != MainLayout(folder))
      layouts.emplace_back(e.path(), folder / e.path().stem());
  for (const auto& [layout, images] : layouts)
    for (const auto& item : ReadLayout(layout)) {
      const std::string& n = item.name;
      if (Hidden(n) || n.ends_with("_shadow") || n.ends_with("background") ||
          KindOfName(n) != NameKind::kImage)
        continue;
      if (auto big = LoadAt2x(images, n)) entries.push_back({n, HalveLanczos(*big)});
    }
  // Rows of tiles, each as wide as its item (at least 120 px) with the name beneath.
  constexpr int kPage = 1024, kGap = 8, kLabel = 18;
  // Positions are worked out before anything is drawn, because the page needs its height when it
  // is created.
  std::vector<std::pair<int, int>> at;
  int x = kGap, y = kGap, row_h = 0;
  for (const auto& e : entries) {
    const int tw = std::max(120, e.image.Width() + 2 * kGap), th = e.image.Height() + kLabel + 2 * kGap;
    // The test for x > kGap keeps a tile wider than the page on the row it starts, instead of
    // leaving an empty row above it.
    if (x + tw > kPage && x > kGap) x = kGap, y += row_h + kGap, row_h = 0;
    at.emplace_back(x, y);
    x += tw + kGap;
    row_h = std::max(row_h, th);
  }
  const int height = y + row_h + kGap;
  CairoCanvas page(kPage, height);
  cairo_t* cr = page.Context();
  cairo_set_source_rgb(cr, .33, .28, .24);
  cairo_paint(cr);
  cairo_select_font_face(cr, "Open Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& img = entries[i].image;
    // Must give the same width as the placing loop above, or tiles would overlap or leave holes.
    // An image 40 wide gets a tile of 120, one 200 wide a tile of 216.
    const int tw = std::max(120, img.Width() + 2 * kGap);
    cairo_set_source_rgb(cr, .42, .36, .3);
    cairo_rectangle(cr, at[i].first, at[i].second, tw, img.Height() + kLabel + 2 * kGap);
    cairo_fill(cr);
    const CairoCanvas item(img);
    cairo_set_source_surface(cr, item.Surface(), at[i].first + (tw - img.Width()) / 2, at[i].second + kGap);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, .95, .9, .8);
    cairo_move_to(cr, at[i].first + 4, at[i].second + img.Height() + kGap + 14);
    cairo_show_text(cr, entries[i].name.c_str());
  }
  Rgba out = page.Pixels();  // opaque, so premultiplied is straight
  return out;
}

}  // namespace baker
