#pragma once

// The clutter of the ruined studio: eight obstacles, one cleared after each page of Ambrose's notebook.
// A page's step is over once as many obstacles are gone as pages have been read, so an obstacle taken
// while the camera was still settling between two pages counts for the next one.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::illusionists_studio_ab {

class ObstacleTasks {
 public:
  static constexpr int kCount = 8;

  // obstacle_1 to obstacle_8.
  static const std::vector<std::string>& Names();
  // The picture of the place once the obstacle is gone.
  static std::string TakenImage(std::string_view obstacle);

  // An obstacle that is still there.
  bool IsLeft(std::string_view item) const;
  void Take(std::string_view item);
  int taken() const;
  std::vector<std::string> Left() const;

 private:
  std::array<bool, kCount> taken_{};
};

}  // namespace scenes::illusionists_studio_ab
