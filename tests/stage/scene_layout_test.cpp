#include "stage/scene_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display_object.h"
#include "stage/scene_switch.h"
#include "state/scene_flags.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"

namespace stage {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class SceneLayoutTest : public testing::StageTest {
 protected:
  SceneLayoutTest() { SetSceneGlobalVars("hall", false, false); }
  ~SceneLayoutTest() override { window_.reset(); }

  // The scene's items as a scene's Create builds them, kept on the stage.
  engine::Group& Build(const std::function<void()>& read) {
    BeginSceneItems();
    read();
    window_ = EndSceneItems();
    return static_cast<engine::Group&>(*window_);
  }

  static const engine::DisplayObject& Item(std::string_view name) { return *tessel::gSDK::GetObject(name); }
  static std::string AnimationOf(std::string_view name) {
    return tessel::GetProperty(name, "animation").AsString();
  }

  std::unique_ptr<engine::DisplayObject> window_;
};

TEST_F(SceneLayoutTest, TheMainLayoutBuildsEachItemByItsName) {
  const engine::Group& items = Build([] { AddSceneItems(tessel::gScriptPath + "layout.xml"); });
  EXPECT_THAT(gGameItems.names(), ElementsAre("background", "clock", "clock_alias_1", "birds_1_ani",
                                              "proxy_glow", "_anix", "proxy_lamp_ani_1", "ghost"));
  EXPECT_EQ(items.size(), 8u);

  // A plain image from "main/", at its place, with the layout's opacity as its alpha.
  EXPECT_EQ(Item("clock").kind(), engine::DisplayObject::Kind::kImage);
  EXPECT_EQ(TopLeft("clock").x, 100);
  EXPECT_EQ(TopLeft("clock").y, 200);
  EXPECT_EQ(Item("clock").alpha, 0.5f);
  EXPECT_EQ(Item("background").alpha, 1.f);
  // A second copy of the clock's picture.
  EXPECT_EQ(Size("clock_alias_1").x, 20);
  EXPECT_EQ(TopLeft("clock_alias_1").x, 300);
  // Animations from "main/animations/": "_ani" anywhere but at the start, and before the "proxy_" rule.
  EXPECT_EQ(Item("birds_1_ani").kind(), engine::DisplayObject::Kind::kSprite);
  EXPECT_EQ(AnimationOf("birds_1_ani"), "scenes/hall/main/animations/birds_1");
  EXPECT_EQ(TopLeft("birds_1_ani").x, 10);
  EXPECT_EQ(AnimationOf("proxy_lamp_ani_1"), "scenes/hall/main/animations/proxy_lamp");
  // A name that begins with "_ani" is a plain image.
  EXPECT_EQ(Item("_anix").kind(), engine::DisplayObject::Kind::kImage);
  EXPECT_EQ(Size("_anix").y, 6);
  // A proxy: invisible, untouchable, over the whole content at the origin.
  EXPECT_FALSE(Item("proxy_glow").visible);
  EXPECT_FALSE(Item("proxy_glow").hitTestable);
  EXPECT_EQ(TopLeft("proxy_glow").x, 0);
  EXPECT_EQ(Size("proxy_glow").x, 1024);
  // Opacity 0: there, transparent, and shown later like any item.
  EXPECT_EQ(Item("ghost").alpha, 0.f);
  tessel::ShowItem("ghost");
  EXPECT_EQ(Item("ghost").alpha, 1.f);

  EXPECT_EQ(tessel::gGraphicsPath, "scenes/hall/");
}

// A picture drawn per language: the copy in the folder of the player's language where there is one, else
// the first language's beside it, for the item and its aliases alike.
TEST_F(SceneLayoutTest, AnItemShowsThePictureOfThePlayersLanguage) {
  WritePicture("scenes/hall/main/ru/clock", 30, 10);
  const auto build = [this](int language) {
    window_.reset();
    tessel::gSDK::Languages = {"en", "ru"};
    tessel::gSDK::CurrentLanguage = language;
    Build([] { AddSceneItems(tessel::gScriptPath + "layout.xml"); });
    tessel::gSDK::Languages.clear();
    tessel::gSDK::CurrentLanguage = 1;
  };

  build(2);
  EXPECT_EQ(Size("clock").x, 30);
  EXPECT_EQ(Size("clock_alias_1").x, 30);
  EXPECT_EQ(Size("ghost").x, 6);

  build(1);
  EXPECT_EQ(Size("clock").x, 20);
  EXPECT_EQ(Size("clock_alias_1").x, 20);
}

TEST_F(SceneLayoutTest, ACloseUpGroupIsShiftedOnTouchBuildsOnlyButNeverItsAliasesOrItsBackdrop) {
  struct Case {
    bool touch;
    engine::Point base, key;
  };
  for (const Case c : {Case{true, {132, 36}, {182, 56}}, Case{false, {100, 100}, {150, 120}}}) {
    state::gUseGroupShift = c.touch;
    std::vector<std::string> box;
    Build([&] { AddSceneGroup(tessel::gScriptPath, "box", box, {.shiftX = 32, .shiftY = -64}); });
    // The backdrop first, then the items in file order; the scene's list has them too.
    EXPECT_THAT(box, ElementsAre("box_shade", "box_base", "box_key", "box_key_alias_1"));
    EXPECT_EQ(gGameItems.names(), box);
    EXPECT_EQ(TopLeft("box_base").x, c.base.x) << c.touch;
    EXPECT_EQ(TopLeft("box_base").y, c.base.y) << c.touch;
    EXPECT_EQ(TopLeft("box_key").x, c.key.x) << c.touch;
    EXPECT_EQ(TopLeft("box_key").y, c.key.y) << c.touch;
    EXPECT_EQ(TopLeft("box_key_alias_1").x, 10) << c.touch;
    EXPECT_EQ(Size("box_key_alias_1").y, 12);  // the key's picture, from the group's folder
    EXPECT_EQ(TopLeft("box_shade").x, 0);
    EXPECT_EQ(Size("box_shade").x, 1024);
    EXPECT_EQ(Size("box_shade").y, 1024);
    EXPECT_EQ(tessel::gSDK::GetObject("box_shade")->fill, (engine::Color{0, 0, 0, 1}));  // on a white picture
    EXPECT_EQ(gGroupShift.x, 0);
    EXPECT_EQ(gGroupShift.y, 0);
    EXPECT_EQ(tessel::gGraphicsPath, "scenes/hall/");
    window_.reset();
    engine::FlushRemovals();
  }
}

TEST_F(SceneLayoutTest, AGroupFromTheScenesOwnFolderWithoutBackdrop) {
  std::vector<std::string> lamp;
  Build([&] {
    AddSceneItems(tessel::gScriptPath + "layout.xml");
    AddSceneGroup(tessel::gScriptPath, "lamp", lamp, {.sameFolder = true, .noBackdrop = true});
  });
  EXPECT_THAT(lamp, ElementsAre("lamp_glass"));
  EXPECT_EQ(gGameItems.names().back(), "lamp_glass");
  EXPECT_EQ(Size("lamp_glass").x, 14);
  EXPECT_FALSE(tessel::IsItemExists("lamp_shade"));
}

TEST_F(SceneLayoutTest, TheItemCreatorsWindowHoldsEveryGroupReadSoFar) {
  std::vector<std::string> names;
  std::unique_ptr<engine::DisplayObject> first =
      gItemCreator.AddItemsGroup(tessel::gScriptPath, "box", names);
  EXPECT_EQ(static_cast<engine::Group&>(*first).size(), 3u);  // no backdrop
  std::unique_ptr<engine::DisplayObject> both =
      gItemCreator.AddItemsGroup(tessel::gScriptPath, "lamp", names, true);
  EXPECT_EQ(ChildNames(both->name),
            (std::vector<std::string>{"box_base", "box_key", "box_key_alias_1", "lamp_glass"}));
  EXPECT_EQ(static_cast<engine::Group&>(*first).size(), 0u);
  EXPECT_EQ(names, gItemCreator.GameItemsNames());
  // Apart from the scene's own items.
  EXPECT_TRUE(gGameItems.names().empty());
}

TEST_F(SceneLayoutTest, MissingFilesAndNamelessItemsAreReportedAndLeaveNothingBehind) {
  files.AddResource("scenes/hall/empty.xml", "<layout/>");
  files.AddResource("scenes/hall/odd.xml",
                    R"(<layout><items><item x="1" y="2"/><item name="clock" x="3" y="4"/></items></layout>)");
  Build([] {
    AddSceneItems(tessel::gScriptPath + "none.xml");
    AddSceneItems(tessel::gScriptPath + "empty.xml");
    AddSceneItems(tessel::gScriptPath + "odd.xml");
  });
  EXPECT_THAT(log.lines(), Contains("ReadTextFile: Missing file 'scenes/hall/none.xml'"));
  EXPECT_THAT(log.lines(), Contains("CreateLayout: no items in 'scenes/hall/empty.xml'"));
  EXPECT_THAT(log.lines(), Contains("CreateLayout: an item without a name in 'scenes/hall/odd.xml'"));
  EXPECT_THAT(gGameItems.names(), ElementsAre("clock"));
  EXPECT_EQ(tessel::gGraphicsPath, "scenes/hall/");
}

}  // namespace
}  // namespace stage
