#pragma once

// Printers of saved values for debugging, to the console output. Nothing in the game prints with them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tessel/base/value.h"

namespace tessel::luadebug {

// Where the lines go: the standard output unless a test or a tool sets another.
using LineSink = std::function<void(std::string_view line)>;
void SetOutput(LineSink sink);

// Three lines for the table's entries: a row of key cells, a row of stars as long, a row of value cells;
// each column as wide as the wider of its two cells, both rows closed by "|".
void DebugPrintTable(const Table& t);
// A cell for the value and its length: "| TABLE (n) ", "| !!NIL!! ", "| <text> ".
std::pair<std::size_t, std::string> EntryToString(const Value& v);
// s padded on the right with c and cut to n characters; a negative n gives the last -n characters of s.
std::string pad(std::string_view s, int n, char c = ' ');
// The table as name={ ... } with two spaces per level; anything else reports its kind when an indent
// is given, else "!INVALID!".
void PrintTabTable(std::string_view name, const Value& t, std::optional<int> indent = {});
void PrintTabElem(std::string_view key, const Value& v, int indent);
// A tree dump of the value, tables as indented blocks.
void print_r(const Value& v);

}  // namespace tessel::luadebug
