/*
 * Follows a score from its text to the mastered sound: the settings on its first line, the track
 * ends in a MIDI file, and the whole render. Bad input arrives as a BakeError whose message names
 * the trouble. The MIDI bytes are built by hand, so the reader is tested apart from the tools that
 * Render needs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sound_baker/bake.h"
#include "sound_baker/midi.h"
#include "sound_baker/score.h"
#include "support/temporary_folder.h"

namespace sound_baker {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(ScoreSettingsTest, ReadsTheFirstLine) {
  // The line ends in a carriage return and a newline, and neither may spoil the last value,
  // wet=0.45.
  const ScoreSettings s =
      ReadScoreSettings("% bake: seconds=12.5 loop=0 lufs=-21 room=3.5 wet=0.45\r\nX:1\n");
  EXPECT_EQ(s.seconds, 12.5);
  EXPECT_FALSE(s.loop);
  EXPECT_EQ(s.lufs, -21);
  EXPECT_EQ(s.room_seconds, 3.5);
  EXPECT_EQ(s.wet, 0.45);
}

TEST(ScoreSettingsTest, RefusesAFirstLineThatIsIncompleteOrWrong) {
  // After the first, each line departs from a valid one in a single point, so the message can only
  // come from that point. loop=yes fails as a number, loop=2 as a value out of range.
  const std::pair<std::string, std::string> cases[] = {
      {"X:1\n", "line 1: no settings"},
      {"% bake: seconds=60 loop=1 lufs=-19 room=1.5\n", "no \"wet=\""},
      {"% bake: seconds=60 loop=1 lufs=-19 room=1.5 wet=0.2 speed=2\n", "unknown setting \"speed=2\""},
      {"% bake: seconds=60 loop=yes lufs=-19 room=1.5 wet=0.2\n", "\"loop=yes\" is not a number"},
      {"% bake: seconds=60 loop=2 lufs=-19 room=1.5 wet=0.2\n", "loop is 0 or 1"},
      {"% bake: seconds=0 loop=1 lufs=-19 room=1.5 wet=0.2\n", "seconds must be above 0"},
  };
  for (const auto& [score, message] : cases) {
    EXPECT_THAT([&] { ReadScoreSettings(score); }, ThrowsMessage<BakeError>(HasSubstr(message))) << score;
  }
}

std::vector<std::uint8_t> Track(const std::vector<std::uint8_t>& events) {
  const auto size = static_cast<std::uint32_t>(events.size());
  std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
  // MIDI sizes are stored high byte first: 20 bytes of events give 0, 0, 0, 20. The cast keeps the
  // low eight bits of each shift.
  for (const int shift : {24, 16, 8, 0}) chunk.push_back(static_cast<std::uint8_t>(size >> shift));
  for (const std::uint8_t byte : events) chunk.push_back(byte);
  return chunk;
}

TEST(MidiTest, TrackEndsFollowTempoChangesRunningStatusAndLongDeltas) {
  // 480 ticks a beat. The first track holds the tempo: 120 beats a minute, then 240 from tick 960.
  std::vector<std::uint8_t> midi{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0};
  // Deltas hold seven bits a byte, with the top bit set on all but the last: 0x87 0x40 is 7 * 128
  // + 64 = 960.
  const auto tempo = Track({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,        // 500000 us a beat
                            0x87, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // at 960: 250000
                            0x87, 0x40, 0xFF, 0x2F, 0x00});                  // ends at 1920
  // Here 0x83 0x60 is 3 * 128 + 96 = 480 and 0x8B 0x20 is 11 * 128 + 32 = 1440. The track has no
  // tempo of its own, so its end comes out right only if the first track's tempo changes apply to
  // it.
  const auto notes = Track({0x00, 0xC0, 0x05,                           // a program change: one data byte
                            0x00, 0x90, 60,   100,  0x83, 0x60, 60, 0,  // running status note off at 480
                            0x00, 0xF0, 0x02, 0x7E, 0xF7,               // a system-exclusive message
                            0x8B, 0x20, 0xFF, 0x2F, 0x00});             // ends at 480 + 1440 = 1920
  for (const auto& track : {tempo, notes}) {
    for (const std::uint8_t byte : track) midi.push_back(byte);
  }
  // 960 ticks at 0.5 s a beat and 960 at 0.25 s.
  EXPECT_THAT(TrackEndSeconds(midi), ElementsAre(DoubleNear(1.5, 1e-9), DoubleNear(1.5, 1e-9)));

  // This leaves the final delta without its event, while the chunk's size still promises three
  // more bytes.
  midi.resize(midi.size() - 3);  // cut inside the last event
  EXPECT_THROW(TrackEndSeconds(midi), BakeError);
}

// Two bars of six eighths make six quarter notes, which at 120 a minute last 3 seconds.
constexpr std::string_view kTune =
    "X:1\nT:Test\nM:3/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 0\nC2 E2 G2 | c6 |\n";

BakeRequest ScoreRequest(const test_support::TemporaryFolder& folder, std::string_view header,
                         std::string_view tune = kTune) {
  return {.name = "sfx/tune",
          .source = folder.Write("tune.abc", std::string(header) + "\n" + std::string(tune)),
          .output = folder.path() / "tune.ogg",
          .cache_folder = std::nullopt,
          .tools = DefaultMusicTools()};
}

TEST(ScoreTest, AbcWarningsAndVoicesOffTheirLengthAreFaults) {
  test_support::TemporaryFolder folder;
  // c4 fills only four of its bar's six eighths, two beats of three. For abc2midi that is a
  // warning, but Render must fail on it.
  const auto uneven = ScoreRequest(folder, "% bake: seconds=3 loop=0 lufs=-22 room=1 wet=0.2",
                                   "X:1\nT:Test\nM:3/4\nL:1/8\nK:C\nC2 E2 G2 | c4 | c6 |\n");
  EXPECT_THAT([&] { Render(uneven); },
              ThrowsMessage<BakeError>(
                  HasSubstr("abc2midi: Warning in line-char 7-14 : Track 0 Bar 1 has 2 time units")));

  // The default tune lasts 3 seconds against the 2 declared here.
  const auto too_long = ScoreRequest(folder, "% bake: seconds=2 loop=0 lufs=-22 room=1 wet=0.2");
  EXPECT_THAT([&] { Render(too_long); }, ThrowsMessage<BakeError>(HasSubstr("voices end at 3.0")));
}

TEST(ScoreTest, ShortScoreBakesThroughTheSynthesiser) {
  test_support::TemporaryFolder folder;
  const Mastered tune = Render(ScoreRequest(folder, "% bake: seconds=3 loop=0 lufs=-22 room=1 wet=0.2"));
  EXPECT_TRUE(tune.verdict.faults.empty()) << tune.verdict.figures.Line();
  EXPECT_NEAR(tune.verdict.figures.lufs, -22, 1);
  EXPECT_GT(tune.verdict.figures.seconds, 3);  // the last note rings on in the room
}

}  // namespace
}  // namespace sound_baker
