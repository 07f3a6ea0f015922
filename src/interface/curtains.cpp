#include "interface/curtains.h"

#include <string>

#include "state/scene_flags.h"
#include "tessel/display/builders.h"

namespace ui {
namespace {

constexpr std::string_view kCurtain = "interface/ingame/curtain";
constexpr std::string_view kAbandonedCurtain = "interface/ingame/curtain_ab";

// One picture of a half; a mirrored one is flipped about its own centre.
std::unique_ptr<engine::DisplayObject> Picture(const std::string& name, std::string_view image, float x,
                                               bool mirrored, float alpha) {
  return tessel::Bitmap({.name = name,
                         .image = std::string(image),
                         .x = x,
                         .y = 0,
                         .xScale = mirrored ? std::optional<float>(-1.f) : std::nullopt,
                         .alpha = alpha});
}

// A half at its place: the normal set and the darker set above it, each an inner picture at `inner` and an
// outer one at `outer`, one of the two mirrored. The outer picture hangs beyond the design area, over the
// side margins of wide screens.
std::unique_ptr<engine::DisplayObject> Half(const std::string& side, float place, float inner, float outer,
                                            bool innerMirrored, float abandonedAlpha) {
  const std::string name = "curtain_" + side;
  const auto pictures = [&](const std::string& setName, std::string_view image, float alpha) {
    return tessel::Window({.name = setName,
                           .x = 0,
                           .y = 0,
                           .children = {Picture(setName + "_1", image, inner, innerMirrored, alpha),
                                        Picture(setName + "_2", image, outer, !innerMirrored, alpha)}});
  };
  return tessel::Window({.name = name,
                         .x = place,
                         .y = 0,
                         .children = {pictures(name + "_side", kCurtain, 1),
                                      pictures(name + "_side_ab", kAbandonedCurtain, abandonedAlpha)}});
}

}  // namespace

std::unique_ptr<engine::DisplayObject> InGameCurtains() {
  const CurtainPlaces places = state::gSceneShutters ? kCurtainsClosed : kCurtainsOpen;
  const float abandoned = state::gPrevSceneAbandoned ? 1 : 0;
  return tessel::Window(
      {.name = "curtains_screen",
       .x = 0,
       .y = 0,
       .children = {Half("left", places.left, 0, -kCurtainTravel, false, abandoned),
                    Half("right", places.right, kCurtainTravel, 2 * kCurtainTravel, true, abandoned)}});
}

}  // namespace ui
