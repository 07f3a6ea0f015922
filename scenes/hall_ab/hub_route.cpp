/*
 * Turns the three pass flags into one visit by stopping at the first unset one, so a later flag
 * set early changes nothing yet.
 */
#include "scenes/hall_ab/hub_route.h"

namespace scenes::hall_ab {

HubVisit VisitOf(const HubFlags& flags) {
  if (!flags.fortuneTellerAbandoned)
    return {.letters = true, .story = "hall_ab_intro", .passage = "passage_fortune_teller_ab"};
  if (!flags.coatroomAbandoned) return {.story = "hall_ab_1", .passage = "passage_coatroom_ab"};
  if (!flags.fortuneTeller) return {.story = "hall_ab_2", .passage = "passage_fountain_ab"};
  return {.story = "hall_ab_3", .passage = "passage_locker_room_ab"};
}

}  // namespace scenes::hall_ab
