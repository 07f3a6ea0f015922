// The abandoned hall's letters visit: the six gilt letters are picked up one by one; the standard players
// do the rest, the fortune teller's alcove last.

#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

const ScriptRegistration kHallAb{
    "hall_ab", [] {
      SceneScript script;
      script.tasks["find_letters"] = [](Harness& harness) {
        for (const char* letter : {"letter_1", "letter_2", "letter_3", "letter_4", "letter_5", "letter_6"}) {
          if (tessel::GetVisible(letter)) {
            harness.Click(letter);
            harness.Wait(1);
            return;
          }
        }
        harness.Frame();
      };
      return script;
    }};

}  // namespace
}  // namespace playthrough
