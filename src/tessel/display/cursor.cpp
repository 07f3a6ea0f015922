/*
 * Keeps one child per picture in the root window's cursor group, loaded at its first use and
 * afterwards only shown or hidden. SetCursor chooses among the children, while ShowCursor switches
 * the group as a whole.
 */
#include "tessel/display/cursor.h"

#include <string>

#include "engine/system.h"
#include "tessel/display/button_images.h"
#include "tessel/display/game_window.h"

namespace tessel::gSDK {

void SetCursor(std::string_view image, const CursorSpot& spot) {
  engine::Group* cursors = TGameWindow.cursors();
  if (!cursors) return;
  engine::DisplayObject* shown = nullptr;
  for (const auto& child : cursors->children()) {
    child->visible = false;
    if (child->name == image) shown = child.get();
  }
  if (!shown) {
    auto picture = LoadWidgetImage(std::string(image) + ".png");
    picture->name = std::string(image);
    // Places the centre: a width of 32 with spot.x = 4 gives x = 12, so pixel 4 falls on the
    // group's origin.
    picture->x = picture->width() / 2 - spot.x;
    picture->y = picture->height() / 2 - spot.y;
    shown = cursors->Insert(std::move(picture));
  }
  shown->rotation = spot.angle;
  shown->visible = true;
}

void ShowCursor(bool on) {
  engine::Group* cursors = TGameWindow.cursors();
  if (!cursors) return;
  engine::ShowSystemPointer(!on);
  cursors->visible = on;
}

}  // namespace tessel::gSDK
