/*
 * Implements copying, comparison and look-up for values and their tables. A Value owns its table
 * through a unique_ptr, so a copy duplicates nested tables all the way down, while a move only
 * hands over the pointer. Table searches its vector of pairs with Value's operator==, which in
 * turn compares nested tables through Table's operator==. Set keeps nil out of a table, but
 * operator[] can leave a nil entry that still counts in size() and Has.
 */
#include "tessel/base/value.h"

#include <algorithm>

namespace tessel {
namespace {
// Shared results for a miss, so that Get and AsTable can return references.
const Value kNil;
const Table kEmptyTable;
}  // namespace

Value::Value(Table table) : v_(std::make_unique<Table>(std::move(table))) {}

Value::Value(const Value& other) {
  *this = other;
}

Value& Value::operator=(const Value& other) {
  if (this == &other) return *this;
  if (other.IsTable()) {
    v_ = std::make_unique<Table>(other.AsTable());
  } else {
    std::visit(
        [this](const auto& alt) {
          using T = std::decay_t<decltype(alt)>;
          // A unique_ptr cannot be copied, so this alternative must be compiled out; tables were
          // already handled above.
          if constexpr (!std::is_same_v<T, std::unique_ptr<Table>>) v_ = alt;
        },
        other.v_);
  }
  return *this;
}

Value::~Value() = default;

const Table& Value::AsTable() const {
  return IsTable() ? *std::get<std::unique_ptr<Table>>(v_) : kEmptyTable;
}

Table& Value::MakeTable() {
  // Any earlier number, string or boolean is lost here.
  if (!IsTable()) v_ = std::make_unique<Table>();
  return *std::get<std::unique_ptr<Table>>(v_);
}

bool Value::operator==(const Value& other) const {
  if (type() != other.type()) return false;
  switch (type()) {
    case Type::kNil:
      return true;
    case Type::kNumber:
      return AsNumber() == other.AsNumber();
    case Type::kString:
      return std::get<std::string>(v_) == std::get<std::string>(other.v_);
    case Type::kBoolean:
      return AsBool() == other.AsBool();
    case Type::kTable:
      return AsTable() == other.AsTable();
  }
  return false;
}

bool Value::operator<(const Value& other) const {
  // Types rank in enum order, which must match the order of the variant's alternatives: the number
  // 10 sorts before the string "1".
  if (type() != other.type()) return type() < other.type();
  switch (type()) {
    case Type::kNil:
      return false;
    case Type::kNumber:
      return AsNumber() < other.AsNumber();
    case Type::kString:
      return std::get<std::string>(v_) < std::get<std::string>(other.v_);
    case Type::kBoolean:
      return !AsBool() && other.AsBool();
    case Type::kTable:
      return AsTable().size() < other.AsTable().size();
  }
  return false;
}

Table::Table(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

Table Table::FromDistinctEntries(std::vector<Entry> entries) {
  // Duplicate keys are not checked: Find would give the first and never reach the later one.
  std::erase_if(entries, [](const Entry& e) { return e.first.IsNil() || e.second.IsNil(); });
  Table table;
  table.entries_ = std::move(entries);
  return table;
}

const Value* Table::Find(const Value& key) const {
  for (const auto& [k, v] : entries_) {
    if (k == key) return &v;
  }
  return nullptr;
}

const Value& Table::Get(const Value& key) const {
  const Value* v = Find(key);
  return v ? *v : kNil;
}

void Table::Set(const Value& key, Value value) {
  if (key.IsNil()) return;
  if (value.IsNil()) {
    Erase(key);
    return;
  }
  for (auto& [k, v] : entries_) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  entries_.emplace_back(key, std::move(value));
}

void Table::Erase(const Value& key) {
  std::erase_if(entries_, [&](const Entry& e) { return e.first == key; });
}

Value& Table::operator[](const Value& key) {
  for (auto& [k, v] : entries_) {
    if (k == key) return v;
  }
  // The reference points into the vector, so a later insertion or erasure may invalidate it.
  return entries_.emplace_back(key, Value()).second;
}

std::size_t Table::Length() const {
  // Counts up until a key is absent: keys 1, 2 and 4 give 2.
  std::size_t n = 0;
  while (Has(static_cast<double>(n + 1))) ++n;
  return n;
}

bool Table::operator==(const Table& other) const {
  if (size() != other.size()) return false;
  // Order does not matter. Has is needed because Get gives nil for an absent key, which would
  // equal a stored nil.
  return std::all_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return other.Has(e.first) && other.Get(e.first) == e.second; });
}

std::string_view TypeName(const Value& value) {
  switch (value.type()) {
    case Value::Type::kNumber:
      return "number";
    case Value::Type::kString:
      return "string";
    case Value::Type::kBoolean:
      return "boolean";
    case Value::Type::kTable:
      return "table";
    case Value::Type::kNil:
      break;
  }
  return "nil";
}

}  // namespace tessel
