#pragma once

// The choice between regular and expert play, asked once per profile before its story starts. Picking
// a mode leaves the dialog up: the continuation goes straight on to the story, and the scene change
// takes the dialog away.

#include <functional>
#include <memory>

#include "engine/display_object.h"
#include "scenes/menu/dialog_family.h"

namespace scenes::menu {

class ModeDialog final : public FadingDialog {
 public:
  ModeDialog() : FadingDialog("gamemode_dialog") {}
  std::unique_ptr<engine::DisplayObject> Build();
  void Enable(bool flag, std::function<void()> continuation = {});

 private:
  void Pick(int mode);

  std::function<void()> callback_;
};

}  // namespace scenes::menu
