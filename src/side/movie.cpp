/*
 * Starts an external player process and watches for its end from a frame listener. PlayMovie turns
 * a name into a file path, PlayMovieFile tries the commands in order, and the first that starts
 * gets a listener that polls its process. When nothing can be played, onComplete runs before the
 * call returns.
 */
#include "side/movie.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "tessel/display/sdk_listeners.h"

extern char** environ;

namespace tessel {
namespace {

std::optional<pid_t> Spawn(const MoviePlayerCommand& player, const std::string& path) {
  std::vector<std::string> words{player.program};
  words.insert(words.end(), player.flags.begin(), player.flags.end());
  words.push_back(path);
  // These pointers lead into the strings of words, so words must be complete before the first is
  // taken and must stay alive until the spawn call returns.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns an error number rather than -1, so any nonzero value means this player
  // did not start.
  if (posix_spawnp(&pid, player.program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return std::nullopt;
  return pid;
}

// Waits for the player on the frames, never blocking one.
void CompleteWhenEnded(pid_t pid, std::function<void()> onComplete) {
  // The token is known only after the listener has been added, yet the listener needs it to remove
  // itself; the shared pointer lets the closure see the later assignment.
  auto token = std::make_shared<gSDK::ListenerToken>(gSDK::ListenerToken::kNone);
  *token = gSDK::addRuntimeListener(gSDK::FrameListener([pid, token, onComplete = std::move(onComplete)] {
    int status = 0;
    // WNOHANG returns 0 while the player runs. Errors other than EINTR count as an end, so the
    // polling cannot go on forever.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) return;
    gSDK::removeRuntimeListener(*token);
    if (onComplete) onComplete();
  }));
}

}  // namespace

const std::vector<MoviePlayerCommand>& MoviePlayers() {
  // The closing "--" ends the options, so a path that begins with "-" is still read as a file.
  static const std::vector<MoviePlayerCommand> players{
      {"mpv", {"--fs", "--really-quiet", "--"}},
      {"ffplay", {"-fs", "-autoexit", "-loglevel", "quiet", "--"}},
      {"vlc", {"--fullscreen", "--play-and-exit", "--"}},
  };
  return players;
}

namespace gSDK {

bool PlayMovieFile(const std::string& path, std::function<void()> onComplete,
                   const std::vector<MoviePlayerCommand>& players) {
  for (const MoviePlayerCommand& player : players) {
    if (const auto pid = Spawn(player, path)) {
      CompleteWhenEnded(*pid, std::move(onComplete));
      return true;
    }
  }
  engine::Log("PlayMovie: no video player is installed to play '{}'", path);
  if (onComplete) onComplete();
  return false;
}

void PlayMovie(std::string_view name, std::function<void()> onComplete) {
  const std::string file = "video/" + std::string(name) + ".mp4";
  const auto path = engine::FilePath(file, engine::Directory::kResources);
  if (!path) {
    engine::Log("PlayMovie: the movie '{}' is missing", file);
    if (onComplete) onComplete();
    return;
  }
  PlayMovieFile(path->string(), std::move(onComplete));
}

}  // namespace gSDK
}  // namespace tessel
