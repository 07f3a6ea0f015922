#pragma once

// Item tests that load pictures: a headless video, and a resource directory of their own into which
// they write small PNG files.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/files.h"
#include "engine/screenshot.h"
#include "engine/texture_pixels.h"
#include "engine/video.h"
#include "items_fixture.h"
#include "support/temporary_folder.h"

namespace tessel::testing {

class PicturesTest : public ItemsTest {
 protected:
  PicturesTest() : previousResources_(engine::ResourceDirectory()) {
    engine::SetResourceDirectory(resources_.path());
  }
  ~PicturesTest() override { engine::SetResourceDirectory(previousResources_); }

  // Writes an opaque picture of that many pixels under the resource directory.
  void WritePng(const std::string& name, int width, int height) {
    const std::filesystem::path file = resources_.path() / name;
    std::filesystem::create_directories(file.parent_path());
    engine::Pixels pixels(width, height);
    for (auto& pixel : pixels.data) pixel = {200, 100, 50, 255};
    ASSERT_TRUE(engine::SavePng(pixels, file.string()));
  }

  void WriteText(const std::string& name, const std::string& text) {
    const std::filesystem::path file = resources_.path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }

  engine::Video video{{.width = 1024, .height = 768, .headless = true}};

 private:
  test_support::TemporaryFolder resources_;
  std::filesystem::path previousResources_;
};

}  // namespace tessel::testing
