// The crystal ball's vision, a cut scene: the standard players watch its four shots to the end, or take
// its skip button.

#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kMouthEntrance{"mouth_entrance", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
