/*
 * Guards turning by hand: a refused turn moves nothing and returns false, so the scene plays no
 * click.
 */
#include "scenes/locker_room_ab/tv_set.h"

namespace scenes::locker_room_ab {

bool TvSet::Turn(int dial, bool expert) {
  if (!expert || CheckSignal()) return false;
  if (dial == 1 && tv_switch) {
    switch_1_.Advance();
    return true;
  }
  if (dial == 2) {
    switch_2_.Advance();
    return true;
  }
  return false;
}

}  // namespace scenes::locker_room_ab
