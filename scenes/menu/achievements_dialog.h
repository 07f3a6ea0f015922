#pragma once

// The fifteen achievements as earned or locked, each on its own billet with its picture, and the game
// network's own screen and reset where the build names one. It shows the global record as it stands at
// every opening.

#include <memory>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "scenes/menu/dialog_family.h"

namespace scenes::menu {

// The achievements the story grants, in the order that fills the grid column by column.
const std::vector<std::string>& AchievementIds();

class AchievementsDialog final : public FadingDialog {
 public:
  AchievementsDialog() : FadingDialog("achievements_dialog") {}
  std::unique_ptr<engine::DisplayObject> Build();

 private:
  void OnOpen() override;
  void Reset();

  std::vector<std::string> ids_;  // the cells, as built
};

}  // namespace scenes::menu
