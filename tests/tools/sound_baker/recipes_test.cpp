/*
 * Checks the recipes and the baking of sounds from request to file. Each test that bakes or
 * renders works in a temporary folder of its own, with source, output and cache all below it, so
 * no test finds another's cached sound. The recipe tests compare the bytes that Render returns,
 * while the bake tests go through Bake and look at the output file and the from_cache flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sound_baker/bake.h"
#include "sound_baker/recipe.h"
#include "support/temporary_folder.h"

namespace sound_baker {
namespace {

using ::testing::HasSubstr;

BakeRequest RecipeRequest(const std::string& name, const test_support::TemporaryFolder& folder) {
  // "sfx/pickup" gives pickup.cpp and out/pickup.ogg. A name without a slash is kept whole, as
  // npos + 1 wraps round to 0.
  const std::string stem = name.substr(name.find('/') + 1);
  return {.name = name,
          .source = folder.Write(stem + ".cpp", "// the recipe's source, which only feeds the cache key\n"),
          .output = folder.path() / "out" / (stem + ".ogg"),
          .cache_folder = folder.path() / "cache",
          .tools = DefaultMusicTools()};
}

TEST(RecipeTest, EveryRecipeHasAUniqueNameInASoundFolder) {
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(AllRecipes().empty());
  for (const Recipe& recipe : AllRecipes()) {
    EXPECT_TRUE(recipe.name.starts_with("sfx/") || recipe.name.starts_with("ambients/")) << recipe.name;
    EXPECT_NO_THROW(FindRecipe(recipe.name)) << recipe.name;
  }
}

// The stream is seeded by the sound's name alone: what was baked before must not change the bytes.
TEST(RecipeTest, BakesAreByteIdenticalWhateverRanBefore) {
  test_support::TemporaryFolder folder;
  const BakeRequest pickup = RecipeRequest("sfx/pickup", folder);
  const Mastered first = Render(pickup);
  Render(RecipeRequest("sfx/coins", folder));
  const Mastered again = Render(pickup);
  EXPECT_TRUE(first.verdict.faults.empty()) << first.verdict.figures.Line();
  EXPECT_EQ(first.ogg, again.ogg);
}

TEST(BakeTest, SecondBakeComesFromTheCacheAndAChangedSourceBakesAfresh) {
  test_support::TemporaryFolder folder;
  BakeRequest request = RecipeRequest("sfx/pickup", folder);
  const BakeOutcome first = Bake(request);
  EXPECT_FALSE(first.from_cache);
  const auto baked = std::filesystem::file_size(request.output);

  // With the output gone, the size can be read again below only if the cached bake puts the file
  // back.
  std::filesystem::remove(request.output);
  const BakeOutcome second = Bake(request);
  EXPECT_TRUE(second.from_cache);
  EXPECT_EQ(second.figures, first.figures);
  EXPECT_EQ(std::filesystem::file_size(request.output), baked);

  folder.Write("pickup.cpp", "// edited\n");
  EXPECT_FALSE(Bake(request).from_cache);
}

TEST(BakeTest, FailedBakeLeavesNoOutputBehind) {
  test_support::TemporaryFolder folder;
  BakeRequest request = RecipeRequest("sfx/no_such_sound", folder);
  // An old sound stands at the output path, so the test proves that a failed bake removes it, not
  // merely that it writes nothing.
  folder.Write("out/no_such_sound.ogg", "an old sound");
  EXPECT_THAT([&] { Bake(request); }, ::testing::ThrowsMessage<BakeError>(
                                          HasSubstr("registers no recipe named \"sfx/no_such_sound\"")));
  EXPECT_FALSE(std::filesystem::exists(request.output));

  request.name = "voices/pickup";
  EXPECT_THAT([&] { Bake(request); },
              ::testing::ThrowsMessage<BakeError>(HasSubstr("none of the sound folders")));
}

}  // namespace
}  // namespace sound_baker
