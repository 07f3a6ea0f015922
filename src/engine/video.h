#pragma once

// The game's window and its renderer, or a headless surface of the same size for tests and replays.
// It knows where the device lies in the window and maps content coordinates onto the device's pixels.

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/renderer.h"
#include "engine/texture_pixels.h"
#include "engine/video_layout.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

struct VideoOptions {
  std::string title;
  int width = 1024, height = 768;  // window size in window units; headless: pixels
  DeviceShape device = DeviceShape::kLetterbox4x3;
  bool headless = false;  // no window and no display: software rendering into a surface of the device size
};

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

class Video {
 public:
  // Opens the window (never full screen) or the headless surface. Without a display, or when no renderer
  // can be made at all, it throws FatalError with a message for the player.
  explicit Video(const VideoOptions& options);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  Renderer& renderer() { return *renderer_; }
  bool headless() const { return surface_ != nullptr; }

  // The device rectangle in window pixels, and its size.
  PixelRect deviceRect() const { return device_; }
  PixelSize devicePixels() const { return {device_.width, device_.height}; }

  // The layer above chooses the content size from the device's pixel size and sets it here.
  void SetContentSize(float width, float height);
  float contentWidth() const { return mapping_.contentWidth(); }
  float contentHeight() const { return mapping_.contentHeight(); }
  Point screenOrigin() const { return mapping_.screenOrigin(); }
  float contentScaleY() const { return mapping_.contentScaleY(); }
  const ContentMapping& mapping() const { return mapping_; }

  // A point in window coordinates (those of SDL's mouse and touch events) to content coordinates.
  Point WindowToContent(Point window) const;

  // Recomputes the device rectangle after the window changed size; the content size stays until the
  // layer above sets it again.
  void HandleWindowResize();

  void SetVsync(bool on);

  // One frame: clears to black, draws the stage, and shows it.
  void Render();
  void Present();

  // The device's pixels as the last Render drew them (for a window: read them before Present, which may
  // discard them), and the same saved as a PNG (false, with a log line, on failure).
  Pixels ReadPixels();
  bool SaveScreenshot(const std::string& path);

 private:
  struct VideoSubsystem {
    bool started = false;
    ~VideoSubsystem();
  };
  struct WindowCloser {
    void operator()(SDL_Window* window) const;
  };
  struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const;
  };
  void UpdateDevice();
  PixelRect Viewport() const;

  // Declared in the order of making, so that they go in the reverse one.
  VideoSubsystem subsystem_;
  std::unique_ptr<SDL_Window, WindowCloser> window_;
  std::unique_ptr<SDL_Surface, SurfaceFreer> surface_;
  std::unique_ptr<Renderer> renderer_;
  DeviceShape shape_;
  int windowWidth_ = 0, windowHeight_ = 0;  // window units
  int outputWidth_ = 0, outputHeight_ = 0;  // window pixels
  PixelRect device_;
  ContentMapping mapping_;
};

}  // namespace engine
