/*
 * Carries one piece at a time between Take and either Drop or Cancel, with carried_ empty when
 * nothing is held. The pointer and cursor are set in Take and given back in both endings.
 */
#include "modes/game_jigsaw_carry.h"

#include "interface/interface_cursor.h"
#include "interface/interface_usable.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"

namespace modes {
namespace {

// A refused piece glides back rather than jumping.
constexpr double kReturnSeconds = 0.25;

}  // namespace

bool JigSawCarry::OnClick(std::string_view item) {
  if (!carried_.empty()) {
    // The click counts as used even when the piece is refused, so Drop's result is not passed on.
    Drop();
    return true;
  }
  return Take(item);
}

bool JigSawCarry::Take(std::string_view piece) {
  if (!carried_.empty() || !game_->board().Has(piece) || game_->IsPlaced(piece)) return false;
  carried_ = std::string(piece);
  // A piece still gliding back would fight the pointer.
  tessel::gEffects::CancelTransition(carried_);
  // Read after the glide is cancelled; a refused or cancelled piece returns to this point.
  takenFrom_ = tessel::GetPosition(carried_);
  tessel::SetWindowDepth(carried_, tessel::WD_FRONTMOST);
  ui::gUsable.Set(carried_);
  ui::gCursor.Set(ui::gCursor.type.GRAB);
  return true;
}

bool JigSawCarry::Drop() {
  if (carried_.empty()) return false;
  // carried_ is emptied first, so onPlaced can already take another piece.
  const std::string piece = std::exchange(carried_, {});
  ui::gUsable.Release();
  ui::gCursor.SetDefault();
  if (!game_->CheckPlacePosition(piece)) {
    tessel::gEffects::MoveTo(piece, kReturnSeconds, takenFrom_.x, takenFrom_.y);
    return false;
  }
  // Being near allows up to 12 pixels of error, which this removes.
  if (const std::optional<engine::Point> home = BuiltPosition(piece))
    tessel::SetPosition(piece, home->x, home->y);
  game_->Place(piece);
  if (onPlaced) onPlaced(piece);
  return true;
}

void JigSawCarry::Cancel() {
  if (carried_.empty()) return;
  const std::string piece = std::exchange(carried_, {});
  ui::gUsable.Release();
  ui::gCursor.SetDefault();
  tessel::gEffects::MoveTo(piece, kReturnSeconds, takenFrom_.x, takenFrom_.y);
}

}  // namespace modes
