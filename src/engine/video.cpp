#include "engine/video.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/log.h"
#include "engine/screenshot.h"
#include "engine/system.h"

namespace engine {

Video::VideoSubsystem::~VideoSubsystem() {
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Video::WindowCloser::operator()(SDL_Window* window) const {
  SetSystemWindow(nullptr);
  SDL_DestroyWindow(window);
}

void Video::SurfaceFreer::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

Video::Video(const VideoOptions& options) : shape_(options.device) {
  if (Renderer::Current()) Fatal("The game's video was opened twice");
  SDL_Renderer* native = nullptr;
  if (options.headless) {
    windowWidth_ = outputWidth_ = std::max(1, options.width);
    windowHeight_ = outputHeight_ = std::max(1, options.height);
    const PixelRect device = DeviceRect(outputWidth_, outputHeight_, shape_);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, device.width), std::max(1, device.height),
                                                  32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) Fatal(fmt::format("Cannot make the picture to draw the game into: {}", SDL_GetError()));
    native = SDL_CreateSoftwareRenderer(surface_.get());
    if (!native) Fatal(fmt::format("Cannot draw the game without a window: {}", SDL_GetError()));
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Fatal(fmt::format("The game found no display to open its window on ({}).", SDL_GetError()));
    }
    subsystem_.started = true;
    // Without a display SDL falls back to drawing nowhere; a player would see nothing at all.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
      Fatal("The game found no display to open its window on: start it from a desktop session.");
    }
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, options.width), std::max(1, options.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fatal(fmt::format("The game could not open its window ({}).", SDL_GetError()));
    SetSystemWindow(window_.get());
    native = SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!native) {
      Log("No accelerated renderer ({}); drawing in software", SDL_GetError());
      native = SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!native) Fatal(fmt::format("The game could not draw into its window ({}).", SDL_GetError()));
    // Making the renderer may make the window anew (on X11 for OpenGL), hiding and showing it: those
    // events are the window's set-up, not the player minimising the game, so they must not suspend it.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
  }
  renderer_ = std::make_unique<Renderer>(native);
  UpdateDevice();
  // One content unit per device pixel until the layer above chooses its content size.
  SetContentSize(static_cast<float>(device_.width), static_cast<float>(device_.height));
  // Captures may come before the first frame; they need the renderer's viewport set.
  renderer_->BeginFrame(Viewport());
}

PixelRect Video::Viewport() const {
  // The headless surface is the device alone; a window also holds the bars beside it.
  return window_ ? device_ : PixelRect{0, 0, device_.width, device_.height};
}

Video::~Video() = default;

void Video::UpdateDevice() {
  if (window_) {
    SDL_GetWindowSize(window_.get(), &windowWidth_, &windowHeight_);
    SDL_GetRendererOutputSize(renderer_->native(), &outputWidth_, &outputHeight_);
  }
  device_ = DeviceRect(outputWidth_, outputHeight_, shape_);
  mapping_ = ContentMapping(device_, mapping_.contentWidth(), mapping_.contentHeight());
  renderer_->SetPixelScale(mapping_.pixelsPerUnit());
}

void Video::SetContentSize(float width, float height) {
  mapping_ = ContentMapping(device_, width, height);
  renderer_->SetPixelScale(mapping_.pixelsPerUnit());
}

Point Video::WindowToContent(Point window) const {
  // With a high-density display the window's units are larger than its pixels.
  const float sx = windowWidth_ > 0 ? static_cast<float>(outputWidth_) / static_cast<float>(windowWidth_) : 1;
  const float sy =
      windowHeight_ > 0 ? static_cast<float>(outputHeight_) / static_cast<float>(windowHeight_) : 1;
  return mapping_.WindowPixelsToContent({window.x * sx, window.y * sy});
}

void Video::HandleWindowResize() {
  if (window_) UpdateDevice();
}

void Video::SetVsync(bool on) {
  if (SDL_RenderSetVSync(renderer_->native(), on ? 1 : 0) != 0)
    Log("Cannot change vsync: {}", SDL_GetError());
}

void Video::Render() {
  renderer_->BeginFrame(Viewport());
  renderer_->DrawObject(Stage(), DrawContext{mapping_.ContentToDevice(), 1});
}

void Video::Present() {
  SDL_RenderPresent(renderer_->native());
  renderer_->EndFrame();
}

Pixels Video::ReadPixels() {
  return renderer_->ReadPixels();
}

bool Video::SaveScreenshot(const std::string& path) {
  return SavePng(ReadPixels(), path);
}

}  // namespace engine
