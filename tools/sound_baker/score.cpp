/*
 * Parses and checks the settings on a score's first line. Each key starts as NaN in a map, each
 * word on the line fills one entry, and an entry still NaN at the end is reported as missing.
 * Every refusal goes through one function that throws the reason with an example of the right
 * form.
 */
#include "sound_baker/score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "sound_baker/signal.h"

namespace sound_baker {
namespace {

constexpr std::string_view kPrefix = "% bake:";
constexpr std::string_view kForm = "% bake: seconds=60 loop=1 lufs=-19 room=1.5 wet=0.22";

[[noreturn]] void Refuse(std::string_view reason) {
  throw BakeError(fmt::format("line 1: {} (a score begins \"{}\")", reason, kForm));
}

}  // namespace

ScoreSettings ReadScoreSettings(std::string_view score) {
  std::string_view line = score.substr(0, score.find('\n'));
  // Lines that end in CR LF leave the CR behind, where it would spoil the last number.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!line.starts_with(kPrefix)) Refuse("no settings");
  line.remove_prefix(kPrefix.size());

  std::map<std::string, double, std::less<>> values{
      {"seconds", NAN}, {"loop", NAN}, {"lufs", NAN}, {"room", NAN}, {"wet", NAN}};
  while (true) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    line.remove_prefix(word.size());
    const auto equals = word.find('=');
    // "wet=0.22" looks up "wet"; a word without an equals sign is looked up whole and refused
    // below. A repeated key keeps its last value.
    const auto value = values.find(word.substr(0, equals));
    if (equals == std::string_view::npos || value == values.end())
      Refuse(fmt::format("unknown setting \"{}\"", word));
    const std::string_view text = word.substr(equals + 1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "1.5s" is caught by the end
    // check. It also accepts "nan" and "inf", which must not get through because NaN marks a
    // missing key.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
      Refuse(fmt::format("\"{}\" is not a number", word));
    }
    value->second = number;
  }
  for (const auto& [key, number] : values) {
    if (std::isnan(number)) Refuse(fmt::format("no \"{}=\"", key));
  }
  const ScoreSettings settings{.seconds = values["seconds"],
                               .loop = values["loop"] != 0,
                               .lufs = values["lufs"],
                               .room_seconds = values["room"],
                               .wet = values["wet"]};
  if (!(settings.seconds > 0)) Refuse("seconds must be above 0");
  // Tests the number itself, since the bool above has already turned a 2 into true.
  if (values["loop"] != 0 && values["loop"] != 1) Refuse("loop is 0 or 1");
  if (!(settings.room_seconds > 0) || !(settings.wet >= 0))
    Refuse("room must be above 0 and wet not below 0");
  return settings;
}

}  // namespace sound_baker
