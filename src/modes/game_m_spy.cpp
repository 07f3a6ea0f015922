/*
 * Runs the match search on three pieces of state: the sets with their found flags, the current
 * selection with its marks, and the progress numbers. ItemClick drives it: a click that does not
 * fit drops the selection, then the object joins it, and a selection equal to an unfound set
 * completes that set. Completing and dropping both pass through RemoveSelectedMatches, which opens
 * the pick window that CheckDone waits for. Sets may share members, so lookups go by the first
 * unfound set in the order added.
 */
#include "modes/game_m_spy.h"

#include <algorithm>
#include <utility>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_wordlist.h"
#include "interface/interface_zoom_windows.h"
#include "modes/gravity_link.h"
#include "modes/hint_target.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/extends_table.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/item_helpers.h"

namespace modes {
namespace {

// Shorter than the pick window, so the marks are gone before the search can complete.
constexpr double kMarkSeconds = 1.5;
constexpr double kPickWindowSeconds = 2;
constexpr std::string_view kStoryText = "story_text";

void PickItemEffect(std::string_view item) {
  ui::PickItemEffect(item);
}

std::string HintItemEffect(std::string_view item, std::string_view window) {
  return ui::HintItemEffect(item, window);
}

bool Holds(const MatchSet& set, std::string_view item) {
  return std::ranges::find(set.match, item) != set.match.end();
}

}  // namespace

void MatchSearch::Init() {
  sets_.clear();
  selected_.clear();
  selectedGfx_.clear();
  progress_ = {};
  effect_ = PickItemEffect;
  hintEffect_ = HintItemEffect;
  matchEffect_ = ui::MatchItemEffect;
  available = false;
  gfxid.clear();
  pick.Close();
}

void MatchSearch::AddMatch(std::vector<std::string> members) {
  sets_.push_back({.match = std::move(members)});
}

void MatchSearch::AddItems(const std::vector<std::vector<std::string>>& sets) {
  for (const auto& members : sets) AddMatch(members);
}

void MatchSearch::Setup() {
  ui::gHint.Set([this] { Hint(); });
  // The count is taken here, so sets added after Setup would not be part of need.
  progress_ = {.found = 0, .need = static_cast<int>(sets_.size())};
  available = true;
}

void MatchSearch::SetEffect(Effect effect) {
  effect_ = std::move(effect);
}

void MatchSearch::SetHintEffect(HintEffect effect) {
  hintEffect_ = std::move(effect);
}

void MatchSearch::SetMatchEffect(MarkEffect effect) {
  matchEffect_ = std::move(effect);
}

bool MatchSearch::IsClickable(std::string_view item) const {
  return std::ranges::any_of(sets_, [&](const MatchSet& set) { return Holds(set, item); });
}

// CheckMatch and GetMatchCount both rely on this lookup, so they agree on the set when an object
// belongs to several. The pointer leads into sets_ and holds only until sets are added or cleared.
const MatchSet* MatchSearch::FirstUnfoundHolding(std::string_view item) const {
  const auto it =
      std::ranges::find_if(sets_, [&](const MatchSet& set) { return !set.found && Holds(set, item); });
  return it == sets_.end() ? nullptr : &*it;
}

bool MatchSearch::CheckMatch(std::string_view item) const {
  const MatchSet* set = FirstUnfoundHolding(item);
  // This covers members of found sets: clicking one leaves an open selection in place.
  if (!set) return true;
  return std::ranges::all_of(selected_, [&](const std::string& chosen) { return Holds(*set, chosen); });
}

bool MatchSearch::CheckCurrentMatch() {
  for (MatchSet& set : sets_) {
    // Equal sizes plus every member being selected means an exact match, because
    // AddSelectedMatches never lets an object in twice. With sets {a, b} and {a, b, c}, selecting
    // a and b completes the first and leaves the second unfound.
    if (set.found || set.match.size() != selected_.size()) continue;
    if (std::ranges::all_of(set.match, [&](const std::string& member) {
          return std::ranges::find(selected_, member) != selected_.end();
        })) {
      set.found = true;
      return true;
    }
  }
  return false;
}

int MatchSearch::GetMatchCount(std::string_view item) const {
  const MatchSet* set = FirstUnfoundHolding(item);
  return set ? static_cast<int>(set->match.size()) : 0;
}

bool MatchSearch::CheckItemFound(std::string_view item) const {
  return std::ranges::any_of(sets_, [&](const MatchSet& set) { return set.found && Holds(set, item); });
}

void MatchSearch::AddSelectedMatches(std::string_view item) {
  if (std::ranges::find(selected_, item) != selected_.end()) return;
  selected_.emplace_back(item);
  // An empty id is stored when the effect yields none, which keeps selectedGfx_ in step with
  // selected_.
  selectedGfx_.push_back(tessel::Callback(matchEffect_, item).value_or(""));
}

void MatchSearch::RemoveSelectedMatches() {
  for (const std::string& id : selectedGfx_) {
    ui::EnableGFXEffect(id, false);
    // The id is captured by value, as selectedGfx_ is cleared before the delayed call runs.
    tessel::DelayedExec(kMarkSeconds, [id] { tessel::gSDK::RemoveGFX(id); });
  }
  pick.Open(kPickWindowSeconds);
  selected_.clear();
  selectedGfx_.clear();
}

bool MatchSearch::ItemClick(std::string_view item) {
  if (item.empty() || !IsClickable(item)) return false;
  if (std::ranges::find(selected_, item) != selected_.end()) return true;
  // A misfit only clears the old selection; the same click goes on to begin the new one.
  if (!CheckMatch(item)) RemoveSelectedMatches();
  if (CheckItemFound(item)) return true;
  AddSelectedMatches(item);
  // Has to come before CheckCurrentMatch: once the set is marked found, GetMatchCount passes over
  // it and would report another set's size or 0.
  ShowSelectionInfo(item);
  if (CheckCurrentMatch()) {
    ++progress_.found;
    // Effects and gravity run over selected_, so they must finish before RemoveSelectedMatches
    // empties it.
    for (const std::string& member : selected_) {
      tessel::Callback(effect_, member);
      ApplyGravity(member);
    }
    RemoveSelectedMatches();
    ClearSelectionInfo();
  }
  tessel::PlaySound("sfx/click");
  UpdateCounter();
  return true;
}

void MatchSearch::Update() {
  pick.Update(tessel::gDeltaTime);
}

bool MatchSearch::CheckDone() {
  // Compares only the numbers, not the found flags, which is what lets Skip end the search. With
  // no sets, 0 equals 0 and the search is complete as soon as the pick window is closed.
  if (pick.animate || progress_.found != progress_.need) return false;
  ui::gHint.Done();
  available = false;
  return true;
}

void MatchSearch::Hint() {
  if (!ui::gWindowManager.GetActiveWindow().empty()) return;
  std::vector<std::string> candidates;
  // An open selection is helped to its end: the candidates are the members not yet clicked, so the
  // hint does not point at a marked object.
  if (!selected_.empty()) {
    const auto set = std::ranges::find_if(sets_, [&](const MatchSet& s) {
      return !s.found &&
             std::ranges::any_of(selected_, [&](const std::string& chosen) { return Holds(s, chosen); });
    });
    if (set != sets_.end()) {
      std::ranges::copy_if(set->match, std::back_inserter(candidates), [&](const std::string& member) {
        return std::ranges::find(selected_, member) == selected_.end();
      });
    }
  } else {
    std::vector<const MatchSet*> unfound;
    for (const MatchSet& set : sets_) {
      if (!set.found) unfound.push_back(&set);
    }
    if (const std::optional<const MatchSet*> set = tessel::table::random(unfound)) candidates = (*set)->match;
  }
  if (const std::optional<HintTarget> target = ChooseAnyHintTarget(candidates)) {
    gfxid = tessel::Callback(hintEffect_, target->item, target->window).value_or("");
  }
}

void MatchSearch::RemoveHint() {
  if (!available) return;
  tessel::gSDK::RemoveGFX(gfxid);
  gfxid.clear();
}

void MatchSearch::ShowSelectionInfo(std::string_view item) const {
  const int size = GetMatchCount(item);
  // For a set of three with one member selected this gives 2 missing of 3. The clicked object must
  // already be in selected_, or the number is one too high.
  const int missing = size - static_cast<int>(selected_.size());
  tessel::ShowItem(kStoryText);
  tessel::SetLabel(kStoryText, tessel::gSDK::GetString("matches_left", missing, size));
}

void MatchSearch::ClearSelectionInfo() const {
  tessel::HideItem(kStoryText);
  tessel::SetLabel(kStoryText, "");
}

void MatchSearch::Skip() {
  // The sets keep their found flags; CheckDone then succeeds once the pick window is closed.
  if (available) progress_.found = progress_.need;
}

void MatchSearch::UpdateCounter() const {
  ui::UpdateMatches({.available = available, .found = progress_.found, .need = progress_.need});
}

}  // namespace modes
