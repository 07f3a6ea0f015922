#pragma once

// The confirmation of leaving the program, opened by the fifth ticket on desktop builds with a store's
// achievements and by the back and escape keys. Its operations do nothing while its window is not built.

#include <functional>
#include <memory>

#include "engine/display_object.h"

namespace scenes::menu {

class QuitDialog {
 public:
  std::unique_ptr<engine::DisplayObject> Build();
  void Init();
  // Opening again while it shows restarts the backdrop's fade and takes the new actions.
  void Enable(bool flag, std::function<void()> yes = {}, std::function<void()> no = {});

 private:
  void Answer(const std::function<void()>& action);

  std::function<void()> yes_, no_;
};

}  // namespace scenes::menu
