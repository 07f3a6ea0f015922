/*
 * Plays the contour step, in which inventory objects are put back on their outlines, inside a real
 * scene. Set-up registers the objects and hides them, the task's start enables them and sets the
 * hint, and the scene's use handler passes each use on to the contour. A matching use takes the
 * object from the inventory and starts its fade-in; the step ends after the last one has had its
 * second.
 */
#include "modes/game_contour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "support/modes_fixture.h"
#include "tessel/display/item_ops.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContourTest : public testing::ModesTest {
 protected:
  // The scene's start: the bowl and the mitten to put back, in the inventory; the contour step.
  void Restore() {
    EnterTent({.setup =
                   [] {
                     gContour.Init();
                     gContour.AddItems({"bowl", "mitten"});
                     gContour.Setup();
                     gContour.Enable(false);
                     ui::gInventory.AddItems({"bowl", "mitten"});
                   },
               .tasks = {{.name = "locate_items",
                          .onStart =
                              [] {
                                gContour.Enable(true);
                                ui::gHint.Set([] { gContour.Hint(); });
                              },
                          .onRun = [] { gContour.Update(); },
                          .isDone = [] { return gContour.CheckDone(); }},
                         {.name = "after"}},
               .onUse =
                   [](std::string_view used, std::optional<std::string_view> target) {
                     // A use without a target stops here with false, so the optional is never
                     // dereferenced while empty.
                     return target && gContour.OnUse(used, *target);
                   }});
  }
};

TEST_F(ContourTest, AnObjectUsedOnItsOutlineFadesInAndTheTaskEndsASecondAfterTheLast) {
  Restore();
  EXPECT_TRUE(tessel::GetVisible("bowl"));
  // Visible yet fully transparent: enabling turns the object on, and its alpha rises only when it
  // is restored.
  EXPECT_EQ(tessel::GetAlpha("bowl"), 0);
  EXPECT_EQ(tessel::GetAlpha("bowl_contour"), 1);  // faded in during the intro

  // On another object's outline the use does not count, and the bowl stays in the hand.
  ui::gInventory.PickItem("bowl");
  // The outline's name must belong to the object used. The refusal returns false and leaves both
  // the inventory and the restored state as they were.
  EXPECT_FALSE(gContour.OnUse("bowl", "mitten_contour"));
  EXPECT_EQ(ui::gInventory.itemUsable(), "bowl");
  EXPECT_FALSE(gContour.IsRestored("bowl"));

  EXPECT_TRUE(gContour.OnUse("bowl", "bowl_contour"));
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("mitten"));
  PlaySeconds(0.6);
  EXPECT_EQ(tessel::GetAlpha("bowl"), 1);
  EXPECT_EQ(tessel::GetAlpha("bowl_contour"), 0);

  // The hint marks what is left to restore.
  ui::gHint.Click();
  ASSERT_EQ(StrikesOf("ispy_hint_casual").size(), 1u);
  // The bowl is offered as a candidate too, so this fails if the hint still marks a restored
  // object.
  EXPECT_EQ(HintAnchor(StrikesOf("ispy_hint_casual")[0], {"bowl", "mitten"}), "mitten");

  ui::gInventory.PickItem("mitten");
  EXPECT_TRUE(gContour.OnUse("mitten", "mitten_contour"));
  EXPECT_THAT(ui::gInventory.items(), IsEmpty());
  // The two waits bracket the one-second delay: at 0.9 s the step still runs, at 1.1 s it has
  // moved on.
  PlaySeconds(0.9);
  EXPECT_EQ(CurrentStep(), "locate_items");
  PlaySeconds(0.2);
  EXPECT_EQ(CurrentStep(), "after");
  gContour.Hint();
  // The count is still the one from the earlier click, so a hint with nothing left to restore adds
  // no effect.
  EXPECT_EQ(StrikesOf("ispy_hint_casual").size(), 1u);
}

TEST_F(ContourTest, ObjectsAndOutlinesStayHiddenUntilTheTaskShowsThem) {
  gContour.Init();
  EnterTent({.setup = [] {
    gContour.AddItems({"bowl"});
    gContour.Enable(false);
  }});
  EXPECT_FALSE(tessel::GetVisible("bowl"));
  EXPECT_FALSE(tessel::GetVisible("bowl_contour"));
  // An object that is registered but not restored keeps the step open, even while it is hidden.
  EXPECT_FALSE(gContour.CheckDone());
  EXPECT_FALSE(gContour.OnUse("mitten", "mitten_contour"));  // not registered
}

}  // namespace
}  // namespace modes
