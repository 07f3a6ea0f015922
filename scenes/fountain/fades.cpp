/*
 * Shows and hides items by timed fades; FadeUp cancels first, since cancelling afterwards would
 * stop its own fade.
 */
#include "scenes/fountain/fades.h"

#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::fountain {

void FadeUp(std::string_view item, double seconds) {
  tessel::gEffects::CancelTransition(item);
  tessel::ShowItem(item, seconds);
}

void FadeDown(std::string_view item, double seconds) {
  tessel::HideItem(item, seconds);
}

}  // namespace scenes::fountain
