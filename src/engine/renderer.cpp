#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <optional>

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
  Submit(texture, vertices, indices, blend, false);
}

void Renderer::Submit(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode blend, bool quads) {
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
  if (quads && software_) {
    SubmitSoftwareQuads(native, vertices, indices);
    return;
  }
  SDL_RenderGeometry(native_, native, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                     static_cast<int>(indices.size()));
}

namespace {

// A turned picture as SDL's copy takes it: the source rectangle in texture pixels, the unturned target
// rectangle round the same centre, the angle (clockwise, in degrees) and whether it is mirrored.
struct TurnedCopy {
  SDL_Rect source;
  SDL_FRect target;
  double angle;
  bool mirrored;
};

// A quad that is a turned rectangle showing an upright rectangle of the texture in one colour; none for
// an upright quad (which the triangle path draws well) and for anything else.
std::optional<TurnedCopy> AsTurnedCopy(const Vertex* q, int textureWidth, int textureHeight) {
  for (int i = 1; i < 4; ++i) {
    if (std::memcmp(&q[i].color, &q[0].color, sizeof q[0].color) != 0) return std::nullopt;
  }
  if ((q[0].y == q[1].y && q[1].x == q[2].x) || (q[0].x == q[1].x && q[1].y == q[2].y)) return std::nullopt;
  float u0 = q[0].u, u1 = q[0].u, v0 = q[0].v, v1 = q[0].v;
  for (int i = 1; i < 4; ++i) {
    u0 = std::min(u0, q[i].u), u1 = std::max(u1, q[i].u);
    v0 = std::min(v0, q[i].v), v1 = std::max(v1, q[i].v);
  }
  // The corners that show the texture's top left, top right and bottom left.
  const auto corner = [&](float u, float v) -> const Vertex* {
    for (int i = 0; i < 4; ++i) {
      if (q[i].u == u && q[i].v == v) return &q[i];
    }
    return nullptr;
  };
  const Vertex *origin = corner(u0, v0), *across = corner(u1, v0), *down = corner(u0, v1),
               *opposite = corner(u1, v1);
  if (!origin || !across || !down || !opposite || u0 == u1 || v0 == v1) return std::nullopt;
  const float ax = across->x - origin->x, ay = across->y - origin->y;
  const float bx = down->x - origin->x, by = down->y - origin->y;
  const float w = std::hypot(ax, ay), h = std::hypot(bx, by);
  constexpr float kTolerance = 1e-3f;
  if (w < 1 || h < 1 || std::abs(ax * bx + ay * by) > kTolerance * w * h) return std::nullopt;
  if (std::abs(origin->x + ax + bx - opposite->x) > 0.5f ||
      std::abs(origin->y + ay + by - opposite->y) > 0.5f)
    return std::nullopt;
  const float cx = origin->x + (ax + bx) / 2, cy = origin->y + (ay + by) / 2;
  const auto pixel = [](float t, int size) {
    return static_cast<int>(std::lround(t * static_cast<float>(size)));
  };
  const int sx = pixel(u0, textureWidth), sy = pixel(v0, textureHeight);
  return TurnedCopy{.source = {sx, sy, std::max(1, pixel(u1, textureWidth) - sx),
                               std::max(1, pixel(v1, textureHeight) - sy)},
                    .target = {cx - w / 2, cy - h / 2, w, h},
                    .angle = std::atan2(ay, ax) * 180 / std::numbers::pi,
                    .mirrored = ax * by - ay * bx < 0};
}

}  // namespace

void Renderer::SubmitSoftwareQuads(SDL_Texture* native, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
  // SDL's software renderer reads past the texture when it fills a turned textured triangle that reaches
  // off the target, and may crash. Its copy of a turned rectangle does not, so turned pictures go that way;
  // the quads between them still go as triangles, in their order.
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(native, nullptr, nullptr, &textureWidth, &textureHeight);
  const auto drawRun = [&](std::size_t from, std::size_t to) {
    if (to <= from) return;
    SDL_RenderGeometry(native_, native, reinterpret_cast<const SDL_Vertex*>(vertices.data() + from * 4),
                       static_cast<int>((to - from) * 4), indices.data(), static_cast<int>((to - from) * 6));
  };
  const std::size_t quads = vertices.size() / 4;
  std::size_t runStart = 0;
  for (std::size_t q = 0; q < quads; ++q) {
    const std::optional<TurnedCopy> copy = AsTurnedCopy(&vertices[q * 4], textureWidth, textureHeight);
    if (!copy) continue;
    drawRun(runStart, q);
    runStart = q + 1;
    const Rgba8 c = vertices[q * 4].color;
    SDL_SetTextureColorMod(native, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(native, c.a);
    SDL_RenderCopyExF(native_, native, &copy->source, &copy->target, copy->angle, nullptr,
                      copy->mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
  }
  drawRun(runStart, quads);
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
  Submit(texture, vertices.first(quads * 4), std::span<const int>(quadIndices_).first(quads * 6), blend,
         true);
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
