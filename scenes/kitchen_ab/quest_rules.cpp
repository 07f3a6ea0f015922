/*
 * Turns a snapshot of the quest into answers and keeps no state between calls. The prompt and hint
 * functions pick a string key from the flags, and the two numeric ones work from the clock. The
 * caller passes SteamFactor's result to LayerAlpha as its factor.
 */
#include "scenes/kitchen_ab/quest_rules.h"

#include <cmath>

#include "tessel/base/extends_math.h"

namespace scenes::kitchen_ab {

std::string ClickPrompt(Step step, std::string_view item, const QuestState& state) {
  switch (step) {
    case Step::kCoolBurner:
    case Step::kTurnWaterOff:
      if (item == "cooking_ring_glow" && !state.burner_off) return "too_hot";
      if (item == "pipe_2" && !state.water_off) return "need_tool";
      return {};
    case Step::kBlankOff:
      if (item == "pipe_1") return "need_stopper";
      if (item == "tree_root" && !state.stopper_held) return "need_cutoff";
      return {};
    case Step::kOther:
      return {};
  }
  return {};
}

std::string HintWater(const QuestState& state) {
  // Latest progress is tested first, so a taken wrench outranks the kettle's flags.
  if (state.wrench_taken) return "pipe_2";
  if (!state.kettle_taken) return "kettle";
  if (state.burner_off || state.kettle_full) return "wrench";
  return "water";
}

std::string HintSteam(const QuestState& state) {
  if (!state.knife_taken) return "kitchen_knife";
  if (!state.stopper_held) return "tree_root";
  return "pipe_1";
}

double SteamFactor(double now, double off_time, bool steam_off) {
  if (!steam_off) return 1;
  // At 0.5 s after off_time this gives 1 - 0.25 = 0.75; the clamp holds 0 from 2 s on.
  return 1 - tessel::math::clamp((now - off_time) * 0.5, 0.0, 1.0);
}

double LayerAlpha(double now, double rate, double factor) {
  return tessel::math::lerp(1.0, 0.5, std::sin(now * rate) / 2 + 0.5) * factor;
}

}  // namespace scenes::kitchen_ab
