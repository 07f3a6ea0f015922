#pragma once

// Where the hint of a search points: the object it marks and the closed zoom window that holds it.

#include <optional>
#include <string>
#include <vector>

namespace modes {

struct HintTarget {
  std::string item;
  std::string window;  // the closed zoom window to mark instead of the object; "" to mark the object
};

// With a zoom window open, a candidate inside it, marked itself; when the open window holds none, the
// window is closed and the choice is made as if none had been open. Otherwise any candidate, through the
// closed window that holds it. Drawn uniformly; none without candidates.
std::optional<HintTarget> ChooseHintTarget(const std::vector<std::string>& candidates);

// A candidate drawn uniformly, marked through the closed zoom window that holds it; none without
// candidates. The zoom windows are not consulted for an open one.
std::optional<HintTarget> ChooseAnyHintTarget(const std::vector<std::string>& candidates);

}  // namespace modes
