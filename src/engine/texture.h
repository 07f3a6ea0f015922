#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;

namespace engine {

// A picture held by the renderer. `scale` is 2 for a picture baked at twice the design size, so it shows
// at pixelWidth / scale design pixels.
class Texture {
 public:
  Texture(SDL_Texture* native, int pixelWidth, int pixelHeight, float scale);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* native() const { return native_; }
  // Unique for the run, unlike the address, which a later texture may reuse.
  std::uint64_t serial() const { return serial_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  float scale() const { return scale_; }
  float width() const { return static_cast<float>(pixelWidth_) / scale_; }
  float height() const { return static_cast<float>(pixelHeight_) / scale_; }

  // Called as a renderer goes, which frees its textures with it: every texture forgets its handle, so that
  // pictures still held elsewhere draw nothing instead of touching freed memory.
  static void ForgetAllHandles();

  // Bytes of picture memory held by the textures alive, at four bytes a pixel.
  static std::size_t BytesInUse();

 private:
  SDL_Texture* native_;
  std::uint64_t serial_;
  int pixelWidth_, pixelHeight_;
  float scale_;
};

// A frame of a sheet in design pixels of the sheet's picture (atlases are written in design pixels).
struct SheetFrame {
  float x = 0, y = 0, width = 0, height = 0;
  // The size of the frame as shown, when it is larger than its picture: the picture then fills its
  // top-left part. 0 shows the picture's own size.
  float sourceWidth = 0, sourceHeight = 0;

  float shownWidth() const { return sourceWidth > 0 ? sourceWidth : width; }
  float shownHeight() const { return sourceHeight > 0 ? sourceHeight : height; }
};

// One picture cut into frames, numbered from 1.
class ImageSheet {
 public:
  ImageSheet(std::shared_ptr<Texture> texture, std::vector<SheetFrame> frames)
      : texture_(std::move(texture)), frames_(std::move(frames)) {}

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  const SheetFrame& frame(int number) const { return frames_.at(static_cast<std::size_t>(number - 1)); }
  const std::vector<SheetFrame>& frames() const { return frames_; }

 private:
  std::shared_ptr<Texture> texture_;
  std::vector<SheetFrame> frames_;
};

}  // namespace engine
