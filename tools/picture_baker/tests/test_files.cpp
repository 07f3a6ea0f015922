/*
 * Makes a randomly named folder for a test's input files and deletes it afterwards.
 */
#include "test_files.h"

#include <random>

namespace baker::testing {

TempDir::TempDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("baker-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& text) const {
  const auto file = path_ / relative;
  WriteText(file, text);
  return file;
}

}  // namespace baker::testing
