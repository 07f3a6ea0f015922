#pragma once

// The click and hover dispatch between the root window's scene hooks and a scene's handlers. A click that
// no step uses goes on to the item beneath, which is dispatched in its turn.
//
// The click chain, first match deciding: the pause, the click lock, the names that are never targets
// (invalid names, proxies, the click blockers "fade_" and the panel's decorations), the reward dialog, the
// inventory slots and the tool ring, the held item, the interaction lock, the hint button, the paw-print
// panel, the zoom windows, the play modes (switchers, paw prints, quest items, passages, the photos,
// obstacles), and last the scene's own handler.

#include <functional>
#include <optional>
#include <string_view>

namespace stage {

using ClickHandler = std::function<bool(std::string_view item)>;
using UseHandler = std::function<bool(std::string_view used, std::optional<std::string_view> target)>;
using ReleaseHandler = std::function<void(std::string_view item)>;
using HoverHandler = std::function<bool(std::string_view item)>;

// The names that a click always passes through to the items beneath while clicks are not locked: the
// proxies and the panel's decorations. (A playthrough aims past them as the dispatch does.)
bool PassesClickThrough(std::string_view item);

// True when the click was used, so that it goes no further.
bool ProcessMouseClick(std::string_view item, const ClickHandler& sceneClick, const UseHandler& sceneUse);
// Neither the pause nor a lock stops a release; it always goes on to the items beneath.
void ProcessMouseUp(std::string_view item, const ReleaseHandler& sceneUp);
// True when the scene's handler used the pointer's entering or leaving the item.
bool ProcessMouseEnter(std::string_view item, const HoverHandler& sceneHandler);
bool ProcessMouseLeave(std::string_view item, const HoverHandler& sceneHandler);

}  // namespace stage
