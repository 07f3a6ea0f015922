/*
 * Writes small SVG pictures into a temporary folder, reads them, and checks the layers, the pasted
 * definitions and the errors that come out. The usual path is TempDir::Write for the files,
 * ReadPicture for the layout, then ElementDocument for one layer, in whose text the tests look for
 * ids and words. Cases that must fail go through ExpectFailure instead. A test that needs files
 * makes its own TempDir, so the tests share no state on disk.
 */
#include "source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake_error.h"
#include "element_document.h"
#include "test_files.h"

namespace baker {
namespace {

using ::testing::HasSubstr;
using testing::TempDir;

constexpr const char* kHeader = R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 80">)x";

// Expects reading `picture` to fail naming `file` and a reason containing `reason`.
void ExpectFailure(const std::filesystem::path& picture, const ReadOptions& options,
                   const std::filesystem::path& file, const std::string& reason) {
  try {
    ReadPicture(picture, options);
    // Reached only when nothing was thrown. An exception of another type passes the catch below
    // and is reported by gtest itself.
    ADD_FAILURE() << "reading " << picture << " did not fail";
  } catch (const BakeError& e) {
    // Both sides are made canonical because a path reached through a reference may still hold
    // "..": scenes/d/../../more.svg and more.svg have to compare equal.
    EXPECT_EQ(std::filesystem::weakly_canonical(e.File()), std::filesystem::weakly_canonical(file));
    EXPECT_THAT(e.Reason(), HasSubstr(reason));
    EXPECT_THAT(e.what(), HasSubstr(file.filename().string()));
  }
}

// Several names carry more than one mark, so the order of the rules decides. "_ani_alias" is an
// alias although it holds "_ani", and "proxy_fan_ani" is an animation although it begins with
// "proxy_". In "_anita" a letter follows "_ani", so it stays an image.
TEST(ItemNames, FollowTheRulesOfTheLayoutLoaderInItsOrder) {
  struct Case {
    const char* name;
    NameKind kind;
  } cases[] = {
      {"birds_1_ani", NameKind::kAnimation},
      {"switch_ani_1_1", NameKind::kAnimation},
      {"_anita", NameKind::kImage},
      {"proxy_leaves", NameKind::kProxy},
      {"proxy_fan_ani", NameKind::kAnimation},
      {"clouds_alias_2", NameKind::kAlias},
      {"_ani_alias", NameKind::kAlias},
      {"photo_album", NameKind::kImage},
  };
  for (const auto& c : cases) EXPECT_EQ(KindOfName(c.name), c.kind) << c.name;
  // The base name ends where the mark begins, so "_ani_1_1" and "_alias_2" are dropped along with
  // their numbers.
  EXPECT_EQ(AnimationOfName("switch_ani_1_1"), "switch");
  EXPECT_EQ(AliasTarget("clouds_alias_2"), "clouds");
}

TEST(ReadPicture, ListsLayersWithTheirRolesAndPastesWhatTheyUse) {
  TempDir dir;
  dir.Write(
      "assets/props.svg",
      R"x(<svg xmlns="http://www.w3.org/2000/svg"><g id="jar"><rect width="4" height="6"/></g></svg>)x");
  const auto room = dir.Write("scenes/room/layout.svg", std::string(kHeader) + R"x(
    <defs><linearGradient id="sky"/></defs>
    <rect width="100" height="80" fill="url(#sky)"/>
    <use id="jar" class="shelf clean" href="../../assets/props.svg#jar" opacity=".25"/>
    <g class="light"><rect width="100" height="80"/></g>
    <g id="proxy_interface"/>
    <rect class="front" width="10" height="10"/>
  </svg>)x");
  const Picture picture = ReadPicture(room, {{}, dir.Path() / "scenes"});
  // The defs element makes no layer, which leaves five of the six children. The assertion stops
  // the test here, since the indexing below needs all five.
  ASSERT_EQ(picture.layers.size(), 5u);
  EXPECT_EQ(picture.layers[0].role, LayerRole::kBackground);
  const Layer& jar = picture.layers[1];
  EXPECT_EQ(jar.role, LayerRole::kItem);
  EXPECT_EQ(jar.name, "jar");
  EXPECT_EQ(jar.shadow, ShadowKind::kShelf);
  EXPECT_TRUE(jar.clean);
  // The opacity is kept in whole percent: ".25" becomes 25.
  EXPECT_EQ(jar.opacity_percent, 25);
  EXPECT_EQ(picture.layers[2].role, LayerRole::kLight);
  EXPECT_EQ(picture.layers[3].role, LayerRole::kProxy);
  // This rect has no id, so its name is made from its role and a number.
  EXPECT_EQ(picture.layers[4].name, "foreground_1");
  // The item's own element is renamed, so that it never clashes with the object it shows.
  const std::string doc = ElementDocument(picture, jar.element_id, 0, 0, 100, 80, 1);
  EXPECT_THAT(doc, HasSubstr(R"x(href="#jar")x"));
  EXPECT_THAT(doc, HasSubstr(R"x(<g id="jar">)x"));
  EXPECT_THAT(doc, ::testing::Not(HasSubstr("opacity")));  // the layout carries it
  // The layout itself and props.svg.
  EXPECT_EQ(picture.files.size(), 2u);
}

TEST(ReadPicture, PastesFilesThatReferToFurtherFiles) {
  // Each file of the chain refers to the next twice: the second reference is read after the first has
  // grown the queue of files to paste.
  TempDir dir;
  constexpr int kLinks = 12;
  // f0 refers to f1 and so on up to f11, whose group is empty and ends the chain.
  for (int i = 0; i < kLinks; ++i) {
    const std::string use =
        "<use href=\"f" + std::to_string(i + 1) + ".svg#g" + std::to_string(i + 1) + "\"/>";
    dir.Write("assets/f" + std::to_string(i) + ".svg",
              R"x(<svg xmlns="http://www.w3.org/2000/svg"><g id="g)x" + std::to_string(i) + "\">" +
                  (i + 1 < kLinks ? use + use : "") + "</g></svg>");
  }
  const auto room = dir.Write("scenes/room/layout.svg",
                              std::string(kHeader) + R"x(<use href="../../assets/f0.svg#g0"/></svg>)x");
  const Picture picture = ReadPicture(room, {{}, dir.Path() / "scenes"});
  // Twelve links and the layout make 13. A file that is referred to twice is still listed once.
  EXPECT_EQ(picture.files.size(), std::size_t(kLinks) + 1);
  // The innermost group, g11, can appear only if the whole chain was followed. It is written as an
  // empty tag although its source has a separate closing tag.
  EXPECT_THAT(ElementDocument(picture, picture.layers[0].element_id, 0, 0, 100, 80, 1),
              HasSubstr("<g id=\"g" + std::to_string(kLinks - 1) + "\"/>"));
}

TEST(ReadPicture, ABrokenOrIncompleteSourceNamesTheFileAndTheReason) {
  TempDir dir;
  const ReadOptions options{{}, dir.Path() / "scenes"};
  // The rect is never closed, so the closing svg tag does not match it.
  const auto broken = dir.Write("scenes/a/layout.svg", std::string(kHeader) + "<rect></svg>");
  ExpectFailure(broken, options, broken, "broken XML at line 1");

  const auto missing =
      dir.Write("scenes/b/layout.svg", std::string(kHeader) + R"x(<use href="../gone.svg#x"/></svg>)x");
  // The error names the layout that holds the reference, not the file that is absent.
  ExpectFailure(missing, options, missing, "missing file");

  const auto props =
      dir.Write("props.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg"><g id="jar"/></svg>)x");
  const auto no_id =
      dir.Write("scenes/c/layout.svg", std::string(kHeader) + R"x(<use href="../../props.svg#pot"/></svg>)x");
  // props.svg exists but defines "jar", not "pot"; again the referring layout is named.
  ExpectFailure(no_id, options, no_id, "no element with that id");

  // Two files that define one id: the second one pasted is named.
  const auto more = dir.Write("more.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg"><g id="jar"/></svg>)x");
  const auto twice = dir.Write(
      "scenes/d/layout.svg",
      std::string(kHeader) + R"x(<use href="../../props.svg#jar"/><use href="../../more.svg#jar"/></svg>)x");
  ExpectFailure(twice, options, more, "duplicate id 'jar'");

  const auto items = dir.Write("scenes/e/layout.svg",
                               std::string(kHeader) + R"x(<rect id="cup"/><circle id="cup"/></svg>)x");
  // Here both ids stand in the layout itself, so no pasting is involved.
  ExpectFailure(items, options, items, "duplicate id 'cup'");

  const auto alias =
      dir.Write("scenes/f/layout.svg",
                std::string(kHeader) + R"x(<rect id="cup"/><use id="pot_alias_1" href="#cup"/></svg>)x");
  // The name "pot_alias_1" stands for the item "pot", so a reference to "#cup" contradicts it even
  // though that item exists.
  ExpectFailure(alias, options, alias, "must use '#pot'");
}

// The layout holds a single reference to a set, yet two layers come out, one for each child of the
// group.
TEST(ReadPicture, SetsOpenOutIntoLayersOfTheirOwnFile) {
  TempDir dir;
  dir.Write("scenes/light/layout.svg", std::string(kHeader) + R"x(
    <defs><path id="shape" d="M0 0h5v5z"/></defs>
    <g id="shell" class="set"><use href="#shape"/><rect id="vase" class="stand"/></g></svg>)x");
  const auto dark =
      dir.Write("scenes/dark/layout.svg",
                std::string(kHeader) + R"x(<use class="set" href="../light/layout.svg#shell"/></svg>)x");
  const Picture picture = ReadPicture(dark, {{}, dir.Path() / "scenes"});
  ASSERT_EQ(picture.layers.size(), 2u);
  EXPECT_EQ(picture.layers[1].name, "vase");
  EXPECT_EQ(picture.layers[0].file.filename(), "layout.svg");
  // Both layouts have the same file name, so only the folder shows which picture the layer came
  // from.
  EXPECT_EQ(picture.layers[0].file.parent_path().filename(), "light");
  // Only the defs of the other picture come along, not its layers.
  EXPECT_THAT(ElementDocument(picture, picture.layers[0].element_id, 0, 0, 10, 10, 1),
              HasSubstr(R"x(id="shape")x"));
}

// The sign holds text in two languages and becomes two layers, in the order in which the languages
// appear. The first of them carries the first_language mark.
TEST(ReadPicture, LanguageVariantsMakeOneLayerPerLanguageWithOnlyItsText) {
  TempDir dir;
  const auto room = dir.Write("scenes/a/layout.svg", std::string(kHeader) + R"x(
    <g id="sign"><rect/><text data-lang="en">Hall</text><text data-lang="ru">Zal</text></g></svg>)x");
  const Picture picture = ReadPicture(room, {{}, dir.Path() / "scenes"});
  ASSERT_EQ(picture.layers.size(), 2u);
  EXPECT_EQ(picture.layers[0].language, "en");
  EXPECT_TRUE(picture.layers[0].first_language);
  EXPECT_FALSE(picture.layers[1].first_language);
  const std::string ru = ElementDocument(picture, picture.layers[1].element_id, 0, 0, 10, 10, 1);
  EXPECT_THAT(ru, HasSubstr("Zal"));
  EXPECT_THAT(ru, ::testing::Not(HasSubstr("Hall")));
}

}  // namespace
}  // namespace baker
