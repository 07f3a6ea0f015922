/*
 * Opens the window, the mixer and the input, then drives them in steps of a sixtieth of a second.
 * Start has to come before the frames, since it registers the scenes and chooses the first one;
 * Run then repeats Frame until an exit is requested. The input reports back through the On...
 * overrides, which pass events to the lifecycle functions, the SDK dispatchers or the video. A
 * headless game lives on the stepped clock, which Frame moves on by one step each time.
 */
#include "app/game.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/lifecycle.h"
#include "app/main_loop.h"
#include "app/screen_metrics.h"
#include "app/startup.h"
#include "engine/display_object.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/system.h"
#include "interface/game_common.h"
#include "scenes/scene_registry.h"
#include "stage/scene_switch.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/display/sdk_listeners.h"

namespace app {
namespace {

constexpr double kFrameMs = 1000.0 / 60;

engine::VideoOptions VideoFor(const GameSetup& setup) {
  const WindowSize size = setup.launch.size.value_or(WindowSize{1024, 768});
  return {.title = "When the Circus Sleeps",
          .width = size.width,
          .height = size.height,
          .device = setup.touch ? engine::DeviceShape::kWholeWindow : engine::DeviceShape::kLetterbox4x3,
          .headless = setup.headless};
}

engine::MixerOptions MixerFor(const GameSetup& setup) {
  // Off a device (the simulator) and headless, the game stays silent but still times its sounds.
  const bool silent = setup.headless || setup.launch.simulator;
  return {.mode = silent ? engine::MixerMode::kSilent : engine::MixerMode::kDevice};
}

}  // namespace

// Members are built in the order the header declares them, so the video is open before the body
// asks it for sizes. The input is given this object and the lambda captures it, so the game has to
// stay at one address.
Game::Game(GameSetup setup)
    : setup_(std::move(setup)),
      video_(std::make_unique<engine::Video>(VideoFor(setup_))),
      mixer_(MixerFor(setup_)),
      input_(*this) {
  if (setup_.headless) {
    engine::UseClock(&steppedClock_);
    engine::SetHeadless(true);
  }
  input_.SetWindowToContent([this](engine::Point window) { return video_->WindowToContent(window); });
  if (!setup_.launch.resources.empty()) engine::SetResourceDirectory(setup_.launch.resources);
  if (!setup_.launch.documents.empty()) engine::SetDocumentsDirectory(setup_.launch.documents);
  UpdateScreen();
}

Game::~Game() {
  // The engine was handed a pointer to steppedClock_, a member, so it is withdrawn before that
  // member is destroyed.
  if (setup_.headless) engine::UseClock(nullptr);
}

void Game::UpdateScreen() {
  const engine::PixelSize device = video_->devicePixels();
  const ContentSize content = ChooseContentSize(device.width, device.height);
  // Set before the origin and the scale are read, so that getScreen and gContentArea describe the
  // same layout.
  video_->SetContentSize(content.width, content.height);
  const engine::Point origin = video_->screenOrigin();
  getScreen.Update(content, {origin.x, origin.y}, device.width, device.height);
  tessel::gContentArea = {.width = content.width,
                          .height = content.height,
                          .viewableWidth = content.width,
                          .viewableHeight = content.height,
                          .screenOrigin = origin,
                          .scaleY = video_->contentScaleY()};
}

void Game::Start() {
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  // A window of a size the player asked for stays a window.
  engine::AllowFullscreen(!setup_.launch.size && !setup_.headless);
  // Registered first because EngineStart may go straight to a scene by its name.
  scenes::RegisterAllScenes();
  RunStartup({.onDevice = !setup_.launch.simulator});
  EngineStart(ui::game_common::platform(), setup_.launch.seed);
}

void Game::Frame() {
  if (setup_.headless) steppedClock_.Advance(kFrameMs);
  input_.PollSystemEvents();
  input_.Deliver();
  engine::FlushRemovals();
  mixer_.Update();
  // A suspended game has still polled its events, so a resume can reach it, but it takes no step
  // and draws nothing.
  if (input_.IsSuspended()) return;
  ProcessGame();
  tessel::gSDK::DispatchEnterFrame();
  // Freed only after the game's step and the enter-frame listeners have returned, because a scene
  // switch can happen inside that step.
  stage::FreeRetiredScene();
  engine::FlushRemovals();
  // Turning drawing off counts only in a headless game; a window is still drawn.
  if (!drawing_ && setup_.headless) return;
  video_->Render();
  if (!setup_.headless) video_->Present();
}

int Game::Run() {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  while (!engine::IsExitRequested()) {
    Frame();
    if (setup_.headless) continue;
    // Sixty steps a second on any monitor; a long stall is not caught up.
    next += std::chrono::microseconds(static_cast<long>(kFrameMs * 1000));
    const auto now = Clock::now();
    // The schedule normally moves on from its own last value, so a frame 40 ms late is made up by
    // steps that do not sleep. More than 100 ms late, it restarts from now and the lost steps are
    // dropped.
    if (input_.IsSuspended() || next < now - std::chrono::milliseconds(100)) next = now;
    if (input_.IsSuspended()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // next to no CPU while minimised
    } else {
      std::this_thread::sleep_until(next);
    }
  }
  return 0;
}

bool Game::OnKey(const engine::KeyEvent& event) {
  // Back and escape are used up when pressed and go no further; their release, like every other
  // key, reaches DispatchKey.
  return OnKeyEvent(event.keyName, event.phase == engine::KeyPhase::kDown) ||
         tessel::gSDK::DispatchKey(event);
}

void Game::OnPointerMove(engine::Point content) {
  tessel::gSDK::DispatchPointerMove(content);
}

void Game::OnResize(int /*width*/, int /*height*/) {
  video_->HandleWindowResize();
  const engine::PixelSize device = video_->devicePixels();
  const ContentSize content = ChooseContentSize(device.width, device.height);
  video_->SetContentSize(content.width, content.height);
  // On a desktop the design space stays centred in the new device rectangle.
  if (ui::game_common::IsDesktop()) UpdateScreen();
}

void Game::OnSuspend() {
  OnGameSuspend();
}

void Game::OnResume() {
  OnGameResume();
}

void Game::OnExit() {
  OnGameExit();
}

void Game::OnMemoryWarning() {
  engine::Log("memory warning received!\t{}", tessel::gSceneName);
}

}  // namespace app
