#pragma once

// The useful-item dialog: after a search in a scene that names a reward, the reward is put into the
// inventory at once, and the dialog later shows its picture, a caption and its name over a darkened
// screen until the player clicks. It lies beneath the panel strip in the panel's window.

#include <memory>
#include <string>
#include <string_view>

#include "engine/display_object.h"

namespace ui {

class UsefulItem {
 public:
  // Closed; the dialog hidden, its backdrop at its alpha.
  void Init();
  void Enable(bool flag) { opened_ = flag; }
  // Fades the dialog in or out over 0.75 s.
  void Show(bool flag);
  // True once the dialog has faded out, or was never granted.
  bool CheckDone() const { return !opened_; }
  // The dismiss rule: a click on the backdrop closes the shown dialog and is swallowed during its fades.
  bool ItemClick(std::string_view item);

  // From the grant until the dialog has faded out.
  bool opened() const { return opened_; }
  // While a click dismisses the dialog.
  bool listen() const { return listen_; }

 private:
  bool opened_ = false;
  bool listen_ = false;
};

inline UsefulItem gUsefulItem;

// Unless the game is paused or there is no item: the item joins the inventory and the dialog is marked
// open, so that the task waiting for it cannot end before the player has seen it.
void UsefulItemDialog(std::string_view item);

// The dialog "usefulitem_window" for the reward; nothing for an empty name.
std::unique_ptr<engine::DisplayObject> InGameUsefulItem(const std::string& item);

}  // namespace ui
