// The kitchen on the last day is the standard players' alone: the intro and the outro are clicked
// through, the search picks its words in the room and in the nine cupboards and drawers, the frying pan's
// dialog is closed, and the pantry door is taken. The two ovens only open and shut, and need nobody.

#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kKitchen{"kitchen", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
