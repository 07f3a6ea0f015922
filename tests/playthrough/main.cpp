// build/playthrough: plays the game headless from scene to scene by pointer and keys alone, and prints
// "ok <scene>" for each scene it finishes. tests/playthrough/README.md says how it plays and what it checks.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "modes/game_spoor.h"
#include "playthrough/fixture/sample_kitchen_scene.h"
#include "playthrough/harness.h"
#include "playthrough/options.h"
#include "playthrough/scripts.h"
#include "scenes/menu/achievements_dialog.h"
#include "state/game_achievements.h"
#include "state/scene_flags.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/item_helpers.h"

namespace {

namespace fs = std::filesystem;

fs::path Beside(const char* program, const std::string& given, const char* name) {
  if (!given.empty()) return given;
  return fs::absolute(fs::path(program)).parent_path() / name;
}

// The resident set now and its peak so far, from the kernel's account of this process.
void ReportMemory(const std::string& scene) {
  std::ifstream status("/proc/self/status");
  long now = -1, peak = -1;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) now = std::stol(line.substr(6));
    if (line.starts_with("VmHWM:")) peak = std::stol(line.substr(6));
  }
  std::printf("memory after %s: %ld MB, peak %ld MB\n", scene.c_str(), now / 1024, peak / 1024);
}

// What the run collected: the paw prints as the last scene left them, and the achievements now earned.
void ReportRewards(int pawPrints) {
  std::printf("paw prints %d of %d\n", pawPrints, modes::gSpoor.GetMaxCount());
  std::vector<std::string> earned;
  for (const std::string& id : scenes::menu::AchievementIds()) {
    if (state::gAchievements.IsComplete(id)) earned.push_back(id);
  }
  std::printf("achievements %zu of %zu:", earned.size(), scenes::menu::AchievementIds().size());
  for (const std::string& id : earned) std::printf(" %s", id.c_str());
  std::printf("\n");
}

int Play(const playthrough::RunOptions& options, const fs::path& resources, const fs::path& extras) {
  playthrough::Harness harness(options, resources, extras);
  harness.StartGame();
  int pawPrints = 0;
  const auto finished = [&] {
    if (options.monkey > 0) std::printf("the monkey made %lld inputs\n", harness.monkeyInputs());
    ReportRewards(pawPrints);
    return 0;
  };
  for (;;) {
    const std::string scene = harness.Scene();
    playthrough::PlayScene(harness);
    harness.SceneDone();
    pawPrints = modes::gSpoor.GetCount();
    std::printf("ok %s\n", scene.c_str());
    if (options.memory) ReportMemory(scene);
    std::fflush(stdout);
    if (scene == options.to) return finished();
    harness.WaitFor([] { return state::gNextScene.empty() && !tessel::GetVisible("fade_screen"); },
                    "the next scene to come in");
    // The story ends where it began, at the menu.
    if (harness.Scene() == "menu") return finished();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  const playthrough::ParsedRun parsed = playthrough::ParseRunOptions(arguments);
  if (!parsed.options) return parsed.exitStatus;
  const playthrough::RunOptions& options = *parsed.options;
  playthrough::fixture::RegisterSampleKitchen();
  // A resumed run started in an earlier image of this program; the steady clock is the machine's own.
  const auto start =
      options.continuation
          ? std::chrono::steady_clock::time_point(std::chrono::nanoseconds(options.continuation->startedNs))
          : std::chrono::steady_clock::now();
  try {
    const int status = Play(options, Beside(argv[0], options.resources, "resources"),
                            Beside(argv[0], options.extras, "playthrough-resources"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("playthrough finished in %.1f s\n", seconds);
    return status;
  } catch (const playthrough::Failure& failure) {
    std::fprintf(stderr, "FAILED %s\n", failure.what());
  } catch (const engine::FatalError& error) {
    std::fprintf(stderr, "FAILED: the game stopped: %s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "FAILED: %s\n", error.what());
  }
  return 1;
}
