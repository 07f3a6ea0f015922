#pragma once

// The difficulty modes, stored as a number in the game-state key "GameMode".

namespace state {

enum class GameMode : int {
  UNDEFINED = 0,  // not chosen yet: the menu asks before the story starts
  REGULAR = 1,
  EXPERT = 2,  // harder mini-games, a slower hint, and the final scene grants "circus"
};
using gGameModes = GameMode;

}  // namespace state
