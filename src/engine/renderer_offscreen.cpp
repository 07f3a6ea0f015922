// What the renderer draws away from the screen: textures made from pixels, offscreen targets read back,
// and the pictures derived from others (premultiplied twins, blurred copies).

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstring>

#include "engine/blur.h"
#include "engine/log.h"
#include "engine/renderer.h"

namespace engine {

// Returns null for an empty picture or when SDL refuses, so callers must test the result. The
// blend mode set here expects straight alpha, so premultiplied pixels have to go through
// Unpremultiply first if they are to look right.
std::shared_ptr<Texture> Renderer::MakeTexture(const Pixels& pixels, float scale) {
  if (pixels.empty()) return nullptr;
  SDL_Texture* native = SDL_CreateTexture(native_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels.width, pixels.height);
  if (!native) {
    Log("Cannot make a texture of {} x {} pixels: {}", pixels.width, pixels.height, SDL_GetError());
    return nullptr;
  }
  // The pitch is the length of a row in bytes; rows lie back to back in the data, without padding.
  SDL_UpdateTexture(native, nullptr, pixels.data.data(), pixels.width * static_cast<int>(sizeof(Rgba8)));
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
  return std::make_shared<Texture>(native, pixels.width, pixels.height, scale);
}

// The buffer is sized from targetWidth_ and targetHeight_, so these must describe the target SDL
// has bound at the time; RenderOffscreen changes them together.
Pixels Renderer::ReadPixels() {
  Pixels pixels(targetWidth_, targetHeight_);
  if (pixels.empty()) return pixels;
  if (SDL_RenderReadPixels(native_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                           pixels.width * static_cast<int>(sizeof(Rgba8))) != 0) {
    Log("Cannot read the drawn pixels back: {}", SDL_GetError());
    return {};
  }
  return pixels;
}

// The pixels come back premultiplied: half-transparent white painted on the cleared target reads
// as about (128, 128, 128, 128). Without a positive size or a target texture the result is empty
// and paint is not called.
Pixels Renderer::RenderOffscreen(int width, int height, const std::function<void()>& paint) {
  if (width <= 0 || height <= 0) return {};
  SDL_Texture* target =
      SDL_CreateTexture(native_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    Log("Cannot draw offscreen into {} x {} pixels: {}", width, height, SDL_GetError());
    return {};
  }
  // Targets nest (a blurred object inside a capture), so the state of the one in use is put back after.
  SDL_Texture* const outerTarget = target_;
  const int outerWidth = targetWidth_, outerHeight = targetHeight_;
  std::vector<Bounds> outerClips;
  // The outer clips are in the outer target's pixels and would cut the new picture wrongly, so
  // paint starts with an empty list.
  outerClips.swap(clips_);

  target_ = target;
  targetWidth_ = width;
  targetHeight_ = height;
  SDL_SetRenderTarget(native_, target);
  SDL_RenderSetViewport(native_, nullptr);
  SDL_RenderSetClipRect(native_, nullptr);
  // A new target texture has undefined contents. Clearing to zero alpha makes the pixels that
  // paint leaves untouched transparent.
  SDL_SetRenderDrawColor(native_, 0, 0, 0, 0);
  SDL_RenderClear(native_);
  paint();
  // Has to happen before the outer state returns, since ReadPixels uses the bound target and its
  // size.
  Pixels pixels = ReadPixels();

  target_ = outerTarget;
  targetWidth_ = outerWidth;
  targetHeight_ = outerHeight;
  clips_.swap(outerClips);
  SDL_SetRenderTarget(native_, outerTarget);
  // Only the window has a viewport of its own; an outer texture is drawn over its whole area.
  if (!outerTarget) {
    const SDL_Rect rect{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
    SDL_RenderSetViewport(native_, &rect);
  } else {
    SDL_RenderSetViewport(native_, nullptr);
  }
  // Comes after clips_, the sizes and SDL's target are the outer ones again, because the clip
  // belongs to that target.
  ApplyClip();
  SDL_DestroyTexture(target);
  return pixels;
}

// Sizes times the texture's scale give pixels, so a 50 x 30 frame at scale 2 is read as 100 x 60.
// Without a frame the whole texture is read. The result is premultiplied, as it comes from
// RenderOffscreen.
Pixels Renderer::ReadTexture(const Texture& texture, const SheetFrame* frame) {
  const float s = texture.scale();
  const SheetFrame whole{0, 0, texture.width(), texture.height()};
  const SheetFrame& region = frame ? *frame : whole;
  const int w = static_cast<int>(std::lround(region.width * s)),
            h = static_cast<int>(std::lround(region.height * s));
  return RenderOffscreen(w, h, [&] {
    const TexCoords uv = FrameCoords(texture, region);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Rgba8 white{255, 255, 255, 255};
    // The quad fills the target exactly, one texture pixel to one target pixel, and white leaves
    // the colours as they are.
    const std::array<Vertex, 4> quad{Vertex{0, 0, white, uv.u0, uv.v0}, Vertex{fw, 0, white, uv.u1, uv.v0},
                                     Vertex{fw, fh, white, uv.u1, uv.v1}, Vertex{0, fh, white, uv.u0, uv.v1}};
    DrawQuads(&texture, quad, BlendMode::kNormal);
  });
}

SDL_Texture* Renderer::PremultipliedTwin(const Texture& texture) {
  auto it = premultiplied_.find(texture.serial());
  if (it == premultiplied_.end()) {
    // Drawn into a transparent target, straight colour comes back multiplied by alpha.
    const Pixels pixels = ReadTexture(texture);
    // A failed twin is stored too, with a null texture, so later calls find that entry and do not
    // try again.
    it = premultiplied_.emplace(texture.serial(), Derived{MakeTexture(pixels, texture.scale())}).first;
  }
  it->second.lastFrame = frame_;
  // The cache entry keeps ownership; the caller gets a bare pointer, valid only while the entry
  // lives.
  return it->second.texture ? it->second.texture->native() : nullptr;
}

std::shared_ptr<Texture> Renderer::BlurredPicture(const Texture& texture, const SheetFrame* frame,
                                                  float blur) {
  // A size of -1 x -1 stands for the whole texture, which keeps it apart from real frames. The
  // blur is part of the key, so each different strength gets a picture of its own.
  const BlurKey key = frame ? BlurKey{texture.serial(), frame->x, frame->y, frame->width, frame->height, blur}
                            : BlurKey{texture.serial(), 0, 0, -1, -1, blur};
  auto it = blurred_.find(key);
  if (it == blurred_.end()) {
    Pixels pixels = ReadTexture(texture, frame);
    const float size = blur * texture.scale();
    // The blur runs on premultiplied pixels, so transparent ones add no colour of their own to
    // their neighbours. Unpremultiply must follow, because MakeTexture blends with straight alpha.
    GaussianBlur(pixels, size, size);
    Unpremultiply(pixels);
    BleedEdgeColour(pixels);
    it = blurred_.emplace(key, Derived{MakeTexture(pixels, texture.scale())}).first;
  }
  it->second.lastFrame = frame_;
  return it->second.texture;
}

void Renderer::DrawBlurredObject(const DisplayObject& object, const DrawContext& context) {
  // Anything but a picture changes too freely to cache: it is drawn offscreen, blurred and shown each frame.
  const float size = object.blur * pixelScale_;
  // The margin gives the blur room to spread: a size of 5 pixels gives ceil(2.5) + 1 = 4.
  const float pad = std::ceil(size / 2) + 1;
  Bounds reach = context.toPixels.Map(object.LocalBounds());
  reach = {std::max(reach.xMin - pad, -pad), std::max(reach.yMin - pad, -pad),
           std::min(reach.xMax + pad, static_cast<float>(targetWidth_) + pad),
           std::min(reach.yMax + pad, static_cast<float>(targetHeight_) + pad)};
  // The corner is put on a whole pixel so that the picture lines up with the target: a reach from
  // 10.3 to 20.2 starts at 10 and is 11 pixels wide. The clamp before it keeps huge objects to the
  // target plus the margin, whose hidden part can still blur into view.
  const float x0 = std::floor(reach.xMin), y0 = std::floor(reach.yMin);
  const int w = static_cast<int>(std::ceil(reach.xMax) - x0),
            h = static_cast<int>(std::ceil(reach.yMax) - y0);
  if (w <= 0 || h <= 0 || !MayShow(reach)) return;
  Pixels pixels = RenderOffscreen(w, h, [&] {
    // The shift stands on the left, so it applies after the mapping to pixels. The alpha is spent
    // here, which is why the final quad is plain white.
    object.Draw(*this, DrawContext{Affine::Translate(-x0, -y0) * context.toPixels, context.alpha});
  });
  GaussianBlur(pixels, size, size);
  Unpremultiply(pixels);
  const std::shared_ptr<Texture> picture = MakeTexture(pixels, 1);
  if (!picture) return;
  const float x1 = x0 + static_cast<float>(w), y1 = y0 + static_cast<float>(h);
  const Rgba8 white{255, 255, 255, 255};
  const std::array<Vertex, 4> quad{Vertex{x0, y0, white, 0, 0}, Vertex{x1, y0, white, 1, 0},
                                   Vertex{x1, y1, white, 1, 1}, Vertex{x0, y1, white, 0, 1}};
  DrawQuads(picture.get(), quad, object.blend);
}

}  // namespace engine
