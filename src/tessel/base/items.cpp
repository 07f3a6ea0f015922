#include "tessel/base/items.h"

#include <charconv>

namespace tessel {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The position of the first "_" that is followed by a digit.
std::string_view::size_type TypeEnd(std::string_view name) {
  for (std::string_view::size_type i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '_' && IsDigit(name[i + 1])) return i;
  }
  return std::string_view::npos;
}

std::string_view ItemPart(std::string_view path) {
  const auto slash = path.find('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string GetItem(std::string_view path) {
  return std::string(ItemPart(path));
}

std::string GetItemWindow(std::string_view path) {
  const auto slash = path.find('/');
  return std::string(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
}

std::string GetItemType(std::string_view path) {
  const std::string_view item = ItemPart(path);
  return std::string(item.substr(0, TypeEnd(item)));
}

int GetItemIndex(std::string_view name) {
  const auto end = TypeEnd(name);
  if (end == std::string_view::npos) return 0;
  const std::string_view rest = name.substr(end + 1);
  int index = 0;
  const auto [last, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
  if (error != std::errc() || last != rest.data() + rest.size()) return 0;
  return index;
}

}  // namespace tessel
