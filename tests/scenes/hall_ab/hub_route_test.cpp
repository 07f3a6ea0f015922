/*
 * Checks as a table which story and passage VisitOf picks for the flags of the game so far. The
 * flags act as a chain in which the first one missing decides: without fortuneTellerAbandoned it
 * is the letters visit, then without coatroomAbandoned the coatroom, then without fortuneTeller
 * the fountain, and with all three the locker room.
 */
#include "scenes/hall_ab/hub_route.h"

#include <gtest/gtest.h>

namespace scenes::hall_ab {
namespace {

TEST(HubRoute, EachStageOfTheStoryOpensOneWay) {
  struct Case {
    HubFlags flags;
    bool letters;
    const char* story;
    const char* passage;
  };
  // Flags a row does not name stay unset.
  const Case cases[] = {
      // A new game, and the letters visit even when later flags are set.
      {{}, true, "hall_ab_intro", "passage_fortune_teller_ab"},
      {{.coatroomAbandoned = true, .fortuneTeller = true},
       true,
       "hall_ab_intro",
       "passage_fortune_teller_ab"},
      {{.fortuneTellerAbandoned = true}, false, "hall_ab_1", "passage_coatroom_ab"},
      // The coatroom is tested before the fortune teller.
      {{.fortuneTellerAbandoned = true, .fortuneTeller = true}, false, "hall_ab_1", "passage_coatroom_ab"},
      {{.fortuneTellerAbandoned = true, .coatroomAbandoned = true},
       false,
       "hall_ab_2",
       "passage_fountain_ab"},
      {{.fortuneTellerAbandoned = true, .coatroomAbandoned = true, .fortuneTeller = true},
       false,
       "hall_ab_3",
       "passage_locker_room_ab"},
  };
  for (const Case& c : cases) {
    const HubVisit visit = VisitOf(c.flags);
    SCOPED_TRACE(c.passage);
    EXPECT_EQ(visit.letters, c.letters);
    EXPECT_EQ(visit.story, c.story);
    EXPECT_EQ(visit.passage, c.passage);
  }
}

}  // namespace
}  // namespace scenes::hall_ab
