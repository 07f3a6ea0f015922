/*
 * Writes values and tables as readable text, line by line, through one replaceable sink shared by
 * the whole process. Three layouts are offered: DebugPrintTable sets a table out in columns,
 * PrintTabTable and PrintTabElem call each other to print nested entries, and print_r walks a tree
 * with Dump. They share Text for turning a single value into words.
 */
#include "side/luadebug.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

namespace tessel::luadebug {
namespace {

LineSink& Output() {
  static LineSink sink = [](std::string_view line) {
    std::fputs((std::string(line) + "\n").c_str(), stdout);
  };
  return sink;
}

void Print(std::string_view line) {
  Output()(line);
}

std::string NumberText(double number) {
  // Whole numbers print without a fraction or exponent: 3.0 gives "3" and 2.5 stays "2.5". The
  // bound keeps the cast within the range of long long, and infinities and NaN take the other way
  // out.
  if (std::isfinite(number) && number == std::floor(number) && std::abs(number) < 1e15) {
    return fmt::format("{}", static_cast<long long>(number));
  }
  return fmt::format("{:.14g}", number);
}

std::string Text(const Value& v) {
  switch (v.type()) {
    case Value::Type::kNumber:
      return NumberText(v.AsNumber());
    case Value::Type::kString:
      return v.AsString();
    case Value::Type::kBoolean:
      return v.AsBool() ? "true" : "false";
    case Value::Type::kNil:
      return "nil";
    case Value::Type::kTable:
      break;
  }
  // A table is shown by its address, which lets a reader match two mentions of the same one.
  return fmt::format("table: {}", static_cast<const void*>(&v.AsTable()));
}

std::string Indent(int levels) {
  return std::string(static_cast<std::size_t>(std::max(levels, 0)) * 2, ' ');
}

// The prefix already holds the indent and key of the first line; level serves the closing brace
// and the entries.
void Dump(const Value& v, int level, std::set<const Table*>& seen, std::string prefix) {
  if (!v.IsTable()) {
    Print(prefix + (v.IsString() ? "\"" + v.AsString() + "\"" : Text(v)));
    return;
  }
  const Table& table = v.AsTable();
  // A table met before is printed as "*" and its address without its entries, which also ends the
  // walk when a table contains itself.
  if (!seen.insert(&table).second) {
    Print(prefix + "*" + Text(v));
    return;
  }
  Print(prefix + Text(v) + " {");
  for (const auto& [key, value] : table) {
    Dump(value, level + 1, seen, Indent(level + 1) + "[" + Text(key) + "] => ");
  }
  Print(Indent(level) + "}");
}

}  // namespace

// The sink must hold a function: calling an empty std::function throws at the next printed line.
void SetOutput(LineSink sink) {
  Output() = std::move(sink);
}

std::pair<std::size_t, std::string> EntryToString(const Value& v) {
  std::string cell;
  if (v.IsTable()) {
    cell = "| TABLE (" + std::to_string(v.AsTable().Length()) + ") ";
  } else if (v.IsNil()) {
    cell = "| !!NIL!! ";
  } else {
    cell = "| " + Text(v) + " ";
  }
  return {cell.size(), cell};
}

// pad("abc", 5) adds two spaces, pad("abcdef", 3) gives "abc" and pad("abcdef", -3) gives "def".
std::string pad(std::string_view s, int n, char c) {
  if (n < 0) {
    const auto keep = static_cast<std::size_t>(-n);
    return std::string(s.size() > keep ? s.substr(s.size() - keep) : s);
  }
  std::string padded(s);
  padded.resize(static_cast<std::size_t>(n), c);
  return padded;
}

void DebugPrintTable(const Table& t) {
  std::string keys, values;
  for (const auto& [key, value] : t) {
    const std::string keyCell = "| " + Text(key) + " ";
    const std::string valueCell = EntryToString(value).second;
    // For key "a" and value 10 the cells "| a " and "| 10 " are 4 and 5 long, so both are padded
    // to 5 and the columns line up.
    const int width = static_cast<int>(std::max(keyCell.size(), valueCell.size()));
    keys += pad(keyCell, width);
    values += pad(valueCell, width);
  }
  keys += "|";
  values += "|";
  Print(keys);
  Print(std::string(keys.size(), '*'));
  Print(values);
}

void PrintTabTable(std::string_view name, const Value& t, std::optional<int> indent) {
  if (!t.IsTable()) {
    Print(indent ? "Invalid Variable Type for PrintTable call: " + std::string(TypeName(t))
                 : std::string("!INVALID!"));
    return;
  }
  const int level = indent.value_or(0);
  Print(Indent(level) + std::string(name) + "={");
  for (const auto& [key, value] : t.AsTable()) PrintTabElem(Text(key), value, level + 1);
  Print(Indent(level) + "}");
}

void PrintTabElem(std::string_view key, const Value& v, int indent) {
  if (v.IsTable()) {
    // A nested table's name line lands two levels below its parent's: from level 0 its entries are
    // at 1, the nested name at 2 and the nested entries at 3.
    PrintTabTable(key, v, indent + 1);
  } else if (v.IsNil()) {
    Print(Indent(indent) + "(nil) " + std::string(key));
  } else {
    Print(Indent(indent) + std::string(key) + ":" + Text(v));
  }
}

void print_r(const Value& v) {
  std::set<const Table*> seen;
  Dump(v, 0, seen, "");
  Print("");
}

}  // namespace tessel::luadebug
