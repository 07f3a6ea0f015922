#pragma once

#include <cstdint>
#include <optional>

#include "tessel/base/value.h"

namespace app {

// The per-frame handler: a pending scene switch, or the clock, the engines, the scene and the fade.
void ProcessGame();

// Once, at the end of start-up: sound, random numbers, then the first screen (the scene that
// "autoexec.json" names, else the splash pictures, else the menu behind the curtains).
void EngineStart(const tessel::Table& platform, std::optional<std::uint64_t> seed);

}  // namespace app
