#include "tessel/base/persistence.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "tessel/base/text_replace.h"

namespace tessel::persistence {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>";

void Tabs(std::string& out, int count) {
  out.append(static_cast<std::size_t>(std::max(count, 0)), '\t');
}

std::string NumberText(double number) {
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%.14g", number);
  return std::string(buffer, static_cast<std::size_t>(length));
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
}

void StoreTable(std::string& out, const Table& table, int level);

void StoreContent(std::string& out, const Value& value, int level) {
  switch (value.type()) {
    case Value::Type::kNumber:
      out += NumberText(value.AsNumber());
      break;
    case Value::Type::kString:
      AppendEscaped(out, value.AsString());
      break;
    case Value::Type::kBoolean:
      out += value.AsBool() ? "true" : "false";
      break;
    case Value::Type::kTable:
      StoreTable(out, value.AsTable(), level + 3);
      break;
    case Value::Type::kNil:
      break;
  }
}

void StoreTagged(std::string& out, std::string_view tag, const Value& value, int level) {
  Tabs(out, level + 2);
  out += '<';
  out += tag;
  out += " type=\"";
  out += TypeName(value);
  out += "\">";
  StoreContent(out, value, level);
  out += "</";
  out += tag;
  out += ">\n";
}

void StoreTable(std::string& out, const Table& table, int level) {
  out += '\n';
  Tabs(out, level);
  out += "<table>\n";
  for (const auto& [key, value] : table) {
    if (key.IsNil() || value.IsNil()) continue;
    Tabs(out, level + 1);
    out += "<element>\n";
    StoreTagged(out, "key", key, level);
    StoreTagged(out, "value", value, level);
    Tabs(out, level + 1);
    out += "</element>\n";
  }
  Tabs(out, level);
  out += "</table>\n";
  Tabs(out, level - 1);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A finite number written in decimal; white space round it is allowed.
std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

Table LoadTable(const xml::Element& node, int depth);

// The value that a key or value node describes by its type; nothing for what cannot be read.
std::optional<Value> Decode(const xml::Node& node, int depth) {
  const xml::Element* element = node.element();
  if (!element) return std::nullopt;
  const std::string* type = element->Attribute("type");
  if (!type) return std::nullopt;
  const std::string* text = element->FirstText();
  const bool childless = element->children.empty();
  if (*type == "string") {
    if (childless) return Value("");
    if (!text) return std::nullopt;
    return Value(ReplaceAll(ReplaceAll(ReplaceAll(*text, "&lt;", "<"), "&gt;", ">"), "&amp;", "&"));
  }
  if (*type == "number") {
    if (!text) return std::nullopt;
    const auto number = ParseNumber(*text);
    if (!number) return std::nullopt;
    return Value(*number);
  }
  if (*type == "boolean") return Value(text && *text == "true");
  if (*type == "table") {
    if (childless || depth >= kMaxTableDepth) return std::nullopt;
    const xml::Element* nested = element->children.front().element();
    if (!nested || nested->label != "table" || nested->empty) return std::nullopt;
    return Value(LoadTable(*nested, depth + 1));
  }
  return std::nullopt;  // "function", "thread", "userdata" and unknown types are left out
}

// A hash that agrees with Value's ==: tables hash their pairs without regard to order.
struct ValueHash {
  std::size_t operator()(const Value& value) const {
    switch (value.type()) {
      case Value::Type::kNumber:
        return std::hash<double>()(value.AsNumber() == 0 ? 0.0 : value.AsNumber());  // -0 == 0
      case Value::Type::kString:
        return std::hash<std::string>()(value.AsString());
      case Value::Type::kBoolean:
        return value.AsBool() ? 0x9e3779b9u : 0x7f4a7c15u;
      case Value::Type::kTable: {
        std::size_t sum = value.AsTable().size();
        for (const auto& [k, v] : value.AsTable()) sum += (*this)(k)*31 + (*this)(v)*0x100000001b3u;
        return sum;
      }
      case Value::Type::kNil:
        break;
    }
    return 0;
  }
};

Table LoadTable(const xml::Element& node, int depth) {
  // A later entry with the same key replaces the earlier one in its place. Keys are found through a
  // hash index, so that a huge hostile record still reads in linear time.
  std::vector<Table::Entry> entries;
  std::unordered_map<Value, std::size_t, ValueHash> index;
  for (const xml::Node& child : node.children) {
    const xml::Element* entry = child.element();
    if (!entry || entry->label != "element" || entry->children.size() < 2) continue;
    auto key = Decode(entry->children[0], depth);
    if (!key) continue;
    auto value = Decode(entry->children[1], depth);
    if (!value) continue;
    if (const auto it = index.find(*key); it != index.end()) {
      entries[it->second].second = std::move(*value);
    } else {
      index.emplace(*key, entries.size());
      entries.emplace_back(std::move(*key), std::move(*value));
    }
  }
  return Table::FromDistinctEntries(std::move(entries));
}

Table RestoreTable(const Table& defaults, const Table& loaded) {
  Table result;
  for (const auto& [key, fallback] : defaults) {
    const Value& value = loaded.Get(key);
    if (fallback.IsTable()) {
      // A loaded value that is not a table restores nothing below it.
      result.Set(key, value.IsNil() ? fallback : Value(RestoreTable(fallback.AsTable(), value.AsTable())));
    } else {
      result.Set(key, value.IsNil() ? fallback : value);
    }
  }
  return result;
}

}  // namespace

std::string store(const Table& t) {
  std::string out(kDeclaration);
  StoreTable(out, t, 0);
  return out;
}

Table loadtable(const xml::Element* node) {
  return node ? LoadTable(*node, 1) : Table();
}

std::optional<Table> decode(std::string_view text) {
  const xml::Element root = xml::collect(text);
  const xml::Element* table = xml::find_node(&root, "table");
  if (!table) return std::nullopt;
  return loadtable(table);
}

Table load(std::string_view text) {
  return decode(text).value_or(Table());
}

Table restore(const Table& defaults, std::string_view text) {
  return RestoreTable(defaults, load(text));
}

Table reload(const Table& defaults, std::string_view text) {
  Table loaded = load(text);
  for (const auto& [key, fallback] : defaults) {
    if (!loaded.Get(key).Truthy()) loaded.Set(key, fallback);
  }
  return loaded;
}

}  // namespace tessel::persistence
