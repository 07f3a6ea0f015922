// The pantry is the standard players' alone: the intro and the outro are clicked through, the search
// picks its words on the shelves, in the refrigerator and in the five drawers, and the dialog of the
// supper's ingredients is closed. The cellar door and the ice box only open and shut, and need nobody.

#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kPantry{"pantry", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
