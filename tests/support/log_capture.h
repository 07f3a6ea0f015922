#pragma once

// Collects every logged line while it lives, and keeps them off standard error.

#include <string>
#include <vector>

#include "engine/log.h"

namespace circus_test {

class LogCapture {
 public:
  LogCapture() : listener_([this](std::string_view line) { lines_.emplace_back(line); }) {
    engine::SetLogEcho(false);
  }
  ~LogCapture() { engine::SetLogEcho(true); }

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  engine::ScopedLogListener listener_;
};

}  // namespace circus_test
