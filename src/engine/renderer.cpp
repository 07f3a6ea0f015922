#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/log.h"

namespace engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

Renderer* current = nullptr;
std::uint64_t next_generation = 1;

constexpr std::uint64_t kCacheLifetimeFrames = 300;
constexpr std::uint64_t kPruneEveryFrames = 60;

SDL_BlendMode ScreenBlend() {
  // With premultiplied colour: dst + src (1 - dst).
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD);
}

// Multiply and screen are only right for premultiplied colour; the others take straight colour.
bool NeedsPremultiplied(BlendMode mode) {
  return mode == BlendMode::kMultiply || mode == BlendMode::kScreen;
}

SDL_BlendMode SdlBlend(BlendMode mode, bool customBlend) {
  switch (mode) {
    case BlendMode::kNormal:
      return SDL_BLENDMODE_BLEND;
    case BlendMode::kAdd:
      return SDL_BLENDMODE_ADD;
    case BlendMode::kMultiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::kScreen:
      return customBlend ? ScreenBlend() : SDL_BLENDMODE_ADD;
  }
  return SDL_BLENDMODE_BLEND;
}

std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255), 0L, 255L));
}

}  // namespace

Rgba8 VertexColor(const Color& color, float alpha) {
  return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * alpha)};
}

TexCoords FrameCoords(const Texture& texture, const SheetFrame& frame) {
  const float su = texture.scale() / static_cast<float>(texture.pixelWidth());
  const float sv = texture.scale() / static_cast<float>(texture.pixelHeight());
  return {frame.x * su, frame.y * sv, (frame.x + frame.width) * su, (frame.y + frame.height) * sv};
}

std::size_t Renderer::BlurKeyHash::operator()(const BlurKey& k) const {
  std::size_t h = std::hash<std::uint64_t>()(k.serial);
  for (float f : {k.x, k.y, k.w, k.h, k.blur}) h = h * 31 + std::hash<float>()(f);
  return h;
}

Renderer::Renderer(SDL_Renderer* native) : native_(native), generation_(next_generation++) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(native_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The software renderer refuses custom blend modes; screen falls back to add there.
  customBlend_ = SDL_SetRenderDrawBlendMode(native_, ScreenBlend()) == 0;
  SDL_SetRenderDrawBlendMode(native_, SDL_BLENDMODE_BLEND);
  clips_.reserve(16);
  current = this;
  // Plain colour is drawn as a tint of white: the software renderer ignores blending for untextured
  // triangles, and one path for both keeps every renderer alike.
  Pixels white(1, 1);
  white.at(0, 0) = {255, 255, 255, 255};
  white_ = MakeTexture(white, 1);
}

Renderer::~Renderer() {
  white_.reset();
  blurred_.clear();
  premultiplied_.clear();
  textRuns_.clear();
  Texture::ForgetAllHandles();
  SDL_DestroyRenderer(native_);
  if (current == this) current = nullptr;
}

Renderer* Renderer::Current() {
  return current;
}

void Renderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, BlendMode blend) {
  if (vertices.empty()) return;
  if (!texture) texture = white_.get();
  if (!texture) return;
  SDL_Texture* const native = NeedsPremultiplied(blend) ? PremultipliedTwin(*texture) : texture->native();
  if (!native) return;
  if (NeedsPremultiplied(blend)) {
    premultipliedVertices_.assign(vertices.begin(), vertices.end());
    for (Vertex& v : premultipliedVertices_) {
      const int a = v.color.a;
      v.color.r = static_cast<std::uint8_t>((v.color.r * a + 127) / 255);
      v.color.g = static_cast<std::uint8_t>((v.color.g * a + 127) / 255);
      v.color.b = static_cast<std::uint8_t>((v.color.b * a + 127) / 255);
    }
    vertices = premultipliedVertices_;
  }
  SDL_SetTextureBlendMode(native, SdlBlend(blend, customBlend_));
  if (recording_) Record(native, vertices, indices);
  SDL_RenderGeometry(native_, native, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                     static_cast<int>(indices.size()));
}

void Renderer::Record(SDL_Texture* native, std::span<const Vertex> vertices, std::span<const int> indices) {
  RecordedDraw& draw = recording_->emplace_back();
  draw.texture = native;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(native, &mode);
  draw.blendMode = static_cast<int>(mode);
  draw.vertices.assign(vertices.begin(), vertices.end());
  draw.indices.assign(indices.begin(), indices.end());
  draw.clipped = SDL_RenderIsClipEnabled(native_) == SDL_TRUE;
  if (draw.clipped) {
    SDL_Rect rect;
    SDL_RenderGetClipRect(native_, &rect);
    draw.clip = {rect.x, rect.y, rect.w, rect.h};
  }
}

void Renderer::DrawQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) {
  if (!texture && software_ && !clips_.empty()) vertices = CutPlainQuadsToClip(vertices);
  if (software_) vertices = WindQuadsClockwise(vertices);
  const std::size_t quads = vertices.size() / 4;
  if (quads == 0) return;
  // The index pattern is the same for every quad, so the list only ever grows.
  for (std::size_t q = quadIndices_.size() / 6; q < quads; ++q) {
    const int b = static_cast<int>(q * 4);
    for (int i : {b, b + 1, b + 2, b, b + 2, b + 3}) quadIndices_.push_back(i);
  }
  DrawTriangles(texture, vertices.first(quads * 4), std::span<const int>(quadIndices_).first(quads * 6),
                blend);
}

std::span<const Vertex> Renderer::WindQuadsClockwise(std::span<const Vertex> vertices) {
  // SDL's software renderer crashes on a textured triangle wound the other way, which is what a mirrored
  // picture (a negative scale) gives. Swapping the corners of each side keeps every corner's place and
  // texture point, so the picture is the same.
  const auto mirrored = [](const Vertex* q) {
    return (q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[1].y - q[0].y) * (q[2].x - q[0].x) < 0;
  };
  bool any = false;
  for (std::size_t i = 0; i + 3 < vertices.size() && !any; i += 4) any = mirrored(&vertices[i]);
  if (!any) return vertices;
  woundVertices_.assign(vertices.begin(), vertices.end());
  for (std::size_t i = 0; i + 3 < woundVertices_.size(); i += 4) {
    Vertex* q = &woundVertices_[i];
    if (!mirrored(q)) continue;
    std::swap(q[0], q[1]);
    std::swap(q[2], q[3]);
  }
  return woundVertices_;
}

std::span<const Vertex> Renderer::CutPlainQuadsToClip(std::span<const Vertex> vertices) {
  // The software renderer clips a stretched quad by shrinking its source area, which for the one-texel
  // white texture comes to nothing; so upright plain quads are cut to the clip before they go to it.
  // Cut to the whole pixels that the SDL clip holds, so that it finds nothing left to clip.
  const Bounds& c = clips_.back();
  const Bounds clip{std::round(c.xMin), std::round(c.yMin), std::round(c.xMax), std::round(c.yMax)};
  cutVertices_.clear();
  for (std::size_t q = 0; q + 4 <= vertices.size(); q += 4) {
    const Vertex* v = &vertices[q];
    const bool upright = (v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x) ||
                         (v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y);
    if (!upright) {
      cutVertices_.insert(cutVertices_.end(), v, v + 4);
      continue;
    }
    const float x0 = std::max(std::min(v[0].x, v[2].x), clip.xMin),
                x1 = std::min(std::max(v[0].x, v[2].x), clip.xMax);
    const float y0 = std::max(std::min(v[0].y, v[2].y), clip.yMin),
                y1 = std::min(std::max(v[0].y, v[2].y), clip.yMax);
    if (x0 >= x1 || y0 >= y1) continue;
    const Rgba8 c = v[0].color;
    cutVertices_.insert(cutVertices_.end(), {Vertex{x0, y0, c, 0, 0}, Vertex{x1, y0, c, 1, 0},
                                             Vertex{x1, y1, c, 1, 1}, Vertex{x0, y1, c, 0, 1}});
  }
  return cutVertices_;
}

void Renderer::PushClip(const Bounds& pixels) {
  Bounds clip = pixels;
  if (!clips_.empty()) {
    const Bounds& top = clips_.back();
    clip = {std::max(clip.xMin, top.xMin), std::max(clip.yMin, top.yMin), std::min(clip.xMax, top.xMax),
            std::min(clip.yMax, top.yMax)};
  }
  clips_.push_back(clip);
  ApplyClip();
}

void Renderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

bool Renderer::HasClipArea() const {
  if (clips_.empty()) return true;
  const Bounds& c = clips_.back();
  return std::lround(c.xMax) > std::lround(c.xMin) && std::lround(c.yMax) > std::lround(c.yMin);
}

void Renderer::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(native_, nullptr);
    return;
  }
  const Bounds& c = clips_.back();
  const int x0 = static_cast<int>(std::lround(c.xMin)), y0 = static_cast<int>(std::lround(c.yMin));
  const int x1 = static_cast<int>(std::lround(c.xMax)), y1 = static_cast<int>(std::lround(c.yMax));
  const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(native_, &rect);
}

bool Renderer::MayShow(const Bounds& b) const {
  Bounds area{0, 0, static_cast<float>(targetWidth_), static_cast<float>(targetHeight_)};
  if (!clips_.empty()) {
    const Bounds& c = clips_.back();
    area = {std::max(area.xMin, c.xMin), std::max(area.yMin, c.yMin), std::min(area.xMax, c.xMax),
            std::min(area.yMax, c.yMax)};
  }
  return b.xMax > area.xMin && b.xMin < area.xMax && b.yMax > area.yMin && b.yMin < area.yMax;
}

void Renderer::DrawObject(const DisplayObject& object, const DrawContext& parent) {
  if (!object.IsShown()) return;
  // Most objects are unturned pictures and shapes; they skip the general transform (a group's may also
  // anchor its children).
  const Affine local = object.rotation == 0 && !object.IsGroup()
                           ? Affine{object.xScale, 0, 0, object.yScale, object.x, object.y}
                           : object.LocalTransform();
  const DrawContext context{parent.toPixels * local, parent.alpha * object.alpha};
  if (context.alpha <= 0) return;
  const bool picture =
      object.kind() == DisplayObject::Kind::kImage || object.kind() == DisplayObject::Kind::kSprite;
  if (object.blur > 0 && !picture) {
    DrawBlurredObject(object, context);
    return;
  }
  object.Draw(*this, context);
}

void Renderer::DrawPicture(const Texture* texture, const SheetFrame* frame, const Bounds& box,
                           const DisplayObject& object, const DrawContext& context) {
  if (!texture) return;
  const Affine& m = context.toPixels;
  const std::array<Point, 4> corners{m.Apply({box.xMin, box.yMin}), m.Apply({box.xMax, box.yMin}),
                                     m.Apply({box.xMax, box.yMax}), m.Apply({box.xMin, box.yMax})};
  Bounds reach{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Point& p : corners) reach = reach.United({p.x, p.y, p.x, p.y});
  if (!MayShow(reach)) return;

  const Texture* shown = texture;
  TexCoords uv = frame ? FrameCoords(*texture, *frame) : TexCoords{};
  std::shared_ptr<Texture> blurred;
  if (object.blur > 0) {
    blurred = BlurredPicture(*texture, frame, object.blur);
    if (!blurred) return;
    shown = blurred.get();
    uv = {};
  }
  const Rgba8 color = VertexColor(object.fill, context.alpha);
  const std::array<Vertex, 4> quad{Vertex{corners[0].x, corners[0].y, color, uv.u0, uv.v0},
                                   Vertex{corners[1].x, corners[1].y, color, uv.u1, uv.v0},
                                   Vertex{corners[2].x, corners[2].y, color, uv.u1, uv.v1},
                                   Vertex{corners[3].x, corners[3].y, color, uv.u0, uv.v1}};
  DrawQuads(shown, quad, object.blend);
}

void Renderer::BeginFrame(PixelRect viewport) {
  target_ = nullptr;
  SDL_SetRenderTarget(native_, nullptr);
  SDL_RenderSetViewport(native_, nullptr);
  SDL_RenderSetClipRect(native_, nullptr);
  SDL_SetRenderDrawColor(native_, 0, 0, 0, 255);
  SDL_RenderClear(native_);
  viewport_ = viewport;
  const SDL_Rect rect{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_RenderSetViewport(native_, &rect);
  targetWidth_ = viewport.width;
  targetHeight_ = viewport.height;
  clips_.clear();
}

void Renderer::EndFrame() {
  ++frame_;
  if (frame_ % kPruneEveryFrames == 0) PruneCaches();
}

void Renderer::PruneCaches() {
  const auto stale = [this](const auto& entry) {
    return entry.second.lastFrame + kCacheLifetimeFrames < frame_;
  };
  std::erase_if(blurred_, stale);
  std::erase_if(premultiplied_, stale);
  std::erase_if(textRuns_, [](const auto& entry) { return entry.second.expired(); });
}

std::shared_ptr<Texture> Renderer::FindTextRun(const std::string& key) const {
  const auto it = textRuns_.find(key);
  return it == textRuns_.end() ? nullptr : it->second.lock();
}

void Renderer::KeepTextRun(const std::string& key, const std::shared_ptr<Texture>& run) {
  textRuns_[key] = run;
}

}  // namespace engine
