// Under the stands, on the room's baked layout with stand-in pictures: the mouse runs only when it is at the
// end that was clicked, each runner is home again when its run ends, each flower drops out of its own tin
// with its shadow, and the rays pulse within their range.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "modes/game_gravity.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "support/stage_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"

namespace scenes::under_seats {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

namespace fs = std::filesystem;

const fs::path kLayout = fs::path(CIRCUS_TEST_RESOURCES) / "scenes" / "under_seats" / "layout.xml";

// An item's word: its name up to "_" and a number.
std::string TypeOf(const std::string& item) {
  const auto cut = item.find_last_of('_');
  if (cut != std::string::npos && cut + 1 < item.size() &&
      std::all_of(item.begin() + static_cast<std::ptrdiff_t>(cut) + 1, item.end(), ::isdigit))
    return item.substr(0, cut);
  return item;
}

class UnderSeatsTest : public testing::StageTest {
 protected:
  void SetUp() override {
    // The room's own layout on stand-in pictures: the search starts once the story text is clicked away,
    // and it needs every one of its items and words.
    pugi::xml_document layout;
    ASSERT_TRUE(layout.load_file(kLayout.c_str())) << "no baked layout at " << kLayout;
    std::ostringstream room;
    layout.save(room, "", pugi::format_raw | pugi::format_no_declaration);
    files.AddResource("scenes/under_seats/layout.xml", room.str());
    for (const pugi::xpath_node& node : layout.select_nodes("//item")) {
      const std::string item = node.node().attribute("name").value();
      WritePicture("scenes/under_seats/main/" + item, 30, 30);
      tessel::gSDK::StringTable["item_" + TypeOf(item)] = {item};
    }
    WritePicture("scenes/under_seats/main/mitten", 30, 30);
    tessel::gSDK::StringTable["item_mitten"] = {"mitten"};
    for (const char* key : {"under_seats_intro", "under_seats_outro"})
      tessel::gSDK::StringTable[key] = {"Dust."};
    WriteSound("music/light_circus_4");
    for (const char* picture : {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/mitten"})
      WritePicture(picture, 100, 100);
    RegisterScene("under_seats", &scenes::under_seats::Make);
    map("under_seats");
  }

  static void Click(const char* item) { CurrentScene()->OnMouseClick(item); }
  static engine::Point At(const char* item) { return tessel::GetPosition(item); }
};

TEST_F(UnderSeatsTest, TheMouseRunsOnlyFromTheEndItIsAtAndIsHomeWhenEachRunEnds) {
  const engine::Point hole = At("mouse"), ball = At("mouse_reverse");
  // At the start the mouse is at its hole: the ball does nothing.
  Click("ball_2");
  PlaySeconds(0.5);
  EXPECT_FLOAT_EQ(At("mouse_reverse").x, ball.x);

  Click("mousehole");
  PlaySeconds(1);
  EXPECT_NEAR(At("mouse").x, hole.x + 355, 20);
  EXPECT_NEAR(At("mouse").y, hole.y + 10, 2);
  // On its way: neither the hole again nor the ball starts anything.
  Click("mousehole");
  Click("ball_2");
  PlaySeconds(0.5);
  EXPECT_FLOAT_EQ(At("mouse_reverse").x, ball.x);
  PlaySeconds(0.7);
  EXPECT_NEAR(At("mouse").x, hole.x, 1e-3);
  EXPECT_NEAR(At("mouse").y, hole.y, 1e-3);

  // At the ball: the hole does nothing, the ball sends it home, and a second quick click changes nothing.
  Click("mousehole");
  PlaySeconds(0.5);
  EXPECT_FLOAT_EQ(At("mouse").x, hole.x);
  Click("ball_2");
  PlaySeconds(0.5);
  Click("ball_2");
  PlaySeconds(0.5);
  EXPECT_NEAR(At("mouse_reverse").x, ball.x - 355, 20);
  PlaySeconds(1.2);
  EXPECT_NEAR(At("mouse_reverse").x, ball.x, 1e-3);
  EXPECT_NEAR(At("mouse_reverse").y, ball.y, 1e-3);

  // Home again: the cycle starts over.
  Click("mousehole");
  PlaySeconds(1);
  EXPECT_GT(At("mouse").x, hole.x + 300);
}

TEST_F(UnderSeatsTest, EachTinDropsOnlyTheFlowerStandingInIt) {
  struct Pair {
    const char *tin, *flower, *other;
    float dx, dy;
  };
  for (const Pair& pair :
       {Pair{"tin_can_2", "flower_3", "flower_2", 7, 38}, Pair{"tin_can_1", "flower_2", "flower_3", 0, 36}}) {
    const std::string shadow = std::string(pair.flower) + "_shadow";
    const engine::Point flower = At(pair.flower), other = At(pair.other), shade = At(shadow.c_str());
    modes::gGravity.Apply(pair.tin);
    EXPECT_FLOAT_EQ(At(pair.flower).x, flower.x + pair.dx) << pair.tin;
    EXPECT_FLOAT_EQ(At(pair.flower).y, flower.y + pair.dy) << pair.tin;
    EXPECT_FLOAT_EQ(At(shadow.c_str()).y, shade.y + pair.dy) << pair.tin;
    EXPECT_FLOAT_EQ(At(pair.other).y, other.y) << pair.tin;
  }
}

TEST_F(UnderSeatsTest, TheRaysPulseOutOfStepBetweenATenthAndFull) {
  std::vector<float> low(15, 1), high(15, 0);
  float spread = 0;
  for (int step = 0; step < 60; ++step) {
    PlaySeconds(0.5);
    float dimmest = 1, brightest = 0;
    for (std::size_t k = 0; k < 15; ++k) {
      const float alpha = tessel::GetAlpha("ray_" + std::to_string(k + 1));
      EXPECT_GE(alpha, 0.1f - 1e-4f);
      EXPECT_LE(alpha, 1.0f + 1e-4f);
      low[k] = std::min(low[k], alpha);
      high[k] = std::max(high[k], alpha);
      dimmest = std::min(dimmest, alpha);
      brightest = std::max(brightest, alpha);
    }
    spread = std::max(spread, brightest - dimmest);
  }
  // In half a minute every ray has waxed or waned a good deal, and never all of them together.
  for (std::size_t k = 0; k < 15; ++k) EXPECT_GT(high[k] - low[k], 0.3f) << "ray_" << k + 1;
  EXPECT_GT(spread, 0.5f);
}

}  // namespace
}  // namespace stage
