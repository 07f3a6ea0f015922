/*
 * Turns the command line into a RunOptions, or into an exit status when no run should follow.
 * CLI11 writes most values straight into the options; the mode, the touch size and the
 * continuation arrive as text and are converted once parsing has succeeded. The continuation is a
 * text of five lines that FormatContinuation writes and ParseContinuation reads back, so the two
 * must agree on the order of the fields.
 */
#include "playthrough/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "state/game_state.h"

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
  // Each value must be a name from the game's own table, so a flag added there is accepted here
  // without a change.
  app.add_option("--passed", options.passed,
                 "a pass flag of the game so far (ClownPass): the run starts at a later visit of its scene")
      ->check(CLI::IsMember(
          std::vector<std::string>(std::begin(state::kPassFlags), std::end(state::kPassFlags))));
  app.add_flag("--skip", options.skip, "skip every mini-game by its skip button");
  app.add_option("--shots", options.shots, "save a screenshot at each task and each open close-up here");
  app.add_option("--resources", options.resources, "the game's baked resources");
  app.add_option("--extras", options.extras, "the playthrough's own resources (its fixture scene)");
  app.add_option("--stuck", options.stuckSeconds, "simulated seconds without progress that count as stuck");
  app.add_flag("--resume", options.resume,
               "quit and start the game again from its saved files at every scene and in its middle");
  app.add_flag("--memory", options.memory, "report the resident memory and its peak after each scene");
  app.add_option("--monkey", options.monkey, "random inputs in each scene before it is finished")
      ->check(CLI::NonNegativeNumber);
  std::string continuation;
  // Given by the run itself to the image that goes on after a quit; no option for a person to type.
  app.add_option("--continue", continuation)->group("");

  std::vector<const char*> argv;
  // The first argument must be the program's name, since CLI11 takes argv[0] as that and parses
  // from the next one. The pointers borrow from arguments, which outlives the parse.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& error) {
    // A request for help also ends up here, with status 0, so a caller must look at whether
    // options is set, not at the status.
    return {.exitStatus = app.exit(error)};
  }
  if (!continuation.empty()) {
    options.continuation = ParseContinuation(continuation);
    if (!options.continuation) {
      std::fprintf(stderr, "--continue got '%s', which no earlier run wrote\n", continuation.c_str());
      return {.exitStatus = 2};
    }
    // This overrides a --from that is still among the arguments handed on from the first image.
    options.from = options.continuation->scene;
  }
  options.arguments = arguments;
  options.mode = mode == "expert" ? state::GameMode::EXPERT : state::GameMode::REGULAR;
  if (!touch.empty()) {
    ScreenSize size;
    char x = 0;
    // All three conversions must succeed: 1136x640 gives 1136, 'x' and 640, while 300x640 converts
    // but is refused for a width under 320.
    if (std::sscanf(touch.c_str(), "%d%c%d", &size.width, &x, &size.height) != 3 || x != 'x' ||
        size.width < 320 || size.height < 240) {
      std::fprintf(stderr, "--touch wants a size such as 1136x640, not '%s'\n", touch.c_str());
      return {.exitStatus = 2};
    }
    options.touch = size;
  }
  return {.options = options};
}

std::string FormatContinuation(const Continuation& continuation) {
  return fmt::format("{}\n{}\n{}\n{}\n{}", continuation.runFolder, continuation.scene, continuation.phase,
                     continuation.shots, continuation.startedNs);
}

std::optional<Continuation> ParseContinuation(const std::string& text) {
  std::vector<std::string> fields;
  std::istringstream lines(text);
  for (std::string field; std::getline(lines, field);) fields.push_back(field);
  // getline yields no field after a final newline, so a text whose last field is empty has four
  // fields and is refused.
  if (fields.size() != 5 || (fields[2] != "start" && fields[2] != "middle")) return std::nullopt;
  Continuation continuation{.runFolder = fields[0], .scene = fields[1], .phase = fields[2]};
  try {
    continuation.shots = std::stoi(fields[3]);
    continuation.startedNs = std::stoll(fields[4]);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return continuation;
}

}  // namespace playthrough
