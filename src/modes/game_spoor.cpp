/*
 * Counts clicked prints, remembering those used in this visit so that each counts once until Init
 * clears the list, and passes every new total on to the achievements and the panel.
 */
#include "modes/game_spoor.h"

#include <algorithm>
#include <string>

#include "interface/game_effects.h"
#include "state/game_achievements.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"

namespace modes {
namespace {

// The prints that complete the first of the two achievements.
constexpr int kSpoorAchievementCount = 36;

// A whole percentage, rounded down; it goes past 100 once the count does.
double Progress(int count, int of) {
  // The integer division comes before the cast, so the result has no fraction: 35 of 36 gives 3500
  // / 36 = 97, and 37 of 36 gives 102.
  return static_cast<double>(count * 100 / of);
}

}  // namespace

Spoor::Spoor() : effect_([](std::string_view item) { ui::PickItemEffect(item); }) {}

void Spoor::Init() {
  current_.clear();
  SetLabel();
}

bool Spoor::IsFound(std::string_view item) const {
  return std::ranges::find(current_, item) != current_.end();
}

bool Spoor::Click(std::string_view item) {
  if (item.find("spoor") == std::string_view::npos) return false;
  if (std::ranges::find(current_, item) != current_.end()) return false;
  // At the full total a new print is refused before it is recorded, so IsFound stays false for it.
  if (count_ >= maxcount) return false;
  ++count_;
  if (effect_) effect_(item);
  current_.emplace_back(item);
  state::gAchievements.SetComplete("spoor", Progress(count_, kSpoorAchievementCount));
  state::gAchievements.SetComplete("tiger", Progress(count_, maxcount));
  tessel::PlaySound("sfx/tiger_paw");
  SetLabel();
  return true;
}

void Spoor::SetLabel() const {
  if (state::gSceneAbandoned) {
    tessel::EnableWindow("sprs_group", false);
    return;
  }
  tessel::SetLabel("spoor_count", std::to_string(count_) + "/" + std::to_string(maxcount));
}

}  // namespace modes
