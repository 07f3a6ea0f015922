#pragma once

#include <string_view>

namespace playthrough {

// Whether a line of the game's log says that a name, a string, an icon, a picture or a sound that the game
// asked for is not there.
bool WarnsOfMissing(std::string_view line);

}  // namespace playthrough
