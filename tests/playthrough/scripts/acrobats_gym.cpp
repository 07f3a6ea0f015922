// The acrobats' gym: the standard players do the talks, the match search (group by group, member by
// member) and the door to the jugglers' room at the end.

#include "playthrough/scripts.h"

namespace playthrough {
namespace {

const ScriptRegistration kAcrobatsGym{"acrobats_gym", [] { return SceneScript{}; }};

}  // namespace
}  // namespace playthrough
