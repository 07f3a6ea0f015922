/*
 * Keeps one taken flag per obstacle and finds it by the name's place in a fixed list, so a name
 * outside that list is never left and taking it changes nothing.
 */
#include "scenes/illusionists_studio_ab/obstacle_tasks.h"

#include <algorithm>

namespace scenes::illusionists_studio_ab {
namespace {

int IndexOf(std::string_view item) {
  const std::vector<std::string>& names = ObstacleTasks::Names();
  const auto it = std::ranges::find(names, item);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

// Index i holds the name ending in i + 1 and matches taken_[i]; the list is built once, on the
// first call.
const std::vector<std::string>& ObstacleTasks::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (int i = 1; i <= kCount; ++i) list.push_back("obstacle_" + std::to_string(i));
    return list;
  }();
  return names;
}

std::string ObstacleTasks::TakenImage(std::string_view obstacle) {
  return std::string(obstacle) + "_taken";
}

bool ObstacleTasks::IsLeft(std::string_view item) const {
  const int i = IndexOf(item);
  return i >= 0 && !taken_[static_cast<std::size_t>(i)];
}

// Taking the same obstacle twice sets the same flag, so taken() does not count it double.
void ObstacleTasks::Take(std::string_view item) {
  const int i = IndexOf(item);
  if (i >= 0) taken_[static_cast<std::size_t>(i)] = true;
}

int ObstacleTasks::taken() const {
  return static_cast<int>(std::ranges::count(taken_, true));
}

std::vector<std::string> ObstacleTasks::Left() const {
  std::vector<std::string> left;
  for (const std::string& name : Names())
    if (IsLeft(name)) left.push_back(name);
  return left;
}

}  // namespace scenes::illusionists_studio_ab
