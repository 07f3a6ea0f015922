// Under the stands on stand-in pictures: the mouse runs only when it is at the end that was clicked, each
// runner is home again when its run ends, the flowers drop out of their own tins, and the rays pulse
// within their range.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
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

constexpr const char* kSearch[] = {
    "bank_note_1", "bank_note_2",    "beads",          "bird",         "book",         "bowknot",
    "crescent",    "mobile_phone_1", "mobile_phone_2", "cube_1",       "elephant",     "fan_1",
    "fan_2",       "flower_1",       "flower_2",       "flower_3",     "glove_1",      "glove_2",
    "hand_mirror", "hanger_1",       "hanger_2",       "knitting_hat", "birthday_cap", "hat_3",
    "keys_1",      "keys_2",         "keys_3",         "keys_4",       "lipstick",     "mask_1",
    "necklace_1",  "notebook_1",     "oakum_1",        "oakum_2",      "oakum_3",      "camera_1",
    "scarf",       "sunglasses_1",   "sunglasses_2",   "tin_can_1",    "tin_can_2",    "tin_can_3",
    "tin_can_4",   "toy_bear",       "train",          "umbrella_1",   "umbrella_2",   "watch",
    "mitten"};
constexpr const char* kTypes[] = {
    "bank_note",    "beads",        "bird",   "book",   "bowknot",    "crescent",    "mobile_phone",
    "cube",         "elephant",     "fan",    "flower", "glove",      "hand_mirror", "hanger",
    "knitting_hat", "birthday_cap", "hat",    "keys",   "lipstick",   "mask",        "necklace",
    "notebook",     "oakum",        "camera", "scarf",  "sunglasses", "tin_can",     "toy_bear",
    "train",        "umbrella",     "watch",  "mitten"};

class UnderSeatsTest : public testing::StageTest {
 protected:
  void SetUp() override {
    // Every search item is there, for the search starts once the story text is clicked away.
    std::vector<std::string> items = {"background",    "mousehole", "mouse",
                                      "mouse_reverse", "ball_2",    "flower_2_shadow"};
    for (const char* item : kSearch) items.push_back(item);
    for (int n = 1; n <= 15; ++n) items.push_back("ray_" + std::to_string(n));
    for (const char* type : kTypes) tessel::gSDK::StringTable[std::string("item_") + type] = {type};
    for (const char* key : {"under_seats_intro", "under_seats_outro"})
      tessel::gSDK::StringTable[key] = {"Dust."};
    std::string room = "<layout><items>";
    int x = 20;
    for (const std::string& item : items) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x) + "\" y=\"300\"/>";
      WritePicture("scenes/under_seats/main/" + item, 30, 30);
      x += 30;
    }
    files.AddResource("scenes/under_seats/layout.xml", room + "</items></layout>");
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
    const engine::Point flower = At(pair.flower), other = At(pair.other);
    modes::gGravity.Apply(pair.tin);
    EXPECT_FLOAT_EQ(At(pair.flower).x, flower.x + pair.dx) << pair.tin;
    EXPECT_FLOAT_EQ(At(pair.flower).y, flower.y + pair.dy) << pair.tin;
    EXPECT_FLOAT_EQ(At(pair.other).y, other.y) << pair.tin;
  }
  // The shadow goes with its flower.
  EXPECT_FLOAT_EQ(At("flower_2_shadow").y - At("flower_2").y, 0);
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
