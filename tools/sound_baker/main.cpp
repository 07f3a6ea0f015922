// Bakes one sound of the game from its score or recipe into an Ogg Vorbis file, checks it, and caches it.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "sound_baker/bake.h"
#include "sound_baker/cache.h"

namespace fs = std::filesystem;

namespace {

// Turns the arguments into one BakeRequest, bakes it and gives the exit code: 0 for a baked or
// cached sound, 1 for a fault.
int BakeFromCommandLine(int argc, char** argv) {
  CLI::App app{"Bakes one sound of the game"};
  // The default tools are filled in first, so that an option replaces only the path it names.
  sound_baker::BakeRequest request{.tools = sound_baker::DefaultMusicTools()};
  fs::path root;
  std::string cache = "default";
  app.add_option("--name", request.name, "the game's name of the sound, such as sfx/drawer")->required();
  app.add_option("--source", request.source, "its score (.abc) or recipe (.cpp)")->required();
  app.add_option("--output", request.output, "the .ogg to write")->required();
  app.add_option("--root", root, "folder that file names in messages are relative to");
  app.add_option("--cache", cache, "cache folder, \"default\" or \"none\"");
  app.add_option("--abc2midi", request.tools.abc2midi, "the abc2midi program");
  app.add_option("--soundfont", request.tools.soundfont, "the General MIDI soundfont");
  // This macro returns from the function itself, with CLI11's exit code, on bad arguments and
  // after --help.
  CLI11_PARSE(app, argc, argv);

  // "none" leaves cache_folder unset. A folder that really has one of the two reserved names can
  // be given as "./default" or "./none".
  if (cache == "default") {
    request.cache_folder = sound_baker::DefaultCacheFolder();
  } else if (cache != "none") {
    request.cache_folder = fs::path(cache);
  }
  // With root /game, /game/sfx/drawer.abc is shown as sfx/drawer.abc, while /tmp/a.abc would
  // become ../tmp/a.abc and is shown in full.
  const fs::path relative = request.source.lexically_relative(root);
  const std::string shown = root.empty() || relative.empty() || relative.native().starts_with("..")
                                ? request.source.string()
                                : relative.string();
  try {
    const sound_baker::BakeOutcome outcome = sound_baker::Bake(request);
    std::cout << fmt::format("{:18} {}  cpu {:.1f} s{}\n", request.name, outcome.figures, outcome.cpu_seconds,
                             outcome.from_cache ? "  (cached)" : "")
              << std::flush;
    // Only a warning: the exit code stays 0, so a build does not stop over its cache.
    if (outcome.cache_unwritable) {
      std::cerr << fmt::format("sound_baker: {} cannot be written; the next build bakes {} again\n",
                               request.cache_folder->string(), request.name);
    }
    return 0;
  } catch (const std::exception& fault) {
    std::cerr << fmt::format("{}: {}\n", shown, fault.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return BakeFromCommandLine(argc, argv);
  } catch (const std::exception& fault) {
    // Reached by what is thrown outside the inner try, while the options and paths are set up,
    // when there is no source file to blame.
    std::cerr << "sound_baker: " << fault.what() << '\n';
    return 1;
  }
}
