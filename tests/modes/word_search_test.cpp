#include "modes/word_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/scripted_random.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// The objects of a word: "word_1" .. "word_n", or the bare word for one.
std::vector<std::string> Objects(const std::string& word, int count) {
  if (count == 1) return {word};
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(word + "_" + std::to_string(i));
  return names;
}

struct Registration {
  std::string word;
  int objects;
  bool obligatory = false;
};

TEST(WordSearchTest, ThePoolTakesTheObligatoryWordsThenWhatFitsInTheShuffledOrder) {
  struct Case {
    std::string name;
    std::vector<Registration> words;
    int count;
    std::vector<std::string> chosen;
    int itemsUsed;
  };
  const std::vector<Case> cases = {
      {"a word that would pass the count is passed over, and the walk stops at the count",
       {{"a", 3}, {"b", 3}, {"c", 3}, {"d", 3}, {"e", 3}, {"f", 3}, {"g", 2}, {"h", 1}},
       17,
       {"a", "b", "c", "d", "e", "g"},
       17},
      {"obligatory words beyond the count are all taken, and nothing else",
       {{"a", 3}, {"b", 5, true}, {"c", 5, true}, {"d", 5, true}, {"e", 5, true}},
       17,
       {"b", "c", "d", "e"},
       20},
      {"obligatory words come first, whatever their place",
       {{"a", 4}, {"b", 4}, {"c", 2, true}},
       6,
       {"c", "a"},
       6},
      {"fewer objects than asked for when nothing more fits", {{"a", 4}, {"b", 4}}, 6, {"a"}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every swap of the shuffle keeps its place, so the walk follows the order of registration.
    circus_test::ScriptedRandom random(std::deque<int>(c.words.size(), 1));
    WordSearch search;
    for (const Registration& r : c.words) search.AddItems(Objects(r.word, r.objects), r.obligatory);
    ASSERT_TRUE(search.Choose(6, c.count));
    std::vector<std::string> chosen = search.CurrentWords();
    chosen.insert(chosen.end(), search.WordsUsed().begin(), search.WordsUsed().end());
    EXPECT_THAT(chosen, UnorderedElementsAreArray(c.chosen));
    EXPECT_EQ(search.ItemsUsed(), c.itemsUsed);
    EXPECT_EQ(search.ItemsLeft(), c.itemsUsed);
  }
}

TEST(WordSearchTest, TheShuffleDecidesWhichWordsFit) {
  // The shuffle swaps the first word with the third: "c" is walked first and fills the search alone.
  circus_test::ScriptedRandom random({3, 1, 1});
  WordSearch search;
  for (const char* word : {"a", "b", "c"}) search.AddItems(Objects(word, word[0] == 'c' ? 4 : 2));
  ASSERT_TRUE(search.Choose(6, 4));
  EXPECT_THAT(search.CurrentWords(), ElementsAre("c"));
}

TEST(WordSearchTest, VisibleWordsAreDrawnFromThePoolUpToTheSlots) {
  WordSearch few;
  for (const char* word : {"a", "b", "c", "d"}) few.AddItems({word});
  ASSERT_TRUE(few.Choose(6, 17));
  EXPECT_THAT(few.CurrentWords(), UnorderedElementsAreArray({"a", "b", "c", "d"}));
  EXPECT_THAT(few.WordsUsed(), IsEmpty());

  // Draws of 2, then 1, from what is left of the pool a b c.
  circus_test::ScriptedRandom random({1, 1, 1, 2, 1});
  WordSearch many;
  for (const char* word : {"a", "b", "c"}) many.AddItems({word});
  ASSERT_TRUE(many.Choose(2, 17));
  EXPECT_THAT(many.CurrentWords(), ElementsAre("b", "a"));
  EXPECT_THAT(many.WordsUsed(), ElementsAre("c"));

  WordSearch none;
  EXPECT_FALSE(none.Choose(6, 17));
  EXPECT_THAT(none.CurrentWords(), IsEmpty());
}

TEST(WordSearchTest, AWordCountsDownThenGivesItsSlotToThePoolOrToTheWordsBehindIt) {
  WordSearch search;
  search.AddItems(Objects("pen", 3));
  for (const char* word : {"cup", "hat", "key", "bell"}) search.AddItems({word});
  // The pool holds the five words; slots 1..4 get pen, cup, hat, key in that order, bell stays behind.
  circus_test::ScriptedRandom random({1, 1, 1, 1, 1, 1, 1, 1, 1});
  ASSERT_TRUE(search.Choose(4, 17));
  ASSERT_THAT(search.CurrentWords(), ElementsAre("pen", "cup", "hat", "key"));

  search.MarkPicked("pen_2");
  search.ReplaceWord("pen_2");
  EXPECT_EQ(search.CountOf("pen"), 2);
  EXPECT_EQ(search.GetWordIndex("pen_1"), 1);
  EXPECT_EQ(search.ItemsLeft(), 6);

  // A finished word takes the last word of the pool.
  search.ReplaceWord("cup");
  EXPECT_THAT(search.CurrentWords(), ElementsAre("pen", "bell", "hat", "key"));
  EXPECT_THAT(search.WordsUsed(), IsEmpty());

  // With the pool empty, the words behind a finished one move up.
  search.ReplaceWord("bell");
  EXPECT_THAT(search.CurrentWords(), ElementsAre("pen", "hat", "key"));
  EXPECT_EQ(search.ItemsLeft(), 4);

  // A word that is no longer visible is left alone.
  search.ReplaceWord("bell");
  EXPECT_EQ(search.ItemsLeft(), 4);
  EXPECT_FALSE(search.IsListDone());
  search.Skip();
  EXPECT_TRUE(search.IsListDone());
  search.ReplaceWord("hat");
  EXPECT_EQ(search.ItemsLeft(), 4);
}

TEST(WordSearchTest, PickableObjectsAndHintCandidatesAreTheUnpickedOnesOfVisibleWords) {
  circus_test::ScriptedRandom random({1, 1, 1});
  WordSearch search;
  search.AddItems(Objects("pen", 2));
  search.AddItems({"cup"});
  ASSERT_TRUE(search.Choose(1, 17));
  ASSERT_THAT(search.CurrentWords(), ElementsAre("pen"));
  EXPECT_EQ(search.CheckPickable("pen_2"), 1);
  EXPECT_EQ(search.CheckPickable("cup"), 0);   // in the pool, not visible
  EXPECT_EQ(search.CheckPickable("bell"), 0);  // not registered
  EXPECT_TRUE(search.IsPicked("bell"));
  search.MarkPicked("pen_2");
  EXPECT_EQ(search.CheckPickable("pen_2"), 0);
  EXPECT_THAT(search.HintCandidates(), ElementsAre("pen_1"));
}

TEST(WordSearchTest, TheLastRegistrationDecidesObligationAndARepeatedNameCountsOnce) {
  circus_test::LogCapture log;
  WordSearch search;
  search.AddItems({"cup", "pen_1", "pen_2"});
  search.AddItems({"pen_1"}, true);
  EXPECT_TRUE(search.Obligatory().at("pen"));
  EXPECT_FALSE(search.Obligatory().at("cup"));
  // Counted twice, the word "pen" would wait for a third object that does not exist.
  EXPECT_EQ(search.CountOf("pen"), 2);
  EXPECT_THAT(log.lines(), ElementsAre("ISpy: object registered twice: pen_1"));
  EXPECT_THAT(search.AllWords(), ElementsAre("cup", "pen"));
}

}  // namespace
}  // namespace modes
