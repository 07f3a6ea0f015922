// Beneath the ruined stands, a cut scene: the standard players watch its two shots to the end, or take its
// skip button.

#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kHullKitchen{"hull_kitchen", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
