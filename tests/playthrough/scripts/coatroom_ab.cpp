// The abandoned coatroom. First visit: the mirror close-up opens, every shard is carried to its place in
// the frame (in the order the expert rules allow, so one script plays both modes), and the reflection is
// touched. The second visit's steps are all standard ones.

#include <string>

#include "modes/game_jigsaw.h"
#include "playthrough/carry.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

// The shards from the bottom rim up, each after those it rests on.
constexpr int kOrder[] = {3, 5, 10, 2, 4, 1, 6, 7, 12, 9, 11, 13, 8};

const ScriptRegistration kCoatroomAb{
    "coatroom_ab", [] {
      SceneScript script;
      script.tasks["look_mirror"] = [](Harness& harness) { harness.OpenCloseUp("mirror"); };
      script.tasks["collect_shards"] = [](Harness& harness) {
        if (LayDownCarried(harness, "mirror_background")) return;
        for (const int n : kOrder) {
          const std::string loose = "part_" + std::to_string(n);
          if (modes::gJigSawGame.IsPlaced(loose + "_place")) continue;
          // A prompt over the close-up hides some shards for a while.
          if (!harness.CanClick(loose)) break;
          harness.DragTo(loose, [&] { return CarryTarget(loose + "_place"); });
          harness.Wait(0.3);
          return;
        }
        harness.Wait(0.5);
      };
      // The reflection listens once its light has risen; one touch, and
      // the scene leaves.
      script.tasks["examine_reflection"] = [](Harness& harness) {
        if (!harness.CanClick("coatroom_mirror")) return harness.Frame();
        harness.Click("coatroom_mirror");
      };
      return script;
    }};

}  // namespace
}  // namespace playthrough
