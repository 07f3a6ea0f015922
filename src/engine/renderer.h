#pragma once

// The drawing side of the video: textured and plain triangles through the SDL renderer, a clip-rect stack,
// blend modes, and the walk over the display tree. Coordinates here are pixels of the current target (the
// device, or a capture); display objects reach them through their DrawContext.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display_object.h"
#include "engine/geometry.h"
#include "engine/texture.h"
#include "engine/texture_pixels.h"
#include "engine/video_layout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// One corner of a triangle: position in target pixels, straight (not premultiplied) colour, texture
// coordinates 0..1. Laid out as the SDL vertex, so that a run of them goes to SDL without copying.
struct Vertex {
  float x = 0, y = 0;
  Rgba8 color{255, 255, 255, 255};
  float u = 0, v = 0;
};

// One call into SDL as the renderer made it: what a bare SDL loop must repeat to draw the same frame.
struct RecordedDraw {
  SDL_Texture* texture = nullptr;
  int blendMode = 0;  // the SDL blend mode
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  bool clipped = false;
  PixelRect clip;
};

// A colour of 0..1 components with an extra alpha factor, as vertex bytes.
Rgba8 VertexColor(const Color& color, float alpha);

// The texture coordinates of a frame given in the texture's design pixels.
struct TexCoords {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
TexCoords FrameCoords(const Texture& texture, const SheetFrame& frame);

class Renderer {
 public:
  // Takes over an SDL renderer; the Video owns the window or surface behind it.
  explicit Renderer(SDL_Renderer* native);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the open video, or null when none is open.
  static Renderer* Current();

  SDL_Renderer* native() const { return native_; }
  // Whether the SDL renderer is the software one (no custom blend modes, nearest sampling of triangles).
  bool isSoftware() const { return software_; }

  // Device pixels per content unit: text is rasterised and captures are made at this density.
  float pixelScale() const { return pixelScale_; }
  void SetPixelScale(float scale) { pixelScale_ = scale; }

  // Quads of four corners each, in order round the quad, drawn with one texture (or none: plain colour)
  // in a single SDL call.
  void DrawQuads(const Texture* texture, std::span<const Vertex> vertices,
                 BlendMode blend = BlendMode::kNormal);
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend = BlendMode::kNormal);

  // While set, every draw is also appended to `into` (null stops it): the benchmarks replay a frame's draws
  // with bare SDL calls.
  void SetRecording(std::vector<RecordedDraw>* into) { recording_ = into; }

  // Clipping in target pixels; each push intersects with the clip already in force.
  void PushClip(const Bounds& pixels);
  void PopClip();
  // False when the clip in force leaves nothing to draw.
  bool HasClipArea() const;
  // Whether a box in target pixels can show anything: inside the target and the clip.
  bool MayShow(const Bounds& pixels) const;

  // Draws an object of the tree: applies its transform, alpha and visibility to the parent's context, and
  // its blur. Group::Draw calls it for each child; the video calls it for the stage.
  void DrawObject(const DisplayObject& object, const DrawContext& parent);

  // Pictures shown by Image and Sprite: the whole texture, or one frame of it, over a local box.
  void DrawPicture(const Texture* texture, const SheetFrame* frame, const Bounds& box,
                   const DisplayObject& object, const DrawContext& context);

  // Reusable space for geometry built every frame (circles, lines, text), so that drawing allocates nothing
  // once warmed up. Cleared by each user before use.
  std::vector<Vertex>& scratchVertices() { return scratchVertices_; }
  std::vector<int>& scratchIndices() { return scratchIndices_; }

  // Textures from pixels (straight alpha). `scale` as in Texture: texture pixels per design pixel.
  std::shared_ptr<Texture> MakeTexture(const Pixels& pixels, float scale);
  // Draws into a fresh transparent target of the given size and reads it back, premultiplied. The
  // painter draws in the target's pixels.
  Pixels RenderOffscreen(int width, int height, const std::function<void()>& paint);
  // The pixels of the current target (the device during a frame).
  Pixels ReadPixels();
  // A texture's pixels (or a frame's), premultiplied, at the texture's own resolution.
  Pixels ReadTexture(const Texture& texture, const SheetFrame* frame = nullptr);

  // A rasterised run of text at this renderer, cached weakly by its key.
  std::shared_ptr<Texture> FindTextRun(const std::string& key) const;
  void KeepTextRun(const std::string& key, const std::shared_ptr<Texture>& run);
  // Bumped whenever a renderer is made, so that holders of its textures notice a new one.
  std::uint64_t generation() const { return generation_; }

  // Frame bookkeeping, called by the video: BeginFrame clears the whole output to black and then draws
  // into the viewport (the device rectangle); EndFrame follows the present.
  void BeginFrame(PixelRect viewport);
  void EndFrame();

 private:
  SDL_Texture* PremultipliedTwin(const Texture& texture);
  std::shared_ptr<Texture> BlurredPicture(const Texture& texture, const SheetFrame* frame, float blur);
  void DrawBlurredObject(const DisplayObject& object, const DrawContext& context);
  void ApplyClip();
  void Record(SDL_Texture* native, std::span<const Vertex> vertices, std::span<const int> indices);
  // Hands triangles to SDL; quads (in the shared index pattern) go through SubmitSoftwareQuads in software.
  void Submit(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              BlendMode blend, bool quads);
  void SubmitSoftwareQuads(SDL_Texture* native, std::span<const Vertex> vertices,
                           std::span<const int> indices);
  std::span<const Vertex> CutPlainQuadsToClip(std::span<const Vertex> vertices);
  std::span<const Vertex> WindQuadsClockwise(std::span<const Vertex> vertices);
  void PruneCaches();

  SDL_Renderer* native_;
  std::vector<RecordedDraw>* recording_ = nullptr;
  std::shared_ptr<Texture> white_;
  bool software_ = false;
  bool customBlend_ = false;
  float pixelScale_ = 1;
  std::uint64_t generation_;
  std::uint64_t frame_ = 0;

  SDL_Texture* target_ = nullptr;  // null: the output, inside the viewport
  PixelRect viewport_;
  int targetWidth_ = 0, targetHeight_ = 0;
  std::vector<Bounds> clips_;
  std::vector<int> quadIndices_;
  std::vector<Vertex> scratchVertices_;
  std::vector<int> scratchIndices_;
  std::vector<Vertex> premultipliedVertices_;
  std::vector<Vertex> cutVertices_;
  std::vector<Vertex> woundVertices_;

  // Derived pictures, by the serial of their source, dropped once unused for a while.
  struct Derived {
    std::shared_ptr<Texture> texture;
    std::uint64_t lastFrame = 0;
  };
  struct BlurKey {
    std::uint64_t serial;
    float x, y, w, h, blur;
    bool operator==(const BlurKey&) const = default;
  };
  struct BlurKeyHash {
    std::size_t operator()(const BlurKey& k) const;
  };
  std::unordered_map<BlurKey, Derived, BlurKeyHash> blurred_;
  std::unordered_map<std::uint64_t, Derived> premultiplied_;
  std::unordered_map<std::string, std::weak_ptr<Texture>> textRuns_;
};

}  // namespace engine
