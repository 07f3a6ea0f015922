#pragma once

// The three input locks that task steps and the scene frame set to route clicks and silence hover. Plain
// flags: each setter overwrites, nothing counts. Every scene start releases all three.

namespace ui {

inline bool gEventListenLock = false;       // hover reaches nothing
inline bool gClickListenLock = false;       // every click goes to the current task
inline bool gEventInteractionLock = false;  // clicks and hover reach only the inventory, held items and tasks

inline void EventListenLock(bool flag) {
  gEventListenLock = flag;
}
inline void ClickListenLock(bool flag) {
  gClickListenLock = flag;
}
inline void EventInteractionLock(bool flag) {
  gEventInteractionLock = flag;
}

// The story steps' hold on the input: clicks and hover locked to the current task, and the inventory
// strip hidden, while the flag is on; released, the cursor is the default again.
void EnableStoryControls(bool flag);

}  // namespace ui
