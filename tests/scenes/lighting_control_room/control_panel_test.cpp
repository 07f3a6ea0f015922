#include "scenes/lighting_control_room/control_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

namespace scenes::lighting_control_room {
namespace {

constexpr bool kExpert = true;
constexpr bool kRegular = false;

// Draws that repeat the given values, each clamped into 1..m.
ControlPanel::Dice Repeating(std::deque<int> values) {
  return [values, next = std::size_t{0}](int m) mutable {
    const int value = values[next++ % values.size()];
    return std::clamp(value, 1, m);
  };
}

// A fair-looking stream that is the same on every run.
ControlPanel::Dice Seeded(unsigned seed) {
  return [state = seed](int m) mutable {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % static_cast<unsigned>(m)) + 1;
  };
}

void SetAllWanted(ControlPanel& panel) {
  for (Lamp lamp : kLamps)
    for (SwitchId id : panel.Switches(lamp))
      if (panel.At(id).on != panel.At(id).wanted) panel.Flip(id);
}

TEST(ControlPanelTest, NamesRoundTripAndStrangersAreRejected) {
  EXPECT_EQ(SwitchName({Lamp::kGreen, 14}), "switch_ani_1_14");
  EXPECT_EQ(ClueName({Lamp::kRed, 6}), "clue_ani_3_6");
  for (Lamp lamp : kLamps)
    for (int index = 1; index <= SwitchCount(lamp); ++index) {
      const SwitchId id{lamp, index};
      EXPECT_EQ(ParseSwitch(SwitchName(id)), id);
      EXPECT_EQ(ParseSwitch(ClueName(id)), id);
    }
  for (const char* stranger : {"switch_ani_1_15", "switch_ani_2_9", "switch_ani_3_0", "switch_ani_4_1",
                               "switch_ani_1", "switch_ani_1_2x", "tumbler_switch_on", "block_1"})
    EXPECT_EQ(ParseSwitch(stranger), std::nullopt) << stranger;
  EXPECT_EQ(SwitchCount(Lamp::kGreen) + SwitchCount(Lamp::kYellow) + SwitchCount(Lamp::kRed), 28);
}

// Regular mode: exactly green 1-7, yellow 1-4 and red 1-3 are preset, already where they are wanted, and
// stay put when clicked. Expert mode presets none.
TEST(ControlPanelTest, RegularModePresetsTheCoveredSwitchesInPlace) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    ControlPanel panel;
    panel.Init(kRegular, Seeded(seed));
    int preset = 0;
    for (Lamp lamp : kLamps)
      for (SwitchId id : panel.Switches(lamp)) {
        if (!panel.IsPreset(id)) continue;
        ++preset;
        EXPECT_LE(id.index, PresetCount(lamp));
        EXPECT_EQ(panel.At(id).on, panel.At(id).wanted) << SwitchName(id);
        EXPECT_FALSE(panel.Flip(id));
        EXPECT_EQ(panel.At(id).on, panel.At(id).wanted) << SwitchName(id);
      }
    EXPECT_EQ(preset, 14);
  }
  ControlPanel expert;
  expert.Init(kExpert, Seeded(1));
  for (Lamp lamp : kLamps)
    for (SwitchId id : expert.Switches(lamp)) EXPECT_FALSE(expert.IsPreset(id));
}

// The set-up really draws: over a few panels both positions turn up, wanted and current differ somewhere,
// and every symbol of both sets appears.
TEST(ControlPanelTest, TheSetUpDrawsPositionsAndSymbols) {
  std::set<int> frames;
  int misplaced = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    ControlPanel panel;
    panel.Init(kExpert, Seeded(seed));
    for (Lamp lamp : kLamps)
      for (SwitchId id : panel.Switches(lamp)) {
        frames.insert(panel.ClueFrame(id));
        misplaced += panel.At(id).on != panel.At(id).wanted;
      }
  }
  EXPECT_EQ(frames.size(), 14u);
  EXPECT_EQ(*frames.begin(), 0);
  EXPECT_EQ(*frames.rbegin(), 13);
  EXPECT_GT(misplaced, 0);
}

// The clue's frame carries the answer: on-symbols 0..7, off-symbols 8..13, each from its own draw.
TEST(ControlPanelTest, TheClueFrameTellsTheWantedPosition) {
  struct Case {
    int position, wanted, on_symbol, off_symbol, frame;
  };
  // The set-up draws per switch: position, wanted, on-symbol, off-symbol (2 meaning on).
  for (const auto& [position, wanted, on_symbol, off_symbol, frame] :
       {Case{1, 2, 1, 6, 0}, Case{1, 2, 8, 1, 7}, Case{2, 1, 8, 1, 8}, Case{2, 1, 1, 6, 13}}) {
    ControlPanel panel;
    panel.Init(kExpert, Repeating({position, wanted, on_symbol, off_symbol}));
    const SwitchId id{Lamp::kYellow, 3};
    EXPECT_EQ(panel.At(id).wanted, wanted == 2);
    EXPECT_EQ(panel.ClueFrame(id), frame) << on_symbol << "/" << off_symbol;
  }
}

TEST(ControlPanelTest, ALampGlowsOnlyWhileAllItsSwitchesAreInPlace) {
  ControlPanel panel;
  // Every switch drawn off and wanted on: all lamps dark.
  panel.Init(kExpert, Repeating({1, 2, 1, 1}));
  for (Lamp lamp : kLamps) EXPECT_FALSE(panel.Glows(lamp));
  for (SwitchId id : panel.Switches(Lamp::kRed)) panel.Flip(id);
  EXPECT_TRUE(panel.Glows(Lamp::kRed));
  EXPECT_FALSE(panel.Glows(Lamp::kYellow));
  panel.Flip({Lamp::kRed, 4});
  EXPECT_FALSE(panel.Glows(Lamp::kRed)) << "one switch out of place puts the glow out";
  panel.Flip({Lamp::kRed, 4});
  EXPECT_TRUE(panel.Glows(Lamp::kRed));
}

// The tumbler is free only after a completion test has found all three lamps glowing, and locks again
// at a test that finds one dark.
TEST(ControlPanelTest, TheTumblerFollowsTheLastCompletionTest) {
  ControlPanel panel;
  panel.Init(kRegular, Seeded(7));
  EXPECT_FALSE(panel.ThrowTumbler()) << "locked at the start";
  SetAllWanted(panel);
  EXPECT_FALSE(panel.ThrowTumbler()) << "no completion test has run yet";
  EXPECT_TRUE(panel.CheckDone());

  const SwitchId free{Lamp::kGreen, 8};
  panel.Flip(free);
  EXPECT_FALSE(panel.CheckDone());
  EXPECT_FALSE(panel.ThrowTumbler()) << "a dark lamp locks the tumbler again";
  EXPECT_FALSE(panel.tumbler_on());

  panel.Flip(free);
  EXPECT_TRUE(panel.CheckDone());
  EXPECT_TRUE(panel.ThrowTumbler());
  EXPECT_TRUE(panel.tumbler_on());
  EXPECT_TRUE(panel.ThrowTumbler());
  EXPECT_FALSE(panel.tumbler_on()) << "the tumbler throws both ways while free";
}

// When the draw happens to put everything in place, the panel is solved before a single click.
TEST(ControlPanelTest, ALuckyDrawIsSolvedAtOnce) {
  ControlPanel panel;
  panel.Init(kExpert, Repeating({2, 2, 3, 4}));
  EXPECT_TRUE(panel.CheckDone());
  EXPECT_TRUE(panel.ThrowTumbler());
}

}  // namespace
}  // namespace scenes::lighting_control_room
