/*
 * Checks that a bake can be found again and installed without leftovers. The key must depend on
 * the version, the settings and the contents of the input files, but not on the folder of the
 * checkout. The cache stores a bake under its key by letting a callback fill a folder and report
 * what it wrote. Install then puts those files into the resources, and takes the previous
 * install's file list to know what to remove.
 */
#include "cache.h"

#include <gtest/gtest.h>

#include "test_files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(CacheKey, FollowsTheContentOfEveryFilePulledInAndNotWhereTheCheckoutLies) {
  TempDir one, two;
  for (const auto* dir : {&one, &two}) {
    dir->Write("scenes/a/layout.svg", "<svg/>");
    dir->Write("assets/props.svg", "<svg><g id='jar'/></svg>");
  }
  auto key = [](const TempDir& dir, const std::string& version = "v1",
                const std::string& settings = "scale=2") {
    return CacheKey(version, settings, {dir.Path() / "scenes/a/layout.svg", dir.Path() / "assets/props.svg"},
                    dir.Path());
  };
  const std::string original = key(one);
  EXPECT_EQ(original, key(two)) << "a second checkout finds the first one's bakes";
  EXPECT_NE(original, key(one, "v2"));
  EXPECT_NE(original, key(one, "v1", "scale=1"));
  two.Write("assets/props.svg", "<svg><g id='jar' fill='red'/></svg>");
  EXPECT_NE(original, key(two)) << "an included file changed";
  EXPECT_EQ(original.size(), 64u);
}

TEST(PictureCache, StoresAtomicallyAndInstallReplacesWhatTheLastInstallLeft) {
  TempDir dir;
  PictureCache cache(dir.Path() / "cache");
  EXPECT_FALSE(cache.Find("k1"));
  // The callback fails before it reports anything, and the key must still be unknown afterwards,
  // so that a failed bake is not taken for a finished one.
  EXPECT_THROW(cache.Store("k1", [](const fs::path&) -> Written { throw std::runtime_error("broken"); }),
               std::runtime_error);
  EXPECT_FALSE(cache.Find("k1"));
  auto make = [](std::vector<std::string> files) {
    return [files](const fs::path& into) {
      Written w;
      // The text of a file is its own path, which lets a check below tell that the right file was
      // installed.
      for (const auto& f : files) WriteText(into / f, f), w.files.push_back(f);
      w.extensions["scenes/a/main/background"] = "jpg";
      return w;
    };
  };
  const auto first = cache.Store("k1", make({"scenes/a/layout.xml", "scenes/a/main/cup.png"}));
  EXPECT_EQ(cache.Find("k1")->written.extensions.at("scenes/a/main/background"), "jpg");
  const fs::path resources = dir.Path() / "resources";
  WriteText(resources / "scenes/a/main/usefulitem_dialog.png", "not ours");
  Install(first, resources, {});
  EXPECT_EQ(ReadText(resources / "scenes/a/main/cup.png"), "scenes/a/main/cup.png");
  const auto second = cache.Store("k2", make({"scenes/a/layout.xml", "scenes/a/main/pot.png"}));
  // The first install's list names cup.png, which the second bake lacks, so it goes; the dialog
  // picture is in neither list and stays.
  Install(second, resources, first.written.files);
  EXPECT_FALSE(fs::exists(resources / "scenes/a/main/cup.png"));
  EXPECT_TRUE(fs::exists(resources / "scenes/a/main/pot.png"));
  EXPECT_TRUE(fs::exists(resources / "scenes/a/main/usefulitem_dialog.png")) << "files of others stay";
}

}  // namespace
}  // namespace baker
