/*
 * Loads a JSON resource and turns it into the game's own table values. context reads the text,
 * parses it with exceptions switched off and hands the tree to FromJson, which walks it
 * recursively. A file that yields nothing usable ends as an empty table, so callers need no nil
 * check.
 */
#include "tessel/base/context.h"

#include <nlohmann/json.hpp>

#include "tessel/base/persistence.h"
#include "tessel/base/text_files.h"

namespace tessel {
namespace {

// Deeper levels than saved records may have are dropped, so that a broken file cannot nest without end.
Value FromJson(const nlohmann::json& json, int depth) {
  switch (json.type()) {
    case nlohmann::json::value_t::boolean:
      return json.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      // Every number becomes a double, so integers beyond 2^53 lose their last digits.
      return json.get<double>();
    case nlohmann::json::value_t::string:
      return json.get<std::string>();
    case nlohmann::json::value_t::object:
    case nlohmann::json::value_t::array: {
      if (depth > persistence::kMaxTableDepth) return {};
      Table table;
      double position = 0;
      for (auto it = json.begin(); it != json.end(); ++it) {
        ++position;
        // An array has no keys of its own, so positions serve: ["a", "b"] gets keys 1 and 2.
        Value key = json.is_object() ? Value(it.key()) : Value(position);
        table.Set(key, FromJson(*it, depth + 1));
      }
      return table;
    }
    default:
      return {};
  }
}

}  // namespace

Value context(std::string_view name) {
  const std::string text = gSDK::ReadTextFile(std::string(name) + ".json");
  if (text.empty()) return Table();
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  Value value = json.is_discarded() ? Value() : FromJson(json, 1);
  // Covers both a failed parse and a file holding just null. A bare number or string is returned
  // as it is, not wrapped in a table.
  return value.IsNil() ? Value(Table()) : value;
}

}  // namespace tessel
