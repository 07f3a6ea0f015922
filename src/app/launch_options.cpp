/*
 * Turns the command line into options, or into an exit status when the program should stop at
 * once, and finds the resource folder when none was named.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/version.h"

namespace app {
namespace {

std::optional<WindowSize> ParseSize(const std::string& text) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The last %c is there to catch trailing text: "1024x768" fills three fields and passes,
  // "1024x768p" fills four and is refused, "1024x" fills only two.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return {};
  if (w < 320 || h < 240 || w > 16384 || h > 16384) return {};
  return WindowSize{w, h};
}

}  // namespace

ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& arguments) {
  CLI::App cli{"When the Circus Sleeps: a hidden-object adventure.", "circus"};
  LaunchOptions options;
  std::string size;
  std::uint64_t seed = 0;
  cli.add_option("--resources", options.resources, "Folder of the baked resources")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--documents", options.documents, "Folder for saved profiles and settings");
  cli.add_option("--size", size, "Play in a window of WxH pixels, never full screen");
  auto* seed_option = cli.add_option("--seed", seed, "Seed of the random numbers, for a repeatable game");
  cli.add_flag("--simulator", options.simulator, "Development run: silent, with the resource monitor");
  cli.set_version_flag("--version", std::string("When the Circus Sleeps ") + kVersion);

  // CLI11 takes a vector of arguments in reverse order. Stopping one short of rend leaves out the
  // program name, so that first argument has to be present.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend() - 1);
  try {
    cli.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // Help and version also arrive here as exceptions; exit prints their text and gives 0, and a
    // non-zero status for mistakes.
    return {std::nullopt, cli.exit(e)};
  }
  if (!size.empty()) {
    options.size = ParseSize(size);
    if (!options.size) {
      std::cerr << "--size wants WIDTHxHEIGHT, such as 1024x768 (from 320x240)\n";
      return {std::nullopt, 2};
    }
  }
  // Asking whether the option was given, not whether it is zero, keeps --seed 0 a real seed.
  if (seed_option->count() > 0) options.seed = seed;
  return {options, 0};
}

std::string FindResources(const std::string& programPath) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path program = fs::canonical(fs::path(programPath), error);
  // A program started by bare name through PATH usually has no such file in the working directory,
  // so the running process's own link is used instead.
  if (error) program = fs::canonical("/proc/self/exe", error);
  const fs::path folder = program.parent_path();
  for (const fs::path& candidate :
       {folder / "resources", folder.parent_path() / "share" / kDataFolder / "resources"}) {
    // For a program in /usr/bin this tries /usr/bin/resources, then the data folder's resources
    // under /usr/share. If neither has the file, the first is returned anyway.
    if (fs::is_regular_file(candidate / "platform_config.json", error)) return candidate.string();
  }
  return (folder / "resources").string();
}

}  // namespace app
