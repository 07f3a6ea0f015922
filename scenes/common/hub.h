#pragma once

// The two hubs, the ring of act II and the outside show of act III: cut scenes that look at the pass flags
// on every entry, pick one of four views, play it as one shot with its caption and music, and then go
// straight into the chapter of that view. They keep nothing between visits; each differs from the other only
// in its table and in how it builds its picture.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene.h"

namespace scenes::common {

// A pass flag and the view it selects once it is true.
struct HubFlag {
  std::string_view flag;
  int view = 1;
};

// One of the four views: its shot, its caption and music keys, and the chapter it leads to.
struct HubView {
  std::string_view shot;
  double time = 0;  // seconds, the shot's fades included
  std::string_view caption;
  std::string_view music;
  std::string_view next;
  void (*start)() = nullptr;  // starts the view's animations as the shot begins
};

inline constexpr int kHubViews = 4;

struct HubTable {
  std::string_view name;
  std::span<const HubFlag> flags;        // in the order they are read
  std::array<HubView, kHubViews> views;  // view 1 first
};

// The view number: 1, overwritten by each true flag of the list in turn, so that the last true flag decides
// whatever the flags before it say.
int Selection(std::span<const HubFlag> flags, const std::function<bool(std::string_view)>& isSet);
// The same from the game data.
int Selection(std::span<const HubFlag> flags);

class HubScene : public stage::Scene {
 public:
  void InitScene() override;
  void ProcessScene() override;
  // Closes the scene and switches to the view's chapter once the screen is covered, without the scene-end
  // achievements, the successor table or a save of the settings: a hub is only a way through.
  void OnSceneDone() override;

 protected:
  // Both hubs lie in the world of now; the derived constructor ends with CutScene.
  HubScene(const HubTable& table, bool transition);

  // The view of the flags as they stand; they do not change while a hub plays.
  const HubView& View() const;
  int Selection() const;

 private:
  // The items that the shot shows for its time and hides after it.
  virtual const std::vector<std::string>& ShotItems() const = 0;

  const HubTable& table_;
};

}  // namespace scenes::common
