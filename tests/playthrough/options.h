#pragma once

// What a playthrough is asked to do, from its command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/game_modes.h"

namespace playthrough {

struct ScreenSize {
  int width = 0, height = 0;
};

struct RunOptions {
  state::GameMode mode = state::GameMode::REGULAR;
  std::optional<ScreenSize> touch;  // a touch screen of that size; else a 1024 x 768 desktop window
  std::uint64_t seed = 1;
  std::string from = "heavy_rain";  // the first scene played
  std::string to;                   // the last scene played; empty: on to the end
  bool skip = false;                // every mini-game by its skip button
  std::string shots;                // a folder for screenshots; empty: none
  std::string resources;            // the game's baked resources; beside the program when empty
  std::string extras;               // the playthrough's own resources; beside the program when empty
  double stuckSeconds = 150;        // simulated time without progress that counts as stuck
};

// The options, or an exit status when the line asked for help or was wrong.
struct ParsedRun {
  std::optional<RunOptions> options;
  int exitStatus = 0;
};
ParsedRun ParseRunOptions(const std::vector<std::string>& arguments);

}  // namespace playthrough
