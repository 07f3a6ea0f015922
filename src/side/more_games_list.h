#pragma once

// The more-games spreadsheet: one row per game, read into columns. The file comes from the network, so
// a damaged one gives nothing rather than stopping the program, and the values that become file names
// must be plain names.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::moregames {

// Column name -> the column's values, by row.
using GameTable = std::map<std::string, std::vector<std::string>, std::less<>>;

// The header row is the Table's first Row; the data rows are the Table's children from the ninth on.
// Cells without Data are skipped, so later values move one column left. Nothing when the text has no
// Workbook, Worksheet or Table.
std::optional<GameTable> ParseGameList(std::string_view text);

// Letters, digits, "_" and "-", at most 64: a name that stays a file name in the documents folder.
bool IsPlainName(std::string_view name);

// The value of the column at the row, "" when the column is missing or shorter.
const std::string& Cell(const GameTable& table, std::string_view column, std::size_t row);

}  // namespace tessel::moregames
