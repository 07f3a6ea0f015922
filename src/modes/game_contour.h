#pragma once

// gContour: contour restoration. The scene shows the outlines of objects that belong in it, and the
// player puts each one back by using it, taken from the inventory, on its outline: the object fades in
// at its place and the outline fades out. Each restorable object X is in the layout twice: X itself at
// its final place and its outline X + "_contour". The scene's use handler forwards every use of a held
// item to OnUse. Scenes reset it themselves (Init, AddItems, Setup, Enable(false) at their start).

#include <string>
#include <string_view>
#include <vector>

#include "modes/pick_window.h"

namespace modes {

class ContourRestoration {
 public:
  // No objects; the window closed.
  void Init();
  // Each one not restored yet.
  void AddItems(const std::vector<std::string>& items);
  // Nothing to arm; kept so that every mode is set up alike.
  void Setup() {}
  // Shows or hides every object with its outline. Shown, the object is transparent and its outline fades
  // in over 0.5 s.
  void Enable(bool flag);
  // Sets the object's restored flag.
  void EnableItem(std::string_view item, bool flag);
  // True when the held item was used on its own outline: it is restored, leaves the inventory and the
  // hand, and the task cannot complete for 1 s.
  bool OnUse(std::string_view held, std::string_view target);
  void Update();
  // True once every object is restored and the window closed.
  bool CheckDone() const;
  // Marks an object still to restore.
  void Hint() const;

  bool IsRestored(std::string_view item) const;
  const std::vector<std::string>& items() const { return items_; }

  PickWindow pick;  // 1 s after each restoration

 private:
  std::vector<std::string> items_;     // in the order added
  std::vector<std::string> restored_;  // those put back
};

inline ContourRestoration gContour;

}  // namespace modes
