#pragma once

// A resource and a documents directory of a test's own, under a fresh temporary folder, served through
// the framework's file access for as long as the object lives.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "tessel/base/file_access.h"

namespace circus_test {

class TempFiles {
 public:
  TempFiles() : saved_(tessel::Files()) {
    root_ = std::filesystem::temp_directory_path() /
            ("circus_test_" + std::to_string(std::random_device()()) + "_" + std::to_string(++counter_));
    std::filesystem::create_directories(resources());
    std::filesystem::create_directories(documents());
    tessel::SetFileAccess({
        .filePath = [this](std::string_view name,
                           tessel::FileDirectory directory) -> std::optional<std::filesystem::path> {
          if (directory == tessel::FileDirectory::kDocuments) return documents() / name;
          auto path = resources() / name;
          if (!std::filesystem::exists(path)) return std::nullopt;
          return path;
        },
        .readFile = [](const std::filesystem::path& path) -> std::optional<std::string> {
          std::ifstream in(path, std::ios::binary);
          if (!in) return std::nullopt;
          return std::string(std::istreambuf_iterator<char>(in), {});
        },
        .writeFileSafely =
            [](const std::filesystem::path& path, std::string_view text) {
              std::ofstream out(path, std::ios::binary);
              out << text;
              return static_cast<bool>(out.flush());
            },
    });
  }
  ~TempFiles() {
    tessel::SetFileAccess(saved_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempFiles(const TempFiles&) = delete;
  TempFiles& operator=(const TempFiles&) = delete;

  std::filesystem::path resources() const { return root_ / "resources"; }
  std::filesystem::path documents() const { return root_ / "documents"; }

  void AddResource(std::string_view name, std::string_view text) const {
    const auto path = resources() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  static inline int counter_ = 0;
  tessel::FileAccess saved_;
  std::filesystem::path root_;
};

}  // namespace circus_test
