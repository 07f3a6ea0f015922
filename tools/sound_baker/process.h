#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sound_baker {

struct Finished {
  int exit_code;       // -1 when killed or not started
  std::string output;  // standard output and standard error, interleaved as written
};

// Runs a program directly (no shell, so no word in `arguments` is ever interpreted) and collects what it
// prints. A program still running after `timeout_seconds` is killed and reported as a BakeError.
Finished Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             int timeout_seconds = 120);

}  // namespace sound_baker
