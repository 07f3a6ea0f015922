#pragma once

// A resource and a documents directory of a test's own, under a fresh temporary folder, served through
// the engine's files module for as long as the object lives. Nothing read from an earlier test's
// resources is kept: atlases of the same name are read again from these.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/files.h"
#include "support/temporary_folder.h"
#include "tessel/display/atlas.h"

namespace circus_test {

class TempFiles {
 public:
  TempFiles() : savedResources_(engine::ResourceDirectory()), savedDocuments_(engine::DocumentsDirectory()) {
    std::filesystem::create_directories(resources());
    std::filesystem::create_directories(documents());
    engine::SetResourceDirectory(resources());
    engine::SetDocumentsDirectory(documents());
    tessel::gSDK::ForgetAnimations();
  }
  ~TempFiles() {
    engine::SetResourceDirectory(savedResources_);
    engine::SetDocumentsDirectory(savedDocuments_);
  }
  TempFiles(const TempFiles&) = delete;
  TempFiles& operator=(const TempFiles&) = delete;

  std::filesystem::path resources() const { return root_.path() / "resources"; }
  std::filesystem::path documents() const { return root_.path() / "documents"; }

  void AddResource(std::string_view name, std::string_view text) const {
    const auto path = resources() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  test_support::TemporaryFolder root_;
  std::filesystem::path savedResources_, savedDocuments_;
};

}  // namespace circus_test
