// The finale, a cut scene: the standard players watch its six shots to the end, or take its skip button;
// either way the game goes on to the credits.

#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kEquilibrium{"equilibrium", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
