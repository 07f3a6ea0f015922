#include "state/game_settings.h"

namespace state {

tessel::Table DefaultGameGlobals() {
  return {
      {"options",
       tessel::Table{{"sfx", 0.75}, {"music", 0.75}, {"custom_cursor", true}, {"fullscreen", true}}},
      {"achievements", tessel::Table{}},
      {"CurrentLocale", -1},
  };
}

}  // namespace state
