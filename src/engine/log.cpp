/*
 * Sends each message to standard error, unless the echo is off, and then to the registered
 * listeners, newest first. A listener is on the shared list for as long as its ScopedLogListener
 * lives.
 */
#include "engine/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Listener {
  int id;
  std::function<void(std::string_view)> fn;
};

// Built on first use, so code that runs during another file's static initialization finds the list
// ready.
std::vector<Listener>& Listeners() {
  static std::vector<Listener> listeners;
  return listeners;
}

int next_listener_id = 0;
bool echo = true;

}  // namespace

void Log(std::string_view message) {
  if (echo) {
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
  }
  // Copy: a listener may add or remove listeners while it runs.
  const auto listeners = Listeners();
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) it->fn(message);
}

ScopedLogListener::ScopedLogListener(std::function<void(std::string_view)> listener)
    : id_(++next_listener_id) {
  Listeners().push_back({id_, std::move(listener)});
}

ScopedLogListener::~ScopedLogListener() {
  auto& listeners = Listeners();
  // Found by id, because std::function objects cannot be compared with each other.
  std::erase_if(listeners, [this](const Listener& l) { return l.id == id_; });
}

void SetLogEcho(bool on) {
  echo = on;
}

void Fatal(std::string message) {
  throw FatalError(std::move(message));
}

}  // namespace engine
