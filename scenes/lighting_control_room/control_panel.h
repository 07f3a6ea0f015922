#pragma once

// The switch panel's rules. Three lamps (green, yellow, red) each watch a row of two-way switches: 14, 8
// and 6. Every switch has a wanted position, drawn at random, and a lamp glows while all of its switches
// stand where they are wanted. The clue sheet tells each wanted position by a symbol: one of eight that
// mean on, or one of six that mean off; which one of its set is drawn is decoration. In regular mode the
// first 7, 4 and 3 switches of the rows come already set and lie under covers. When all three lamps glow
// the tumbler is free to be thrown. Nothing here draws: the scene shows what these say.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::lighting_control_room {

enum class Lamp { kGreen, kYellow, kRed };
inline constexpr std::array<Lamp, 3> kLamps = {Lamp::kGreen, Lamp::kYellow, Lamp::kRed};

// "green", "yellow", "red".
std::string_view LampName(Lamp lamp);
// How many switches a lamp watches, and how many of them come preset in regular mode.
int SwitchCount(Lamp lamp);
int PresetCount(Lamp lamp);

inline constexpr int kOnSymbols = 8;
inline constexpr int kOffSymbols = 6;

struct SwitchId {
  Lamp lamp;
  int index;  // 1 .. SwitchCount(lamp)
  bool operator==(const SwitchId&) const = default;
};

// "switch_ani_<row>_<index>" with rows 1, 2, 3 for green, yellow, red; the clue item on the sheet has the
// same name with "clue" in place of "switch".
std::string SwitchName(SwitchId id);
std::string ClueName(SwitchId id);
// The switch a name of either kind names, if it names one.
std::optional<SwitchId> ParseSwitch(std::string_view name);

struct Switch {
  bool on = false;      // where it stands
  bool wanted = false;  // where its lamp wants it
  int on_symbol = 1;    // 1 .. kOnSymbols, shown on the sheet when it is wanted on
  int off_symbol = 1;   // 1 .. kOffSymbols, shown when it is wanted off
};

class ControlPanel {
 public:
  // Uniform in 1..m: the rules' random stream.
  using Dice = std::function<int(int m)>;

  // Every switch drawn afresh: its position, its wanted position and both symbols. In regular mode the
  // preset switches then take their wanted positions. The tumbler is off and locked, the panel unopened.
  void Init(bool expert, const Dice& dice);

  bool expert() const { return expert_; }
  const Switch& At(SwitchId id) const;
  std::vector<SwitchId> Switches(Lamp lamp) const;
  // A preset switch lies under a cover: it is never flipped, and its clue is not shown.
  bool IsPreset(SwitchId id) const;

  // Flips a free switch; a preset one does not move. True when it moved.
  bool Flip(SwitchId id);
  bool Glows(Lamp lamp) const;

  // True when all three lamps glow; the result locks or unlocks the tumbler.
  bool CheckDone();
  bool tumbler_unlocked() const { return tumbler_unlock_; }
  bool tumbler_on() const { return tumbler_switch_; }
  // The tumbler flips only while unlocked. True when it flipped.
  bool ThrowTumbler();

  // The frame of a switch's clue: 0..7 for an on-symbol, 8..13 for an off-symbol.
  int ClueFrame(SwitchId id) const;

  bool was_open = false;

 private:
  Switch& Mutable(SwitchId id);

  std::array<std::vector<Switch>, 3> lamps_;
  bool expert_ = false;
  bool tumbler_switch_ = false;
  bool tumbler_unlock_ = false;
};

}  // namespace scenes::lighting_control_room
