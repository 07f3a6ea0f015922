// The acrobats' gym on stand-in pictures: the door that opens only after the second talk and sets the
// ring's flag, and the things resting on the trampoline and the stepladder that drop when those go.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modes/game_gravity.h"
#include "modes/game_m_spy.h"
#include "modes/game_passage.h"
#include "modes/gravity_link.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/stage_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::acrobats_gym {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

constexpr const char* kDoor = "passage_jugglers_room";

class AcrobatsGymTest : public testing::StageTest {
 protected:
  // The game links the searches' picks to what rests on the picked things at start-up.
  AcrobatsGymTest() {
    modes::gApplyGravity = [](std::string_view item) { modes::gGravity.Apply(item); };
  }
  ~AcrobatsGymTest() override { modes::gApplyGravity = nullptr; }

  // Up to the match search: the intro, the story text and the first talk.
  void Enter() {
    std::string room = "<layout><items>";
    int x = 20;
    auto add = [&](const std::string& item) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x) + "\" y=\"300\"/>";
      WritePicture("scenes/acrobats_gym/main/" + item, 16, 16);
      x += 17;
    };
    for (const char* item : {"background", "light", kDoor, "hint_passage_jugglers_room"}) add(item);
    state::gGameState.Set("AcrobatsPass", false);
    RegisterScene("acrobats_gym", &scenes::acrobats_gym::Make);
    files.AddResource("scenes/acrobats_gym/layout.xml", "<layout><items></items></layout>");
    // The search's own items come from its set-up, so the room is written once the groups are known.
    map("acrobats_gym");
    PlaySeconds(1.5);
    ClickThrough("click_to_continue");
    ClickThrough("interaction");
    ASSERT_EQ(Task(), "find_all_matches");
    for (const modes::MatchSet& set : modes::gMSpy.items()) groups.push_back(set.match);
    for (const auto& group : groups)
      for (const std::string& item : group) add(item);
    files.AddResource("scenes/acrobats_gym/layout.xml", room + "</items></layout>");
    map("acrobats_gym");
    PlaySeconds(1.5);
    ClickThrough("click_to_continue");
    ClickThrough("interaction");
    ASSERT_EQ(Task(), "find_all_matches");
  }

  void ClickThrough(const std::string& task) {
    for (int clicks = 0; Task() == task && clicks < 20; ++clicks) {
      CurrentScene()->OnMouseClick("background");
      PlaySeconds(0.6);
    }
  }

  void Find(const std::vector<std::string>& group) {
    for (const std::string& item : group) ASSERT_TRUE(CurrentScene()->OnMouseClick(item)) << item;
    PlayFrames(1);
  }

  static std::string Task() {
    const int index = gSceneTasker.CurrentTask();
    const auto& list = gSceneTasker.TaskList();
    if (index < 1 || index > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index - 1)].name;
  }

  static void ExpectDoorShut() {
    EXPECT_FALSE(modes::gPassage.IsOpen(kDoor)) << Task();
    EXPECT_FALSE(modes::gPassage.OnMouseClick(kDoor)) << Task();
    EXPECT_FALSE(state::gGameState.Get<bool>("AcrobatsPass")) << Task();
  }

  std::vector<std::vector<std::string>> groups;
};

TEST_F(AcrobatsGymTest, TheDoorOpensOnlyAfterTheSecondTalkAndLeavingSetsThePass) {
  Enter();
  EXPECT_TRUE(state::gSceneTransition);
  ASSERT_EQ(groups.size(), 19u);
  std::size_t members = 0;
  for (const auto& group : groups) members += group.size();
  EXPECT_EQ(members, 55u);
  ExpectDoorShut();

  for (const auto& group : groups) Find(group);
  PlaySeconds(2.5);  // the last set vanishes and the search closes
  ASSERT_EQ(Task(), "interaction");
  ExpectDoorShut();

  ClickThrough("interaction");
  PlayFrames(2);
  EXPECT_TRUE(modes::gPassage.IsOpen(kDoor));
  EXPECT_TRUE(modes::gPassage.OnMouseClick(kDoor));
  EXPECT_TRUE(state::gGameState.Get<bool>("AcrobatsPass"));
  for (int frames = 0; state::gNextScene.empty() && frames < 80; ++frames) PlayFrames(1);
  EXPECT_EQ(state::gNextScene, "jugglers_room");
}

// The cup stands on the second trampoline, the paper cup and a knife on the stepladder's top step: each
// drops to the boards when its holder's group is found, whether its own group went first or not.
TEST_F(AcrobatsGymTest, WhatRestsOnTheTrampolineAndTheStepladderDropsWhenTheyGo) {
  struct Case {
    const char* first;  // a member of the group found before the holder's, or ""
    const char* holder;
    std::vector<const char*> resting;
    float drop;
  };
  for (const Case& c : {Case{"", "tramp_2", {"cup"}, 55}, Case{"cup", "tramp_2", {"cup"}, 55},
                        Case{"", "ladder_2", {"knife_2", "paper_glass"}, 75},
                        Case{"paper_glass", "ladder_2", {"knife_2", "paper_glass"}, 75}}) {
    SCOPED_TRACE(std::string(c.holder) + " after " + c.first);
    Enter();
    auto groupOf = [&](const std::string& item) {
      for (const auto& group : groups)
        for (const std::string& member : group)
          if (member == item) return group;
      return std::vector<std::string>{};
    };
    if (*c.first) Find(groupOf(c.first));
    std::vector<float> before;
    for (const char* item : c.resting) before.push_back(tessel::GetPosition(item).y);
    Find(groupOf(c.holder));
    for (std::size_t i = 0; i < c.resting.size(); ++i)
      EXPECT_FLOAT_EQ(tessel::GetPosition(c.resting[i]).y, before[i] + c.drop) << c.resting[i];
  }
}

}  // namespace
}  // namespace stage
