// The credits after the finale: the standard player waits for the scroll or clicks on, and the game goes
// back to the menu.

#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kCredits{"credits", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
