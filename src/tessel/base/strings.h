#pragma once

// The string table: every text that the game shows, one row per key and one column per language, read
// from the spreadsheet XML resource "strings.xml". GetString turns a key and up to five parameters into
// the text shown.

#include <fmt/format.h>

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "tessel/base/value.h"

namespace tessel {

// What a missing text shows.
inline constexpr std::string_view kMissingString = "#####";

// The current language code, set at start from the system's preference and by the current profile.
inline std::string Localization;

namespace gSDK {

struct StringHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// Key -> its texts by language column, column 1 first.
inline std::unordered_map<std::string, std::vector<std::string>, StringHash, std::equal_to<>> StringTable;
// The "__language__" row: the code of each column.
inline std::vector<std::string> Languages;
// The current language column, counted from 1.
inline int CurrentLanguage = 1;

// Reads the resource into StringTable (a later row with the same key replaces the earlier one), then
// SetLanguage. A file without its Workbook, Worksheet or Table is fatal ("Unknown XML node: ...").
void ReadStrings(std::string_view file);
// Languages = the "__language__" row; CurrentLanguage = the first column whose code is Localization, else 1.
void SetLanguage();
// The code of the current language column; "en" when the table has none.
std::string LanguageCode();
// Whether the table has a row for the key, whatever its columns hold.
bool IsStringExists(std::string_view key);

// The texts of GetString's parameters: absent and false give "", numbers their usual decimal form.
std::string StringParameter(double number);
inline std::string StringParameter(const std::string& text) {
  return text;
}
inline std::string StringParameter(std::string_view text) {
  return std::string(text);
}
inline std::string StringParameter(const char* text) {
  return text ? std::string(text) : std::string();
}
inline std::string StringParameter(bool flag) {
  return flag ? "true" : "";
}
inline std::string StringParameter(std::nullopt_t) {
  return {};
}
inline std::string StringParameter(std::monostate) {
  return {};
}
std::string StringParameter(const Value& value);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string StringParameter(T number) {
  return std::to_string(number);
}
template <std::floating_point T>
std::string StringParameter(T number) {
  return StringParameter(static_cast<double>(number));
}
template <class T>
std::string StringParameter(const std::optional<T>& value) {
  return value ? StringParameter(*value) : std::string();
}
template <class T>
requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<T, std::string_view> &&
         fmt::is_formattable<T>::value) std::string StringParameter(const T& value) {
  return fmt::format("{}", value);
}

// The text of the key in the current column, decoded in this order: "&quot;" to a double quote;
// "%1%" .. "%5%" to the parameters, one after another, each parameter's text inserted as it is; "&amp;"
// to "&"; "&lt;br&gt;" to a line break; "&lt;p&gt;" to four spaces. The empty key gives ""; a key that
// begins with "#" gives the rest of it unchanged. A key without a row prints
// "##### : Missing string for label '<key>'" and gives "#####"; a row without that column gives
// "#####". Reads "strings.xml" first when the table is empty.
std::string GetStringWith(std::string_view key, const std::array<std::string, 5>& parameters);

template <class... Params>
std::string GetString(std::string_view key, const Params&... params) {
  static_assert(sizeof...(Params) <= 5, "GetString takes at most five parameters");
  return GetStringWith(key, std::array<std::string, 5>{StringParameter(params)...});
}

}  // namespace gSDK

// Only while dDebug: a fatal error label + " string integrity error: " + prefix + id for the first id
// whose string prefix + id is missing.
void CheckStringIntegrity(const std::vector<std::string>& ids, std::string_view prefix,
                          std::string_view label);
void CheckStringIntegrity(std::string_view id, std::string_view prefix, std::string_view label);

}  // namespace tessel
