/*
 * Follows quest items from the scene into the inventory, into the hand and onto a related target,
 * where they are spent, or back into the scene. The global quest object keeps a record per item
 * and the relations between items and targets; the scene's use callback asks it whether a use fits
 * and then tells it to strike off the relation and the item. Init comes first, then items and
 * relations, then Setup with the callbacks. Inventory, cursor, close-ups and particles are where
 * the tests read the results.
 */
#include "modes/game_quest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/interface_cursor.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "support/workshop_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::SceneUse;

// The pliers mend the broken wire; the gloves are a tool; the key lies in the drawer's close-up.
class QuestTest : public testing::WorkshopTest {
 protected:
  QuestTest() {
    // The key is prompt_ followed by the name that onPrompting returns, so the answer
    // wire_breakage shows "It sparks."
    tessel::gSDK::StringTable["prompt_wire_breakage"] = {"It sparks."};
    tessel::gSDK::StringTable["prompt_gloves"] = {"Not with bare hands."};
  }

  void EnterWithQuest(QuestCallbacks callbacks = {}) {
    Enter({.init =
               [callbacks = std::move(callbacks)] {
                 gQuest.Init();
                 gQuest.AddItems({"gloves", "drawer_key"});
                 // The pliers are not in the list above: a relation makes a record for its item,
                 // and that is how they become a quest item.
                 gQuest.AddRelations({{"pliers", "wire_breakage"}});
                 gQuest.Setup(callbacks);
               },
           .use =
               [](std::string_view used, std::optional<std::string_view> target) {
                 // A tool taken in hand is reported as a use without a target. It is declined
                 // here, before the target is read.
                 if (!target) return false;
                 // The relation is struck off first and the item taken from the player next.
                 // Returning true ends the offer, so objects further down are not asked.
                 if (gQuest.IsRelated(used, *target)) {
                   gQuest.TakeAwayItemRelation(used, *target);
                   gQuest.TakeAwayItem(used);
                   return true;
                 }
                 if (*target != "trousers") return false;
                 // The second argument names the object the item is put in front of, which sets
                 // its place in the drawing order.
                 gQuest.ReturnItem(used, "background");
                 return true;
               }});
  }

  static std::string Sparkle(std::string_view target) {
    // The close-up's sparkle is struck first, when the scene starts; the target's next.
    return target == "wire_breakage" ? "window_highlight2" : "";
  }
  // An emitter that cannot be found gives no value and counts as not sparkling. A false result
  // therefore does not tell a stopped sparkle from one that was never struck, which is why the
  // first test also checks that it is on at the start.
  static bool Sparkles(std::string_view target) {
    return tessel::Particles.EmitterIsActive(Sparkle(target)).value_or(false);
  }
  static bool Visible(std::string_view item) { return tessel::GetVisible(item); }
  static std::string Message() { return tessel::GetProperty("prompting_message", "text").AsString(); }
};

TEST_F(QuestTest, AQuestItemIsPickedHeldShownItsTargetAndSpentOnIt) {
  EnterWithQuest();
  EXPECT_FALSE(Visible("wire_breakage_selection"));
  EXPECT_TRUE(Sparkles("wire_breakage"));

  TapItem("pliers");
  EXPECT_TRUE(gQuest.IsItemPicked("pliers"));
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("pliers"));
  EXPECT_FALSE(ui::gInventory.IsItemToolable("pliers"));
  EXPECT_TRUE(Played("sfx/click"));
  EXPECT_TRUE(Played("sfx/win"));
  EXPECT_THAT(clicks, IsEmpty()) << "the pick used the click";
  // Leaves time for the picked item to disappear; its shadow has to go along with it.
  PlaySeconds(1);
  EXPECT_FALSE(Visible("pliers"));
  EXPECT_FALSE(Visible("pliers_shadow"));

  TapSlot(1);
  ASSERT_EQ(ui::gInventory.itemUsable(), "pliers");
  HoverItem("wire_breakage");
  EXPECT_TRUE(Visible("wire_breakage_selection"));
  HoverItem("oven_1");
  EXPECT_FALSE(Visible("wire_breakage_selection"));
  // Brings the frame back before the tap. Being visible again, it lies on top and gets the first
  // offer, as the uses below show.
  HoverItem("wire_breakage");

  TapItem("wire_breakage");
  // The target's frame lies over it and is offered the use first.
  EXPECT_THAT(
      uses, ElementsAre(SceneUse{"pliers", "wire_breakage_selection"}, SceneUse{"pliers", "wire_breakage"}));
  EXPECT_TRUE(gQuest.IsItemUtilized("pliers"));
  EXPECT_TRUE(gQuest.IsRelationsEstablished("wire_breakage"));
  EXPECT_THAT(ui::gInventory.items(), IsEmpty());
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_FALSE(Visible("wire_breakage_selection"));
  EXPECT_FALSE(Sparkles("wire_breakage"));
  // A target with no relation left is switched off altogether: frame, sparkle and its reaction to
  // the pointer.
  EXPECT_FALSE(tessel::GetProperty("wire_breakage", "hoverMouse").Truthy());
}

TEST_F(QuestTest, ThePromptAnswersClicksOnTargetsAndOnItemsThatCannotBeTaken) {
  std::vector<std::string> asked;
  EnterWithQuest({.onPrompting = [&asked](std::string_view item) {
    asked.emplace_back(item);
    // The prompt is asked about each object the click passes. The background is asked right after
    // the wire and has no answer, and the wire's message stays on show.
    return item == "wire_breakage" || item == "gloves" ? std::string(item) : std::string();
  }});
  // With event off the gloves remain a quest item but cannot be taken, so a click on them gets the
  // prompt and then goes on to the scene.
  gQuest.SetupItem("gloves", {.event = false});

  TapItem("wire_breakage");
  EXPECT_EQ(Message(), "It sparks.");
  EXPECT_THAT(clicks, ElementsAre("wire_breakage", "background")) << "the click goes on to the scene";

  PlaySeconds(8);  // the prompt has risen again
  // Only `clicks` is emptied. `asked` keeps growing, so the last check lists the objects of both
  // taps.
  clicks.clear();
  TapItem("gloves");
  EXPECT_EQ(Message(), "Not with bare hands.");
  EXPECT_FALSE(gQuest.IsItemPicked("gloves"));
  EXPECT_THAT(ui::gInventory.items(), IsEmpty());
  EXPECT_FALSE(Played("sfx/click"));
  EXPECT_THAT(clicks, ElementsAre("gloves", "background"));
  EXPECT_THAT(asked, ElementsAre("wire_breakage", "background", "gloves", "background"));
}

TEST_F(QuestTest, ATakenToolGoesIntoTheInventoryAsATool) {
  EnterWithQuest();
  // The flag is put on the record before the pick, because the pick is what hands it on to the
  // inventory.
  gQuest.SetupItem("gloves", {.tool = true});
  TapItem("gloves");
  EXPECT_TRUE(ui::gInventory.IsItemToolable("gloves"));
  TapSlot(1);  // a toolable item taken in hand goes into the tool slot
  EXPECT_EQ(ui::gInventory.toolItem(), "gloves");
  EXPECT_THAT(uses, ElementsAre(SceneUse{"gloves", std::nullopt}));
}

TEST_F(QuestTest, ThePickUpCursorShowsOverItemsThatCanBeTakenInTheViewShown) {
  EnterWithQuest();
  HoverItem("pliers");
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.PICKUP);
  // The coin is not registered as a quest item, so it offers no pick-up.
  HoverItem("coin");
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.DEFAULT);

  TapItem("drawer");
  PlaySeconds(1);
  ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), "drawer");
  HoverItem("drawer_key");
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.PICKUP);
  HoverItem("drawer_inside");
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.DEFAULT);
  // Outside the open close-up nothing can be taken.
  EXPECT_FALSE(gQuest.OnMouseEnter("pliers"));

  TapItem("drawer_key");
  EXPECT_TRUE(gQuest.IsItemPicked("drawer_key"));
  EXPECT_FALSE(gQuest.OnMouseEnter("drawer_key")) << "a picked item offers nothing";
}

TEST_F(QuestTest, AReturnedItemStandsWhereItWasBuiltAndCannotBeTakenAgain) {
  EnterWithQuest();
  TapItem("pliers");
  // Lets the pick finish, so that the checks further down show the return undoing it: visibility,
  // alpha, scale, position and shadow.
  PlaySeconds(1);
  TapSlot(1);
  TapItem("trousers");  // the scene puts the pliers back
  EXPECT_THAT(uses, ElementsAre(SceneUse{"pliers", "trousers"}));
  EXPECT_THAT(ui::gInventory.items(), IsEmpty());
  EXPECT_EQ(ui::gInventory.itemUsable(), "") << "the hand does not keep an item that went back";
  PlaySeconds(1);
  EXPECT_TRUE(Visible("pliers"));
  EXPECT_FLOAT_EQ(tessel::GetAlpha("pliers"), 1);
  EXPECT_EQ(tessel::GetScale("pliers").x, 1);
  EXPECT_EQ(At("pliers"), (std::pair<float, float>{110, 410}));
  EXPECT_TRUE(Visible("pliers_shadow"));
  // In front of the item it was put back behind, with its shadow beneath it.
  const std::vector<std::string> order = ChildNames(tessel::gSDK::GetObject("pliers")->parent()->name);
  // The range below ends at begin() + 3, which needs at least three children to be valid.
  ASSERT_GE(order.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(order.begin(), order.begin() + 3),
              ElementsAre("background", "pliers_shadow", "pliers"));

  TapItem("pliers");
  EXPECT_THAT(ui::gInventory.items(), IsEmpty());
  // The record still says picked after the return, so picked does not mean that the player has the
  // item. The event flag is cleared too, and the item stays out of reach.
  EXPECT_TRUE(gQuest.IsItemPicked("pliers"));
  EXPECT_FALSE(gQuest.IsEventItem("pliers"));
}

TEST_F(QuestTest, TheHintMarksAnUnpickedItemOrTheCloseUpThatHoldsIt) {
  EnterWithQuest();
  std::vector<std::pair<std::string, std::string>> hints;
  // Replaces the default effect by one that writes down its arguments. The string it returns
  // becomes the hint's id, as the last check shows with hint_coin.
  gQuest.SetHintEffect([&hints](std::string_view item, std::string_view window) {
    hints.emplace_back(item, window);
    return std::string("hint_") + std::string(item);
  });
  TapItem("pliers");
  TapItem("gloves");
  // The drawer is closed, so the effect is given the drawer as the window along with the key.
  gQuest.Hint();  // the key is the only one left, in the closed drawer
  TapItem("drawer");
  PlaySeconds(1);
  gQuest.Hint();
  TapItem("drawer_key");
  TapItem("pliers");  // put back: not a candidate
  // An item added after Setup is a candidate for the hint at once.
  gQuest.AddItem("coin");
  gQuest.Hint();  // nothing left in the open drawer: it closes and the scene's coin is marked
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "");
  EXPECT_THAT(hints, ElementsAre(std::pair<std::string, std::string>{"drawer_key", "drawer"},
                                 std::pair<std::string, std::string>{"drawer_key", ""},
                                 std::pair<std::string, std::string>{"coin", ""}));
  EXPECT_EQ(gQuest.hintId(), "hint_coin");
}

TEST_F(QuestTest, AHintGoesWhenACloseUpOpens) {
  EnterWithQuest();
  gQuest.Hint();
  // Copied before the drawer opens, because opening it clears the id and the effect could not be
  // looked up afterwards.
  const std::string hint = gQuest.hintId();
  ASSERT_TRUE(tessel::gSDK::IsGFXExists(hint)) << hint;
  TapItem("drawer");
  EXPECT_EQ(gQuest.hintId(), "");
  EXPECT_FALSE(tessel::gSDK::IsGFXExists(hint));
}

TEST_F(QuestTest, TheRecordsFollowTheirSetUp) {
  EnterWithQuest();
  // Drops the records and relations made on entering, so the steps below start from nothing. Setup
  // is not called again, and the quest stays unavailable.
  gQuest.Init();
  EXPECT_FALSE(gQuest.available());
  gQuest.AddItem("pliers");
  gQuest.SetupItem("pliers", {.picked = true});
  // This replaces the record set up just above, so an item's settings have to be made after its
  // relations or they are lost.
  gQuest.AddRelations({{"pliers", "wire_breakage"}, {"gloves", "wire_breakage"}});
  EXPECT_FALSE(gQuest.IsItemPicked("pliers")) << "a relation gives the item a fresh record";
  EXPECT_TRUE(gQuest.IsRelated("pliers", "wire_breakage"));
  EXPECT_FALSE(gQuest.IsRelated("pliers", "oven_1"));
  EXPECT_FALSE(gQuest.IsRelated("hammer", "wire_breakage"));
  // Asking about an item without a record answers false and does not fail.
  EXPECT_FALSE(gQuest.IsItemUtilized("hammer"));
  EXPECT_TRUE(gQuest.IsRelationsEstablished("oven_1")) << "nothing is related to it";

  gQuest.TakeAwayItemRelation("pliers", "wire_breakage");
  // A target is established only when none of its relations is left. The gloves still have theirs,
  // so the pliers alone are not enough.
  EXPECT_FALSE(gQuest.IsRelationsEstablished("wire_breakage"));
  gQuest.TakeAwayItemRelation("gloves", "wire_breakage");
  EXPECT_TRUE(gQuest.IsRelationsEstablished("wire_breakage"));

  gQuest.SetupItem("gloves", {.tool = true});
  // A set-up that leaves out `tool` puts it back to false, so a tool needs the flag repeated
  // whenever another setting is changed.
  gQuest.SetupItem("gloves", {.event = false});
  EXPECT_FALSE(gQuest.Find("gloves")->tool) << "tool is set on every set-up";
  EXPECT_FALSE(gQuest.Find("gloves")->event);
  // Setting up an unknown item is ignored and makes no record; only adding it or relating it does.
  gQuest.SetupItem("hammer", {.picked = true});
  EXPECT_EQ(gQuest.Find("hammer"), nullptr);
}

TEST_F(QuestTest, SettingUpAgainKeepsOneSparklePerTarget) {
  EnterWithQuest();
  const std::vector<std::string> before = tessel::Particles.EmitterNames();
  gQuest.Setup();
  gQuest.SetupRelation({{"pliers", "wire_breakage"}});
  // The lists are compared by name and order, so a second sparkle for the same target would show
  // as an extra entry.
  EXPECT_EQ(tessel::Particles.EmitterNames(), before);
  // The wire's only relation goes, so its sparkle has to stop. A duplicate that nobody keeps track
  // of would still be active in the loop below.
  gQuest.TakeAwayItemRelation("pliers", "wire_breakage");
  for (const std::string& emitter : tessel::Particles.EmitterNames()) {
    if (emitter == "window_highlight1") continue;  // the drawer's
    // The optional can be read without a check, because the name has just come from the list of
    // emitters.
    EXPECT_FALSE(*tessel::Particles.EmitterIsActive(emitter)) << emitter;
  }
}

}  // namespace
}  // namespace modes
