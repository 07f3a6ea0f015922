/*
 * Takes one look at a time through a fixed cycle: build the sample room, seed the random numbers,
 * strike, step frame by frame, save at the moments and clear the room. Fitted strikes read their
 * item's box from the standing room, so the room has to be built before any strike and cleared
 * only after the last picture. Room, particles and effects live in shared state outside the class,
 * which is why each look clears them before the next one builds.
 */
#include "viewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/screenshot.h"
#include "gfx/preset_library.h"
#include "stage/scene_layout.h"
#include "state/scene_flags.h"
#include "tessel/base/context.h"
#include "tessel/base/globals.h"
#include "tessel/base/text_files.h"
#include "tessel/display/builders.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace preset_look {
namespace {

constexpr float kScreenWidth = 1024, kScreenHeight = 768;
constexpr double kFrameMs = 1000.0 / 60;
constexpr std::uint32_t kSeed = 20240601;  // the same particles on every run

// Clears the shared table before filling it, so entries of an earlier fill do not linger. Pairs in
// which either side is not a string are passed over.
void ReadImageExtensions() {
  tessel::gSDK::FileExtension.clear();
  const tessel::Value extensions = tessel::context("extensions");
  for (const auto& [path, extension] : extensions.AsTable()) {
    if (path.IsString() && extension.IsString()) {
      tessel::gSDK::FileExtension.emplace(path.AsString(), extension.AsString());
    }
  }
}

ItemBox BoxOf(std::string_view item) {
  const engine::Point topLeft = tessel::GetPosition(item);
  const tessel::ItemSize size = tessel::GetSize(item);
  return {.left = topLeft.x, .top = topLeft.y, .width = size.width, .height = size.height};
}

// Pads the time to five digits so a look's pictures sort by moment: 250 ms ends in _00250. Moments
// that round to the same millisecond share a name, and the later picture replaces the earlier.
std::string MomentName(const PresetLook& look, double ms) {
  return fmt::format("{}_{:05.0f}", look.preset, ms);
}

}  // namespace

Viewer::Viewer(const ViewerOptions& options) : options_(options) {
  engine::SetResourceDirectory(options.resources);
  video_ = std::make_unique<engine::Video>(
      engine::VideoOptions{.width = 1024 * options.scale, .height = 768 * options.scale, .headless = true});
  // The content keeps its design size while the picture grows with the scale, so strike points and
  // item boxes need no scaling.
  video_->SetContentSize(kScreenWidth, kScreenHeight);
  ReadImageExtensions();
  // The callback reads abandoned_ at each call, so BuildRoom can switch worlds without installing
  // the presets again.
  gfx::InstallPresets([this] { return abandoned_; });
}

Viewer::~Viewer() {
  ClearRoom();
}

void Viewer::BuildRoom(World world) {
  abandoned_ = world == World::kAbandoned;
  state::gSceneAbandoned = abandoned_;
  const std::string scene = abandoned_ ? "kitchen_ab" : "kitchen";
  tessel::gGraphicsPath = "scenes/" + scene + "/";
  stage::BeginSceneItems();
  stage::AddSceneItems(tessel::gGraphicsPath + "layout.xml");
  engine::Stage().Insert(tessel::Window(
      {.name = "gamescene",
       .children = {
           stage::EndSceneItems(),
           tessel::GameItem(
               {.name = "proxy_interface", .proxy = true, .w = kScreenWidth, .h = kScreenHeight})}}));
}

void Viewer::ClearRoom() {
  tessel::Particles.CleanUp();
  tessel::gSDK::ReleaseFxLibrary();
  // The destructor clears once more after Show, or after an exception cut Show short, so the scene
  // may already be gone.
  if (tessel::gSDK::GetObject("gamescene")) tessel::gSDK::RemoveObject("gamescene");
  stage::BeginSceneItems();
  engine::FlushRemovals();
}

void Viewer::Show(const PresetLook& look, const std::filesystem::path& folder) {
  BuildRoom(look.world);
  // Seeded for each look, so a preset starts from the same seed whether shown alone or after
  // others.
  engine::Decoration().Seed(kSeed);
  std::vector<std::string> ids;
  for (const StrikeAt& strike : look.strikes) {
    const ItemBox box = strike.item.empty() ? ItemBox{} : BoxOf(strike.item);
    ids.push_back(tessel::gSDK::StrikeGFX(look.preset, FittedParams(strike, box)));
  }

  double elapsedMs = 0;
  bool stopped = false;
  for (const double moment : look.momentsMs) {
    // Stops at the frame nearest the moment: 100 ms takes 6 frames, 110 ms takes 7 and lands on
    // 116.7 ms. Time only runs forward, so the moments must be in rising order.
    while (elapsedMs + kFrameMs / 2 < moment) {
      elapsedMs += kFrameMs;
      clock_.Advance(kFrameMs);
      tessel::Particles.Update(kFrameMs);
      // Takes effect once, after the first frame that reaches the stop; the ids come from the
      // strikes above.
      if (look.stopMs && !stopped && elapsedMs >= *look.stopMs) {
        for (const auto& id : ids) tessel::gSDK::EnableGFX(id, false);
        stopped = true;
      }
    }
    Save(look, moment, folder);
    fmt::print("  {:6.0f} ms: {} particles\n", moment, tessel::Particles.CountParticles());
  }
  ClearRoom();
}

void Viewer::Save(const PresetLook& look, double ms, const std::filesystem::path& folder) {
  video_->Render();
  engine::Pixels frame = video_->ReadPixels();
  engine::Unpremultiply(frame);
  // Made opaque only after unpremultiplying, which needs the real alpha to recover the colours.
  for (auto& pixel : frame.data) pixel.a = 255;
  const std::string name = MomentName(look, ms);
  engine::SavePng(frame, (folder / (name + ".png")).string());

  // The close view round the focus, kept inside the screen.
  engine::Point focus;
  if (look.focus) {
    focus = *look.focus;
  } else {
    const StrikeAt& first = look.strikes.front();
    const tessel::StrikeParams params =
        FittedParams(first, first.item.empty() ? ItemBox{} : BoxOf(first.item));
    focus = {params.x, params.y};
  }
  const int s = options_.scale;
  const int width = options_.closeWidth, height = options_.closeHeight;
  // Focus x 100 with a width of 320 would start at -60 and is held at 0; x 1000 is held at 704.
  // The close view must be no larger than the screen, or the clamp's bounds would cross.
  const int left =
      std::clamp(static_cast<int>(focus.x) - width / 2, 0, static_cast<int>(kScreenWidth) - width);
  const int top =
      std::clamp(static_cast<int>(focus.y) - height / 2, 0, static_cast<int>(kScreenHeight) - height);
  engine::Pixels close(width * s, height * s);
  for (int y = 0; y < close.height; ++y) {
    for (int x = 0; x < close.width; ++x) close.at(x, y) = frame.at(left * s + x, top * s + y);
  }
  engine::SavePng(close, (folder / (name + "_close.png")).string());
}

}  // namespace preset_look
