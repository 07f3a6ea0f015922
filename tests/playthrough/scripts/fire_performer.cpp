// Flint's trailer is the standard players' alone: the intro and the outro are clicked through, the search
// picks its words in the workshop and on the work table's close-up, the net's dialog is closed, and the
// talk with Flint is clicked through.

#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kFirePerformer{"fire_performer", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
