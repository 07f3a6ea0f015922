/*
 * Starts a child with posix_spawn, gathers its output through one pipe and waits for it under a
 * deadline. The order matters: the parent closes its own write end after the start, reads until
 * end of file or the deadline, and only then collects the exit status. Small owner classes release
 * the descriptors and spawn actions on every way out.
 */
#include "sound_baker/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "sound_baker/signal.h"

extern char** environ;

namespace sound_baker {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    // Makes a second Close do nothing, so the destructor cannot close a number the system has
    // since given to another file.
    fd_ = -1;
  }

 private:
  int fd_;
};

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

}  // namespace

Finished Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             int timeout_seconds) {
  int ends[2];
  // Close-on-exec keeps the original pipe ends out of the child's program; the duplicates made at
  // 1 and 2 do not inherit the flag and stay open.
  if (::pipe2(ends, O_CLOEXEC) != 0) throw BakeError(std::string("no pipe: ") + std::strerror(errno));
  Descriptor read_end(ends[0]);
  Descriptor write_end(ends[1]);

  SpawnActions actions;
  // A child that reads its input gets end of file at once instead of waiting on the terminal.
  posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), write_end.get(), 1);
  posix_spawn_file_actions_adddup2(actions.get(), write_end.get(), 2);

  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // The pointers lead into `words`, which must stay unchanged until the child is started.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  // posix_spawn returns the error number, so `errno` is not consulted.
  if (const int error = posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ)) {
    throw BakeError(program.string() + " cannot be started: " + std::strerror(error));
  }
  // A pipe reports end of file only once every write end is closed, so with this one open the loop
  // would run to the deadline.
  write_end.Close();

  Finished finished{.exit_code = -1, .output = {}};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  bool timed_out = false;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timed_out = true;
      ::kill(child, SIGKILL);
      break;
    }
    pollfd wanted{.fd = read_end.get(), .events = POLLIN, .revents = 0};
    const int ready = ::poll(&wanted, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    // On a wait that ran out, the top of the loop works out the time left again and ends the
    // child.
    if (ready <= 0) continue;
    char chunk[4096];
    const ssize_t count = ::read(read_end.get(), chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    finished.output.append(chunk, static_cast<std::size_t>(count));
  }
  int status = 0;
  // Also runs after a kill, so that the child is reaped before the timeout is thrown.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (timed_out)
    throw BakeError(program.filename().string() + " ran longer than " + std::to_string(timeout_seconds) +
                    " s");
  if (WIFEXITED(status)) finished.exit_code = WEXITSTATUS(status);
  return finished;
}

}  // namespace sound_baker
