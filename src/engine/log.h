#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Every problem that the game survives goes through Log, so that tests can listen for it.
void Log(std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  Log(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

// Receives every logged line while it lives. Listeners nest; the newest hears first.
class ScopedLogListener {
 public:
  explicit ScopedLogListener(std::function<void(std::string_view)> listener);
  ~ScopedLogListener();
  ScopedLogListener(const ScopedLogListener&) = delete;
  ScopedLogListener& operator=(const ScopedLogListener&) = delete;

 private:
  int id_;
};

// Whether logged lines also go to standard error (tests switch it off to keep their output short).
void SetLogEcho(bool echo);

// A problem the game cannot survive: main turns it into a message, an alert and a non-zero exit.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fatal(std::string message);

}  // namespace engine
