/*
 * Turns the text of a spreadsheet saved as XML into a map from column name to values, and reads
 * single values back out. ParseGameList descends to the table, takes the column names from its
 * first row and then appends one value per column for each data row. Cell reads that map with the
 * same row index for every column. IsPlainName works on a bare string and touches no table.
 */
#include "side/more_games_list.h"

#include <algorithm>
#include <cctype>

#include "tessel/base/xml.h"

namespace tessel::moregames {
namespace {

// A null parent gives null, so lookups can be nested and one check at the end covers a missing
// level anywhere on the way.
const xml::Element* Child(const xml::Element* parent, std::string_view label) {
  if (!parent) return nullptr;
  for (const xml::Node& node : parent->children) {
    const xml::Element* element = node.element();
    if (element && element->label == label) return element;
  }
  return nullptr;
}

// The texts of the row's cells that have a Data element, in order.
std::vector<std::string> RowValues(const xml::Element& row) {
  std::vector<std::string> values;
  for (const xml::Node& node : row.children) {
    const xml::Element* cell = node.element();
    if (!cell || cell->label != "Cell") continue;
    const xml::Element* data = Child(cell, "Data");
    if (!data) continue;
    const std::string* text = data->FirstText();
    // An empty Data element still adds "", so it keeps its column; only a cell without Data shifts
    // the later ones.
    values.push_back(text ? *text : std::string());
  }
  return values;
}

constexpr std::size_t kSkippedChildren = 8;

}  // namespace

std::optional<GameTable> ParseGameList(std::string_view text) {
  const xml::Element root = xml::collect(text);
  const xml::Element* table = Child(Child(Child(&root, "Workbook"), "Worksheet"), "Table");
  if (!table) return std::nullopt;
  const xml::Element* header = Child(table, "Row");
  if (!header) return std::nullopt;
  const std::vector<std::string> columns = RowValues(*header);
  GameTable games;
  // Creates the columns up front, so a table without data rows still yields their names.
  for (const std::string& column : columns) games[column];
  std::size_t index = 0;
  for (const xml::Node& node : table->children) {
    const xml::Element* row = node.element();
    if (!row) continue;
    // The count covers elements of any label: after two other elements and six Rows, the seventh
    // Row is the first one read.
    if (++index <= kSkippedChildren || row->label != "Row") continue;
    const std::vector<std::string> values = RowValues(*row);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // A short row leaves its last columns empty, so every column keeps one value per row.
      games[columns[c]].push_back(c < values.size() ? values[c] : std::string());
    }
  }
  return games;
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

const std::string& Cell(const GameTable& table, std::string_view column, std::size_t row) {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string kEmpty;
  const auto found = table.find(column);
  if (found == table.end() || row >= found->second.size()) return kEmpty;
  return found->second[row];
}

}  // namespace tessel::moregames
