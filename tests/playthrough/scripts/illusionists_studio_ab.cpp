// The ruined studio: after each page of the notebook the script clears one piece of clutter, the first it
// can click. Then it looks at Ambrose's sheet, as a player would, to learn where each ring's mark must
// stand, opens the machine and presses the pins: each ring's own until its mark is there, taking the rings
// in order, since in expert mode a pin also turns the next ring back.

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "interface/interface_zoom_windows.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "scenes/illusionists_studio_ab/magic_machine.h"
#include "scenes/illusionists_studio_ab/obstacle_tasks.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace playthrough {
namespace {

using scenes::illusionists_studio_ab::MagicMachine;
using scenes::illusionists_studio_ab::ObstacleTasks;

void ClearOne(Harness& harness) {
  for (const std::string& obstacle : ObstacleTasks::Names()) {
    if (!tessel::GetVisible(obstacle) || tessel::GetAlpha(obstacle) < 1) continue;
    if (!harness.CanClick(obstacle)) continue;
    harness.Click(obstacle);
    harness.Wait(0.6);
    return;
  }
  harness.Wait(0.3);
}

// What the sheet shows, read once it has been looked at. The room that comes again (after a change of
// language, or from the main menu) sets the machine anew: the sheet is looked at again there.
struct Marks {
  engine::ObjectId sheet = 0;  // the sheet read, as the room built it
  std::array<float, MagicMachine::kRings> angle{};
};

engine::ObjectId SheetNow() {
  const engine::DisplayObject* sheet = tessel::gSDK::GetObject("machine_solved");
  return sheet ? sheet->id() : 0;
}

void StopMachine(Harness& harness, Marks& marks) {
  if (marks.sheet == 0 || marks.sheet != SheetNow()) {
    harness.OpenCloseUp("machine_solved");
    harness.Wait(1.5);
    for (std::size_t i = 0; i < marks.angle.size(); ++i)
      marks.angle[i] = tessel::GetAngle("solved_" + std::string(MagicMachine::kOrbits[i]));
    marks.sheet = SheetNow();
    harness.CloseCloseUp();
    return;
  }
  harness.OpenCloseUp("machine_puzzle");
  for (std::size_t i = 0; i < marks.angle.size(); ++i) {
    const float now = tessel::GetAngle(MagicMachine::kOrbits[i]);
    if (std::abs(MagicMachine::Difference(marks.angle[i], now)) < MagicMachine::kTolerance) continue;
    harness.Click(MagicMachine::kPins[i]);
    harness.Wait(0.6);  // the ring turns for half a second
    return;
  }
  harness.Wait(0.3);
}

const ScriptRegistration kIllusionistsStudioAb{"illusionists_studio_ab", [] {
                                                 SceneScript script;
                                                 auto marks = std::make_shared<Marks>();
                                                 script.tasks["remove_obstacles"] = ClearOne;
                                                 script.tasks["stop_machine"] = [marks](Harness& harness) {
                                                   StopMachine(harness, *marks);
                                                 };
                                                 return script;
                                               }};

}  // namespace
}  // namespace playthrough
