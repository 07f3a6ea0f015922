#pragma once

// The abandoned kitchen's quest without its pictures: which remark a click earns in each step, what the
// hint button points at, and how the steam and the fog thin out once the steam pipe is plugged.

#include <string>
#include <string_view>

namespace scenes::kitchen_ab {

enum class Step { kCoolBurner, kTurnWaterOff, kBlankOff, kOther };

// What the rules need to know of the room.
struct QuestState {
  bool burner_off = false;  // the burner has been cooled
  bool water_off = false;   // the water pipe has been shut
  bool steam_off = false;   // the steam pipe has been plugged
  bool knife_taken = false;
  bool kettle_taken = false;
  bool wrench_taken = false;
  bool stopper_held = false;  // the stopper is in the inventory
  bool kettle_full = false;   // the filled kettle is in the inventory
};

// The prompt key for a click with nothing in hand, "" for none. The burner only burns a hand while it is
// still hot.
std::string ClickPrompt(Step step, std::string_view item, const QuestState& state);

// What the hint button highlights during the burner and water steps, and during the steam step.
std::string HintWater(const QuestState& state);
std::string HintSteam(const QuestState& state);

// 1 while the steam is on; after it stops at `off_time`, falls linearly to 0 within 2 s.
double SteamFactor(double now, double off_time, bool steam_off);
// A steam or fog layer's alpha at `now`: it breathes between full and half at `rate` radians a second,
// times the factor.
double LayerAlpha(double now, double rate, double factor);

}  // namespace scenes::kitchen_ab
