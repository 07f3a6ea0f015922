#pragma once

// The character table of the UI kit: where each character's portrait and word panel stand in the
// conversation window, and which frame of the portrait animation ("characters/" + key) shows each
// expression.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ui::game_common {

struct CharacterInfo {
  float x = 0, y = 0;    // the portrait "character"
  float fx = 0, fy = 0;  // the word panel "word_panel"; the line sits at (fx + 249, fy + 74)
  std::map<std::string, int, std::less<>> ani;  // expression -> frame of the portrait, from 1
};

// The row of the character table; none for a key it does not have.
std::optional<CharacterInfo> GetCharacterInfo(std::string_view key);

}  // namespace ui::game_common
