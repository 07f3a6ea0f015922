#pragma once

// Where a finished scene leads: the achievements that its end grants, then the scene that follows it.

#include <optional>
#include <string_view>

namespace stage {

// The scene that follows a completed scene; "" leads back to the menu; nothing for a scene without a row
// (the hubs, which leave by their own route).
std::optional<std::string_view> SuccessorOf(std::string_view scene);

// Grants the scene-end achievements at once, then leaves for the successor through the scene change
// (saving the settings and playing the outro), or returns to the menu. A scene without a successor only
// logs and stays.
void SceneComplete(std::string_view scene);

}  // namespace stage
