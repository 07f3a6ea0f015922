/*
 * Sets the click and hover locks together and the inventory strip the opposite way, leaving
 * gEventInteractionLock as it was.
 */
#include "interface/input_locks.h"

#include "interface/interface_cursor.h"
#include "interface/interface_ingame.h"

namespace ui {

void EnableStoryControls(bool flag) {
  ClickListenLock(flag);
  EventListenLock(flag);
  EnableItemList(!flag);
  if (!flag) gCursor.SetDefault();
}

}  // namespace ui
