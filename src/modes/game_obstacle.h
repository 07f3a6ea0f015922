#pragma once

// Obstacles: foreground plants and bushes in front of hidden objects. On desktop builds they fade to
// see-through while the pointer is over them; on touch builds a tap fades them for a few seconds.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace modes {

struct ObstacleState {
  bool enable = false;  // the touch fade runs
  float alpha = 1;      // the hover alpha, 0.2 to 1
  int dir = 0;          // -1 fading out, 0 still, +1 fading back
};

class Obstacle {
 public:
  void Init();
  // Each becomes an opaque, still obstacle taking part in hover.
  void AddItems(const std::vector<std::string>& items);
  // Every frame, with the frame step: the hover fades move on.
  void Update(double seconds);
  void OnMouseEnter(std::string_view item);
  void OnMouseLeave(std::string_view item);
  // Touch builds only: the first tap fades the obstacle for a while and is used up; taps during that
  // fade pass on to what lies behind.
  bool OnMouseClick(std::string_view item, bool desktop);
  const ObstacleState* Find(std::string_view item) const;

 private:
  std::map<std::string, ObstacleState, std::less<>> items_;
};

inline Obstacle gObstacle;

}  // namespace modes
