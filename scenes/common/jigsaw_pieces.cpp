/*
 * Moves puzzle pieces from their loose spots to their homes. The board decides what a click or a
 * drop means and remembers the number in hand, while the jigsaw game holds the placed state. On a
 * pick or a drop the carrier asks the board first, then changes items, cursor and sounds to match
 * the answer. Reset has to come before play, because it registers the homes that later calls place
 * and test.
 */
#include "scenes/common/jigsaw_pieces.h"

#include <charconv>

#include "interface/interface_cursor.h"
#include "interface/interface_usable.h"
#include "stage/scene_switch.h"
#include "tessel/audio/audio_system.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::common {

std::string PieceBoard::Loose(int n) {
  return "part_" + std::to_string(n);
}
std::string PieceBoard::Home(int n) {
  return Loose(n) + "_place";
}

std::optional<int> PieceBoard::LooseNumber(std::string_view item) const {
  constexpr std::string_view prefix = "part_";
  if (!item.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = item.substr(prefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole rest of the name must be a number in range: "part_3" gives 3, but "part_3_place"
  // stops at the underscore and gives none, as does "part_0".
  if (error != std::errc() || end != digits.data() + digits.size() || n < 1 || n > count_)
    return std::nullopt;
  return n;
}

void PieceBoard::Reset() {
  game_->Init();
  std::vector<std::string> homes;
  for (int n = 1; n <= count_; ++n) homes.push_back(Home(n));
  game_->Add(homes);
  carried_.reset();
}

void PieceBoard::Lay(int n) {
  // Laying some other piece leaves the carried one in hand.
  if (carried_ == n) carried_.reset();
  game_->Place(Home(n));
}

bool PieceBoard::Take(int n) {
  if (carried_ || IsPlaced(n)) return false;
  carried_ = n;
  return true;
}

PieceBoard::Drop PieceBoard::PutDown(bool accepted, bool returnWhenRefused) {
  if (accepted) {
    Lay(*carried_);
    return Drop::kPlaced;
  }
  if (!returnWhenRefused) return Drop::kKept;
  carried_.reset();
  return Drop::kReturned;
}

std::vector<int> PieceBoard::Skip() {
  std::vector<int> laid;
  for (int n = 1; n <= count_; ++n) {
    // Pieces already at home stay out of the result, so the caller shows just the newly laid ones.
    if (IsPlaced(n)) continue;
    Lay(n);
    laid.push_back(n);
  }
  carried_.reset();
  return laid;
}

void PieceCarrier::Reset() {
  board_.Reset();
  for (int n = 1; n <= board_.count(); ++n) {
    tessel::EnableItem(PieceBoard::Home(n), false);
    stage::EnableEventListen(PieceBoard::Loose(n), true);
  }
}

bool PieceCarrier::Pick(std::string_view item) {
  const std::optional<int> n = board_.LooseNumber(item);
  // Take already changes the board when it succeeds, so nothing after this line may refuse the
  // piece.
  if (!n || !board_.Take(*n)) return false;
  const std::string home = PieceBoard::Home(*n);
  // From here the home item stands in for the loose one, which is why the drop is tested by the
  // home's name.
  tessel::EnableItem(item, false);
  tessel::EnableItem(home, true);
  tessel::gEffects::Set(home, {.alpha = 1});
  ui::gUsable.Set(home);
  tessel::SetInFront(home, look_.carriedAbove);
  tessel::PlaySound("sfx/puzzle/jigsawpiece_pickup");
  // Pinch zoom stays off until LetGo turns it on again.
  tessel::TGameWindow.multitouchEnable(false);
  ui::gCursor.Set(ui::gCursor.type.GRAB);
  return true;
}

PieceBoard::Drop PieceCarrier::PutDown(bool returnWhenRefused, const std::function<bool(int piece)>& accept) {
  // The number is read first because the board's PutDown empties the hand when it places or
  // returns the piece.
  const int n = *board_.carried();
  // The puzzle's own test is asked only after the position has passed, and without one the
  // position alone decides.
  const bool accepted = modes::gJigSawGame.CheckPlacePosition(PieceBoard::Home(n)) && (!accept || accept(n));
  const PieceBoard::Drop drop = board_.PutDown(accepted, returnWhenRefused);
  if (drop == PieceBoard::Drop::kPlaced) {
    LetGo();
    ShowAtHome(n);
    tessel::PlaySound("sfx/puzzle/jigsawpiece_place");
    tessel::PlaySound("sfx/flashback");
  } else if (drop == PieceBoard::Drop::kReturned) {
    LetGo();
    tessel::EnableItem(PieceBoard::Home(n), false);
    tessel::EnableItem(PieceBoard::Loose(n), true);
    if (!look_.returnSound.empty()) tessel::PlaySound(look_.returnSound);
  }
  // For kKept neither branch runs: the home item stays on the pointer and the cursor keeps its
  // grab shape.
  return drop;
}

void PieceCarrier::Lay(int n) {
  tessel::EnableItem(PieceBoard::Loose(n), false);
  board_.Lay(n);
  ShowAtHome(n);
}

void PieceCarrier::Skip() {
  // This must come before the board's Skip, which clears the carried piece and would leave this
  // test false.
  if (board_.carried()) LetGo();
  for (const int n : board_.Skip()) {
    tessel::EnableItem(PieceBoard::Loose(n), false);
    ShowAtHome(n);
  }
}

bool PieceCarrier::OnMouseEnter(std::string_view item) const {
  // While a piece is in hand the hover is not used, so the grab cursor from Pick is not replaced.
  if (board_.carried() || !board_.LooseNumber(item)) return false;
  if (ui::gCursor.Get() != ui::gCursor.type.PICKUP) ui::gCursor.Set(ui::gCursor.type.PICKUP);
  return true;
}

bool PieceCarrier::OnMouseLeave(std::string_view item) const {
  if (board_.carried() || !board_.LooseNumber(item)) return false;
  // Only the pick-up cursor is reset; a different one set in the meantime stays.
  if (ui::gCursor.Get() == ui::gCursor.type.PICKUP) ui::gCursor.SetDefault();
  return true;
}

void PieceCarrier::ShowAtHome(int n) const {
  const std::string home = PieceBoard::Home(n);
  // A drop may land slightly off, so the piece moves to its built position; if none is found, it
  // stays where it lies.
  if (const auto at = modes::BuiltPosition(home)) tessel::SetPosition(home, at->x, at->y);
  tessel::EnableItem(home, true);
  tessel::gEffects::Set(home, {.alpha = 1});
  tessel::SetInFront(home, look_.placedAbove);
}

// The pointer lets the piece go: pinch zoom back on, the default cursor.
void PieceCarrier::LetGo() const {
  ui::gUsable.Release();
  tessel::TGameWindow.multitouchEnable(true);
  ui::gCursor.SetDefault();
}

}  // namespace scenes::common
