#include "playthrough/harness.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/input.h"
#include "interface/input_locks.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_frame.h"
#include "modes/game_i_spy.h"
#include "modes/game_m_spy.h"
#include "modes/game_p_spy.h"
#include "playthrough/click_users.h"
#include "playthrough/scripts.h"
#include "playthrough/warnings.h"
#include "stage/scene.h"
#include "stage/scene_tasker.h"
#include "state/game_players.h"
#include "state/game_saveload.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"

namespace playthrough {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr std::int64_t kFinger = 1;

// While the game has no menu, the start-up ends at closed curtains with this line; the start then goes on
// as the menu's start action would.
constexpr std::string_view kNoMenu = "map: there is no scene 'menu'";

// The story's first scene, where the menu's start leads a new profile, and the name the player types.
constexpr std::string_view kFirstScene = "heavy_rain";
constexpr std::string_view kPlayerName = "Vera";

app::GameSetup SetupFor(const RunOptions& options, const RunFolders& folders) {
  const app::WindowSize size = options.touch ? app::WindowSize{options.touch->width, options.touch->height}
                                             : app::WindowSize{1024, 768};
  return {.launch = {.resources = folders.resources().string(),
                     .documents = folders.documents().string(),
                     .size = size,
                     .seed = options.seed},
          .headless = true,
          .touch = options.touch.has_value()};
}

std::string FileSafe(std::string_view text) {
  std::string safe(text);
  for (char& c : safe) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
  }
  return safe;
}

}  // namespace

Harness::Harness(const RunOptions& options, const std::filesystem::path& resources,
                 const std::filesystem::path& extras)
    : options_(options),
      folders_(options.continuation ? RunFolders(options.continuation->runFolder)
                                    : RunFolders(resources, extras, options.touch.has_value())) {
  if (options_.continuation) {
    resumed_ = {options_.continuation->scene, options_.continuation->phase};
    shotCount_ = options_.continuation->shots;
  }
  listener_ = std::make_unique<engine::ScopedLogListener>([this](std::string_view line) { OnLog(line); });
  game_ = std::make_unique<app::Game>(SetupFor(options_, folders_));
  // Only a shot needs the picture (the aim reads the items' textures), so frames are drawn for shots alone.
  game_->SetDrawing(false);
  aim_ = std::make_unique<Aim>(game_->video().renderer(), UsesClicks);
  if (!options_.shots.empty()) std::filesystem::create_directories(options_.shots);
}

Harness::~Harness() = default;

void Harness::OnLog(std::string_view line) {
  if (startingUp_ && line == kNoMenu) {
    menuMissing_ = true;
    return;
  }
  // A fresh documents folder holds no settings and no profiles yet: the game starts with its defaults.
  if (line.find(folders_.documents().string()) != std::string_view::npos) return;
  if (WarnsOfMissing(line)) warnings_.emplace_back(line);
}

void Harness::SceneDone() {
  aim_->ForgetPixels();
}

void Harness::StartGame() {
  game_->Start();
  // The start-up shows the splash pictures and closes the curtains for the menu.
  const bool hasMenu = stage::FindScene("menu") != nullptr;
  WaitFor([&] { return hasMenu ? Scene() == "menu" && !tessel::GetVisible("fade_screen") : menuMissing_; },
          "the start-up to reach the menu", 60);
  // A profile that has seen the story to its end starts again at the final cut scene: so does a run
  // that quit in the credits.
  const std::string first =
      options_.continuation && state::gGameState.Get<bool>("GamePass") ? "equilibrium" : options_.from;
  startingUp_ = false;
  if (hasMenu) {
    StartThroughMenu();
  } else {
    StartAsTheMenuWould();
  }
  WaitFor([&] { return Scene() == first && !tessel::GetVisible("fade_screen"); },
          fmt::format("the scene '{}' to come in", first), 30);
  NoteProgress();
  playing_ = true;
  AfterFrame();  // the first look: the task in force gets its shot
}

void Harness::StartThroughMenu() {
  Wait(1);  // the tickets settle
  Shot("menu");
  Click("line_5");  // the start ticket
  const auto dialogShown = [this] {
    return tessel::GetVisible("entername_dialog") || tessel::GetVisible("gamemode_dialog") || SceneLeaving();
  };
  WaitFor(dialogShown, "the menu to ask for a name or a mode", 5);
  if (tessel::GetVisible("entername_dialog")) {
    Wait(1);  // its fade, and the name field takes the keyboard
    game_->input().TextTyped(kPlayerName);
    Frame();
    Shot("entername_dialog");
    Click("enterok");
    WaitFor([this] { return tessel::GetVisible("gamemode_dialog") || SceneLeaving(); },
            "the menu to ask for the game mode", 5);
  }
  // A run from a later scene plays on from a save made there: the new profile's game stands at it. A run
  // that has quit goes on from what the game saved.
  if (options_.from != kFirstScene && !options_.continuation) {
    state::gGameState.Set("SceneName", options_.from);
    for (const std::string& flag : options_.passed) state::gGameState.Set(flag, true);
  }
  if (tessel::GetVisible("gamemode_dialog")) {
    Wait(1);
    Shot("gamemode_dialog");
    Click(options_.mode == state::GameMode::EXPERT ? "expert_button" : "regular_button");
  }
}

void Harness::StartAsTheMenuWould() {
  // Without a menu, the start-up ends at the closed curtains. The menu's start action: a new profile (a
  // build without a keyboard names it by its number), its game data loaded, the game mode that the mode
  // dialog sets, and the scene switch through the frame.
  state::gPlayers.CreateNew("1");
  state::LoadGame();
  state::gGameState.Set("GameMode", options_.mode);
  state::gGameState.Set("GamePass", false);
  for (const std::string& flag : options_.passed) state::gGameState.Set(flag, true);
  ui::GoToScene(options_.from);
}

void Harness::Frame() {
  game_->Frame();
  seconds_ += kFrameSeconds;
  AfterFrame();
}

void Harness::Wait(double seconds) {
  for (double t = 0; t < seconds; t += kFrameSeconds) Frame();
}

void Harness::WaitFor(const std::function<bool()>& condition, std::string_view what, double limit) {
  for (double t = 0; !condition(); t += kFrameSeconds) {
    if (t > limit) Fail(fmt::format("waited {:.0f} s for {}", limit, what));
    Frame();
  }
}

void Harness::WaitForTask(std::string_view name, double limit) {
  WaitFor([&] { return Task() == name; }, fmt::format("the task '{}'", name), limit);
}

std::string Harness::Scene() const {
  return tessel::gSceneName;
}

std::string Harness::Task() const {
  const int index = stage::gSceneTasker.CurrentTask();
  const auto& list = stage::gSceneTasker.TaskList();
  if (index < 1 || index > static_cast<int>(list.size())) return {};
  return list[static_cast<std::size_t>(index - 1)].name;
}

bool Harness::SceneLeaving() const {
  // The hubs switch to their chapter by themselves once their outro has covered them, without asking the
  // main loop: a scene is on its way out from its outro's start.
  return !state::gNextScene.empty() || ui::SceneLeaving();
}

bool Harness::Exists(std::string_view item) const {
  return tessel::gSDK::GetObject(item) != nullptr;
}

bool Harness::CanClick(std::string_view item) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
  return object && aim_->SpotOn(*object).has_value();
}

[[noreturn]] void Harness::Fail(std::string_view why) const {
  Shot("failed");  // what the player saw when the run gave up
  const std::string task = Task();
  std::string message = fmt::format("{} / {}: {}", Scene().empty() ? "(no scene)" : Scene(),
                                    task.empty() ? "(no task)" : task, why);
  if (!monkey_.recent.empty())
    message += fmt::format(" (after the monkey's {})", fmt::join(monkey_.recent, ", "));
  throw Failure(message);
}

// The state a player's success changes: the step, the searches, the inventory, the open close-up, the
// dialogs and the skip button.
std::string StateDigest() {
  std::string digest;
  const auto& rules = modes::ISpyGame.rules();
  digest += fmt::format("i{}:{};", rules.ItemsLeft(), fmt::join(rules.CurrentWords(), ","));
  for (const auto& [kind, progress] : modes::gPSpy.Items())
    digest += fmt::format("{}{};", kind, progress.found);
  digest += fmt::format("v{};", fmt::join(ui::gInventory.items(), ","));
  digest += fmt::format("u{}h{}{};", ui::gUsefulItem.opened(), ui::gHint.skip, ui::gHint.available);
  digest += stage::gSceneTasker.GetTaskLabel();
  return digest;
}

void Harness::AfterFrame() {
  if (!warnings_.empty()) {
    const std::vector<std::string> lines = std::move(warnings_);
    warnings_.clear();
    Fail(fmt::format("the game warned: {}", fmt::join(lines, " | ")));
  }
  if (!playing_) return;
  const int taskIndex = stage::gSceneTasker.CurrentTask();
  const std::string window = ui::gWindowManager.GetActiveWindow();
  const std::string state = StateDigest();
  const bool newTask = Scene() != watch_.scene || taskIndex != watch_.taskIndex;
  const bool opened = !window.empty() && window != watch_.window;
  if (newTask || window != watch_.window || state != watch_.state || SceneLeaving()) watch_.since = seconds_;
  watch_.scene = Scene();
  watch_.taskIndex = taskIndex;
  watch_.window = window;
  watch_.state = state;
  if (newTask && !Task().empty()) Shot(Task());
  if (opened) Shot("closeup_" + window);
  if (seconds_ - watch_.since > options_.stuckSeconds) {
    Fail(fmt::format("stuck: nothing changed in {:g} simulated seconds", options_.stuckSeconds));
  }
}

void Harness::NoteProgress() {
  watch_.since = seconds_;
}

void Harness::Shot(std::string_view what) const {
  if (options_.shots.empty()) return;
  game_->Render();
  const std::string name = fmt::format("{:04}_{}_{}.png", ++shotCount_, FileSafe(Scene()), FileSafe(what));
  if (!game_->video().SaveScreenshot((std::filesystem::path(options_.shots) / name).string())) {
    throw Failure(fmt::format("could not save the screenshot {}", name));  // not Fail: it shoots
  }
}

engine::Point Harness::SpotOrFail(std::string_view item, std::string_view verb, bool strict) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
  if (!object) Fail(fmt::format("cannot {} '{}': there is no such item", verb, item));
  if (!object->IsReachable()) Fail(fmt::format("cannot {} '{}': it is hidden", verb, item));
  const std::optional<engine::Point> spot = aim_->SpotOn(*object, strict);
  if (!spot)
    Fail(fmt::format("cannot {} '{}': no pixel of it is on the screen and free ({})", verb, item,
                     aim_->Blocker(*object)));
  return *spot;
}

void Harness::Move(engine::Point at) {
  if (touch()) {
    game_->input().FingerMove(kFinger, at);
  } else {
    game_->input().MouseMove(at);
  }
}

void Harness::Press(engine::Point at) {
  if (touch()) {
    game_->input().FingerDown(kFinger, at);
  } else {
    game_->input().MouseDown(at);
  }
}

void Harness::Release(engine::Point at) {
  if (touch()) {
    game_->input().FingerUp(kFinger, at);
  } else {
    game_->input().MouseUp(at);
  }
}

void Harness::ClickAt(engine::Point at) {
  // A mouse comes to the spot before it presses, so the hover has its frame; a finger just lands.
  if (!touch()) {
    Move(at);
    Frame();
  }
  Press(at);
  Frame();
  Release(at);
  Frame();
}

void Harness::Click(std::string_view item) {
  ClickAt(SpotOrFail(item, "click"));
}

void Harness::Drag(std::string_view item, std::string_view onto) {
  const engine::Point to = SpotOrFail(onto, "reach");
  DragTo(item, [to] { return to; });
}

void Harness::DragTo(std::string_view item, const std::function<engine::Point()>& target) {
  const engine::Point from = SpotOrFail(item, "take");
  if (touch()) {
    Press(from);
    Frame();
  } else {
    ClickAt(from);
  }
  const engine::Point to = target();
  constexpr int kSteps = 12;
  for (int step = 1; step <= kSteps; ++step) {
    const float f = static_cast<float>(step) / kSteps;
    Move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    Frame();
  }
  if (touch()) {
    Release(to);
    Frame();
  } else {
    ClickAt(to);
  }
}

void Harness::PressAndSlide(std::string_view item, engine::Point by) {
  const engine::Point from = SpotOrFail(item, "press");
  if (!touch()) {
    Move(from);
    Frame();
  }
  Press(from);
  Frame();
  constexpr float kStep = 24;  // pixels a frame: a brisk hand
  const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(by.x, by.y) / kStep)));
  engine::Point at = from;
  for (int step = 1; step <= steps; ++step) {
    const float f = static_cast<float>(step) / static_cast<float>(steps);
    at = {from.x + by.x * f, from.y + by.y * f};
    Move(at);
    Frame();
  }
  Release(at);
  Frame();
}

void Harness::HoldAndSteer(const std::function<std::optional<engine::Point>()>& steer) {
  std::optional<engine::Point> at = steer();
  if (!at) return;
  if (!touch()) {
    Move(*at);
    Frame();
  }
  Press(*at);
  Frame();
  for (std::optional<engine::Point> next = steer(); next; next = steer()) {
    at = next;
    Move(*at);
    Frame();
  }
  Release(*at);
  Frame();
}

void Harness::Sweep(const std::function<std::optional<engine::Point>()>& steer) {
  if (touch()) {
    HoldAndSteer(steer);
    return;
  }
  for (std::optional<engine::Point> at = steer(); at; at = steer()) {
    Move(*at);
    Frame();
  }
}

void Harness::UseItem(std::string_view item, std::string_view target) {
  const auto slotOf = [&]() -> int {
    for (int slot = 1; slot <= 6; ++slot) {
      if (ui::gInventory.GetItemBySlot(slot) == item) return slot;
    }
    return 0;
  };
  if (ui::gInventory.GetItemIndex(item) == 0) Fail(fmt::format("'{}' is not in the inventory", item));
  for (int scrolls = 0; slotOf() == 0; ++scrolls) {
    if (scrolls > 20) Fail(fmt::format("cannot scroll the inventory to '{}'", item));
    Click(ui::gInventory.GetItemIndex(item) > ui::gInventory.GetItemIndexBySlot(6) ? "itemlist_next"
                                                                                   : "itemlist_prev");
    Wait(0.5);
  }
  Click("itemlist_item_" + std::to_string(slotOf()));
  Click(target);
}

void Harness::EmptyHand() {
  if (ui::gInventory.itemUsable().empty() || ui::gClickListenLock) return;
  std::optional<engine::Point> at;
  for (int slot = 1; slot <= 6 && !at; ++slot) {
    const std::string name = "itemlist_item_" + std::to_string(slot);
    if (CanClick(name)) at = SpotOrFail(name, "click");
  }
  // The word list lets a click through to the strip beneath it, which takes the item back.
  const engine::DisplayObject* strip = tessel::gSDK::GetObject("inventory_background");
  if (!at && strip && strip->IsReachable()) {
    const engine::Bounds bounds = strip->ContentBounds();
    at = engine::Point{(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
  }
  if (at) ClickAt(*at);
}

void Harness::OpenCloseUp(std::string_view window) {
  if (ui::gWindowManager.GetActiveWindow() == window) return;
  if (!ui::gWindowManager.GetActiveWindow().empty()) CloseCloseUp();
  Click(window);
  WaitFor([&] { return ui::gWindowManager.GetActiveWindow() == window; },
          fmt::format("the close-up '{}' to open", window), 5);
  if (const SceneScript* script = FindScript(Scene()); script && script->onCloseUpOpen)
    script->onCloseUpOpen(*this, window);
}

void Harness::CloseCloseUp() {
  const std::string window = ui::gWindowManager.GetActiveWindow();
  if (window.empty()) return;
  // A press on the darkened scene round the close-up closes it; one on any of its items does not.
  ClickAt(SpotOrFail(window + "_shade", "close the close-up by", true));
  WaitFor([&] { return ui::gWindowManager.GetActiveWindow().empty(); },
          fmt::format("the close-up '{}' to close", window), 5);
}

void Harness::PressKey(std::string_view key) {
  game_->input().Key(key, engine::KeyPhase::kDown);
  Frame();
  game_->input().Key(key, engine::KeyPhase::kUp);
  Frame();
}

void Harness::TalkThrough() {
  const int step = stage::gSceneTasker.CurrentTask();
  // A speech that waits for the player renames its step: then the scene's script has the next move.
  const std::string name = Task();
  const tessel::ContentArea& area = tessel::gContentArea;
  const engine::Point middle{area.screenOrigin.x + area.viewableWidth / 2,
                             area.screenOrigin.y + area.viewableHeight / 2};
  while (stage::gSceneTasker.CurrentTask() == step && Task() == name && !SceneLeaving()) {
    ClickAt(middle);
    Wait(0.5);
  }
}

void Harness::Skip() {
  // The skip button grows back over minutes in expert mode: that wait is the game's, not a stuck player's.
  constexpr double kLongestRecharge = 400;
  for (double t = 0; !(ui::gHint.skip && ui::gHint.available); t += kFrameSeconds) {
    if (t > kLongestRecharge) Fail("the skip button never became ready");
    NoteProgress();
    Frame();
  }
  Click("hint_button");
}

}  // namespace playthrough
