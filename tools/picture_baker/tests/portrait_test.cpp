// A portrait bakes into an atlas whose every frame is the whole canvas, as the game places it by its corner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "bake_error.h"
#include "image_io.h"
#include "portraits.h"
#include "test_files.h"
#include "thread_pool.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::TempDir;
using ::testing::UnorderedElementsAre;

// The tag is left open, so that a drawing can add its own viewBox, while the kit just closes it.
constexpr const char* kSvg = R"x(<svg xmlns="http://www.w3.org/2000/svg" )x";

struct Portrait {
  // project is built from dir's path, and members are set up in the order of their declaration, so
  // dir has to stay above it.
  TempDir dir;
  Project project;
  Portrait() : project{dir.Path(), dir.Path() / "resources", dir.Path() / "cache", 2, 90} {
    // The drawings use nothing of the kit, so an empty root is enough.
    dir.Write("assets/kit/kit.svg", std::string(kSvg) + "/>");
  }
  // key is the file name under assets/characters/, and the group in the text must be named after
  // it with _ani added, as the second refusal below shows.
  SourceResult Bake(const std::string& key, const std::string& text) {
    ThreadPool pool(2);
    return BakePortrait(dir.Write("assets/characters/" + key + ".svg", text), project, pool, {});
  }
};

TEST(Portrait, KeepsTheWholeCanvasInEveryFrameInOrder) {
  Portrait p;
  // The second frame paints only its right half: a trimmed frame would lose the left one.
  const auto result = p.Bake("pip", std::string(kSvg) + R"x(viewBox="0 0 20 10">
      <g id="pip_ani"><rect width="20" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></g>
    </svg>)x");
  EXPECT_THAT(result.written.files, UnorderedElementsAre("characters/pip@2x.png", "characters/pip.xml"));

  pugi::xml_document atlas;
  ASSERT_TRUE(atlas.load_file((p.project.resources / "characters/pip.xml").c_str()));
  struct Frame {
    std::string name;
    int x, y, w, h;
  };
  std::vector<Frame> frames;
  for (auto f : atlas.child("TextureAtlas").children())
    frames.push_back({f.attribute("name").value(), f.attribute("x").as_int(), f.attribute("y").as_int(),
                      f.attribute("width").as_int(), f.attribute("height").as_int()});
  // The checks below index two frames, so a wrong count has to end the test.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].name, "pip_1");
  EXPECT_EQ(frames[1].name, "pip_2");
  for (const auto& f : frames) EXPECT_TRUE(f.w == 20 && f.h == 10) << f.name;

  const Rgba sheet = ReadImage(p.project.resources / "characters/pip@2x.png");
  // Takes a place within a frame in design pixels and reads the 2x sheet there: (2, 5) in a frame
  // at (0, 0) is pixel (4, 10).
  auto pixel = [&](const Frame& f, int x, int y) {
    const int px = (f.x + x) * 2, py = (f.y + y) * 2;
    return std::array<float, 4>{sheet.rgb[0].At(px, py), sheet.rgb[1].At(px, py), sheet.rgb[2].At(px, py),
                                sheet.alpha.At(px, py)};
  };
  EXPECT_EQ(pixel(frames[0], 2, 5), (std::array<float, 4>{1, 0, 0, 1}));
  // At x = 2 the second frame is unpainted and must be clear, which shows that its left half was
  // kept as empty space; x = 15 lies in the blue half.
  EXPECT_EQ(pixel(frames[1], 2, 5)[3], 0.f);
  EXPECT_EQ(pixel(frames[1], 15, 5), (std::array<float, 4>{0, 0, 1, 1}));
}

TEST(Portrait, RefusesSourcesThatAreNotOneAnimationOfEvenSize) {
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"odd size", std::string(kSvg) + R"x(viewBox="0 0 21 10"><g id="pip_ani"><rect/></g></svg>)x", "even"},
      {"another name", std::string(kSvg) + R"x(viewBox="0 0 20 10"><g id="pop_ani"><rect/></g></svg>)x",
       "pip_ani"},
      {"scenery beside it",
       std::string(kSvg) + R"x(viewBox="0 0 20 10"><rect/><g id="pip_ani"><rect/></g></svg>)x", "scenery"},
  };
  for (const auto& c : cases) {
    // A new folder and cache for each case, so that no case can see what an earlier one left.
    Portrait p;
    try {
      p.Bake("pip", c.text);
      ADD_FAILURE() << c.what << ": baked";
    } catch (const BakeError& e) {
      EXPECT_THAT(e.what(), HasSubstr("pip.svg")) << c.what;
      EXPECT_THAT(e.Reason(), HasSubstr(c.reason)) << c.what;
    }
  }
}

}  // namespace
}  // namespace baker
