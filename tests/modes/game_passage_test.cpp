/*
 * Opens, hovers, clicks and hints passages, objects that lead from one scene to another. The
 * scene's init step resets the global passage registry, adds both passages and sets it up; a
 * passage is then opened by Enable, or from the start by its options. Being open governs its glow,
 * its cursor and whether it takes a click. The outcome also depends on shared interface state: the
 * item in hand, an open close-up and the interaction lock, which the tests change between steps.
 */
#include "modes/game_passage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "interface/input_locks.h"
#include "interface/interface_cursor.h"
#include "interface/interface_inventory.h"
#include "state/scene_flags.h"
#include "support/workshop_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two passages, both registered closed: to the abandoned hall and to the pantry.
class PassageTest : public testing::WorkshopTest {
 protected:
  // The options move into the init closure, so they are still there whenever the scene runs it.
  // Left at their defaults they register a closed passage with no callback.
  void EnterWithPassages(PassageOptions hall = {}, PassageOptions pantry = {}, bool abandoned = false) {
    Enter({.init =
               [hall = std::move(hall), pantry = std::move(pantry)] {
                 gPassage.Init();
                 gPassage.Add("passage_hall_ab", hall);
                 gPassage.Add("passage_pantry", pantry);
                 gPassage.Setup();
               },
           .abandoned = abandoned});
  }

  // The pulse the glow of a passage opened at that time shows now.
  static double Pulse(double peak, double opened) {
    // The sine is scaled from -1..1 to 0..1, and the clamp is a ramp over the first second after
    // opening. The phase comes from the global timer, not from the opening, so without the ramp
    // the glow would jump in at an arbitrary height. With a peak of 0.6, a crest met half a second
    // after opening shows 0.6 * 1 * 0.5 = 0.3.
    const double t = tessel::gTimer;
    return peak * (std::sin(3 * t) / 2 + 0.5) * std::clamp(t - opened, 0.0, 1.0);
  }
};

TEST_F(PassageTest, AnOpenedPassagesGlowFadesInOverASecondAndThenPulses) {
  for (const bool abandoned : {false, true}) {
    EnterWithPassages({}, {}, abandoned);
    const double peak = abandoned ? 0.6 : 1;
    EXPECT_FALSE(tessel::GetVisible("hint_passage_hall_ab"));
    gPassage.Enable("passage_hall_ab", true);
    // Read with no frame played since Enable, so it is the time at which the ramp starts.
    const double opened = tessel::gTimer;
    EXPECT_TRUE(tessel::GetVisible("hint_passage_hall_ab"));
    EXPECT_EQ(tessel::GetAlpha("hint_passage_hall_ab"), 0);
    double highest = 0;
    // sin(3t) repeats about every 2.1 s, so the frames have to run well past the first second to
    // meet a crest. Frames within that second are left out of `highest` because the ramp still
    // holds them down.
    for (int frame = 0; frame < 60; ++frame) {
      PlayFrames(1);
      EXPECT_NEAR(tessel::GetAlpha("hint_passage_hall_ab"), Pulse(peak, opened), 1e-4) << frame;
      if (tessel::gTimer - opened >= 1)
        highest = std::max<double>(highest, tessel::GetAlpha("hint_passage_hall_ab"));
    }
    EXPECT_NEAR(highest, peak, 0.02) << "the full pulse once the first second is over";
    EXPECT_EQ(tessel::GetAlpha("hint_passage_pantry"), 0) << "a closed passage does not glow";
  }
}

TEST_F(PassageTest, AClickOnAnOpenPassageRunsItsCallbackAndLeavesForItsScene) {
  struct Case {
    std::string passage;
    std::optional<std::string> scene;
    std::string arrives;
  };
  // Without a scene the passage leads to the name after its prefix, so passage_pantry arrives in
  // pantry. A given scene wins over the name, as in the last case, where the same passage arrives
  // in hall_ab.
  for (const Case& c :
       {Case{"passage_pantry", std::nullopt, "pantry"}, Case{"passage_hall_ab", "hall_ab", "hall_ab"},
        Case{"passage_pantry", "hall_ab", "hall_ab"}}) {
    bool left = false;
    const PassageOptions options{.callback = [&left] { left = true; }, .scene = c.scene};
    // Only the passage under test gets the options, so `left` can be set by its callback alone.
    EnterWithPassages(c.passage == "passage_hall_ab" ? options : PassageOptions{},
                      c.passage == "passage_pantry" ? options : PassageOptions{});
    gPassage.Enable(c.passage, true);
    HoverItem(c.passage);
    TapItem(c.passage);
    EXPECT_TRUE(left) << c.passage;
    // The cursor resets with the click itself, although the pointer has not moved off the passage.
    EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.DEFAULT);
    PlaySeconds(3);
    EXPECT_EQ(tessel::gSceneName, c.arrives) << c.passage;
  }
}

TEST_F(PassageTest, AClosedPassageLetsTheClickGoOnToTheScene) {
  EnterWithPassages();
  TapItem("passage_pantry");
  EXPECT_THAT(clicks, ElementsAre("passage_pantry", "background"));
  // As long as the wait that suffices for a real departure above, so still being in the workshop
  // means that no departure was started.
  PlaySeconds(3);
  EXPECT_EQ(tessel::gSceneName, "workshop");
}

TEST_F(PassageTest, TheCursorTellsOfAnOpenPassageOnlyWithAnEmptyHand) {
  EnterWithPassages();
  gPassage.Enable("passage_hall_ab", true);
  HoverItem("passage_hall_ab");
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.PASSAGE);
  HoverItem("oven_1");
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.DEFAULT);

  ui::gInventory.AddItem("pliers");
  TapSlot(1);
  ASSERT_EQ(ui::gInventory.itemUsable(), "pliers");
  // Kept to compare against: while an item is in hand, neither entering nor leaving the passage
  // may change the cursor.
  const ui::CursorRecord holding = ui::gCursor.Get();
  HoverItem("passage_hall_ab");
  EXPECT_EQ(ui::gCursor.Get(), holding);
  HoverItem("oven_1");
  EXPECT_EQ(ui::gCursor.Get(), holding);

  // With a close-up open, passages are not offered the pointer.
  ui::gInventory.DropItem();
  TapItem("drawer");
  HoverItem("passage_hall_ab");
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.DEFAULT);
  TapItem("passage_hall_ab");  // the backdrop's click closes the close-up
  // Takes the pointer off the passage, so that the hover below enters it anew.
  HoverItem("oven_1");

  // Closing takes the passage out of the hover dispatch.
  ui::gInventory.DropItem();
  gPassage.Enable("passage_hall_ab", false);
  HoverItem("passage_hall_ab");
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.DEFAULT);
  EXPECT_FALSE(tessel::GetVisible("hint_passage_hall_ab"));
}

TEST_F(PassageTest, AnOpenPassageIsNoWayOutWithAnItemInHandOrDuringAConversation) {
  EnterWithPassages({.open = true});
  ui::gInventory.AddItem("pliers");
  TapSlot(1);
  TapItem("passage_hall_ab");  // in hand, a click on the passage is a use of the item
  // Other objects under the pointer may be offered the item as well, so the list is only searched
  // for this use.
  EXPECT_THAT(uses, ::testing::Contains(testing::SceneUse{"pliers", "passage_hall_ab"}));
  ui::gInventory.DropItem();
  ui::EventInteractionLock(true);
  TapItem("passage_hall_ab");
  PlaySeconds(3);
  EXPECT_EQ(tessel::gSceneName, "workshop");
  // Covers both taps: the first was a use of the item, and the second was stopped by the lock. A
  // closed passage differs, as its click does reach the scene.
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PassageTest, TheHighlightAndTheHintStrikeTheirEffectsOverThePassage) {
  EnterWithPassages();
  // The scene may have emitters of its own. New names are appended in the order they are struck,
  // so the highlight is at `before` and the hint right after it.
  const std::size_t before = tessel::Particles.EmitterNames().size();
  gPassage.Highlight("passage_hall_ab");
  gPassage.Hint("passage_hall_ab");
  const std::vector<std::string> emitters = tessel::Particles.EmitterNames();
  ASSERT_EQ(emitters.size(), before + 2);
  EXPECT_TRUE(emitters[before].starts_with("passage_highlight")) << emitters[before];
  EXPECT_TRUE(emitters[before + 1].starts_with("hint")) << emitters[before + 1];
}

TEST_F(PassageTest, PassageNamesAreTheKeyAfterThePrefix) {
  EXPECT_EQ(Passage::GetName("passage_hall_ab"), "hall_ab");
  EXPECT_EQ(Passage::GetName("hall_ab"), std::nullopt);
  // A bare prefix has no key after it and so is no passage name.
  EXPECT_EQ(Passage::GetName("passage_"), std::nullopt);
  EnterWithPassages();
  EXPECT_TRUE(gPassage.OnMouseEnter("passage_nowhere", false)) << "any passage name is the passages' own";
  EXPECT_FALSE(gPassage.OnMouseEnter("oven_1", false));
  // Unlike the hover, a click is claimed only by a registered passage; for an unknown one it is
  // left to others.
  EXPECT_FALSE(gPassage.OnMouseClick("passage_nowhere"));
}

}  // namespace
}  // namespace modes
