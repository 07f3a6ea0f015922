// Plain pictures: one SVG under assets/ becomes one image of the resources.
#include "plain.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake_error.h"
#include "image_io.h"
#include "test_files.h"
#include "thread_pool.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::TempDir;

// A square of the kit's paint on a transparent ground, so that the kit is seen to be pasted.
std::string Square(int w, int h, const std::string& root_attributes = "") {
  // The fill points to an id that this text does not define, so it must come from the kit.
  // Square(16, 8) gives a view box of 16 x 8 and a rectangle 8 wide, which leaves the right half
  // clear.
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' {2}>"
      "<rect x='0' y='0' width='{3}' height='{1}' fill='url(#paint)'/></svg>",
      w, h, root_attributes, w / 2);
}

// googletest builds a new fixture for each test, so a test starts with its own folder, cache and
// kit.
class PlainBake : public ::testing::Test {
 protected:
  PlainBake() {
    project_ = {dir_.Path(), dir_.Path() / "build/resources", dir_.Path() / "cache", 2, 90};
    // A gradient with a single stop paints one flat colour, so the pixel checks can expect #c02020
    // wherever the kit's paint lies.
    dir_.Write("assets/kit/kit.svg",
               "<svg xmlns='http://www.w3.org/2000/svg'><defs><linearGradient id='paint'>"
               "<stop stop-color='#c02020'/></linearGradient></defs></svg>");
  }

  // Writes the text over any earlier file of that path before baking, so a second call with the
  // same text tests the cache, and one with new text tests a fresh bake.
  SourceResult Bake(const std::string& relative, const std::string& text) {
    return BakePlain(dir_.Write(relative, text), project_, pool_, {});
  }

  // The reason of the bake's error, checking that it names the file.
  std::string Failure(const std::string& relative, const std::string& text) {
    // A bake that succeeds fails the test here; the empty reason returned then makes the caller's
    // HasSubstr fail as well. Exceptions other than BakeError pass through to googletest.
    try {
      Bake(relative, text);
    } catch (const BakeError& e) {
      EXPECT_THAT(std::string(e.what()), HasSubstr(relative));
      return e.Reason();
    }
    ADD_FAILURE() << relative << " baked";
    return "";
  }

  Rgba Resource(const std::string& file) { return ReadImage(project_.resources / file); }

  TempDir dir_;
  Project project_;
  ThreadPool pool_{2};
};

TEST_F(PlainBake, EachFolderFillsItsResourceFolderAtItsScale) {
  struct Case {
    std::string source, root;
    std::string file;  // the one image written
    int scale;
  };
  const Case cases[] = {
      {"assets/interface/cursors/hand.svg", "", "interface/cursors/hand@2x.png", 2},
      {"assets/interface/ingame/white.svg", "class='soft'", "interface/ingame/white.png", 1},
      {"assets/splash/title.svg", "", "splash/title@2x.png", 2},
      {"assets/particles/spark.svg", "", "gfx/spark.png", 1},
      {"scenes/menu/main/title/en/title_word_1.svg", "", "scenes/menu/main/title/en/title_word_1@2x.png", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const auto result = Bake(c.source, Square(16, 8, c.root));
    EXPECT_THAT(result.written.files, ::testing::ElementsAre(c.file));
    EXPECT_TRUE(result.written.extensions.empty());
    const Rgba image = Resource(c.file);
    // The samples below read fixed pixels, so a wrong size ends the test here.
    ASSERT_EQ(image.Width(), 16 * c.scale);
    ASSERT_EQ(image.Height(), 8 * c.scale);
    // The left half holds the kit's red, the right half is clear.
    EXPECT_NEAR(image.rgb[0].At(2, 2), 0xc0 / 255.f, .01f);
    EXPECT_NEAR(image.alpha.At(2, 2), 1, .01f);
    EXPECT_EQ(image.alpha.At(image.Width() - 2, 2), 0);
  }
}

TEST_F(PlainBake, WhatTheRootSaysReachesEveryLayer) {
  // Dots are round caps on dashes of no length: without the root's caps they vanish.
  Bake("assets/interface/beads.svg",
       "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 8' stroke-linecap='round' class='soft'>"
       "<path d='M4 4H16' stroke='#fff' stroke-width='4' stroke-dasharray='0 8'/></svg>");
  const Rgba beads = Resource("interface/beads.png");
  // Dashes of length 0 every 8 units put dots at x = 4 and x = 12. With a stroke of 4 they cover
  // 2..6 and 10..14, so the pixel at 8 lies in the gap. The soft class bakes at 1x, so units and
  // pixels agree.
  EXPECT_GT(beads.alpha.At(4, 4), .9f);
  EXPECT_EQ(beads.alpha.At(8, 4), 0);
}

TEST_F(PlainBake, AnAtlasTakesItsFrameListAlongAndFollowsIt) {
  dir_.Write("assets/particles/leaves.xml", "<TextureAtlas imagePath='leaves.png'/>");
  const auto first = Bake("assets/particles/leaves.svg", Square(16, 8));
  EXPECT_THAT(first.written.files, ::testing::ElementsAre("gfx/leaves.png", "gfx/leaves.xml"));
  EXPECT_EQ(ReadText(project_.resources / "gfx/leaves.xml"), "<TextureAtlas imagePath='leaves.png'/>");
  EXPECT_THAT(first.inputs, ::testing::Contains(dir_.Path() / "assets/particles/leaves.xml"));
  // Bake writes the SVG again with the same text, so the cache has to go by content and not by the
  // file's time.
  EXPECT_TRUE(Bake("assets/particles/leaves.svg", Square(16, 8)).cached);

  dir_.Write("assets/particles/leaves.xml",
             "<TextureAtlas imagePath='leaves.png'><SubTexture/></TextureAtlas>");
  // The SVG is unchanged here, so the new bake can come only from the frame list counting among
  // the inputs.
  EXPECT_FALSE(Bake("assets/particles/leaves.svg", Square(16, 8)).cached) << "the frame list changed";
  EXPECT_THAT(ReadText(project_.resources / "gfx/leaves.xml"), HasSubstr("SubTexture"));
}

TEST_F(PlainBake, AnInterfaceAtlasKeepsItsDetailAndItsFrameList) {
  dir_.Write("assets/interface/ingame/panel/hint.xml", "<TextureAtlas imagePath='hint.png'/>");
  const auto result = Bake("assets/interface/ingame/panel/hint.svg", Square(16, 8));
  // Unlike the particles' atlas the picture is at 2x, while the list keeps the plain name.
  EXPECT_THAT(result.written.files, ::testing::ElementsAre("interface/ingame/panel/hint@2x.png",
                                                           "interface/ingame/panel/hint.xml"));
  EXPECT_EQ(ReadText(project_.resources / "interface/ingame/panel/hint.xml"),
            "<TextureAtlas imagePath='hint.png'/>");
}

TEST_F(PlainBake, AnOpaqueJpegIsListedInTheExtensions) {
  const std::string opaque =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10' class='jpeg'>"
      "<rect width='20' height='10' fill='#2040a0'/></svg>";
  const auto result = Bake("assets/splash/night.svg", opaque);
  EXPECT_THAT(result.written.files, ::testing::ElementsAre("splash/night@2x.jpg"));
  // The written file has @2x and .jpg in its name, the key has neither.
  EXPECT_EQ(result.written.extensions.at("splash/night"), "jpg");
  // At 2x the pixel (10, 10) is design (5, 5); the tolerance is wider than for the PNGs, as JPEG
  // loses a little.
  EXPECT_NEAR(Resource("splash/night@2x.jpg").rgb[2].At(10, 10), 0xa0 / 255.f, .03f);
}

TEST_F(PlainBake, TheFinishFollowsTheLightLayer) {
  auto picture = [](const std::string& light) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32' class='soft finish'>"
           "<rect width='32' height='32' fill='#b0b0b0'/>"
           "<g class='light'><rect width='32' height='32' fill='" +
           light + "'/></g></svg>";
  };
  auto mean = [](const Rgba& image) {
    double sum = 0;
    for (float v : image.rgb[1].values) sum += v;
    return sum / image.rgb[1].Size();
  };
  Bake("assets/interface/a.svg", picture("#808080"));
  // The two sources differ in the light layer alone: #808080 is the neutral middle, and #404040 is
  // half of it.
  Bake("assets/interface/b.svg", picture("#404040"));
  const double neutral = mean(Resource("interface/a.png")), dimmed = mean(Resource("interface/b.png"));
  EXPECT_NEAR(neutral, 0xb0 / 255., .06) << "grey 50% leaves the colour";
  // The limit is relative to the neutral bake: with a mean of .69 there, this one must stay under
  // about .48.
  EXPECT_LT(dimmed, neutral * .7) << "a darker light map darkens the picture";
}

TEST_F(PlainBake, BrokenSourcesFailNamingTheFile) {
  struct Case {
    std::string source, text, reason;
  };
  // The folder alone condemns the second and third case, whose drawing is good; the others fail by
  // their content.
  const Case cases[] = {
      {"assets/interface/odd.svg", Square(15, 8), "must be even"},
      {"assets/props/lamp.svg", Square(16, 8), "lies under assets/interface/"},
      {"scenes/menu.svg", Square(16, 8), "sub-folder of a scene's folder"},
      {"assets/splash/holes.svg", Square(16, 8, "class='jpeg'"), "opaque"},
      {"assets/interface/lit.svg",
       "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'><g class='light'/></svg>",
       "need the finish"},
      {"assets/interface/flag.svg",
       "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'><g id='flag_ani'><rect/><rect/></g></svg>",
       "no animations"},
      {"assets/interface/lost.svg",
       "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'><use href='other.svg#x'/></svg>",
       "missing file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_THAT(Failure(c.source, c.text), HasSubstr(c.reason));
  }
}

}  // namespace
}  // namespace baker
