// The hall's first visit is the standard players' alone: the story texts and the two talks are clicked
// through, the search picks its words in the room and in the two coin machines, and the goggles' dialog is
// closed.

#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kHall{"hall", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
