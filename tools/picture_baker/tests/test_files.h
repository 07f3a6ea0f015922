#pragma once

#include <filesystem>
#include <string>

#include "resources.h"

namespace baker::testing {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  // Writes `text` to `relative` under the folder and returns its path.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

inline std::filesystem::path TestData() {
  return BAKER_TEST_DATA;
}

}  // namespace baker::testing
