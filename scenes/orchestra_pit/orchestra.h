#pragma once

// The band's instruments left in the pit: which note each one leaves, which tool it needs, which sound it
// makes, and the rules of playing them. Bookkeeping only; the scene draws and sounds the outcome.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::orchestra_pit {

enum class Tool { kNone, kFiddlestick, kBassdrumStick };

struct Instrument {
  std::string_view name;
  std::string_view music;  // the note item it leaves behind
  Tool needs;
  std::string_view sfx;  // the sound, under the scene's sound folder
};

inline constexpr std::string_view kFiddlestick = "fiddlestick";
inline constexpr std::string_view kBassdrumStick = "bassdrum_stick";

// What an attempt to play an instrument comes to.
enum class Outcome {
  kReveal,           // it plays (or, already played, the attempt is taken and changes nothing)
  kNoMoreSounds,     // played already
  kNeedFiddlestick,  // a violin touched by hand
  kNeedDrumstick,    // a drum or the xylophone touched by hand
  kNoSounds,         // a tool on an instrument it does not fit
  kIgnored,          // not an instrument, or not a tool
};

// The prompt key of a refusal, "" for the others.
std::string_view PromptOf(Outcome outcome);

class Orchestra {
 public:
  static constexpr int kCount = 26;

  // The instrument of that name, or null.
  static const Instrument* Find(std::string_view name);
  static const std::array<Instrument, kCount>& Instruments();
  static std::vector<std::string> Notes();
  static std::vector<std::string> NamesNeeding(Tool tool);

  // An instrument clicked with nothing in hand.
  Outcome Click(std::string_view item) const;
  // A tool held over an instrument.
  static Outcome Use(std::string_view held, std::string_view target);

  // Marks it played; false when it was played already or is no instrument.
  bool Play(std::string_view item);
  bool IsPlayed(std::string_view item) const;
  int played() const;
  bool AllPlayed() const { return played() == kCount; }
  // Every instrument that needs the tool is played.
  bool AllPlayedWith(Tool tool) const;
  std::vector<std::string> Unplayed() const;

 private:
  std::array<bool, kCount> used_{};
};

}  // namespace scenes::orchestra_pit
