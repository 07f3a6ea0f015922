/*
 * Checks the rules that tie instruments, tools and notes together, without building a scene. The
 * set of instruments and the use of a tool on one are asked of the class itself, while an
 * Orchestra object remembers which instruments have played. Click therefore needs an object, as
 * its answer changes once the instrument has played.
 */
#include "scenes/orchestra_pit/orchestra.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace scenes::orchestra_pit {
namespace {

TEST(OrchestraTest, EveryNoteIsLeftByExactlyOneInstrument) {
  const std::vector<std::string> notes = Orchestra::Notes();
  const std::set<std::string> distinct(notes.begin(), notes.end());
  // A size of 26, together with the 26 names looked up below, means the set holds music_1 to
  // music_26 and nothing else.
  ASSERT_EQ(distinct.size(), 26u);
  for (int n = 1; n <= 26; ++n) EXPECT_TRUE(distinct.contains("music_" + std::to_string(n))) << n;
  EXPECT_EQ(Orchestra::NamesNeeding(Tool::kFiddlestick).size(), 10u);
  // Comparing whole vectors fixes the order too: the xylophone comes before the drums.
  EXPECT_EQ(Orchestra::NamesNeeding(Tool::kBassdrumStick),
            (std::vector<std::string>{"xylophone", "bassdrum_1", "bassdrum_2", "bassdrum_3"}));
}

TEST(OrchestraTest, ClicksAndToolsAreRefusedOrAcceptedByTheInstrument) {
  struct Case {
    std::string_view held, target;
    Outcome outcome;
  };
  // "" held is a click with nothing in hand.
  const Case cases[] = {
      {"", "harp", Outcome::kReveal},
      {"", "violin_7", Outcome::kNeedFiddlestick},
      {"", "xylophone", Outcome::kNeedDrumstick},
      {"", "bassdrum_2", Outcome::kNeedDrumstick},
      {"", "music_stand_2", Outcome::kIgnored},
      {kFiddlestick, "violin_7", Outcome::kReveal},
      {kFiddlestick, "harp", Outcome::kNoSounds},
      {kFiddlestick, "bassdrum_1", Outcome::kNoSounds},
      {kBassdrumStick, "xylophone", Outcome::kReveal},
      {kBassdrumStick, "violin_1", Outcome::kNoSounds},
      {kBassdrumStick, "chair_51", Outcome::kIgnored},
      {"music", "harp", Outcome::kIgnored},
  };
  const Orchestra orchestra;
  for (const Case& c : cases) {
    // The orchestra is const and nothing has played in it, so no click here can answer
    // kNoMoreSounds.
    const Outcome got = c.held.empty() ? orchestra.Click(c.target) : Orchestra::Use(c.held, c.target);
    EXPECT_EQ(got, c.outcome) << c.held << " on " << c.target;
  }
  EXPECT_EQ(PromptOf(Outcome::kNeedDrumstick), "need_drumstick");
  EXPECT_EQ(PromptOf(Outcome::kReveal), "");
}

TEST(OrchestraTest, AnInstrumentPlaysOnceAndThenHasNoMoreSounds) {
  Orchestra orchestra;
  EXPECT_TRUE(orchestra.Play("harp"));
  EXPECT_FALSE(orchestra.Play("harp"));
  // A name that is no instrument is refused like a second go at the harp, and neither is counted:
  // played() ends at 1.
  EXPECT_FALSE(orchestra.Play("chair_51"));
  EXPECT_EQ(orchestra.Click("harp"), Outcome::kNoMoreSounds);
  EXPECT_EQ(orchestra.played(), 1);
}

TEST(OrchestraTest, ToolSetsAreDoneOnlyWhenTheirLastInstrumentPlays) {
  Orchestra orchestra;
  for (const std::string& drum : Orchestra::NamesNeeding(Tool::kBassdrumStick)) {
    // Asked before each drum plays, so the set must still be open with 0, 1, 2 and 3 of its four
    // played.
    EXPECT_FALSE(orchestra.AllPlayedWith(Tool::kBassdrumStick)) << drum;
    orchestra.Play(drum);
  }
  EXPECT_TRUE(orchestra.AllPlayedWith(Tool::kBassdrumStick));
  EXPECT_FALSE(orchestra.AllPlayedWith(Tool::kFiddlestick));
  // The four played and these 22 make 26 instruments.
  EXPECT_EQ(orchestra.Unplayed().size(), 22u);
  // This goes over the four already played as well; playing them again is simply refused.
  for (const Instrument& instrument : Orchestra::Instruments()) orchestra.Play(instrument.name);
  EXPECT_TRUE(orchestra.AllPlayed());
  EXPECT_TRUE(orchestra.Unplayed().empty());
}

}  // namespace
}  // namespace scenes::orchestra_pit
