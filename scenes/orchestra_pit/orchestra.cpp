/*
 * Keeps the rules of the pit in one constant table and the progress in one flag per table row.
 * Lookups by name turn into a row index, which also selects the flag in used_. Click and Use only
 * judge an attempt and change nothing; the caller acts on kReveal by calling Play, which sets the
 * flag. The remaining queries are worked out afresh from the table and the flags, so there is no
 * separate count to keep in step.
 */
#include "scenes/orchestra_pit/orchestra.h"

#include <algorithm>

namespace scenes::orchestra_pit {
namespace {

// A row's position is its instrument's index in used_. Names and notes are unique because they
// identify items, while sounds may repeat: violin_1, violin_5 and violin_9 share one. The row
// count has to match kCount, since a missing row would become a blank instrument that AllPlayed
// still waits for.
constexpr std::array<Instrument, Orchestra::kCount> kInstruments{{
    {"violin_1", "music_12", Tool::kFiddlestick, "violin_1"},
    {"violin_2", "music_2", Tool::kFiddlestick, "violin_2"},
    {"violin_3", "music_7", Tool::kFiddlestick, "violin_3"},
    {"violin_4", "music_15", Tool::kFiddlestick, "violin_4"},
    {"violin_5", "music_16", Tool::kFiddlestick, "violin_1"},
    {"violin_6", "music_3", Tool::kFiddlestick, "violin_2"},
    {"violin_7", "music_6", Tool::kFiddlestick, "violin_3"},
    {"violin_8", "music_21", Tool::kFiddlestick, "violin_4"},
    {"violin_9", "music_25", Tool::kFiddlestick, "violin_1"},
    {"violin_10", "music_11", Tool::kFiddlestick, "violin_2"},
    {"trumpet_1", "music_4", Tool::kNone, "trumpet"},
    {"trumpet_2", "music_1", Tool::kNone, "trumpet_2"},
    {"trumpet_3", "music_26", Tool::kNone, "trumpet_3"},
    {"harp", "music_5", Tool::kNone, "harp"},
    {"tambourine", "music_9", Tool::kNone, "tambourine"},
    {"clarinet_1", "music_23", Tool::kNone, "clarinet"},
    {"clarinet_2", "music_17", Tool::kNone, "clarinet_2"},
    {"clarinet_3", "music_20", Tool::kNone, "clarinet"},
    {"saxophone_1", "music_18", Tool::kNone, "saxophone_1"},
    {"saxophone_2", "music_24", Tool::kNone, "saxophone_2"},
    {"french_horn", "music_19", Tool::kNone, "french_horn"},
    {"triangle", "music_13", Tool::kNone, "triangle"},
    {"xylophone", "music_22", Tool::kBassdrumStick, "xylophone"},
    {"bassdrum_1", "music_10", Tool::kBassdrumStick, "drum_1"},
    {"bassdrum_2", "music_8", Tool::kBassdrumStick, "drum_1"},
    {"bassdrum_3", "music_14", Tool::kBassdrumStick, "drum_2"},
}};

// Exact match on the name, -1 when there is none. Callers must test for -1 before casting to
// size_t, which would turn it into a huge index.
int IndexOf(std::string_view name) {
  const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == kInstruments.end() ? -1 : static_cast<int>(found - kInstruments.begin());
}

// Anything that is not one of the two sticks, the empty string included, becomes kNone, which Use
// then turns away.
Tool ToolOf(std::string_view held) {
  if (held == kFiddlestick) return Tool::kFiddlestick;
  if (held == kBassdrumStick) return Tool::kBassdrumStick;
  return Tool::kNone;
}

}  // namespace

std::string_view PromptOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::kNoMoreSounds:
      return "no_more_sounds";
    case Outcome::kNeedFiddlestick:
      return "need_fiddlestick";
    case Outcome::kNeedDrumstick:
      return "need_drumstick";
    case Outcome::kNoSounds:
      return "no_sounds";
    case Outcome::kReveal:
    case Outcome::kIgnored:
      return "";
  }
  // Reached only by a value outside the enumerators; each named outcome returns inside the switch.
  return "";
}

// The pointer leads into the constant table, so it stays valid for the whole run and is never
// owned by the caller.
const Instrument* Orchestra::Find(std::string_view name) {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : &kInstruments[static_cast<std::size_t>(index)];
}

const std::array<Instrument, Orchestra::kCount>& Orchestra::Instruments() {
  return kInstruments;
}

std::vector<std::string> Orchestra::Notes() {
  std::vector<std::string> notes;
  for (const Instrument& instrument : kInstruments) notes.emplace_back(instrument.music);
  return notes;
}

// In table order: ten names for the fiddlestick, four for the bass-drum stick, and twelve for
// kNone, the ones played by hand.
std::vector<std::string> Orchestra::NamesNeeding(Tool tool) {
  std::vector<std::string> names;
  for (const Instrument& instrument : kInstruments)
    if (instrument.needs == tool) names.emplace_back(instrument.name);
  return names;
}

Outcome Orchestra::Click(std::string_view item) const {
  const Instrument* instrument = Find(item);
  if (instrument == nullptr) return Outcome::kIgnored;
  // Tested before the tool, so a violin already played answers kNoMoreSounds rather than asking
  // for the fiddlestick again.
  if (IsPlayed(item)) return Outcome::kNoMoreSounds;
  switch (instrument->needs) {
    case Tool::kFiddlestick:
      return Outcome::kNeedFiddlestick;
    case Tool::kBassdrumStick:
      return Outcome::kNeedDrumstick;
    case Tool::kNone:
      return Outcome::kReveal;
  }
  return Outcome::kIgnored;
}

// Static, so it can't see what has been played: the fiddlestick on a finished violin still gives
// kReveal, and it is Play returning false that prevents a second note.
Outcome Orchestra::Use(std::string_view held, std::string_view target) {
  const Tool tool = ToolOf(held);
  const Instrument* instrument = Find(target);
  // kNone has to be rejected before the comparison below, or any other held item would match a
  // trumpet, whose need is also kNone.
  if (tool == Tool::kNone || instrument == nullptr) return Outcome::kIgnored;
  return instrument->needs == tool ? Outcome::kReveal : Outcome::kNoSounds;
}

// Returns true exactly once per instrument, which lets the caller hang one-time effects on the
// result.
bool Orchestra::Play(std::string_view item) {
  const int index = IndexOf(item);
  if (index < 0 || used_[static_cast<std::size_t>(index)]) return false;
  used_[static_cast<std::size_t>(index)] = true;
  return true;
}

// False for an unknown name as well as for an unplayed instrument; use Find to tell them apart.
bool Orchestra::IsPlayed(std::string_view item) const {
  const int index = IndexOf(item);
  return index >= 0 && used_[static_cast<std::size_t>(index)];
}

int Orchestra::played() const {
  return static_cast<int>(std::ranges::count(used_, true));
}

// The answer includes a Play made just before, so the tenth violin turns it true at once. It would
// also be true for a tool that no row needs.
bool Orchestra::AllPlayedWith(Tool tool) const {
  return std::ranges::all_of(NamesNeeding(tool), [this](const std::string& name) { return IsPlayed(name); });
}

// Table order, whatever tool each one needs; empty once all are played, so check before picking
// from it.
std::vector<std::string> Orchestra::Unplayed() const {
  std::vector<std::string> names;
  for (const Instrument& instrument : kInstruments)
    if (!IsPlayed(instrument.name)) names.emplace_back(instrument.name);
  return names;
}

}  // namespace scenes::orchestra_pit
