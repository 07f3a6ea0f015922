// The centre cage behind the big top, tonight: the biggest of the three, bound round and round with old
// barbed wire. On the first visit Vera can only look; once she brings the nippers from the left-hand cage
// she cuts both wires, and under them is the trapdoor of Ambrose Veil's vanishing act, the way down into
// his tunnel.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "modes/game_passage.h"
#include "scenes/common/cages.h"
#include "stage/scene_complete.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::cage_center {
namespace {

namespace tasks = stage::gTaskCreator;
using cages::kTurn;

constexpr std::string_view kName = "cage_center";
constexpr std::string_view kNippers = "nippers";
// A cut wire's loose ends fade in this long.
constexpr double kCutSeconds = 0.5;

const cages::BreathingLight kLights[] = {{"rays", 5 / kTurn, 0.7, 0.3, 0},
                                         {"light", 3.14 / kTurn, 1, 0.7, 0}};

constexpr stage::SoundFolder Sfx{kName};

// The number is the key to a wire: 1 gives "barbed_wire_1", and the same digit picks its
// "_selection" highlight, its "cutted_wire_1" ends, its sound and its slot in cut_.
std::string Wire(int n) {
  return "barbed_wire_" + std::to_string(n);
}

// The number of the barbed wire, 0 for any other item.
int WireOf(std::string_view item) {
  // Only the whole name matches: "barbed_wire_2" gives 2, while "barbed_wire_2_selection" falls
  // through to 0.
  for (int n = 1; n <= 2; ++n)
    if (item == Wire(n)) return n;
  return 0;
}

// The inventory decides at setup which of two task lists runs: without the nippers the scene
// offers an intro and the way left, with them the cutting task. Using the nippers on a wire goes
// from OnUse to CutWire, which sets a flag in cut_; ProcessScene drives the tasker, whose cutting
// task is done once both flags are set.
class CageCenter final : public stage::Scene {
 public:
  CageCenter() : Scene({.name = std::string(kName), .abandoned = true, .transition = true}) {
    stage::GameScene(*this);
  }

  void InitScene() override {
    // The pictures start out matching cut_, where both wires are whole: loose ends and highlights
    // hidden, wires listening.
    for (int n = 1; n <= 2; ++n) {
      tessel::HideItem("cutted_wire_" + std::to_string(n));
      tessel::HideItem(Wire(n) + "_selection");
      stage::EnableEventListen(Wire(n), true);
    }

    modes::gPassage.Init();
    for (std::string_view passage : {"passage_illusion_trap", "passage_cage_left", "passage_cage_right"})
      modes::gPassage.Add(passage);
    modes::gPassage.Setup();

    stage::gSceneTasker.Init();
    // The list is built once here, so what Vera holds at this moment settles the branch for the
    // visit.
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    // The rays lie over everything in the cage, the wire included.
    tessel::gSDK::StrikeGFX("ray_volume", {.window = "proxy_interface", .x = 500, .y = 256});
    tessel::gSDK::StrikeGFX("fog_floating", {.window = "bush_2", .x = 256, .y = 750, .rotation = 90});
    cages::PlayNight(kName);
  }

  void ProcessScene() override {
    cages::UpdateLights(kLights, tessel::gTimer);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    // There is no early return, so the tasker still gets a click that brought up the prompt, and
    // its answer is the result.
    if (WireOf(item) != 0) ui::gPrompting.Show("need_tool");
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (used != kNippers || !target) return false;
    const int n = WireOf(*target);
    if (n == 0) return false;
    // A wire already cut still counts as handled, but its sound and fade don't run again.
    if (!cut_[n - 1]) CutWire(n);
    return true;
  }

  bool OnMouseEnter(std::string_view item) override {
    const int n = WireOf(item);
    // The highlight appears only while the nippers are the item in use.
    if (n == 0 || ui::gInventory.itemUsable() != kNippers) return false;
    tessel::ShowItem(Wire(n) + "_selection");
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    const int n = WireOf(item);
    if (n == 0) return false;
    // Hidden whatever is in use now, so a highlight can't linger if the nippers were put away over
    // the wire.
    tessel::HideItem(Wire(n) + "_selection");
    return true;
  }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    // An index of 0 means the nippers aren't held.
    if (ui::gInventory.GetItemIndex(kNippers) == 0) {
      tasks::Story(list, "cage_center_intro");
      tasks::Passage(list, "passage_cage_left");
      return list;
    }
    tasks::Story(list, "cage_center_outro");
    // The wires may be cut in either order, as the task looks only at the two flags.
    tasks::Add(list, {.name = "cut_wire",
                      .onStart = [this] { ui::gHint.Set([this] { Hint(); }); },
                      .isDone = [this] { return cut_[0] && cut_[1]; },
                      .onEnd =
                          [] {
                            // The nippers are let go from use before they are removed from the
                            // inventory.
                            ui::gInventory.DropItem();
                            ui::gInventory.RemoveItems({"matchbox", std::string(kNippers)});
                          }});
    tasks::Passage(list, "passage_illusion_trap");
    return list;
  }

  void Hint() const {
    // After wire 1 is cut, only wire 2 is still pointed out.
    for (int n = 1; n <= 2; ++n)
      if (!cut_[n - 1]) ui::HintItemEffect(Wire(n));
  }

  // Expects n to be 1 or 2, which OnUse makes sure of through WireOf; n - 1 would otherwise index
  // outside cut_.
  void CutWire(int n) {
    cut_[n - 1] = true;
    tessel::HideItem(Wire(n));
    // The pointer is on the wire as it is cut and the wire stops listening next, so the highlight
    // is cleared here rather than left to OnMouseLeave.
    tessel::HideItem(Wire(n) + "_selection");
    stage::EnableEventListen(Wire(n), false);
    tessel::ShowItem("cutted_wire_" + std::to_string(n), kCutSeconds);
    tessel::PlaySound(Sfx("wire_cut_" + std::to_string(n)));
  }

  bool cut_[2] = {false, false};
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<CageCenter>();
}

}  // namespace scenes::cage_center
