#pragma once

// Which objects a click at a point would stop at. Touches hit rectangles and fall through what does not use
// them, so a target is covered only by what uses clicks: anything outside the room (the panel, the dialogs,
// the scene's frame), and in the room the close-ups' hotspots, the open close-up's items, the findables of
// the running searches, open passages, switchers, paw prints, photos, quest items and obstacles. With a
// close-up open, a click anywhere else in the room closes it.

#include "engine/display_object.h"

namespace playthrough {

bool UsesClicks(const engine::DisplayObject& object);

}  // namespace playthrough
