// Text objects: their layout at the design size, and their drawing from runs rasterised at the device's
// density, one run per line, white, so that the fill colour tints them and colour changes cost nothing.

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/display_object.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/text_fonts.h"
#include "engine/text_layout.h"

namespace engine {
namespace {

// Returns null for empty text or on failure, and Draw skips such runs. Finished runs are shared
// through the renderer under a key without a colour, since they are all white.
std::shared_ptr<Texture> RasteriseRun(Renderer& renderer, const std::string& fontFile, float size,
                                      const std::string& text, float pixelScale) {
  if (text.empty()) return nullptr;
  const int pixelSize = FontPixelSize(size * pixelScale);
  // The scale is in the key although the pixel size already depends on it: the texture stores its
  // scale, so two runs of equal pixel size but different scale would be drawn at different sizes.
  const std::string key = fmt::format("{}\n{}\n{}\n{}", fontFile, pixelSize, pixelScale, text);
  if (auto run = renderer.FindTextRun(key)) return run;

  TTF_Font* font = OpenFont(fontFile, pixelSize);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    Log("Cannot draw the text '{}': {}", text, TTF_GetError());
    return nullptr;
  }
  SDL_Texture* native = SDL_CreateTextureFromSurface(renderer.native(), surface);
  // The size is read before the surface goes, and the surface is freed before the check below so
  // that both outcomes release it.
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!native) {
    Log("Cannot make a texture for the text '{}': {}", text, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
  // With the scale stored, the run reports its size in design units: 120 pixels at scale 2 count
  // as 60.
  auto run = std::make_shared<Texture>(native, w, h, pixelScale);
  renderer.KeepTextRun(key, run);
  return run;
}

}  // namespace

Text::Text() : DisplayObject(Kind::kText) {}
Text::~Text() = default;

void Text::SetText(std::string text) {
  // Setting the same text again keeps the layout, and with it the rasterised runs, which are
  // stored inside.
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
}

void Text::SetFont(std::string fontFile, float size) {
  fontFile_ = std::move(fontFile);
  fontSize_ = size;
  layout_.reset();
}

void Text::SetWrap(float wrapWidth, TextAlign align) {
  wrapWidth_ = wrapWidth;
  align_ = align;
  layout_.reset();
}

void Text::SetBoxHeight(float height) {
  boxHeight_ = height;
  layout_.reset();
}

// Built on first use after a change and kept until a setter drops it, so a returned reference must
// not be held across a setter call.
const Text::Layout& Text::layout() const {
  if (!layout_) {
    // Measuring uses the design size, not the device's density, so that lines break in the same
    // places on every screen.
    TTF_Font* font = OpenFont(fontFile_, FontPixelSize(fontSize_));
    const MeasureText measure = [font](std::string_view run) -> float {
      if (run.empty()) return 0;
      int w = 0, h = 0;
      // A run that cannot be measured counts as zero wide.
      if (TTF_SizeUTF8(font, std::string(run).c_str(), &w, &h) != 0) return 0;
      return static_cast<float>(w);
    };
    layout_ = std::make_unique<Layout>(LayOutText(text_, measure, static_cast<float>(TTF_FontLineSkip(font)),
                                                  wrapWidth_, align_, boxHeight_));
  }
  return *layout_;
}

float Text::width() const {
  return layout().width;
}

float Text::height() const {
  return layout().height;
}

void Text::Draw(Renderer& renderer, const DrawContext& context) const {
  const Layout& lines = layout();
  auto& rasters = lines.rasters;
  const float pixelScale = renderer.pixelScale();
  // The runs are tied to one renderer generation and one pixel scale; a change in either makes the
  // kept ones unusable, while the layout itself stays valid.
  if (rasters.generation != renderer.generation() || rasters.pixelScale != pixelScale) {
    rasters.runs.clear();
    for (const auto& line : lines.lines) {
      // Null results are pushed as well, so that runs[i] keeps belonging to lines[i].
      rasters.runs.push_back(RasteriseRun(renderer, fontFile_, fontSize_, line.text, pixelScale));
    }
    rasters.generation = renderer.generation();
    rasters.pixelScale = pixelScale;
  }

  const Bounds box = LocalBounds();
  const Affine& m = context.toPixels;
  // Unturned text is put on whole device pixels, where its rasterised glyphs are sharp.
  const bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
  // The part of the width difference that goes to the left of the run. With a measured width of
  // 100 and a run of 98, left-aligned text moves by 0, centred by 1 and right-aligned by 2.
  const float share = align_ == TextAlign::kLeft ? 0 : align_ == TextAlign::kCenter ? 0.5f : 1;
  const Rgba8 color = VertexColor(fill, context.alpha);
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    const Texture* run = rasters.runs[i].get();
    // An empty line has no run, but its height is already counted in the positions of the lines
    // after it.
    if (!run) continue;
    const Layout::Line& line = lines.lines[i];
    // The run is anchored as the line is aligned, so that small differences of the rasterised width from
    // the measured one do not shift right or centred text.
    const float left = box.xMin + line.x + (line.width - run->width()) * share;
    const float top = box.yMin + line.y;
    std::array<Point, 4> corners{m.Apply({left, top}), m.Apply({left + run->width(), top}),
                                 m.Apply({left + run->width(), top + run->height()}),
                                 m.Apply({left, top + run->height()})};
    if (upright) {
      // One offset, taken from the top left corner, moves all four corners, so the run keeps its
      // size: a corner at x 10.3 shifts everything by -0.3.
      const float dx = std::round(corners[0].x) - corners[0].x, dy = std::round(corners[0].y) - corners[0].y;
      for (Point& p : corners) p = {p.x + dx, p.y + dy};
    }
    const std::array<Vertex, 4> quad{
        Vertex{corners[0].x, corners[0].y, color, 0, 0}, Vertex{corners[1].x, corners[1].y, color, 1, 0},
        Vertex{corners[2].x, corners[2].y, color, 1, 1}, Vertex{corners[3].x, corners[3].y, color, 0, 1}};
    renderer.DrawQuads(run, quad, blend);
  }
}

}  // namespace engine
