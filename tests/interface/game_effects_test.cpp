/*
 * Tests the effects played on scene items: picking and putting back, hints, sparkles, flashing
 * list cells and periodic animations. The fixture lays a small scene beneath the panel, and each
 * particle effect struck is recorded in strikes, where a test reads the preset, window, position,
 * rectangle and rate of the last one. Fades and pulses advance through StepSeconds, while the
 * periodic animations compute their value from tessel::gTimer, which the test sets itself.
 * Rectangles are relative to the strike's position and so lie evenly around zero.
 */
#include "interface/game_effects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interface/interface_ingame.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/panel_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

// Scene items beneath the panel, in a group at (100, 50), with the proxy layer over them: the chest
// (40 x 30 at 200, 100) with its shadow, the poster (300 x 180 at 400, 300) with the hover frame of a zoom
// window, and the lamp.
class ItemEffectsTest : public testing::PanelTest {
 protected:
  // The group's offset keeps group and design coordinates apart, so a test can tell which one an
  // effect used: the chest's centre is (220, 115) within the group and (320, 165) in the design
  // space. Children run from back to front, which puts the hover frame over the poster and makes
  // it the first to take a touch there.
  ItemEffectsTest() {
    BuildPanel();
    AddToScene(tessel::Window(
        {.name = "gamescene",
         .x = 100,
         .y = 50,
         .children = {Picture("chest_shadow", 202, 104, 40, 30), Picture("chest", 200, 100, 40, 30),
                      Picture("poster", 400, 300, 300, 180), Picture("poster_selection", 400, 300, 300, 180),
                      Picture("lamp", 10, 10, 40, 30), InGameProxyLayer("proxy_interface")}}));
  }

  // The picture file is written first because the item is built from it. The x and y given are the
  // top-left corner, while the item's own position is its centre: 200 + 40 / 2 = 220 for the
  // chest.
  std::unique_ptr<engine::DisplayObject> Picture(const std::string& name, float x, float y, int w, int h) {
    WritePicture("scene/" + name, w, h);
    return tessel::GameItem({.name = name, .graphics = "scene/" + name, .x = x, .y = y});
  }

  static bool Played(const std::string& sound) {
    return tessel::gAudioSystem.tracks.contains("audio/" + sound);
  }
  // Gives the name of the next sibling towards the front, or an empty string when the item is
  // already the frontmost. The loop stops one short of the end so that i + 1 stays a valid index.
  static std::string Above(std::string_view item) {
    const engine::DisplayObject& object = Item(item);
    const engine::Group& parent = *object.parent();
    for (std::size_t i = 0; i + 1 < parent.size(); ++i) {
      if (parent.child(i) == &object) return parent.child(i + 1)->name;
    }
    return "";
  }

  // The assertion keeps an absent rectangle from being dereferenced. It leaves only this helper,
  // so the calling test carries on after the failure.
  static void ExpectRect(const tessel::StrikeParams& params, float halfWidth, float halfHeight) {
    ASSERT_TRUE(params.rect);
    EXPECT_NEAR(params.rect->left, -halfWidth, 0.01);
    EXPECT_NEAR(params.rect->right, halfWidth, 0.01);
    EXPECT_NEAR(params.rect->top, -halfHeight, 0.01);
    EXPECT_NEAR(params.rect->bottom, halfHeight, 0.01);
  }
};

TEST_F(ItemEffectsTest, APickedItemSwellsAndFadesAwayItsShadowSoonerAndTheWinSoundOfTheWorldPlays) {
  // The second argument makes the pick silent; the lamp still fades away like the chest, as the
  // check on it further down shows.
  PickItemEffect("lamp", true);
  EXPECT_TRUE(tessel::gAudioSystem.tracks.empty());
  PickItemEffect("chest");
  EXPECT_TRUE(Played("sfx/win"));
  const auto& scene = static_cast<const engine::Group&>(Item("gamescene"));
  EXPECT_EQ(scene.child(scene.size() - 1)->name, "chest");  // in front of everything in its group
  // This moment lies between the two ends: the shadow has already gone while the chest is still
  // swelling. At 0.45 + 0.3 = 0.75 seconds the chest has gone too, at its full 1.3 scale.
  StepSeconds(0.45);
  EXPECT_FALSE(Item("chest_shadow").visible);
  EXPECT_TRUE(Item("chest").visible);
  EXPECT_GT(Item("chest").xScale, 1.2f);
  StepSeconds(0.3);
  EXPECT_FALSE(Item("chest").visible);
  EXPECT_FLOAT_EQ(Item("chest").xScale, 1.3f);
  EXPECT_FLOAT_EQ(Item("chest").alpha, 0);
  EXPECT_FALSE(Item("lamp").visible);

  // The win sound follows the flag as it stands at the pick, so it is set first.
  state::gSceneAbandoned = true;
  PickItemEffect("poster");
  EXPECT_TRUE(Played("sfx/win_ab"));

  // Back where it was built, at its size, fading in.
  tessel::SetPosition("chest", 0, 0);
  UnPickItemEffect("chest");
  EXPECT_TRUE(Item("chest").visible);
  EXPECT_EQ(Item("chest").xScale, 1);
  EXPECT_EQ(Item("chest").x, 220);
  EXPECT_EQ(Item("chest").y, 115);
  StepSeconds(0.55);
  EXPECT_EQ(Item("chest").alpha, 1);
}

// In front of everything on its way out, a found item lets a touch through to what the player sees of the
// room (or the open close-up) beneath it; put back, it takes touches again.
TEST_F(ItemEffectsTest, AFoundItemOnItsWayOutLetsTouchesThroughToWhatLiesBeneath) {
  std::vector<std::string> clicked;
  tessel::TGameWindow.OnClick = [&] {
    clicked.push_back(tessel::gGameWindow.OnClick);
    return true;
  };
  const float x = 100 + 420, y = 50 + 320;  // inside the poster and the hover frame over it
  Tap(x, y);
  PickItemEffect("poster");
  // The poster is still fading at this point and already in front of its group, so a touch would
  // land on it if it still took touches.
  StepSeconds(0.2);
  Tap(x, y);
  StepSeconds(0.6);
  UnPickItemEffect("poster");
  StepSeconds(0.6);
  Tap(x, y);
  // The first tap meets the hover frame, which lies over the poster. The second passes through the
  // departing poster to the same frame. The third gets the poster itself, because putting it back
  // makes it touchable again but leaves it in front of the frame.
  EXPECT_THAT(clicked, ::testing::ElementsAre("poster_selection", "poster_selection", "poster"));
}

// The radius is half the side of the expected square: the anchor's larger half-size, but at least
// 64. The chest (20 x 15) gives 64 and the poster (150 x 90) gives 150.
struct HintCase {
  std::string item, window;
  state::GameMode mode;
  std::string preset;
  float radius;
  float x, y;  // the anchor's centre in the design space, before the 8 pixels to the right
};

TEST_F(ItemEffectsTest, ASearchHintMarksItsAnchorWhereThePlayerSeesItAtLeast64PixelsRound) {
  // The metrics are global, so the copy is put back at the end for the tests that follow.
  const tessel::ScreenMetrics saved = tessel::getScreen;
  tessel::getScreen.Update({1366, 768}, {0, 0}, 1366, 768);  // the design space starts 171 to the right
  // Makes the chest part of the poster's zoom window, so a hint for the chest in that window is
  // anchored to the poster.
  gWindowManager.AddWindow("poster", {"chest"});
  // Hidden beforehand, so that its being visible after the loop can only come from the hint.
  tessel::HideItem("poster_selection");
  const HintCase cases[] = {
      {"chest", "", state::GameMode::UNDEFINED, "ispy_hint_casual", 64, 320 - 171, 165},
      {"chest", "", state::GameMode::EXPERT, "ispy_hint_expert", 64, 320 - 171, 165},
      {"poster", "", state::GameMode::REGULAR, "ispy_hint_casual", 150, 650 - 171, 440},
      {"chest", "poster", state::GameMode::REGULAR, "ispy_hint_casual", 150, 650 - 171, 440},
  };
  // The expected centres add the group's offset, the corner and half the size, then take off the
  // margin of (1366 - 1024) / 2 = 171. The chest gives 100 + 200 + 20 - 171 = 149, and the poster
  // 100 + 400 + 150 - 171 = 479.
  for (const HintCase& hint : cases) {
    SCOPED_TRACE(hint.item + " in '" + hint.window + "'");
    // Set before the call because the mode picks the preset: only EXPERT gets the expert one,
    // while UNDEFINED and REGULAR share the casual one.
    state::gGameState.Set("GameMode", hint.mode);
    const std::string id = HintItemEffect(hint.item, hint.window);
    EXPECT_EQ(id, strikes.back().id);
    EXPECT_EQ(strikes.back().preset, hint.preset);
    const tessel::StrikeParams& params = strikes.back().params;
    EXPECT_EQ(params.window, "proxy_interface");
    EXPECT_NEAR(params.x, hint.x + 8, 0.01);
    EXPECT_NEAR(params.y, hint.y, 0.01);
    ExpectRect(params, hint.radius, hint.radius);
  }
  EXPECT_TRUE(Item("poster_selection").visible);  // the zoom window's hover frame pulses
  StepSeconds(1.5);
  EXPECT_NEAR(Item("poster_selection").alpha, 1, 0.05);

  const std::size_t struck = strikes.size();
  // An item that cannot be found gives an empty id and strikes nothing, even though the window
  // named is a known one.
  EXPECT_EQ(HintItemEffect("nowhere", "poster"), "");
  EXPECT_EQ(strikes.size(), struck);

  // The coin hint takes its point as given: 149 arrives as 149, without the 8 pixels that an item
  // hint adds.
  const std::string coin = HintFountainCoins({149, 260});
  EXPECT_EQ(coin, strikes.back().id);
  EXPECT_EQ(strikes.back().preset, "hint");
  EXPECT_EQ(strikes.back().params.window, "proxy_interface");
  EXPECT_NEAR(strikes.back().params.x, 149, 0.01);
  EXPECT_NEAR(strikes.back().params.y, 260, 0.01);
  ExpectRect(strikes.back().params, 120, 120);
  tessel::getScreen = saved;
}

// An empty rate means that the strike must carry no rate of its own.
struct Sparkle {
  std::string name;
  std::function<void(std::string_view)> effect;
  std::string preset;
  float halfWidth, halfHeight;
  std::optional<double> rate;
};

TEST_F(ItemEffectsTest, SparklesLieJustInFrontOfTheirItemOverItsSize) {
  // Drops the id that these functions return, so they can share a table with
  // HighlightPassageEffect, which is entered directly.
  const auto returning = [](std::string (*fn)(std::string_view)) {
    return [fn](std::string_view item) { fn(item); };
  };
  // The rectangles come from the chest's half-size of 20 x 15: 8 pixels inside it gives 12 x 7, 4
  // pixels outside gives 24 x 19, and the passage covers it exactly. Two effects also scale their
  // rate with the size: (20 + 15) / 4 = 8.75 along the edges and 20 * 15 / 64, about 4.69, over
  // the area.
  const Sparkle sparkles[] = {
      {"quest", returning(QuestItemEffect), "window_highlight", 12, 7, std::nullopt},
      {"enlarge", returning(EnlargeEffect), "window_highlight", 12, 7, std::nullopt},
      {"dark", returning(DarkItemEffect), "darkitem_highlight", 12, 7, std::nullopt},
      {"match", returning(MatchItemEffect), "bounds_highlight", 24, 19, (20 + 15) / 4.0},
      {"passage", HighlightPassageEffect, "passage_highlight", 20, 15, 20 * 15 / 64.0},
  };
  for (const Sparkle& sparkle : sparkles) {
    SCOPED_TRACE(sparkle.name);
    sparkle.effect("chest");
    const testing::Strike& strike = strikes.back();
    EXPECT_EQ(strike.preset, sparkle.preset);
    // The window is the item itself, and the position is in the item's group, hence 220 and not
    // the 320 of the design space.
    EXPECT_EQ(strike.params.window, "chest");
    EXPECT_EQ(strike.params.x, 220);
    EXPECT_EQ(strike.params.y, 115);
    ExpectRect(strike.params, sparkle.halfWidth, sparkle.halfHeight);
    EXPECT_EQ(strike.params.rate, sparkle.rate);
    // Each new effect goes directly in front of the chest and pushes the earlier ones forward, so
    // the nearest neighbour is the latest strike.
    EXPECT_EQ(Above("chest"), strike.id);
  }

  // Unlike the passage highlight this one lies on the proxy layer, yet it keeps the chest's
  // position in the group. Its square has the same least half-side of 64 as an item hint.
  HintPassageEffect("chest");
  EXPECT_EQ(strikes.back().preset, "hint");
  EXPECT_EQ(strikes.back().params.window, "proxy_interface");
  EXPECT_EQ(strikes.back().params.x, 220);
  ExpectRect(strikes.back().params, 64, 64);
}

TEST_F(ItemEffectsTest, ListCellsFlashInsideTheirCell) {
  struct Cell {
    int slot;
    float x, y;
  };
  // Slots count from 1, three to a row, across and then down. Slot 4 therefore starts the second
  // row, 50 pixels below slot 1, and slot 6 ends it, two columns of about 170.67 pixels further
  // right.
  for (const Cell& cell : {Cell{1, 199.33f, 35}, Cell{4, 199.33f, 85}, Cell{6, 540.67f, 85}}) {
    SCOPED_TRACE(cell.slot);
    ISpyWordListEffect(cell.slot);
    EXPECT_EQ(strikes.back().preset, "inner_highlight");
    EXPECT_EQ(strikes.back().params.window, "word_list_background");
    EXPECT_NEAR(strikes.back().params.x, cell.x, 0.01);
    EXPECT_NEAR(strikes.back().params.y, cell.y, 0.01);
    ExpectRect(strikes.back().params, 77.33f, 17);
  }
  // Slot 2 lies one 74-pixel cell past the first, so its centre is 12 + 74 + 37 = 123. The
  // half-side of 29 leaves 8 pixels free within the cell's 37.
  PSpyListEffect(2);
  EXPECT_EQ(strikes.back().params.window, "item_selection");
  EXPECT_EQ(strikes.back().params.x, 12 + 74 + 37);
  EXPECT_EQ(strikes.back().params.y, 49);
  ExpectRect(strikes.back().params, 29, 29);
  EXPECT_EQ(strikes.back().params.rate, 50);
}

TEST_F(ItemEffectsTest, PeriodicAnimationsSwingPulseAndWiggleOnTheFrameClock) {
  // A quarter of the period for a wave of 2 pi seconds, where its sine is 1. WavingAdd runs twice
  // as fast at the same speed, so its samples peak at half this time.
  const double quarter = tessel::MC_PI2;
  struct Sample {
    std::string name;
    double t;
    std::function<void()> animate;
    std::function<double()> read;
    double expected;
  };
  const auto angle = [] { return tessel::GetAngle("lamp"); };
  const auto alpha = [] { return tessel::GetAlpha("lamp"); };
  // The pulse swings around the middle of its limits: 0.4 + 0.2 = 0.6 at the top, and a phase of
  // minus a quarter starts it at 0.2. The Ex variants scale the result, so 0.6 becomes 0.3. Wiggle
  // halves its amplitudes as Waving does, moving the lamp's centre (30, 25) by 4 and -2; x + 100 *
  // y packs both into one number, 34 + 2300 = 2334.
  const Sample samples[] = {
      // Waving halves speed and amplitude: -5..+5 over 2 pi seconds at speed 2.
      {"waving peak", quarter, [] { gSceneAnimaction::Waving("lamp", 2, 10); }, angle, 5},
      {"waving trough", 3 * quarter, [] { gSceneAnimaction::Waving("lamp", 2, 10); }, angle, -5},
      {"waving faded in", quarter, [] { gSceneAnimaction::WavingEx("lamp", 2, 10, 0.5); }, angle, 2.5},
      // WavingAdd uses them as given: -10..+10 over pi seconds.
      {"adding", quarter / 2, [] { gSceneAnimaction::WavingAdd("lamp", 2, 10, 0); }, angle, 10},
      {"adding to a base", quarter / 2, [] { gSceneAnimaction::WavingAdd("lamp", 2, 10, 30); }, angle, 40},
      {"pulse top", quarter, [] { gSceneAnimaction::WavingTransparency("lamp", 1, 0.2, 0.6, 0); }, alpha,
       0.6},
      {"pulse phase", 0, [=] { gSceneAnimaction::WavingTransparency("lamp", 1, 0.2, 0.6, -quarter); }, alpha,
       0.2},
      {"pulse faded", quarter, [] { gSceneAnimaction::WavingTransparencyEx("lamp", 1, 0.2, 0.6, 0, 0.5); },
       alpha, 0.3},
      {"wiggle", quarter, [] { gSceneAnimaction::Wiggle("lamp", 2, 8, -4); },
       [] { return tessel::GetPosition("lamp").x + 100 * tessel::GetPosition("lamp").y; },
       (30 + 4) + 100 * (25 - 2)},
  };
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.name);
    // Time is set outright and even jumps backwards between samples. As the samples share one
    // lamp, they also show that a call sets the angle or alpha afresh and does not build on the
    // last one.
    tessel::gTimer = sample.t;
    sample.animate();
    EXPECT_NEAR(sample.read(), sample.expected, 1e-4);
  }
  const std::size_t logged = log.lines().size();
  gSceneAnimaction::Waving("nothing", 2, 10);  // left alone, every frame without a word
  EXPECT_EQ(log.lines().size(), logged);
}

}  // namespace
}  // namespace ui
