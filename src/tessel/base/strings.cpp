#include "tessel/base/strings.h"

#include <cstdio>

#include "engine/log.h"
#include "tessel/base/globals.h"
#include "tessel/base/text_files.h"
#include "tessel/base/text_replace.h"
#include "tessel/base/xml.h"

namespace tessel {
namespace gSDK {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (text.find(from) != std::string::npos) text = tessel::ReplaceAll(text, from, to);
}

// A cell's text: the first text inside its first child element (the spreadsheet's data element).
std::optional<std::string> CellText(const xml::Element& cell) {
  for (const xml::Node& child : cell.children) {
    const xml::Element* data = child.element();
    if (!data) continue;
    for (const xml::Node& inner : data->children) {
      if (const std::string* text = inner.text()) return *text;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

void ReadRow(const xml::Element& row) {
  const xml::Element* keyCell = nullptr;
  std::vector<std::string> texts;
  for (const xml::Node& child : row.children) {
    const xml::Element* cell = child.element();
    if (!cell) continue;
    if (!keyCell) {
      keyCell = cell;
      continue;
    }
    texts.push_back(CellText(*cell).value_or(""));
  }
  if (!keyCell) return;
  auto key = CellText(*keyCell);
  if (!key || key->empty()) return;
  StringTable.insert_or_assign(std::move(*key), std::move(texts));
}

}  // namespace

void ReadStrings(std::string_view file) {
  const xml::Element root = xml::collect(ReadTextFile(file));
  const xml::Element* workbook = xml::find_node(&root, "Workbook", file);
  const xml::Element* worksheet = xml::find_node(workbook, "Worksheet", file);
  const xml::Element* table = xml::find_node(worksheet, "Table", file);
  // A missing Table is reported under the next name looked for, as a missing Workbook is.
  xml::find_node(table, "Row", file);
  for (const xml::Node& child : table->children) {
    const xml::Element* row = child.element();
    if (row && row->label == "Row") ReadRow(*row);
  }
  SetLanguage();
}

void SetLanguage() {
  const auto row = StringTable.find(std::string_view("__language__"));
  Languages = row == StringTable.end() ? std::vector<std::string>() : row->second;
  CurrentLanguage = 1;
  for (std::size_t i = 0; i < Languages.size(); ++i) {
    if (Languages[i] == Localization) {
      CurrentLanguage = static_cast<int>(i) + 1;
      break;
    }
  }
}

std::string LanguageCode() {
  const auto column = static_cast<std::size_t>(CurrentLanguage - 1);
  return column < Languages.size() ? Languages[column] : std::string("en");
}

bool IsStringExists(std::string_view key) {
  return StringTable.contains(key);
}

std::string StringParameter(double number) {
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%.14g", number);
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string StringParameter(const Value& value) {
  switch (value.type()) {
    case Value::Type::kNumber:
      return StringParameter(value.AsNumber());
    case Value::Type::kString:
      return value.AsString();
    case Value::Type::kBoolean:
      return StringParameter(value.AsBool());
    case Value::Type::kTable:
      return "table";
    case Value::Type::kNil:
      break;
  }
  return {};
}

std::string GetStringWith(std::string_view key, const std::array<std::string, 5>& parameters) {
  if (StringTable.empty()) ReadStrings("strings.xml");
  if (key.empty()) return {};
  if (key.front() == '#') return std::string(key.substr(1));
  const auto row = StringTable.find(key);
  if (row == StringTable.end()) {
    engine::Log("##### : Missing string for label '{}'", key);
    return std::string(kMissingString);
  }
  const auto column = static_cast<std::size_t>(CurrentLanguage - 1);
  if (CurrentLanguage < 1 || column >= row->second.size()) return std::string(kMissingString);
  std::string text = row->second[column];
  ReplaceAll(text, "&quot;", "\"");
  if (text.find('%') != std::string::npos) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      ReplaceAll(text, "%" + std::to_string(i + 1) + "%", parameters[i]);
    }
  }
  ReplaceAll(text, "&amp;", "&");
  ReplaceAll(text, "&lt;br&gt;", "\n");
  ReplaceAll(text, "&lt;p&gt;", "    ");
  return text;
}

}  // namespace gSDK

void CheckStringIntegrity(const std::vector<std::string>& ids, std::string_view prefix,
                          std::string_view label) {
  if (!dDebug) return;
  for (const std::string& id : ids) {
    const std::string key = std::string(prefix) + id;
    if (gSDK::GetString(key) == kMissingString) {
      engine::Fatal(std::string(label) + " string integrity error: " + key);
    }
  }
}

void CheckStringIntegrity(std::string_view id, std::string_view prefix, std::string_view label) {
  CheckStringIntegrity(std::vector<std::string>{std::string(id)}, prefix, label);
}

}  // namespace tessel
