// The opening cut scene: the standard players watch its five shots to the end, or take its skip button.

#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kHeavyRain{"heavy_rain", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
