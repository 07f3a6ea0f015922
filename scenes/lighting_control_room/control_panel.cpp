/*
 * Holds the state of the panel as three rows of switches and answers questions about it. Init must
 * come first, since it sizes the rows and draws their contents. After that Flip changes single
 * switches, and CheckDone compares the rows with their wanted positions and stores whether
 * ThrowTumbler may act. The name functions translate between a SwitchId and the item names on
 * screen.
 */
#include "scenes/lighting_control_room/control_panel.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace scenes::lighting_control_room {
namespace {

// Both tables are indexed by Row, so their order must match the Lamp values.
constexpr std::array<int, 3> kSwitchCounts = {14, 8, 6};
constexpr std::array<int, 3> kPresetCounts = {7, 4, 3};

std::size_t Row(Lamp lamp) {
  return static_cast<std::size_t>(lamp);
}

std::string Name(std::string_view prefix, SwitchId id) {
  return std::string(prefix) + "_ani_" + std::to_string(Row(id.lamp) + 1) + "_" + std::to_string(id.index);
}

// The whole text must be a number: an empty text or "3x" gives nothing.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

std::string_view LampName(Lamp lamp) {
  constexpr std::array<std::string_view, 3> kNames = {"green", "yellow", "red"};
  return kNames[Row(lamp)];
}

int SwitchCount(Lamp lamp) {
  return kSwitchCounts[Row(lamp)];
}

int PresetCount(Lamp lamp) {
  return kPresetCounts[Row(lamp)];
}

std::string SwitchName(SwitchId id) {
  return Name("switch", id);
}

std::string ClueName(SwitchId id) {
  return Name("clue", id);
}

// Traced for "clue_ani_3_6": the rest is "3_6", row 3 is red, and 6 is within its six switches.
// "clue_ani_3_7" gives nothing.
std::optional<SwitchId> ParseSwitch(std::string_view name) {
  for (std::string_view prefix : {"switch_ani_", "clue_ani_"}) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = name.substr(prefix.size());
    const std::size_t gap = rest.find('_');
    if (gap == std::string_view::npos) return {};
    const auto row = Number(rest.substr(0, gap));
    const auto index = Number(rest.substr(gap + 1));
    if (!row || !index || *row < 1 || *row > 3) return {};
    const Lamp lamp = kLamps[static_cast<std::size_t>(*row - 1)];
    if (*index < 1 || *index > SwitchCount(lamp)) return {};
    return SwitchId{lamp, *index};
  }
  return {};
}

void ControlPanel::Init(bool expert, const Dice& dice) {
  expert_ = expert;
  was_open = false;
  tumbler_switch_ = false;
  tumbler_unlock_ = false;
  for (Lamp lamp : kLamps) {
    std::vector<Switch>& row = lamps_[Row(lamp)];
    row.assign(static_cast<std::size_t>(SwitchCount(lamp)), {});
    for (Switch& each : row) {
      each.on = dice(2) == 2;
      each.wanted = dice(2) == 2;
      each.on_symbol = dice(kOnSymbols);
      each.off_symbol = dice(kOffSymbols);
    }
  }
  // The presets are set after the draws, so both modes take the same number of dice.
  for (Lamp lamp : kLamps)
    for (SwitchId id : Switches(lamp))
      if (IsPreset(id)) Mutable(id).on = At(id).wanted;
}

// Indexes start at 1. Before Init the rows are empty, so any id throws.
const Switch& ControlPanel::At(SwitchId id) const {
  const std::vector<Switch>& row = lamps_[Row(id.lamp)];
  if (id.index < 1 || id.index > static_cast<int>(row.size()))
    throw std::out_of_range("no switch " + SwitchName(id) + " on the panel");
  return row[static_cast<std::size_t>(id.index - 1)];
}

Switch& ControlPanel::Mutable(SwitchId id) {
  return const_cast<Switch&>(std::as_const(*this).At(id));
}

std::vector<SwitchId> ControlPanel::Switches(Lamp lamp) const {
  std::vector<SwitchId> ids;
  for (int index = 1; index <= SwitchCount(lamp); ++index) ids.push_back({lamp, index});
  return ids;
}

bool ControlPanel::IsPreset(SwitchId id) const {
  return !expert_ && id.index <= PresetCount(id.lamp);
}

bool ControlPanel::Flip(SwitchId id) {
  if (IsPreset(id)) return false;
  Switch& each = Mutable(id);
  each.on = !each.on;
  return true;
}

bool ControlPanel::Glows(Lamp lamp) const {
  return std::ranges::all_of(lamps_[Row(lamp)], [](const Switch& each) { return each.on == each.wanted; });
}

// Flip leaves the lock alone, so this must be called again after a flip for the lock to follow the
// lamps.
bool ControlPanel::CheckDone() {
  tumbler_unlock_ = std::ranges::all_of(kLamps, [this](Lamp lamp) { return Glows(lamp); });
  return tumbler_unlock_;
}

bool ControlPanel::ThrowTumbler() {
  if (!tumbler_unlock_) return false;
  tumbler_switch_ = !tumbler_switch_;
  return true;
}

// Frames count from 0: on-symbol 3 gives frame 2, off-symbol 1 gives 1 + 8 - 1 = 8.
int ControlPanel::ClueFrame(SwitchId id) const {
  const Switch& each = At(id);
  return each.wanted ? each.on_symbol - 1 : each.off_symbol + kOnSymbols - 1;
}

}  // namespace scenes::lighting_control_room
