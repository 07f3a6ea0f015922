// The pantry on stand-in pictures: the egg falls out of the refrigerator only the first time it opens
// and then lies over the close-up's backdrop or beside the ice box, the ice box's light comes and goes
// with its little door, and the cellar door starts as the layout stacks it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "interface/interface_zoom_windows.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "support/stage_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace scenes::pantry {
// Declared here because the fixture needs only this one function, whose address it hands to
// RegisterScene.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

// The order matters: SetUp writes the layout in it, and the egg test expects broken_egg directly
// above refrigerator_2_door, its neighbour here.
constexpr const char* kRoomItems[] = {
    "background",           "cellar_door_opened",  "cellar_door", "refrigerator_2_door_opened",
    "refrigerator_light_2", "refrigerator_2_door", "broken_egg",  "refrigerator"};

// The tests release the audio tracks before the action they look at, so that a hit belongs to that
// action and not to an earlier one.
bool SfxPlayed(std::string_view sound) {
  return testing::StageTest::Played("sfx/pantry/" + std::string(sound));
}

// The item drawn just below the named one.
std::string Below(std::string_view item) {
  // Walks the parent's children in order, keeping the name of the last one passed. The answer is
  // empty for an unknown item, for one without a parent and for the first child, which has nothing
  // below it.
  const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
  if (!object || !object->parent()) return "";
  std::string previous;
  for (const auto& child : object->parent()->children()) {
    if (child.get() == object) return previous;
    previous = child->name;
  }
  return "";
}

class PantryTest : public testing::StageTest {
 protected:
  // Everything the scene may ask for (layouts, pictures, sounds, strings) is put in place before
  // map enters it at the end.
  void SetUp() override {
    std::string room = "<layout><items>";
    // Holds room by reference, so each call adds to the same layout text and writes the picture
    // that goes with the new item.
    auto add = [&](const std::string& item, int x) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x) + "\" y=\"300\"/>";
      WritePicture("scenes/pantry/main/" + item, 60, 60);
    };
    // x grows before each use: the background stands at 10, the refrigerator at 80, and the
    // drawers run from 90 to 130.
    int x = 0;
    for (const char* item : kRoomItems) add(item, x += 10);
    for (int n = 1; n <= 5; ++n) add("drawer_" + std::to_string(n), x += 10);
    files.AddResource("scenes/pantry/layout.xml", room + "</items></layout>");
    std::vector<std::string> groups = {"refrigerator"};
    for (int n = 1; n <= 5; ++n) groups.push_back("drawer_" + std::to_string(n));
    // Six close-ups, the refrigerator and five drawers, each get a layout of their own with a
    // single item and its picture.
    for (const std::string& group : groups) {
      files.AddResource(
          "scenes/pantry/" + group + ".xml",
          "<layout><items><item name=\"" + group + "_inside\" x=\"300\" y=\"200\"/></items></layout>");
      WritePicture("scenes/pantry/" + group + "/" + group + "_inside", 40, 40);
    }
    for (const char* sound :
         {"drawer", "egg_fall", "refrigerator_large_door_open", "refrigerator_large_door_close",
          "refrigerator_small_door_open", "refrigerator_small_door_close"})
      WriteSound(std::string("sfx/pantry/") + sound);
    for (const char* picture :
         {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/food_ingredients"})
      WritePicture(picture, 100, 100);
    // Each kind gets eight equal strings, so any index from 0 to 7 finds a text.
    for (const char* kind :
         {"apple",      "blender",    "bread",     "cabbage",   "cantaloupe",      "carrots",
          "coconut",    "cookie_jar", "cucumbers", "grapes",    "honey",           "lemon",
          "oranges",    "paper_bag",  "peach",     "pear",      "pineapple",       "pomegranate",
          "pot",        "potatoes",   "raspberry", "spice_jar", "sugar_bowl",      "tomato",
          "watermelon", "banana",     "eggs",      "cheese",    "food_ingredients"})
      tessel::gSDK::StringTable[std::string("item_") + kind] = std::vector<std::string>(8, kind);
    // The name must be registered before map can look it up.
    RegisterScene("pantry", &scenes::pantry::Make);
    map("pantry");
    PlaySeconds(2);
  }

  void StartSearch() {
    CurrentScene()->OnMouseClick("background");  // past the story text
    PlaySeconds(1);
    ASSERT_EQ(gSceneTasker.GetTaskLabel(), "find_all_items");
  }

  void OpenRefrigerator() {
    // Released before the window opens, so that the sounds found afterwards come from this
    // opening.
    tessel::gAudioSystem.ReleaseTracks();
    ui::gWindowManager.OpenWindow("refrigerator");
    PlaySeconds(1);
    ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), "refrigerator");
  }

  void CloseRefrigerator() {
    // Released again, which is why the first closing no longer finds the egg_fall of the opening
    // before it.
    tessel::gAudioSystem.ReleaseTracks();
    ui::gWindowManager.CloseActiveWindow();
    PlaySeconds(1);
  }
};

TEST_F(PantryTest, TheEggFallsOnlyAtTheFirstOpeningAndLiesOverTheBackdropWhileOpen) {
  StartSearch();
  EXPECT_FALSE(tessel::GetVisible("broken_egg"));
  // Only the first pass expects the fall; the two after it show that neither closing nor opening
  // again brings it back.
  for (const bool first : {true, false, false}) {
    OpenRefrigerator();
    EXPECT_EQ(SfxPlayed("egg_fall"), first);
    EXPECT_TRUE(SfxPlayed("refrigerator_large_door_open"));
    EXPECT_TRUE(tessel::GetVisible("broken_egg"));
    // Being visible does not tell where the egg lies, so its neighbour below is checked too: the
    // shade while the window is open, the ice box door once it is closed.
    EXPECT_EQ(Below("broken_egg"), "refrigerator_shade");
    CloseRefrigerator();
    EXPECT_TRUE(SfxPlayed("refrigerator_large_door_close"));
    EXPECT_FALSE(SfxPlayed("egg_fall"));
    EXPECT_TRUE(tessel::GetVisible("broken_egg")) << "the egg stays broken";
    EXPECT_EQ(Below("broken_egg"), "refrigerator_2_door");
  }
}

TEST_F(PantryTest, TheIceBoxLightComesAndGoesWithItsDoorOnceTheSearchRuns) {
  // Both items are in the layout, so it is the scene that hides them, even before the search
  // starts.
  EXPECT_FALSE(tessel::GetVisible("refrigerator_light_2"));
  EXPECT_FALSE(tessel::GetVisible("refrigerator_2_door_opened"));
  StartSearch();
  for (const bool open : {true, false, true}) {
    tessel::gAudioSystem.ReleaseTracks();
    // The click goes to whichever door picture is showing: the shut one to open, the opened one to
    // shut. The third pass shows that the door opens again after a full round.
    ClickOn(open ? "refrigerator_2_door" : "refrigerator_2_door_opened");
    PlayFrames(2);
    EXPECT_EQ(tessel::GetVisible("refrigerator_2_door_opened"), open);
    EXPECT_EQ(tessel::GetVisible("refrigerator_light_2"), open);
    EXPECT_EQ(tessel::GetVisible("refrigerator_2_door"), !open);
    EXPECT_TRUE(SfxPlayed(open ? "refrigerator_small_door_open" : "refrigerator_small_door_close"));
  }
}

TEST_F(PantryTest, TheCellarDoorShowsBothPicturesAtFirstAndSwitchesSilently) {
  EXPECT_TRUE(tessel::GetVisible("cellar_door"));
  EXPECT_TRUE(tessel::GetVisible("cellar_door_opened"));
  StartSearch();
  tessel::gAudioSystem.ReleaseTracks();
  ClickOn("cellar_door");
  PlayFrames(2);
  // The opened picture was showing already, so the first click only has to hide the shut one; from
  // then on just one of the two shows.
  EXPECT_FALSE(tessel::GetVisible("cellar_door"));
  EXPECT_TRUE(tessel::GetVisible("cellar_door_opened"));
  ClickOn("cellar_door_opened");
  PlayFrames(2);
  EXPECT_TRUE(tessel::GetVisible("cellar_door"));
  EXPECT_FALSE(tessel::GetVisible("cellar_door_opened"));
  // The tracks were last released before the first click, so this covers both switches, and it
  // looks for the folder so that any pantry sound fails it.
  for (const auto& [name, track] : tessel::gAudioSystem.tracks)
    EXPECT_EQ(name.find("sfx/pantry/"), std::string::npos) << name;
}

TEST_F(PantryTest, DrawersOpenAndShutWithTheirSound) {
  // The first and the last drawer stand for the row.
  for (int n : {1, 5}) {
    const std::string window = "drawer_" + std::to_string(n);
    tessel::gAudioSystem.ReleaseTracks();
    ui::gWindowManager.OpenWindow(window);
    PlaySeconds(1);
    ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), window);
    EXPECT_TRUE(SfxPlayed("drawer")) << window;
    // Opening and closing share one sound, so without this release the check after closing could
    // find the one from opening.
    tessel::gAudioSystem.ReleaseTracks();
    ui::gWindowManager.CloseActiveWindow();
    PlaySeconds(1);
    EXPECT_TRUE(SfxPlayed("drawer")) << window;
  }
}

}  // namespace
}  // namespace stage
