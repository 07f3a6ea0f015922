#pragma once

// The running program: the window (or a headless surface), the mixer and the input, the start-up of the
// game's modules, and the frames. A headless game runs on a stepped clock, silent, driven by injected
// events, so that a whole game replays the same way.

#include <memory>
#include <optional>

#include "app/launch_options.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/memory.h"
#include "engine/mixer.h"
#include "engine/video.h"

namespace app {

struct GameSetup {
  LaunchOptions launch;
  bool headless = false;  // no window, a stepped clock, a silent mixer
  bool touch = false;     // the device is the whole window, the mouse stands in for a finger
};

class Game final : public engine::InputSink {
 public:
  explicit Game(GameSetup setup);
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Start-up, up to the first screen.
  void Start();
  // One step of 1/60 s: the events that arrived, the game's frame, the picture.
  void Frame();
  // A headless run that reads no pictures between its steps may leave them undrawn: a frame then costs
  // only the game's own work. Render draws the picture on demand.
  void SetDrawing(bool draw) { drawing_ = draw; }
  void Render() { video_->Render(); }
  // Frames until the player leaves; the exit status.
  int Run();

  engine::Input& input() { return input_; }
  engine::Video& video() { return *video_; }

 private:
  bool OnKey(const engine::KeyEvent& event) override;
  void OnPointerMove(engine::Point content) override;
  void OnResize(int width, int height) override;
  void OnSuspend() override;
  void OnResume() override;
  void OnExit() override;
  void OnMemoryWarning() override;

  void UpdateScreen();

  // First of all: the allocator is set up before the video opens, which makes SDL's first allocation.
  struct AllocatorSetUp {
    AllocatorSetUp() { engine::SetUpAllocator(); }
  } allocatorSetUp_;
  GameSetup setup_;
  engine::SteppedClock steppedClock_;
  std::unique_ptr<engine::Video> video_;
  engine::Mixer mixer_;
  engine::Input input_;
  bool drawing_ = true;
};

}  // namespace app
