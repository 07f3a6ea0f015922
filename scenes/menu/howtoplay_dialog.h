#pragma once

// How to play: five illustrated panels on the hint, the pause, the panel, the cursors and the paw prints.
// The headers take their words when the menu is built, the panel texts on every opening.

#include <memory>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "scenes/menu/dialog_family.h"

namespace scenes::menu {

class HowToPlayDialog final : public FadingDialog {
 public:
  HowToPlayDialog() : FadingDialog("howtoplay_dialog") {}
  std::unique_ptr<engine::DisplayObject> Build();

 private:
  void OnOpen() override;
};

// The how-to-play and achievements dialogs stand on one large board, with its button mounts and its four
// corner stars, all from this folder.
inline constexpr const char* kBoardFolder = "interface/howtoplay/";
std::unique_ptr<engine::DisplayObject> BoardBackground(const std::string& name);
// "star_1" to "star_4" after the prefix, clockwise from the top left.
std::vector<std::unique_ptr<engine::DisplayObject>> BoardStars(const std::string& prefix);

}  // namespace scenes::menu
