// Pictures decoded ahead on worker threads must load exactly as a plain load would: the @2x twin where one
// lies beside the picture, the sub-folders only when asked for, and nothing kept once dropped.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/renderer.h"
#include "engine/texture.h"
#include "engine/texture_loader.h"
#include "support/headless_video.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using test_support::HeadlessVideo;
using test_support::TemporaryFolder;
using test_support::WriteSolidPng;

Rgba8 FirstPixel(const Texture& texture) {
  return Renderer::Current()->ReadTexture(texture).at(0, 0);
}

TEST(TexturePrefetch, LoadsWhatAPlainLoadWouldTwinsAndFoldersIncluded) {
  HeadlessVideo fixture;
  TemporaryFolder folder;
  WriteSolidPng(folder / "pic.png", 8, 8, {0, 0, 255, 255});
  WriteSolidPng(folder / "pic@2x.png", 16, 16, {255, 255, 255, 255});
  std::filesystem::create_directories(folder.path() / "inner");
  const std::string deepFile = (folder.path() / "inner" / "deep.png").string();
  WriteSolidPng(deepFile, 4, 4, {0, 255, 0, 255});

  for (const bool recursive : {false, true}) {
    SCOPED_TRACE(recursive ? "recursive" : "flat");
    WriteSolidPng(folder / "plain.png", 4, 4, {255, 0, 0, 255});
    EXPECT_EQ(PrefetchPictures({folder.path()}, recursive), recursive ? 3 : 2);
    // A file changed after the prefetch shows that the load took the decoded picture, not the file.
    WriteSolidPng(folder / "plain.png", 4, 4, {0, 0, 0, 255});
    const auto pic = LoadTexture(folder / "pic.png");
    const auto plain = LoadTexture(folder / "plain.png");
    const auto deep = LoadTexture(deepFile);
    ASSERT_TRUE(pic && plain && deep);
    EXPECT_EQ(pic->scale(), 2.f);
    EXPECT_EQ(FirstPixel(*pic).r, 255);
    EXPECT_EQ(plain->scale(), 1.f);
    EXPECT_EQ(FirstPixel(*plain).r, 255);
    EXPECT_EQ(FirstPixel(*deep).g, 255);
    DropPrefetched();
  }
}

}  // namespace
}  // namespace engine
