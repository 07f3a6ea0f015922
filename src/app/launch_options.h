#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowSize {
  int width = 0, height = 0;
};

// What the command line says.
struct LaunchOptions {
  std::string resources;  // the baked resources; found beside the program when not given
  std::string documents;  // where profiles and settings are saved; the user's data folder when not given
  std::optional<WindowSize> size;  // a window of this size, never full screen
  std::optional<std::uint64_t> seed;
  bool simulator = false;  // development run: no sound, the resource monitor, debug aids
};

// Parses the arguments. Help and version print and give an exit status; so do mistakes.
struct ParsedLaunch {
  std::optional<LaunchOptions> options;
  int exitStatus = 0;
};
ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& arguments);

// The resource folder beside the program, or the installed one, whichever holds the resources.
std::string FindResources(const std::string& programPath);

}  // namespace app
