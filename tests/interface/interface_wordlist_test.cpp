/*
 * Tests the word list panel: its slide between y 0, over the inventory strip, and y -114, and the
 * texts of its labels and counter. InitInterface starts the first slide, and ShowInventory asks
 * for later ones, which are dropped while a slide is running. UpdateWordList and UpdateMatches
 * write the labels and the counter only when their data is marked available.
 */
#include "interface/interface_wordlist.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/display_object.h"
#include "engine/text_layout.h"
#include "interface/game_common.h"
#include "interface/interface_ingame.h"
#include "stage/interface_lifecycle.h"
#include "support/panel_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"

namespace ui {
namespace {

class WordListTest : public testing::PanelTest {
 protected:
  WordListTest() {
    tessel::gSDK::StringTable.insert({{"item_key", {"Key"}}, {"item_fan", {"Fan"}}, {"item_mask", {"Mask"}}});
  }

  static float PanelY() { return Item("inventory_wordlist").y; }
};

TEST_F(WordListTest, TheListSlidesUpAtTheSceneStartAndARequestDuringASlideIsDropped) {
  BuildPanel();
  EXPECT_EQ(PanelY(), 0);  // down over the inventory strip, as built
  stage::InitInterface();
  StepSeconds(0.4);
  ShowInventory(false);  // the search asks for the list too early
  EXPECT_FALSE(gShowInventory);
  StepSeconds(0.45);
  EXPECT_EQ(PanelY(), -114);
  StepSeconds(1);
  EXPECT_EQ(PanelY(), -114);  // it stays up while the strip counts as covered

  ShowInventory(true);  // already up: nothing moves
  // False brings the list back down over the strip, from -114 to 0.
  ShowInventory(false);
  EXPECT_TRUE(gWordListMover.animate);
  StepSeconds(0.4);
  // Cubic out: well past the middle at half time.
  EXPECT_GT(PanelY(), -114 + 0.75 * 114);
  // At half time cubic out has covered 1 - 0.5^3 = 0.875 of the way, about y -14, which lies
  // between the bound of -28.5 and the end at 0.
  EXPECT_LT(PanelY(), 0);
  StepSeconds(0.45);
  EXPECT_EQ(PanelY(), 0);
  EXPECT_FALSE(gWordListMover.animate);
}

TEST_F(WordListTest, InTheAbandonedWorldTheListAndTheJoyIconStayHiddenWhileTheListSlides) {
  BuildPanel(true);
  stage::InitInterface();
  EXPECT_FALSE(Item("inventory_wordlist").visible);
  EXPECT_FALSE(Item("joy_icon").visible);
  // The mover runs its full course on the hidden list, so the position still ends at -114.
  StepSeconds(0.85);
  EXPECT_EQ(PanelY(), -114);
  ShowInventory(false);
  EXPECT_FALSE(Item("inventory_wordlist").visible);
  EXPECT_TRUE(gWordListMover.animate);
}

TEST_F(WordListTest, WithoutThePanelTheMoverTurnsBusyUntilTheNextSceneStart) {
  gWordListMover.Init();
  // With no panel to move, this slide starts but has nothing to finish it, so the mover stays busy
  // and drops the Show that follows. Only Init clears that state.
  gWordListMover.Hide();
  EXPECT_FALSE(gWordListMover.showed);
  gWordListMover.Show();
  EXPECT_FALSE(gWordListMover.showed);  // dropped: the first slide never ends
  gWordListMover.Init();
  EXPECT_FALSE(gWordListMover.animate);
}

TEST_F(WordListTest, TheLabelsShowTheWordsWithWhatIsLeftAndTheCounterWhatWasFound) {
  BuildPanel();
  UpdateWordList({.available = true,
                  .words = {{"key", 1}, {"fan", 3}, {"", 0}, {"mask", 2}},
                  .itemsUsed = 12,
                  .itemsLeft = 9});
  EXPECT_EQ(Label("wordlist_item_1"), "Key");
  // The count is added only above one: one key stays "Key", three fans become "Fan (3)".
  EXPECT_EQ(Label("wordlist_item_2"), "Fan (3)");
  // An empty key blanks its label but keeps its slot, so the mask stays in the fourth.
  EXPECT_EQ(Label("wordlist_item_3"), "");
  EXPECT_EQ(Label("wordlist_item_4"), "Mask (2)");
  EXPECT_EQ(Label("wordlist_item_5"), "");
  EXPECT_EQ(Label("wordlist_item_6"), "");
  // Found is used minus left: 12 - 9 = 3.
  EXPECT_EQ(Label("word_counter_text"), "3 of 12");
  EXPECT_EQ(Label("word_counter_text_shadow"), "3 of 12");

  // Outside a running search nothing changes.
  UpdateWordList({.words = {{"fan", 1}}, .itemsUsed = 1});
  EXPECT_EQ(Label("wordlist_item_1"), "Key");
  // Neither this update nor the one before sets available, so both must leave the texts alone.
  UpdateMatches({.found = 1, .need = 4});
  EXPECT_EQ(Label("word_counter_text"), "3 of 12");

  UpdateMatches({.available = true, .found = 1, .need = 4});
  EXPECT_EQ(Label("word_counter_text"), "1/4 matches");
  SetCounterText("");
  EXPECT_EQ(Label("word_counter_text"), "");
  EXPECT_EQ(Label("word_counter_text_shadow"), "");

  // The number counts from 1, like the label names.
  SelectWordInList(2, true);
  EXPECT_EQ(Item("wordlist_item_2").fill, WhiteColor);
  SelectWordInList(2, false);
  EXPECT_EQ(Item("wordlist_item_2").fill, WordListColor);
}

TEST_F(WordListTest, ALongWordShrinksToFitItsSlotAndAShortOneKeepsItsSize) {
  tessel::gSDK::StringTable.insert(
      {{"item_goggles", {"night-vision goggles"}}, {"item_pingpong", {"шарик для пинг-понга"}}});
  BuildPanel();
  UpdateWordList({.available = true, .words = {{"key", 1}, {"goggles", 1}, {"pingpong", 2}}, .itemsUsed = 3});
  const auto text = [](const char* name) {
    // The cast is unchecked, so the name passed in must belong to a text item.
    return static_cast<engine::Text*>(tessel::gSDK::GetObject(name));
  };
  EXPECT_EQ(text("wordlist_item_1")->fontSize(), 20);
  for (const char* name : {"wordlist_item_2", "wordlist_item_3"}) {
    engine::Text* word = text(name);
    EXPECT_LT(word->fontSize(), 20) << name;
    // Shrinking works together with wrapping: a long word may take two lines, but both have to fit
    // the slot.
    EXPECT_LE(word->layout().lines.size(), 2u) << name;
    EXPECT_LE(word->height(), 49) << name;  // the slot's height
  }
  // A short word in the same slot gets the full size back.
  UpdateWordList({.available = true, .words = {{"key", 1}, {"fan", 1}}, .itemsUsed = 2});
  EXPECT_EQ(text("wordlist_item_2")->fontSize(), 20);
}

}  // namespace
}  // namespace ui
