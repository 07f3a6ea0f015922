// The light coatroom is the standard players' alone: the intro and the outro are clicked through, the
// search picks its words in the room, on the settee and at the bar, the lamp's dialog is closed, and the
// lost-and-found door is taken.

#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kCoatroom{"coatroom", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
