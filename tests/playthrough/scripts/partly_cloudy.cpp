// The memory of the farewell day, a cut scene: the standard players watch its five shots to the end, or
// take its skip button.

#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kPartlyCloudy{"partly_cloudy", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
