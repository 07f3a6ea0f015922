#include "playthrough/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>

namespace playthrough {

ParsedRun ParseRunOptions(const std::vector<std::string>& arguments) {
  CLI::App app{"Plays the game headless from scene to scene, by pointer and keys alone."};
  RunOptions options;
  std::string mode = "regular", touch;
  app.add_option("--mode", mode, "regular or expert")->check(CLI::IsMember({"regular", "expert"}));
  app.add_option("--touch", touch, "play on a touch screen of WxH pixels");
  app.add_option("--seed", options.seed, "the random seed of the game");
  app.add_option("--from", options.from, "the first scene to play");
  app.add_option("--to", options.to, "the last scene to play (inclusive)");
  app.add_flag("--skip", options.skip, "skip every mini-game by its skip button");
  app.add_option("--shots", options.shots, "save a screenshot at each task and each open close-up here");
  app.add_option("--resources", options.resources, "the game's baked resources");
  app.add_option("--extras", options.extras, "the playthrough's own resources (its fixture scene)");
  app.add_option("--stuck", options.stuckSeconds, "simulated seconds without progress that count as stuck");

  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& error) {
    return {.exitStatus = app.exit(error)};
  }
  options.mode = mode == "expert" ? state::GameMode::EXPERT : state::GameMode::REGULAR;
  if (!touch.empty()) {
    ScreenSize size;
    char x = 0;
    if (std::sscanf(touch.c_str(), "%d%c%d", &size.width, &x, &size.height) != 3 || x != 'x' ||
        size.width < 320 || size.height < 240) {
      std::fprintf(stderr, "--touch wants a size such as 1136x640, not '%s'\n", touch.c_str());
      return {.exitStatus = 2};
    }
    options.touch = size;
  }
  return {.options = options};
}

}  // namespace playthrough
