// Bakes the small demo scene of tests/data once and checks what the game will read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include "bake_error.h"
#include "image_io.h"
#include "pipeline.h"
#include "test_files.h"
#include "thread_pool.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::TempDir;

struct Item {
  int x, y;
  int opacity;
};

// The scene is baked once for the whole suite, and the tests then just read the written files and
// results_. A test that changed the output would therefore change what the tests after it see.
class DemoBake : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    project_ = {testing::TestData(), dir_->Path() / "resources", dir_->Path() / "cache", 2, 90};
    ThreadPool pool(4);
    for (const char* source : {"layout.svg", "cupboard.svg"})
      results_[source] = BakeSource(testing::TestData() / "scenes/demo" / source, project_, pool, {});
  }
  static void TearDownTestSuite() { delete dir_; }

  static fs::path Scene() { return project_.resources / "scenes/demo"; }

  // The layout's items in file order, checking the form that the game's loader relies on.
  static std::vector<std::pair<std::string, Item>> Layout(const std::string& file) {
    const std::string text = ReadText(Scene() / file);
    // With a start position of 0, rfind can match just at the very beginning, so an XML
    // declaration or a blank before the root fails here.
    EXPECT_EQ(text.rfind("<layout>", 0), 0u) << "nothing may come before the root";
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    // The loop below finds the item list by its place and not by its name, so another element put
    // first would be read in its stead.
    EXPECT_STREQ(doc.first_child().first_child().name(), "items");
    std::vector<std::pair<std::string, Item>> items;
    for (auto e : doc.first_child().first_child().children())
      items.push_back(
          {e.attribute("name").value(),
           {e.attribute("x").as_int(), e.attribute("y").as_int(), e.attribute("opacity").as_int(100)}});
    return items;
  }

  // Gives the first item of that name. A missing one fails the test but does not stop it: the
  // caller goes on with zeros, so further mismatches may follow from the same cause.
  static Item At(const std::vector<std::pair<std::string, Item>>& items, const std::string& name) {
    for (const auto& [n, item] : items)
      if (n == name) return item;
    ADD_FAILURE() << "no item " << name;
    return {};
  }

  static TempDir* dir_;
  static Project project_;
  static std::map<std::string, SourceResult> results_;
};

TempDir* DemoBake::dir_ = nullptr;
Project DemoBake::project_;
std::map<std::string, SourceResult> DemoBake::results_;

TEST_F(DemoBake, TheLayoutStacksBackgroundThenShadowsThenItemsInDocumentOrder) {
  const auto items = Layout("layout.xml");
  std::vector<std::string> names;
  for (const auto& [n, _] : items) names.push_back(n);
  // The order is compared exactly, since it decides what lies over what. Both shadows come before
  // the first item, so no shadow falls on top of a neighbour, and the alias brings no shadow entry
  // of its own.
  EXPECT_THAT(names,
              ElementsAre("background", "ball_shadow", "glass_shadow", "ball_contour", "ball",
                          "ball_selection", "ball_alias_1", "glass", "flag_ani", "flag_ani_2", "part_1",
                          "part_2", "sign", "passage_hall", "proxy_interface", "foreground_1"));
  // Second places: the picture's position moved by the <use>'s offset.
  const Item ball = At(items, "ball"), alias = At(items, "ball_alias_1");
  EXPECT_EQ(alias.x, ball.x + 60);
  EXPECT_EQ(alias.y, ball.y - 4);
  EXPECT_EQ(At(items, "flag_ani_2").x, At(items, "flag_ani").x - 100);
  EXPECT_EQ(At(items, "glass").opacity, 50);
  EXPECT_EQ(At(items, "ball").opacity, 100);
  const Item proxy = At(items, "proxy_interface");
  EXPECT_EQ(proxy.x, 0);
  EXPECT_EQ(proxy.y, 0);
}

TEST_F(DemoBake, EveryPictureHasEvenDesignSizesAndDetailIsAtTwiceTheScale) {
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Scene())) {
    const auto ext = entry.path().extension();
    if (ext != ".png" && ext != ".jpg") continue;
    const std::string name = entry.path().stem().string();
    const bool doubled = name.ends_with("@2x");
    const Rgba image = ReadImage(entry.path());
    const int design_w = doubled ? image.Width() / 2 : image.Width(),
              design_h = doubled ? image.Height() / 2 : image.Height();
    EXPECT_EQ(design_w % 2, 0) << entry.path();
    EXPECT_EQ(design_h % 2, 0) << entry.path();
    if (doubled) {
      // The halving above drops a remainder: a width of 33 would give 16 and pass as even, while
      // 33 % 4 is 1 and fails here.
      EXPECT_EQ(image.Width() % 4, 0) << entry.path();
    }
    // Soft pictures (shadows, hover frames) are baked at 1x, the rest at 2x.
    const bool soft = name.ends_with("_shadow") || name.ends_with("_selection");
    EXPECT_EQ(doubled, !soft) << entry.path();
    ++checked;
  }
  // Without a lower bound the loop would also pass on an empty folder.
  EXPECT_GE(checked, 18);
  // A fixed-size item is exactly its box, though it draws nothing.
  const Rgba passage = ReadImage(Scene() / "main/passage_hall@2x.png");
  // These are pixels at 2x, so the box is 16 x 40 in design pixels.
  EXPECT_EQ(passage.Width(), 32);
  EXPECT_EQ(passage.Height(), 80);
  const auto items = Layout("layout.xml");
  EXPECT_EQ(At(items, "passage_hall").x, 140);
  EXPECT_EQ(At(items, "passage_hall").y, 40);
}

TEST_F(DemoBake, AnAnimationIsOneAtlasInDesignPixels) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((Scene() / "main/animations/flag.xml").c_str()));
  const auto atlas = doc.child("TextureAtlas");
  ASSERT_TRUE(atlas);
  std::vector<std::string> names;
  // right and bottom grow to the far edges of the frames in design pixels; -1 means that no frame
  // has been seen yet, so the first has nothing to be compared with.
  int right = 0, bottom = 0, width = -1, height = -1;
  for (auto frame : atlas.children()) {
    names.push_back(frame.attribute("name").value());
    // Frames of one size, so that the sprite does not jump.
    if (width >= 0) {
      EXPECT_EQ(frame.attribute("width").as_int(), width);
    }
    width = frame.attribute("width").as_int();
    height = frame.attribute("height").as_int();
    right = std::max(right, frame.attribute("x").as_int() + width);
    bottom = std::max(bottom, frame.attribute("y").as_int() + height);
  }
  EXPECT_THAT(names, ElementsAre("flag_1", "flag_2"));
  const Rgba sheet = ReadImage(Scene() / "main/animations/flag@2x.png");
  // The list counts design pixels and the sheet holds twice as many. The width may exceed the
  // frames by less than 8 pixels: with right at 100 it must lie in 200..207.
  EXPECT_GE(sheet.Width(), right * 2);
  EXPECT_GE(sheet.Height(), bottom * 2);
  EXPECT_LT(sheet.Width(), right * 2 + 8);
  // The frames differ: the second flag is longer.
  const Rgba first = Crop(sheet, 0, 0, width * 2, height * 2);
  float difference = 0;
  // With the two frames expected above, the last child is the second one; its place is doubled to
  // reach sheet pixels.
  const Rgba second = Crop(sheet, atlas.last_child().attribute("x").as_int() * 2,
                           atlas.last_child().attribute("y").as_int() * 2, width * 2, height * 2);
  for (std::size_t i = 0; i < first.alpha.Size(); ++i)
    difference += std::fabs(first.alpha.values[i] - second.alpha.values[i]);
  // The sum is in whole pixels of alpha: 20 pixels that each change by .6 make 12 and pass.
  EXPECT_GT(difference, 10);
}

TEST_F(DemoBake, LanguagesGetFoldersAndTheFirstAlsoStandsInThePlainFolder) {
  EXPECT_TRUE(fs::exists(Scene() / "main/en/sign@2x.png"));
  EXPECT_TRUE(fs::exists(Scene() / "main/ru/sign@2x.png"));
  // The comparison is of the files' bytes, so the plain folder must hold the very same picture as
  // the first language.
  EXPECT_EQ(ReadText(Scene() / "main/sign@2x.png"), ReadText(Scene() / "main/en/sign@2x.png"));
  EXPECT_NE(ReadText(Scene() / "main/ru/sign@2x.png"), ReadText(Scene() / "main/en/sign@2x.png"));
}

TEST_F(DemoBake, OpaqueRoomBackgroundsAreJpegsListedForTheEngine) {
  const auto& main = results_.at("layout.svg").written.extensions;
  ASSERT_EQ(main.size(), 1u);
  EXPECT_EQ(main.begin()->first, "scenes/demo/main/background");
  EXPECT_EQ(main.begin()->second, "jpg");
  EXPECT_TRUE(fs::exists(Scene() / "main/background@2x.jpg"));
  // A close-up's base picture leaves the shade free round it, so it keeps its alpha.
  EXPECT_TRUE(results_.at("cupboard.svg").written.extensions.empty());
  const auto group = Layout("cupboard.xml");
  EXPECT_EQ(group.front().first, "cupboard_background");
  EXPECT_TRUE(fs::exists(Scene() / "cupboard/key@2x.png"));
}

TEST_F(DemoBake, JigsawPiecesAreCutFromOnePictureAtTheirHomes) {
  const auto items = Layout("layout.xml");
  const Item one = At(items, "part_1"), two = At(items, "part_2");
  EXPECT_NEAR(one.x, 20, 1);
  EXPECT_NEAR(two.x, 40, 1);
  EXPECT_EQ(one.y, two.y);
  const Rgba piece = ReadImage(Scene() / "main/part_1@2x.png");
  // Halved to design pixels the piece is about 22 wide, while the homes lie about 20 apart, so the
  // boxes of neighbours overlap a little.
  EXPECT_NEAR(piece.Width() / 2, 22, 2);
}

TEST(BakeSource, ABrokenSourceFailsWithItsFileAndAgainWhenBakedAgain) {
  TempDir dir;
  const auto svg =
      dir.Write("scenes/bad/layout.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect</svg>");
  const Project project{dir.Path(), dir.Path() / "resources", dir.Path() / "cache", 2, 90};
  ThreadPool pool(2);
  // A half-written cache entry from the first attempt could be found by the second, which would
  // then return instead of throwing.
  for (int attempt = 0; attempt < 2; ++attempt) {  // nothing half-made is left in the cache
    try {
      BakeSource(svg, project, pool, {});
      ADD_FAILURE() << "the broken source baked";
    } catch (const BakeError& e) {
      // The error carries the canonical path, so the expected one is resolved the same way; the
      // temporary folder may be reached through a symbolic link.
      EXPECT_EQ(e.File(), fs::weakly_canonical(svg));
    }
  }
  EXPECT_FALSE(fs::exists(project.resources / "scenes/bad/layout.xml"));
}

}  // namespace
}  // namespace baker
