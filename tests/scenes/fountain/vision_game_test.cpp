/*
 * Drives VisionGame by itself, with no scene or pictures around it. A test deals the animals in a
 * fixed order, so the key and the trails of each tool can be written out by name, then marks
 * animals and checks what the game accepts. Marks are taken only between Deal and End and while no
 * tool is active. Solving, wiping and skipping all work on the list of marks that blazed() gives
 * back.
 */
#include "scenes/fountain/vision_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace scenes::fountain {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The animals in their table order, so that positions in the deal read as names.
std::vector<std::string> Order() {
  return {kAnimals.begin(), kAnimals.end()};
}

// Counts the tools whose trails include the animal: 3 means it belongs to the key, 0 that no tool
// shows it.
int ShownBy(const VisionGame& game, const std::string& animal) {
  return static_cast<int>(std::ranges::count_if(kTools, [&](const VisionTool& tool) {
    return std::ranges::find(game.Trails(tool.item), animal) != game.Trails(tool.item).end();
  }));
}

TEST(VisionGame, DealsTheKeyToEveryToolAndTheExtrasToNoMoreThanTwo) {
  VisionGame regular;
  regular.Deal(Order(), false);
  EXPECT_THAT(regular.key(), ElementsAre("bear", "cat", "cobras"));
  // Positions 4, 5; 8, 9; 14, 13.
  EXPECT_THAT(regular.Trails("uv_lamp"), ElementsAre("bear", "cat", "cobras", "crocodile", "dog"));
  EXPECT_THAT(regular.Trails("nightvision_goggles"),
              ElementsAre("bear", "cat", "cobras", "elephant_2", "fur_seal"));
  EXPECT_THAT(regular.Trails("infrared_goggles"), ElementsAre("bear", "cat", "cobras", "tiger", "pig"));
  // Three key animals and two extras for each of three tools make nine animals, so these five stay
  // unseen.
  for (const char* unseen : {"duck", "elephant_1", "heron", "hippopotamus", "lion"})
    EXPECT_EQ(ShownBy(regular, unseen), 0) << unseen;

  VisionGame expert;
  expert.Deal(Order(), true);
  EXPECT_EQ(expert.key().size(), 5u);
  // Nine trails on three tools give 27 places; the five key animals fill 15, which leaves 12 for
  // the extras.
  for (const VisionTool& tool : kTools) EXPECT_EQ(expert.Trails(tool.item).size(), 9u);
  for (const std::string& animal : Order()) {
    const bool key = std::ranges::find(expert.key(), animal) != expert.key().end();
    // The comparison works both ways: a key animal missing from one tool fails, and so does an
    // extra that all three show.
    EXPECT_EQ(ShownBy(expert, animal) == 3, key) << animal;
    EXPECT_GE(ShownBy(expert, animal), 1) << animal;  // in expert mode every animal shows somewhere
  }
}

TEST(VisionGame, MarksOnlyUnmarkedAnimalsWithNoToolInUse) {
  VisionGame game;
  EXPECT_FALSE(game.Mark("bear"));  // not dealt yet
  game.Deal(Order(), false);
  EXPECT_TRUE(game.Mark("bear"));
  EXPECT_FALSE(game.Mark("bear"));
  EXPECT_FALSE(game.Mark("background"));
  game.SetActive("uv_lamp");
  // A refused mark leaves nothing behind, so the same animal can still be marked below.
  EXPECT_FALSE(game.Mark("cat"));
  game.SetActive("");
  EXPECT_TRUE(game.Mark("cat"));
  game.End();
  EXPECT_FALSE(game.Mark("cobras"));
  // Marks keep the order of the clicks and outlast End.
  EXPECT_THAT(game.blazed(), ElementsAre("bear", "cat"));
}

TEST(VisionGame, IsSolvedByExactlyTheKeyAndOneWrongMarkMustBeWipedFirst) {
  VisionGame game;
  game.Deal(Order(), false);
  // All three key animals are marked here, yet the extra lion keeps the game unsolved.
  for (const char* animal : {"cobras", "bear", "lion", "cat"}) game.Mark(animal);
  EXPECT_FALSE(game.Solved());
  EXPECT_THAT(game.ClearMarks(), ElementsAre("cobras", "bear", "lion", "cat"));
  EXPECT_THAT(game.blazed(), IsEmpty());
  // The order differs from the key's, as only the set of marks counts.
  for (const char* animal : {"cobras", "bear", "cat"}) game.Mark(animal);
  EXPECT_TRUE(game.Solved());
}

TEST(VisionGame, SkipWipesOnlyTheWrongMarksAndKeepsTheRightOnes) {
  VisionGame game;
  game.Deal(Order(), false);
  game.Mark("cat");
  game.Mark("lion");
  game.SetActive("infrared_goggles");  // a tool in use stays in use
  // Skip returns just the marks it wiped, then adds the missing bear and cobras itself.
  EXPECT_THAT(game.Skip(), ElementsAre("lion"));
  EXPECT_THAT(game.blazed(), UnorderedElementsAre("bear", "cat", "cobras"));
  EXPECT_TRUE(game.Solved());
  EXPECT_EQ(game.active(), "infrared_goggles");
}

TEST(VisionGame, EveryThirdMisclickRepeatsTheRule) {
  VisionGame game;
  game.Deal(Order(), false);
  std::vector<bool> prompts;
  for (int click = 0; click < 6; ++click) prompts.push_back(game.CountMisclick());
  EXPECT_THAT(prompts, ElementsAre(false, false, true, false, false, true));
}

}  // namespace
}  // namespace scenes::fountain
