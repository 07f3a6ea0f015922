// Random play (--monkey N): after the first move in each step of a scene, some of its N random inputs, the
// kinds a restless player makes: clicks and drags anywhere, pinches on a touch screen, an item taken from
// the inventory and tried somewhere, the hint button, the pause, the window minimised and restored, and
// now and then the other language. Afterwards the hand is emptied and the pause left, and the scene's
// players must still finish it from wherever the monkey left it.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>

#include "engine/input.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/options_dialog.h"
#include "playthrough/harness.h"
#include "stage/scene_tasker.h"
#include "state/scene_flags.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/item_helpers.h"

namespace playthrough {
namespace {

constexpr std::int64_t kPinchFingers[] = {2, 3};

// A share of the scene's inputs per step, so that the later steps get some too.
constexpr int kStepsPerBudget = 4;

}  // namespace

engine::Point Harness::RandomPoint() {
  const tessel::ContentArea& area = tessel::gContentArea;
  std::uniform_real_distribution<float> x(area.screenOrigin.x, area.screenOrigin.x + area.viewableWidth - 1);
  std::uniform_real_distribution<float> y(area.screenOrigin.y, area.screenOrigin.y + area.viewableHeight - 1);
  return {x(monkey_.random), y(monkey_.random)};
}

void Harness::MonkeyIfDue() {
  if (options_.monkey <= 0 || SceneLeaving()) return;
  const std::string scene = Scene();
  const int step = stage::gSceneTasker.CurrentTask();
  if (scene != monkey_.scene) {
    monkey_.scene = scene;
    monkey_.left = options_.monkey;
    monkey_.step = monkey_.pending = -1;
    monkey_.random.seed(options_.seed ^ std::hash<std::string>{}(scene));
  }
  // A step further back: the scene began again (a language change reloads it), and each step may have its
  // share once more.
  if (step < monkey_.step) monkey_.step = -1;
  // The step's player moves first (a search checks its layout on its first move), then the monkey.
  if (step != monkey_.pending) {
    monkey_.pending = step;
    return;
  }
  if (monkey_.left <= 0 || step == monkey_.step) return;
  monkey_.step = step;
  const int share = std::max(1, (options_.monkey + kStepsPerBudget - 1) / kStepsPerBudget);
  // Within the step: the next one's player moves first again.
  const auto inStep = [&] {
    return !SceneLeaving() && Scene() == scene && stage::gSceneTasker.CurrentTask() == step;
  };
  for (int i = 0; i < share && monkey_.left > 0 && inStep(); ++i, --monkey_.left, ++monkey_.made)
    RandomInput();
  Settle();
}

void Harness::RandomInput() {
  std::uniform_int_distribution<int> kind(0, 99);
  std::uniform_int_distribution<int> pause(1, 30);
  const int roll = kind(monkey_.random);
  NoteProgress();
  if (tessel::IsGamePaused()) {
    NoteMonkey("escape from the pause");
    PressKey("escape");  // out of the pause first: its dialog also leads to the main menu
  } else if (roll < 45) {
    const engine::Point at = RandomPoint();
    NoteMonkey(fmt::format("click at {:.0f},{:.0f}", at.x, at.y));
    ClickAt(at);
  } else if (roll < 60) {
    RandomDrag();
  } else if (roll < 67 && touch()) {
    RandomPinch();
  } else if (roll < 77) {
    TryRandomItem();
  } else if (roll < 85) {
    NoteMonkey("hint");
    if (CanClick("hint_button")) Click("hint_button");
  } else if (roll < 90) {
    NoteMonkey("pause and back");
    PressKey("escape");
    Wait(0.5);
    PressKey("escape");
  } else if (roll < 95) {
    NoteMonkey("minimise and restore");
    game_->input().WindowMinimized();
    Wait(1);
    game_->input().WindowRestored();
  } else if (roll < 97) {
    NoteMonkey("language");
    ChangeLanguage();
  }
  Wait(pause(monkey_.random) / 60.0);
}

void Harness::ComeBackFromMenu(const std::string& scene) {
  NoteMonkey("back from the main menu");
  WaitFor([] { return state::gNextScene.empty() && !tessel::GetVisible("fade_screen"); },
          "the main menu to come in");
  Wait(1);  // the tickets settle
  // What the monkey opened there is closed as a player would: the options by Back, the quit by No.
  for (const auto& [dialog, button] :
       {std::pair{"options_dialog", "back_button"}, std::pair{"quityesno_dialog", "quitnoname_button"}}) {
    if (tessel::GetVisible(dialog) && CanClick(button)) {
      Click(button);
      Wait(1);
    }
  }
  Click("line_5");  // the start ticket: the game goes on where it was saved
  WaitFor([this] { return tessel::GetVisible("gamemode_dialog") || SceneLeaving(); },
          "the start ticket to go on with the game", 5);
  if (tessel::GetVisible("gamemode_dialog")) {
    Wait(1);
    Click(options_.mode == state::GameMode::EXPERT ? "expert_button" : "regular_button");
  }
  WaitFor([&] { return Scene() == scene && state::gNextScene.empty() && !tessel::GetVisible("fade_screen"); },
          fmt::format("the scene '{}' to come in again", scene));
}

void Harness::NoteMonkey(std::string what) {
  constexpr std::size_t kRecent = 12;
  monkey_.recent.push_back(std::move(what));
  if (monkey_.recent.size() > kRecent) monkey_.recent.pop_front();
}

void Harness::RandomDrag() {
  const engine::Point from = RandomPoint(), to = RandomPoint();
  NoteMonkey(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
  Press(from);
  Frame();
  for (int step = 1; step <= 8; ++step) {
    const float f = step / 8.f;
    Move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    Frame();
  }
  Release(to);
  Frame();
}

void Harness::RandomPinch() {
  std::uniform_real_distribution<float> spread(20, 160);
  const float from = spread(monkey_.random), to = spread(monkey_.random);
  const engine::Point centre = RandomPoint();
  NoteMonkey(fmt::format("pinch at {:.0f},{:.0f} from {:.0f} to {:.0f}", centre.x, centre.y, from, to));
  Pinch(centre, from, to);
}

void Harness::Pinch(engine::Point centre, float from, float to) {
  engine::Input& input = game_->input();
  input.FingerDown(kPinchFingers[0], {centre.x - from, centre.y});
  input.FingerDown(kPinchFingers[1], {centre.x + from, centre.y});
  Frame();
  for (int step = 1; step <= 10; ++step) {
    const float d = from + (to - from) * step / 10.f;
    input.FingerMove(kPinchFingers[0], {centre.x - d, centre.y});
    input.FingerMove(kPinchFingers[1], {centre.x + d, centre.y});
    Frame();
  }
  input.FingerUp(kPinchFingers[0], {centre.x - to, centre.y});
  input.FingerUp(kPinchFingers[1], {centre.x + to, centre.y});
  Frame();
}

void Harness::TryRandomItem() {
  std::vector<std::string> slots;
  for (int slot = 1; slot <= 6; ++slot) {
    const std::string name = "itemlist_item_" + std::to_string(slot);
    if (ui::gInventory.GetItemBySlot(slot) && CanClick(name)) slots.push_back(name);
  }
  if (slots.empty()) return;
  std::uniform_int_distribution<std::size_t> pick(0, slots.size() - 1);
  const std::string& slot = slots[pick(monkey_.random)];
  const engine::Point at = RandomPoint();
  NoteMonkey(fmt::format("{} tried at {:.0f},{:.0f}", slot, at.x, at.y));
  Click(slot);
  ClickAt(at);
}

void Harness::ChangeLanguage() {
  // By the options dialog, as a player does: the language button, the other language, its OK.
  if (!CanClick("pause_button")) return;
  Click("pause_button");
  Wait(1);
  if (!CanClick("selectlanguage_button")) return;
  Click("selectlanguage_button");
  Wait(0.5);
  const int other = tessel::gSDK::CurrentLanguage == 1 ? 2 : 1;
  const std::string button = fmt::format("language{}", other);
  if (!CanClick(button)) return;
  Click(button);
  Click("languageok_button");
  // The scene comes again in the new language.
  WaitFor([this] { return state::gNextScene.empty() && !tessel::GetVisible("fade_screen"); },
          "the scene to come again in the other language");
}

void Harness::Settle() {
  // A switch that the last click asked for may take a frame or two to begin (the curtains).
  for (int round = 0; round < 3; ++round) {
    Wait(0.25);
    if (SceneLeaving()) {
      WaitFor([] { return state::gNextScene.empty() && !tessel::GetVisible("fade_screen"); },
              "the next scene to come in");
    }
    // The pause's dialog leads to the main menu too: a player who took it goes back in by the start
    // ticket. Any other scene is the next one: the monkey has finished this one, and tidies up there.
    if (Scene() == "menu") ComeBackFromMenu(monkey_.scene);
    TidyUp();
    if (!SceneLeaving() && Scene() != "menu") return;
  }
  Fail("the monkey's scene would not settle");
}

void Harness::TidyUp() {
  // Out of the pause, once its dialog has finished coming or going (a key meanwhile changes nothing).
  const auto dialogStill = [] { return !ui::gOptions.animating(); };
  for (int attempt = 0; attempt < 3 && tessel::IsGamePaused(); ++attempt) {
    WaitFor(dialogStill, "the pause's dialog to finish its fade", 5);
    PressKey("escape");
  }
  WaitFor([] { return !ui::gOptions.animating() && !tessel::GetVisible("options_dialog"); },
          "the pause's dialog to go", 5);
  // A held item goes back to the inventory (while it is held, pinching is off).
  EmptyHand();
  // A zoomed view is pinched back to the whole room, so that every object can be reached again.
  const tessel::ContentArea& area = tessel::gContentArea;
  const engine::Point middle{area.screenOrigin.x + area.viewableWidth / 2,
                             area.screenOrigin.y + area.viewableHeight / 2};
  const auto zoomed = [] { return tessel::TGameWindow.gamescene() && tessel::TGameWindow.IsZoomed(); };
  // The fingers start near the screen's sides, where a close-up leaves only its shade: a first finger
  // on a piece would take it up, and a carried piece switches pinching off.
  const float wide = area.viewableWidth / 2 - 24;
  for (int pinch = 0; pinch < 8 && zoomed(); ++pinch) Pinch(middle, wide, 30);
  // A prompt that a wrong move raised is read until it fades.
  WaitFor([this] { return (!ui::gPrompting.showing && !ui::gPrompting.animate) || SceneLeaving(); },
          "the prompt to go", 15);
  Wait(1);
}

}  // namespace playthrough
