#pragma once

// The theatre curtains that lie above every scene: two halves, each a normal set with a darker set of the
// abandoned world above it, whose alpha decides which one is seen.

#include <array>
#include <memory>
#include <string_view>

#include "engine/display_object.h"

namespace ui {

// Each curtain picture is this wide; a half travels that far between its two places.
inline constexpr float kCurtainTravel = 512;

// The x of each half's group.
struct CurtainPlaces {
  float left = 0, right = 0;
};
inline constexpr CurtainPlaces kCurtainsClosed{0, 0};
inline constexpr CurtainPlaces kCurtainsOpen{-kCurtainTravel, kCurtainTravel};

// The pictures of the darker set, cross-faded when the world changes between two scenes.
inline constexpr std::array<std::string_view, 4> kAbandonedCurtainItems = {
    "curtain_left_side_ab_1", "curtain_left_side_ab_2", "curtain_right_side_ab_1", "curtain_right_side_ab_2"};

// The group "curtains_screen", closed or open as gSceneShutters says, with the darker set opaque when the
// previous scene was abandoned. The root window builds it once.
std::unique_ptr<engine::DisplayObject> InGameCurtains();

}  // namespace ui
