#pragma once

// Persistence XML: the text form of saved records (profiles, settings, the game state). store writes a
// table of numbers, strings, booleans and nested tables; load reads any text back into a table and
// never fails: what it cannot read it leaves out.

#include <optional>
#include <string>
#include <string_view>

#include "tessel/base/value.h"
#include "tessel/base/xml.h"

namespace tessel::persistence {

// Tables nested deeper than this (the top table is level 1) are left out when reading.
inline constexpr int kMaxTableDepth = 64;

// The declaration followed by the table, tab-indented, one line per tag. Nil entries are not written.
std::string store(const Table& t);

// The first top-level "table" element of the text as a table; an empty table when there is none (an
// empty or truncated text). Entries of an unknown type, with numbers that do not read as finite numbers,
// or nested too deep are left out.
Table load(std::string_view text);

// The same, but nothing when the text holds no complete top-level table: a damaged file, told apart
// from an empty record.
std::optional<Table> decode(std::string_view text);

// The table that a "table" element describes; an empty table for no element.
Table loadtable(const xml::Element* node);

// A table with exactly the keys of the defaults: loaded values where the text has them, defaults
// elsewhere; table defaults are restored the same way, one level down.
Table restore(const Table& defaults, std::string_view text);

// The loaded table, with the default set for every key of the defaults that is absent or false there.
Table reload(const Table& defaults, std::string_view text);

}  // namespace tessel::persistence
