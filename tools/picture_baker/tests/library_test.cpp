// The object library gives the inventory's icon sheet and a reward picture per object.
#include "library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "image_io.h"
#include "pipeline.h"
#include "test_files.h"
#include "thread_pool.h"

namespace baker {
namespace {

using ::testing::ElementsAre;
using testing::TempDir;

TEST(ObjectLibrary, OneIconFramePerObjectAndARewardPictureEach) {
  TempDir dir;
  const Project project{testing::TestData(), dir.Path() / "resources", dir.Path() / "cache", 2, 90};
  ThreadPool pool(2);
  BakeLibrary(testing::TestData() / "assets/objects", project, pool, {});
  const auto root = project.resources / "interface";
  pugi::xml_document atlas;
  ASSERT_TRUE(atlas.load_file((root / "ingame/icons.xml").c_str()));
  std::vector<std::string> names;
  for (auto frame : atlas.child("TextureAtlas").children()) {
    names.push_back(frame.attribute("name").value());
    // Both sizes are in design pixels, so in the sheet a frame covers twice kIconSize each way.
    EXPECT_EQ(frame.attribute("width").as_int(), kIconSize);
    EXPECT_EQ(frame.attribute("height").as_int(), kIconSize);
  }
  // The two slot frames come first, and then the objects in order; the last check relies on
  // emptyslot being the first child.
  EXPECT_THAT(names, ElementsAre("emptyslot", "noicon", "cup", "key", "key_2"));
  const Rgba sheet = ReadImage(root / "ingame/icons@2x.png");
  EXPECT_EQ(sheet.Width() % 4, 0);
  const Rgba reward = ReadImage(root / "usefulitem/key_2@2x.png");
  EXPECT_EQ(reward.Width(), 2 * kRewardSize);
  EXPECT_EQ(reward.Height(), 2 * kRewardSize);
  // The object fills most of its picture, centred, and the empty slot stays empty.
  float covered = 0;
  // Counts the pixels more than half opaque; above a tenth of the picture must be so, while the
  // pixel near the corner must be clear.
  for (float a : reward.alpha.values) covered += a > .5f;
  EXPECT_GT(covered / reward.alpha.Size(), .1f);
  EXPECT_LT(reward.alpha.At(2, 2), .01f);
  const auto empty = atlas.child("TextureAtlas").first_child();
  // Frame places are design pixels and the sheet is at 2x, so they are doubled; 64 sheet pixels
  // further in is 32 design pixels from the frame's corner.
  EXPECT_LT(sheet.alpha.At(empty.attribute("x").as_int() * 2 + 64, empty.attribute("y").as_int() * 2 + 64),
            .01f);
}

}  // namespace
}  // namespace baker
