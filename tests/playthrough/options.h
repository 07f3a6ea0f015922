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

// Where a run stands that has quit the game and goes on in a fresh image of this program (--resume).
struct Continuation {
  std::string runFolder;       // the run's folders, made by its first process and kept till its end
  std::string scene;           // the scene in which the game last quit
  std::string phase;           // "start" or "middle": where in that scene it quit
  int shots = 0;               // screenshots saved so far
  std::int64_t startedNs = 0;  // the run's start on the steady clock, which the new image shares
};

struct RunOptions {
  state::GameMode mode = state::GameMode::REGULAR;
  std::optional<ScreenSize> touch;  // a touch screen of that size; else a 1024 x 768 desktop window
  std::uint64_t seed = 1;
  std::string from = "heavy_rain";           // the first scene played
  std::string to;                            // the last scene played; empty: on to the end
  std::vector<std::string> passed;           // pass flags of the game played so far, set before the start
  bool skip = false;                         // every mini-game by its skip button
  std::string shots;                         // a folder for screenshots; empty: none
  std::string resources;                     // the game's baked resources; beside the program when empty
  std::string extras;                        // the playthrough's own resources; beside the program when empty
  double stuckSeconds = 150;                 // simulated time without progress that counts as stuck
  int monkey = 0;                            // random inputs in each scene before it is played to its end
  bool resume = false;                       // quit and start the game again at every scene and in its middle
  bool memory = false;                       // report the resident memory after each scene
  std::optional<Continuation> continuation;  // set in the images after the first of a resumed run
  std::vector<std::string> arguments;        // the command line, to start the next image with
};

// The continuation as one argument, and back; nullopt when the text is not one.
std::string FormatContinuation(const Continuation& continuation);
std::optional<Continuation> ParseContinuation(const std::string& text);

// The options, or an exit status when the line asked for help or was wrong.
struct ParsedRun {
  std::optional<RunOptions> options;
  int exitStatus = 0;
};
ParsedRun ParseRunOptions(const std::vector<std::string>& arguments);

}  // namespace playthrough
