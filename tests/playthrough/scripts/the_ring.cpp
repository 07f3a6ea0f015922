// The ring's hub, a cut scene of one shot: the standard players watch it to its end, or take its skip
// button. A run from the hub sets no flag, so it shows the first view.

#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kTheRing{"the_ring", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
