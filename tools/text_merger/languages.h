#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace text_merger {

// The columns of "strings.xml", in order: the game picks a column by these codes.
inline constexpr std::array<std::string_view, 2> kLanguages{"en", "ru"};

// The two rows that the game requires: the code of each column and its name in the language chooser.
inline constexpr std::string_view kLanguageCodesKey = "__language__";
inline constexpr std::string_view kLanguageNamesKey = "languagename";

inline std::optional<std::size_t> LanguageColumn(std::string_view code) {
  for (std::size_t column = 0; column < kLanguages.size(); ++column) {
    if (kLanguages[column] == code) return column;
  }
  return std::nullopt;
}

}  // namespace text_merger
