#pragma once

// The fountain's overlays (the tools' views, the trails, the marks) come and go by fading. A fade-out ends
// by hiding its item; coming back while it still runs must cancel it, or its end would hide the item again.

#include <string_view>

namespace scenes::fountain {

// Cancels the item's fades, shows it and fades it from 0 to 1.
void FadeUp(std::string_view item, double seconds);
// Fades the item from 1 to 0, then hides it.
void FadeDown(std::string_view item, double seconds);

}  // namespace scenes::fountain
