// Quitting and starting again (--resume). The game is quit the way a player quits it, by closing its
// window, so it saves what it saves then; the run goes on in a new image of this program, which starts the
// game from the documents folder of the run and plays on through the menu, as a player coming back would.
// A new image, because a game starts once per process: only that shows what the saved files alone bring
// back.

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/system.h"
#include "playthrough/harness.h"
#include "stage/scene_tasker.h"

namespace playthrough {

void Harness::QuitAndResumeIfDue() {
  if (!options_.resume || SceneLeaving()) return;
  // After a quit in the credits the saved files bring back the finale: the run plays it and the credits
  // once more to the end.
  if (options_.continuation && options_.continuation->scene == "credits") return;
  const std::string scene = Scene();
  const int steps = static_cast<int>(stage::gSceneTasker.TaskList().size());
  std::string phase;
  if (resumed_.scene != scene) {
    phase = "start";
  } else if (resumed_.phase == "start" && steps >= 2 && stage::gSceneTasker.CurrentTask() >= steps / 2) {
    phase = "middle";
  }
  if (phase.empty()) return;

  game_->input().CloseRequested();
  Frame();
  if (!engine::IsExitRequested()) Fail("the game did not quit when its window was closed");

  const Continuation continuation{
      .runFolder = folders_.root().string(),
      .scene = scene,
      .phase = phase,
      .shots = shotCount_,
      .startedNs =
          options_.continuation
              ? options_.continuation->startedNs
              : std::chrono::duration_cast<std::chrono::nanoseconds>(startedAt_.time_since_epoch()).count()};
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < options_.arguments.size(); ++i) {
    if (options_.arguments[i] == "--continue") {
      ++i;  // and its value
      continue;
    }
    arguments.push_back(options_.arguments[i]);
  }
  arguments.push_back("--continue");
  arguments.push_back(FormatContinuation(continuation));
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::printf("quit in %s at its %s\n", scene.c_str(), phase.c_str());
  std::fflush(stdout);
  std::fflush(stderr);
  ::execv("/proc/self/exe", argv.data());
  Fail(fmt::format("could not start the program again to resume: {}", std::strerror(errno)));
}

}  // namespace playthrough
