// When the Circus Sleeps: a hidden-object adventure.

#include <exception>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/launch_options.h"
#include "engine/log.h"
#include "engine/system.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  const app::ParsedLaunch parsed = app::ParseLaunchOptions(arguments);
  if (!parsed.options) return parsed.exitStatus;
  app::LaunchOptions options = *parsed.options;
  if (options.resources.empty()) options.resources = app::FindResources(arguments[0]);
  try {
    app::Game game({.launch = options, .touch = CIRCUS_TOUCH_BUILD});
    game.Start();
    return game.Run();
  } catch (const engine::FatalError& error) {
    // The saved files are as they were: every save replaces its file whole or not at all.
    engine::Log("{}", error.what());
    engine::ShowAlert("When the Circus Sleeps", error.what());
    return 1;
  }
}
