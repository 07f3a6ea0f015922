#pragma once

// Full-screen movies: the game has no video decoder of its own, so a movie is handed to a video player
// installed on the system, started directly (no shell), and completes when the player ends. Without a
// player, or without the file, it says so and completes at once.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

struct MoviePlayerCommand {
  std::string program;             // looked up on the PATH
  std::vector<std::string> flags;  // full screen, with controls, quitting at the end; the file follows
};

// The players tried in order.
const std::vector<MoviePlayerCommand>& MoviePlayers();

namespace gSDK {

// Plays "video/" + name + ".mp4" of the resources; onComplete runs on a frame after the player ended.
void PlayMovie(std::string_view name, std::function<void()> onComplete);

// The file played by the given player list, for tests and tools; the first program found on the PATH
// plays it. False when none could start, after onComplete has run.
bool PlayMovieFile(const std::string& path, std::function<void()> onComplete,
                   const std::vector<MoviePlayerCommand>& players = MoviePlayers());

}  // namespace gSDK

}  // namespace tessel
