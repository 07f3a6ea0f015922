// Madame Orsina's booth on the last day. The brass token from the fountain goes into her machine, the
// crystal ball lights, and the player lifts the receiver to hear her fortune. Then the receiver goes back
// on its hook and the machine goes dark; the hall waits.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::fortune_teller {
namespace {

using stage::TaskRecord;
namespace tasks = stage::gTaskCreator;

// OnUse accepts exactly one pair: this item held over kSlot.
constexpr std::string_view kCoin = "coin_type_25";
constexpr std::string_view kSlot = "coin_receiver";
constexpr std::string_view kReceiver = "phone_receiver";
constexpr std::string_view kReceiverShadow = "phone_receiver_shadow";

// The machine's state through the scene: coin in, ball lit, receiver lifted.
struct Machine {
  // What lights when the coin is in; hidden until then.
  const std::vector<std::string> magic_sphere = {"curtains_glow", "magic_ball_active", "magic_ball_glow",
                                                 "magic_sparks_1", "magic_sparks_2"};
  bool coin = false;      // accepted, a second after the drop
  bool receiver = false;  // lifted: its fade has ended
  bool touched = false;   // clicked once; it answers only once
  bool active = false;    // the ball fully lit
  // Handle of the particles LightUp strikes; GoDark needs it to switch them off.
  std::string gfxid;
  // Handle of the ball's looping sound; -1 means none has been started, and GoDark then stops
  // nothing.
  int sfx = -1;
};

// The task list sets the order, and the flags in machine_ move it on. OnUse leads to coin, LightUp
// to active, LiftReceiver to receiver, and GoDark takes active back to false, which opens the way
// to the outro and OnSceneDone.
class FortuneTeller final : public stage::Scene {
 public:
  FortuneTeller() : Scene({.name = "fortune_teller"}) { stage::GameScene(*this); }

  void InitScene() override {
    ui::gInventory.CheckItems(kCoin);
    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(Tasks());
    stage::gSceneTasker.Setup();
    tessel::EnableItems(machine_.magic_sphere, false);
    stage::PlaySceneMusic("fortune_teller");
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  // Only the token fits the slot; anything else stays in hand without a word.
  bool OnUse(std::string_view held, std::optional<std::string_view> target) override {
    // An empty target never equals kSlot, so using the token on nothing is refused here too.
    if (held != kCoin || target != kSlot) return false;
    // The flag waits a second while the token leaves the inventory and the hand at once, so it
    // can't be used again in between.
    tessel::DelayedExec(1, [this] { machine_.coin = true; });
    ui::gInventory.RemoveItem(kCoin);
    ui::gInventory.DropItem();
    tessel::PlaySound("sfx/fortune_teller/coin_drop");
    return true;
  }

  // The pickup cursor shows only from the ball being fully lit until the receiver's fade has
  // ended.
  bool OnMouseEnter(std::string_view item) override {
    if (machine_.active && !machine_.receiver && item == kReceiver) ui::gCursor.Set(ui::gCursor.type.PICKUP);
    return false;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (machine_.active && !machine_.receiver && item == kReceiver) ui::gCursor.SetDefault();
    return false;
  }

  void OnSceneDone() override {
    state::gGameState.Set("FortuneTellerPass", true);
    stage::SceneComplete("fortune_teller");
  }

 private:
  std::vector<TaskRecord> Tasks() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::StoryIntro(list, "fortune_teller");
    tasks::Add(list, {.name = "fortune_teller_coin",
                      .onStart =
                          [this] {
                            ui::gHint.Show(true);
                            // Set once for the whole scene: Hint reads the flags at each call, so
                            // the later receiver task needs no hint of its own.
                            ui::gHint.Set([this] { Hint(); });
                          },
                      .isDone = [this] { return machine_.coin; },
                      .onEnd = [this] { LightUp(); }});
    // Holds the list until the ball's fade ends. LiftReceiver doesn't test active itself, so this
    // wait has to stay ahead of its task.
    tasks::Add(list, {.name = "callback", .isDone = [this] { return machine_.active; }});
    tasks::Add(list, {.name = "fortune_teller_receiver",
                      .isDone = [this] { return machine_.receiver; },
                      .onEnd =
                          [] {
                            tessel::HideItem(kReceiver);
                            tessel::HideItem(kReceiverShadow);
                            // With receiver now true, OnMouseLeave no longer restores the cursor,
                            // so it is reset here.
                            ui::gCursor.SetDefault();
                          },
                      .onClick = [this](std::string_view item) { return LiftReceiver(item); }});
    tasks::Story(list, "fortune_teller_tell");
    // GoDark starts the fades and the ball's end clears active after 3 s; the outro follows
    // without waiting for the glows and sparks, which take 5 s and 7.5 s.
    tasks::Add(
        list,
        {.name = "callback", .onStart = [this] { GoDark(); }, .isDone = [this] { return !machine_.active; }});
    tasks::Story(list, "fortune_teller_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  // touched is set at the click and receiver only 0.5 s later, when the fade ends. A second click
  // within that half second returns false, so the fade and the sound don't start twice.
  bool LiftReceiver(std::string_view item) {
    if (item != kReceiver || machine_.touched) return false;
    machine_.touched = true;
    stage::EnableEventListen(kReceiver, false);
    tessel::gEffects::Fade(kReceiver, 0.5, 1.f, 0.f, 0, [this] { machine_.receiver = true; });
    // Needs no callback: it lasts as long as the receiver's fade, whose end lets the task hide
    // both items.
    tessel::gEffects::Fade(kReceiverShadow, 0.5, 1.f, 0.f);
    tessel::PlaySound("sfx/fortune_teller/phone_receiver_pickup");
    return true;
  }

  // Runs once the coin is accepted.
  void LightUp() {
    using tessel::gEffects::Fade;
    stage::EnableEventListen(kReceiver, true);
    tessel::EnableItems(machine_.magic_sphere, true);
    // This fade is the longest of the group, 3 s against 2.5 s, and its end sets active, so its
    // length decides how soon the receiver can be lifted.
    Fade("magic_ball_active", 3, 0.f, 1.f, 0, [this] { machine_.active = true; });
    for (const char* item : {"curtains_glow", "magic_ball_glow", "magic_sparks_1"}) Fade(item, 2.5, 0.f, 1.f);
    Fade("magic_sparks_2", 2.5, 0.f, 1.f, 0.3);
    machine_.gfxid =
        tessel::gSDK::StrikeGFX("magic_particles", {.window = "magic_sparks_2", .x = 500, .y = 512});
    machine_.sfx = tessel::PlaySound("sfx/fortune_teller/magic_sphere", true);
  }

  void GoDark() {
    using tessel::gEffects::Fade;
    // The receiver task hid both items when it ended, so they must be shown again before they can
    // fade in.
    for (std::string_view item : {kReceiver, kReceiverShadow}) {
      tessel::ShowItem(item);
      Fade(item, 0.5, 0.f, 1.f);
    }
    tessel::PlaySound("sfx/fortune_teller/phone_receiver_hangup");
    // Clearing active is what finishes the task that called GoDark; without this callback the
    // outro would never come.
    Fade("magic_ball_active", 3, 1.f, 0.f, 0, [this] { machine_.active = false; });
    Fade("curtains_glow", 5, 1.f, 0.f);
    Fade("magic_ball_glow", 5, 1.f, 0.f);
    Fade("magic_sparks_1", 7.5, 1.f, 0.f);
    Fade("magic_sparks_2", 7.5, 1.f, 0.f, 0.5);
    tessel::gSDK::EnableGFX(machine_.gfxid, false);
    if (machine_.sfx >= 0) tessel::StopSound(machine_.sfx, 2);
  }

  // Points at the slot until coin is set, then at the receiver, and does nothing once that is
  // lifted.
  void Hint() {
    if (!machine_.coin) {
      ui::HintItemEffect(kSlot);
    } else if (!machine_.receiver) {
      ui::HintItemEffect(kReceiver);
    }
  }

  // Written by the timer and the fade ends, read by the tasks' isDone checks, the hover handlers
  // and Hint.
  Machine machine_;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<FortuneTeller>();
}

}  // namespace scenes::fortune_teller
