/*
 * Keeps track of the pointer picture shown and passes only changes on to the framework; every
 * choice of picture goes through Set.
 */
#include "interface/interface_cursor.h"

#include "state/scene_flags.h"
#include "tessel/display/game_window.h"

namespace ui {

void Cursor::Init(bool show) {
  // Without this reset, Set would take an unchanged default for already shown and not send it
  // again.
  current_ = {};
  pushed_ = {};
  SetDefault();
  Show(show);
}

void Cursor::SetDefault() {
  Set(state::gSceneAbandoned ? type.UMBRELLA : type.DEFAULT);
}

void Cursor::Set(const CursorRecord& record, std::optional<tessel::CursorSpot> extra) {
  if (record.name.empty()) {
    SetDefault();
    return;
  }
  // Only the record is compared, so a new extra with the same record has no effect.
  if (record == current_) return;
  current_ = record;
  tessel::CursorSpot spot = extra.value_or(tessel::CursorSpot{});
  spot.x = record.x;
  spot.y = record.y;
  tessel::gSDK::SetCursor(record.name, spot);
}

void Cursor::Pop() {
  // With nothing saved, the empty record makes Set fall back to the default.
  Set(pushed_);
}

void Cursor::Show(bool flag) {
  tessel::gSDK::ShowCursor(flag);
}

void Cursor::SetTransparency(float alpha) {
  if (engine::Group* layer = tessel::TGameWindow.cursors()) layer->alpha = alpha;
}

}  // namespace ui
