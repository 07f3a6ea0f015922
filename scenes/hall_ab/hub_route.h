#pragma once

// Which way the hub opens on a visit, from how far the story has come.

#include <string>

namespace scenes::hall_ab {

// The pass flags the hub reads when it loads.
struct HubFlags {
  bool fortuneTellerAbandoned = false;  // the abandoned booth was left by its passage
  bool coatroomAbandoned = false;       // the mirror of the abandoned coatroom was stepped through
  bool fortuneTeller = false;           // the fortune teller's booth was completed on the last day
};

// One visit: the story text that opens it and the one passage it enables.
struct HubVisit {
  bool letters = false;  // the first visit, with the letter search before the passage
  std::string story;
  std::string passage;
};

// The booth's flag is read first: while it is unset the letters visit is played whatever the others say;
// then the coatroom's, then the fortune teller's.
HubVisit VisitOf(const HubFlags& flags);

}  // namespace scenes::hall_ab
