#pragma once

// One item name or a list of them, for the operations that take either. The constructors are implicit
// on purpose: call sites pass a name, a braced list of names or a vector.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessel {

class ItemList {
 public:
  ItemList(const char* name) : names_{std::string(name)} {}
  ItemList(std::string_view name) : names_{std::string(name)} {}
  ItemList(const std::string& name) : names_{name} {}
  ItemList(std::vector<std::string> names) : names_(std::move(names)) {}
  ItemList(std::initializer_list<std::string_view> names) : names_(names.begin(), names.end()) {}

  const std::vector<std::string>& names() const { return names_; }
  auto begin() const { return names_.begin(); }
  auto end() const { return names_.end(); }
  std::size_t size() const { return names_.size(); }
  bool empty() const { return names_.empty(); }

 private:
  std::vector<std::string> names_;
};

}  // namespace tessel
