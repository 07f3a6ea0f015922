/*
 * Finds a character's portrait layout by key in a fixed table. The rows are built on the first
 * lookup and then stay for the life of the program; a lookup compares keys in order and hands back
 * a copy, so a caller may change its result without touching the table.
 */
#include "interface/game_common_characters.h"

#include <array>
#include <utility>

namespace ui::game_common {
namespace {

struct Row {
  std::string_view key;
  CharacterInfo info;
};

// The row count is written by hand and has to follow the list: spare rows would be default ones
// with empty keys, and surplus rows would not compile.
const std::array<Row, 8>& Table() {
  // "all" is the group portrait of the illusionist's studio: each frame a different character, no idle.
  static const std::array<Row, 8> rows = {{
      {"all",
       {256,
        257,
        500,
        560,
        {{"Illusionist", 1}, {"Ringmaster", 2}, {"Usher", 3}, {"Strongman", 4}, {"Mime", 5}}}},
      {"acrobats", {22, 256, 240, 286, {{"Idle", 1}}}},
      {"illusionist", {256, 256, 480, 286, {{"Idle", 1}}}},
      {"mime", {226, 256, 450, 286, {{"Idle", 1}}}},
      {"pyrotechnician", {256, 256, 450, 286, {{"Idle", 1}}}},
      {"ringmaster",
       {236, 258, 450, 286, {{"Idle", 1}, {"Sad", 2}, {"Smile", 3}, {"Solicitous", 4}, {"Wonder", 5}}}},
      {"strongman", {226, 256, 450, 286, {{"Idle", 1}, {"WithEyeglasses", 2}}}},
      {"usher", {246, 258, 450, 286, {{"Idle", 1}, {"Sad", 2}, {"Smile", 3}, {"Wonder", 4}}}},
  }};
  return rows;
}

}  // namespace

std::optional<CharacterInfo> GetCharacterInfo(std::string_view key) {
  for (const Row& row : Table()) {
    if (row.key == key) return row.info;
  }
  return std::nullopt;
}

}  // namespace ui::game_common
