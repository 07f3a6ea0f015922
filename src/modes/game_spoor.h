#pragma once

// The tiger's paw prints hidden across the light scenes: any scene item whose name contains "spoor".
// Each print found counts once per visit of its scene towards a total of 57, shown in the panel, kept
// with the profile's game and reported to the achievements "spoor" (complete at 36) and "tiger" (57).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace modes {

class Spoor {
 public:
  static constexpr int maxcount = 57;

  Spoor();

  // At every scene start: the prints of the last visit are forgotten; the count stays.
  void Init();
  // A print not yet clicked in this visit counts; true.
  bool Click(std::string_view item);
  // Whether the print has been clicked in this visit.
  bool IsFound(std::string_view item) const;
  int GetMaxCount() const { return maxcount; }
  int GetCount() const { return count_; }
  // As a loaded game gives it.
  void SetCount(int n) { count_ = n; }
  // Light scenes show the count in the panel; abandoned scenes hide the panel's paw-print group.
  void SetLabel() const;
  void SetEffect(std::function<void(std::string_view item)> effect) { effect_ = std::move(effect); }

 private:
  int count_ = 0;
  std::function<void(std::string_view)> effect_;
  std::vector<std::string> current_;  // prints clicked in this visit
};

inline Spoor gSpoor;

}  // namespace modes
