// The finale, played on tiny stand-in pictures: the rooms' people coming in, the circus's timed steps,
// the end title, and the story counted as finished and saved however the film ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text_field.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "state/game_achievements.h"
#include "state/game_players.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace scenes::equilibrium {
// Plays the real finale scene frame by frame and judges it by what shows: visibility, alpha, the
// caption, recorded strikes, played sounds and the saved profile. The fixture's constructor lays
// down pictures, strings, the strike recorder and a player, then registers the scene; a test sets
// the game mode and enters through Start. PlayUntilShown moves the clock forward, so the timed
// checks add its result to their own count of seconds. SavedGamePass replaces the global players
// and game state, so whatever is read from them afterwards comes from the file.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

using ::testing::ElementsAre;

// The group names both the picture's folder and the layout file that lists it; the item is the
// name the checks ask for.
struct Picture {
  const char* group;
  const char* item;
};

constexpr Picture kPictures[] = {
    {"coatroom", "coatroom_background"},
    {"coatroom", "coatroom_inhabited"},
    {"hall", "hall_background"},
    {"hall", "hall_inhabited"},
    {"kitchen", "kitchen_background"},
    {"kitchen", "kitchen_inhabited"},
    {"illusionist", "illusionist_background"},
    {"illusionist", "illusionist_inhabited"},
    {"circus", "circus_background"},
    {"circus", "light_circus"},
    {"circus", "light_trees"},
    {"circus", "dark_circus"},
    {"circus", "dark_trees"},
    {"circus", "sun_rays"},
    {"circus", "first_night_banner"},
    {"the_end", "the_end_background"},
};

class EquilibriumTest : public testing::StageTest {
 protected:
  // Builds one layout per group from kPictures, with each item at 0,0 and a 64 by 48 picture.
  // Positions carry no meaning here, since the checks look at visibility and alpha.
  EquilibriumTest() {
    for (const char* group : {"coatroom", "hall", "kitchen", "illusionist", "circus", "the_end"}) {
      std::string layout = "<layout><items>";
      for (const Picture& picture : kPictures) {
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        if (std::string_view(picture.group) != group) continue;
        layout += "<item name=\"" + std::string(picture.item) + "\" x=\"0\" y=\"0\"/>";
        WritePicture(std::string("scenes/equilibrium/") + group + "/" + picture.item, 64, 48);
      }
      files.AddResource(std::string("scenes/equilibrium/") + group + ".xml", layout + "</items></layout>");
    }
    // Each caption is a short word of its own, so a check on Caption() tells which text is up.
    tessel::gSDK::StringTable = {{"__language__", {"en"}},      {"equilibrium_1", {"home"}},
                                 {"equilibrium_2", {"dawn"}},   {"equilibrium_3", {"ticket"}},
                                 {"the_end_text", {"The End"}}, {"task_story_skip", {"Skip"}},
                                 {"task_story_next", {"Next"}}};
    // Every strike is recorded with its preset and its place.
    tessel::gSDK::SetPresetLoader([this](std::string_view module) -> std::optional<tessel::ParticlePreset> {
      // The preset name is copied into a string because the handler is called after the loader has
      // returned, when the view may no longer be valid.
      return tessel::ParticlePreset{.Attach = [this, preset = std::string(module)](
                                                  std::string_view, const tessel::StrikeParams& params) {
        // Coordinates are cut to whole pixels, giving lines such as "gfx.fireworks light_circus
        // 768,128".
        strikes.push_back(preset + " " + params.window + " " + std::to_string(static_cast<int>(params.x)) +
                          "," + std::to_string(static_cast<int>(params.y)));
      }};
    });
    WriteSound("sfx/equilibrium/fireworks");
    state::gPlayers.LoadPlayers();
    // SavedGamePass needs a stored player to read back, so one is made before a scene runs.
    state::gPlayers.CreateNew("Vera");
    RegisterScene("equilibrium", &scenes::equilibrium::Make);
  }

  // The loader holds a pointer to this fixture, so it is taken out before the fixture goes.
  ~EquilibriumTest() override { tessel::gSDK::SetPresetLoader({}); }

  // The mode is set before map, so that the scene finds it there when it is made.
  void Start(state::GameMode mode) {
    state::gGameState.Set("GameMode", static_cast<int>(mode));
    map("equilibrium");
  }

  // The cast is unchecked: call this only while cutscene_text exists as a text object.
  static std::string Caption() {
    return static_cast<engine::Text*>(tessel::gSDK::GetObject("cutscene_text"))->text();
  }
  // Plays on until the item is shown; the seconds it took, or -1.
  double PlayUntilShown(std::string_view item) {
    // Gives up after 4000 frames of 0.05 s, which is 200 s. The check comes before the frame, so
    // an item already showing returns 0 and no time passes.
    for (int frame = 0; frame < 4000; ++frame) {
      if (tessel::GetVisible(item)) return frame * 0.05;
      PlayFrames(1);
    }
    return -1;
  }
  static float Alpha(std::string_view item) { return tessel::GetAlpha(item); }

  std::vector<std::string> strikes;

  // The story as the saved profile holds it, read back from the file.
  static bool SavedGamePass() {
    // Emptying both globals first means a true GamePass can only have come from the load.
    state::gPlayers = state::Players{};
    state::gGameState = state::GameState{};
    state::gPlayers.LoadPlayers();
    state::gPlayers.LoadGameData();
    return state::gGameState.Get<bool>("GamePass");
  }
};

TEST_F(EquilibriumTest, TheFourPlacesFillWithTheirPeopleInTheStudioFirstOrder) {
  Start(state::GameMode::REGULAR);
  EXPECT_FALSE(tessel::GetVisible("the_end_text"));
  EXPECT_FALSE(tessel::GetVisible("the_end_text_shadow"));
  for (const char* place : {"illusionist", "coatroom", "hall", "kitchen"}) {
    SCOPED_TRACE(place);
    const std::string people = std::string(place) + "_inhabited";
    // Waiting for each place in turn also checks the order: people who had come in earlier would
    // be found at once, with an alpha too high for the check below.
    ASSERT_GE(PlayUntilShown(people), 0);
    EXPECT_EQ(Caption(), "home");
    PlayFrames(1);
    // One frame into the fade the alpha is about 0.05 / 12.5 = 0.004.
    EXPECT_LT(Alpha(people), 0.02f);
    // Linear over 12.5 s: halfway at 6.25 s, whole 2.5 s before the shot ends.
    PlaySeconds(6.2);
    EXPECT_NEAR(Alpha(people), 0.5f, 0.02f);
    // Brings the time since the people appeared to 0.05 + 6.2 + 6.4 = 12.65 s, just past the end
    // of the fade.
    PlaySeconds(6.4);
    EXPECT_FLOAT_EQ(Alpha(people), 1);
  }
}

TEST_F(EquilibriumTest, TheCircusStepsKeepTheirTimesWhenThePlayerMovesOnAndTheTitleStaysUp) {
  Start(state::GameMode::REGULAR);
  // Each tap cuts one of the four rooms short, so the circus is reached without their full length.
  for (int shot = 0; shot < 4; ++shot) {
    PlaySeconds(2);
    Tap(500, 400);
  }
  ASSERT_GE(PlayUntilShown("light_circus"), 0);
  EXPECT_EQ(Caption(), "dawn");
  // Four seconds in, the day is partly faded in beneath a night that is still whole, and the
  // banner has not begun.
  PlaySeconds(4);
  EXPECT_FLOAT_EQ(Alpha("dark_circus"), 1);
  EXPECT_FLOAT_EQ(Alpha("first_night_banner"), 0);
  EXPECT_GT(Alpha("light_circus"), 0.4f);
  EXPECT_LT(Alpha("light_circus"), 0.7f);
  EXPECT_GT(Alpha("sun_rays"), 0.15f);

  // Moved on at 5 s: the night still goes at 13 s, the banner at 17 s, the fireworks and balloons at
  // 18 s, over whatever is then on the screen.
  PlaySeconds(1);
  Tap(500, 400);
  const double waited = PlayUntilShown("the_end_text");
  ASSERT_GE(waited, 0);
  // Seconds since light_circus appeared: the 4 and 1 played above plus the wait for the title. The
  // times below are counted on this clock, which the tap does not restart.
  double elapsed = 5 + waited;
  EXPECT_EQ(Caption(), "ticket");
  EXPECT_TRUE(tessel::GetVisible("the_end_text_shadow"));
  EXPECT_FLOAT_EQ(Alpha("dark_circus"), 1);
  // Plays up to 14.5 s whatever the wait was. The night starts to go at 13 s, so half left after
  // 1.5 s means a fade of 3 s, and the check at 16.5 s finds it gone.
  PlaySeconds(14.5 - elapsed);
  EXPECT_NEAR(Alpha("dark_circus"), 0.5f, 0.05f);
  PlaySeconds(2);
  EXPECT_FLOAT_EQ(Alpha("dark_circus"), 0);
  EXPECT_FLOAT_EQ(Alpha("dark_trees"), 0);
  EXPECT_FLOAT_EQ(Alpha("first_night_banner"), 0);
  PlaySeconds(1.2);
  // At 17.7 s the banner is 0.7 s into its fade, and 0.35 fits a rise over 2 s. The fireworks are
  // still 0.3 s away, hence no strikes or sound yet.
  EXPECT_NEAR(Alpha("first_night_banner"), 0.35f, 0.05f);
  EXPECT_TRUE(strikes.empty());
  EXPECT_FALSE(Played("sfx/equilibrium/fireworks"));
  PlaySeconds(0.5);
  EXPECT_TRUE(Played("sfx/equilibrium/fireworks"));
  // ElementsAre also fixes the order: both fireworks come before both balloons.
  EXPECT_THAT(strikes, ElementsAre("gfx.fireworks light_circus 768,128", "gfx.fireworks light_circus 256,128",
                                   "gfx.balloons light_circus 156,580", "gfx.balloons light_circus 810,600"));
  // The stops add up as 14.5 + 2 + 1.2 + 0.5.
  elapsed = 18.2;

  // The title is still up when the last fade to white has covered it.
  PlaySeconds(5 + waited + 14 - elapsed + 0.2);
  EXPECT_TRUE(tessel::GetVisible("the_end_text"));
  EXPECT_FLOAT_EQ(Alpha("cutscene_fade"), 1);
}

TEST_F(EquilibriumTest, EitherEndCountsTheStoryFinishedSavesItAndLeadsToTheCredits) {
  struct Case {
    state::GameMode mode;
    bool skip;
    bool circus;  // the expert's achievement
  };
  for (const Case& c :
       {Case{state::GameMode::REGULAR, true, false}, Case{state::GameMode::EXPERT, false, true}}) {
    SCOPED_TRACE(c.skip ? "skipped" : "watched");
    // Cleared for each case, or the second would start with the first one's result.
    state::gGameState.Set("GamePass", false);
    Start(c.mode);
    PlaySeconds(2);
    if (c.skip) {
      Tap(768, 40);  // the skip-all button
    } else {
      // Stops at the first second that finds the story finished, so the wait for the next scene
      // starts from there; 121 s is the limit.
      for (int second = 0; second < 121 && !state::gGameState.Get<bool>("GamePass"); ++second) PlaySeconds(1);
    }
    ASSERT_TRUE(state::gGameState.Get<bool>("GamePass"));
    EXPECT_TRUE(state::gAchievements.IsComplete("star"));
    EXPECT_EQ(state::gAchievements.IsComplete("circus"), c.circus);
    for (int frame = 0; frame < 80 && state::gNextScene.empty(); ++frame) PlayFrames(1);
    EXPECT_EQ(state::gNextScene, "credits");
    EXPECT_TRUE(SavedGamePass());
    // Read after SavedGamePass has reloaded the state, so this checks the scene name in the file
    // too.
    EXPECT_EQ(state::gGameState.Get<std::string>("SceneName"), "equilibrium");
  }
}

}  // namespace
}  // namespace stage
