#pragma once

// What the panel needs of the layers above: where the conversation window puts a character's portrait.
// The play modes install it at start-up; without it the window shows nobody.

#include <functional>
#include <optional>
#include <string>

namespace ui {

// Where a character's conversation window puts its pieces: the portrait at (x, y), the word panel at
// (fx, fy), in design pixels.
struct CharacterPlace {
  float x = 0, y = 0, fx = 0, fy = 0;
};

struct InterfaceHooks {
  // The conversation window of the panel, for a scene that names its character.
  std::function<std::optional<CharacterPlace>(const std::string& character)> characterPlace;
};

InterfaceHooks& Hooks();

}  // namespace ui
