#include "tessel/base/languages.h"

#include <array>
#include <utility>

namespace tessel::languages {
namespace {

struct LocaleName {
  std::string_view name;
  std::string_view code;
};

// In this order the names are tried inside a longer preference, so the first that occurs wins.
constexpr std::array<LocaleName, 37> kLocaleNames{{
    {"English", "en"},      {"english", "en"},   {"ENGLISH", "en"},    {"русский", "ru"},
    {"Русский", "ru"},      {"RUSSIAN", "ru"},   {"español", "es"},    {"Español", "es"},
    {"SPANISH", "es"},      {"deutsch", "de"},   {"Deutsch", "de"},    {"GERMAN", "de"},
    {"français", "fr"},     {"Français", "fr"},  {"FRENCH", "fr"},     {"italiano", "it"},
    {"Italiano", "it"},     {"ITALIAN", "it"},   {"日本語", "ja"},     {"JAPANESE", "ja"},
    {"한국어", "ko"},       {"KOREAN", "ko"},    {"nederlands", "nl"}, {"Nederlands", "nl"},
    {"DUTCH", "nl"},        {"português", "pt"}, {"Português", "pt"},  {"PORTUGUESE", "pt"},
    {"svenska", "sv"},      {"Svenska", "sv"},   {"SWEDISH", "sv"},    {"українська", "uk"},
    {"Українська", "uk"},   {"UKRAINIAN", "uk"}, {"中文", "zh"},       {"SIMPL_CHINESE", "zh"},
    {"TRAD_CHINESE", "zh"},
}};

}  // namespace

std::optional<std::string> get(std::string_view locale) {
  for (const auto& [name, code] : kLocaleNames) {
    if (locale == name) return std::string(code);
  }
  if (locale.size() == 2) return std::string(locale);
  if (locale.find_first_of("-_") != std::string_view::npos) return std::string(locale.substr(0, 2));
  for (const auto& [name, code] : kLocaleNames) {
    if (locale.find(name) != std::string_view::npos) return std::string(code);
  }
  return std::nullopt;
}

}  // namespace tessel::languages
