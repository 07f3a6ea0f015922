// Down the trapdoor into the tunnel, a cut scene: the standard players watch its one shot to the end, or
// take its skip button.

#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kIllusionTrap{"illusion_trap", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
