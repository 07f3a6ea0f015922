// The preset viewer: strikes effect presets over the sample rooms as the game strikes them and saves
// what they show at a few moments, to judge the particle pictures at game size.
//
//   build/preset_look --resources build/resources --out looks [--scale 2] [preset ...]

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "looks.h"
#include "viewer.h"

int main(int argc, char** argv) {
  CLI::App app{"Strikes effect presets over the sample rooms and saves what they show"};
  preset_look::ViewerOptions options;
  std::filesystem::path out = "looks";
  std::vector<std::string> presets;
  bool list = false;
  app.add_option("--resources", options.resources, "a baked resources folder with gfx/ filled")->required();
  app.add_option("--out", out, "where the pictures go");
  app.add_option("--scale", options.scale, "device pixels per design pixel")->check(CLI::Range(1, 2));
  app.add_flag("--list", list, "print each preset with its setting and stop");
  app.add_option("presets", presets, "the presets to show (all when none)");
  CLI11_PARSE(app, argc, argv);

  if (list) {
    for (const auto& look : preset_look::Looks()) fmt::print("{:20} {}\n", look.preset, look.setting);
    return 0;
  }
  std::vector<const preset_look::PresetLook*> chosen;
  for (const auto& name : presets) {
    const auto* look = preset_look::FindLook(name);
    if (!look) {
      fmt::print(stderr, "No such preset: {}\n", name);
      return 1;
    }
    chosen.push_back(look);
  }
  if (presets.empty()) {
    for (const auto& look : preset_look::Looks()) chosen.push_back(&look);
  }

  std::filesystem::create_directories(out);
  try {
    preset_look::Viewer viewer(options);
    for (const auto* look : chosen) {
      viewer.Show(*look, out);
      fmt::print("{}: {}\n", look->preset, look->setting);
    }
  } catch (const engine::FatalError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
