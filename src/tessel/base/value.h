#pragma once

// The one dynamic value of the game: what persistence XML stores (profiles, settings, game state).
// Tables are values too: copying a Value copies its table, as the saved file would.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tessel {

class Table;

class Value {
 public:
  enum class Type { kNil, kNumber, kString, kBoolean, kTable };

  Value() = default;
  Value(double number) : v_(number) {}  // NOLINT(google-explicit-constructor): values mix freely
  Value(int number) : v_(static_cast<double>(number)) {}
  Value(bool boolean) : v_(boolean) {}
  Value(std::string text) : v_(std::move(text)) {}
  Value(std::string_view text) : v_(std::string(text)) {}
  Value(const char* text) : v_(std::string(text)) {}
  Value(Table table);
  Value(const Value& other);
  Value(Value&&) noexcept = default;
  Value& operator=(const Value& other);
  Value& operator=(Value&&) noexcept = default;
  ~Value();

  Type type() const { return static_cast<Type>(v_.index()); }
  bool IsNil() const { return type() == Type::kNil; }
  bool IsNumber() const { return type() == Type::kNumber; }
  bool IsString() const { return type() == Type::kString; }
  bool IsBoolean() const { return type() == Type::kBoolean; }
  bool IsTable() const { return type() == Type::kTable; }

  // The value itself when it has that type, else the fallback.
  double AsNumber(double fallback = 0) const { return IsNumber() ? std::get<double>(v_) : fallback; }
  bool AsBool(bool fallback = false) const { return IsBoolean() ? std::get<bool>(v_) : fallback; }
  std::string AsString(std::string_view fallback = "") const {
    return IsString() ? std::get<std::string>(v_) : std::string(fallback);
  }
  // A table value; an empty one for anything else.
  const Table& AsTable() const;
  // Turns the value into a table when it is not one, and gives it.
  Table& MakeTable();

  // As a condition: everything but nil and false holds.
  bool Truthy() const { return !IsNil() && !(IsBoolean() && !std::get<bool>(v_)); }

  bool operator==(const Value& other) const;
  // A total order for keys: by type, then by content.
  bool operator<(const Value& other) const;

 private:
  std::variant<std::monostate, double, std::string, bool, std::unique_ptr<Table>> v_;
};

// The kind's name as saved files write it: "nil", "number", "string", "boolean" or "table".
std::string_view TypeName(const Value& value);

// Key/value pairs in insertion order. Saved records are small, so look-ups are linear.
class Table {
 public:
  using Entry = std::pair<Value, Value>;

  Table() = default;
  Table(std::initializer_list<Entry> entries);
  // A table of pairs whose keys all differ, built without the look-ups of Set (readers of large
  // records); entries with a nil key or value are left out.
  static Table FromDistinctEntries(std::vector<Entry> entries);

  // The value under the key, nil when absent.
  const Value& Get(const Value& key) const;
  bool Has(const Value& key) const { return Find(key) != nullptr; }
  // Setting nil removes the key.
  void Set(const Value& key, Value value);
  void Erase(const Value& key);
  // The value under the key, inserted as nil first when absent.
  Value& operator[](const Value& key);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // The list part: the keys 1..n without a gap.
  std::size_t Length() const;
  void Append(Value value) { Set(static_cast<double>(Length() + 1), std::move(value)); }

  bool operator==(const Table& other) const;

 private:
  const Value* Find(const Value& key) const;
  std::vector<Entry> entries_;
};

}  // namespace tessel
