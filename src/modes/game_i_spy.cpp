/*
 * Joins the word-list rules in rules_ to the panel, the hint button, the sounds and the effects. A
 * click asks rules_ for the object's slot, gets its feedback at once, and changes the word list
 * only later, in a delayed callback. Init raises generation_, by which callbacks left over from an
 * earlier search know to do nothing. Setup has to come after AddItems, because it chooses from the
 * names registered by then.
 */
#include "modes/game_i_spy.h"

#include <utility>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_wordlist.h"
#include "modes/gravity_link.h"
#include "modes/hint_target.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/effect_attach.h"
#include "tessel/motion/item_helpers.h"

namespace modes {
namespace {

constexpr double kWordUpdateSeconds = 1.5;
// Half a second longer than kWordUpdateSeconds, so the last picked word changes in the panel
// before CheckDone reports the end.
constexpr double kPickWindowSeconds = 2;

void PickItemEffect(std::string_view item) {
  ui::PickItemEffect(item);
}

}  // namespace

void WordListSearch::Init() {
  rules_ = WordSearch{};
  effect_ = PickItemEffect;
  gfxid.clear();
  available = false;
  pick.Close();
  ++generation_;
}

void WordListSearch::AddItems(const std::vector<std::string>& names, bool obligatory) {
  rules_.AddItems(names, obligatory);
}

void WordListSearch::Setup(int slots, int count) {
  // Checked over the whole pool before choosing, so a missing name shows up whichever words this
  // search would draw.
  tessel::CheckStringIntegrity(rules_.AllWords(), "item_", "ISpy");
  if (!rules_.Choose(slots, count)) return;
  ui::gHint.Set([this] { Hint(); });
  available = true;
  ui::UpdateWordList(View());
}

void WordListSearch::SetEffect(Effect effect) {
  effect_ = std::move(effect);
}

bool WordListSearch::ItemClick(std::string_view item) {
  if (item.empty()) {
    tessel::PlaySound("sfx/misclick");
    return false;
  }
  // Slots count from 1; 0 means the object cannot be picked now, and the click ends without a
  // sound or any change.
  const int slot = rules_.CheckPickable(item);
  if (slot == 0) return false;
  rules_.MarkPicked(item);
  ui::ISpyWordListEffect(slot);
  ui::SelectWordInList(slot, true);
  // The callback owns a copy of the name, since the view passed in may be gone after 1.5 s. It
  // also keeps the generation of the click to compare with the one current when it runs.
  tessel::DelayedExec(kWordUpdateSeconds, [this, name = std::string(item), slot, generation = generation_] {
    if (generation != generation_) return;
    ReplaceWord(name);
    ui::SelectWordInList(slot, false);
    ui::UpdateWordList(View());
  });
  pick.Open(kPickWindowSeconds);
  tessel::Callback(effect_, item);
  ApplyGravity(item);
  tessel::PlaySound("sfx/click");
  return true;
}

void WordListSearch::ReplaceWord(std::string_view item) {
  rules_.ReplaceWord(item);
}

void WordListSearch::Update() {
  pick.Update(tessel::gDeltaTime);
}

bool WordListSearch::CheckDone() {
  if (pick.animate || !rules_.IsListDone()) return false;
  ui::gHint.Done();
  return true;
}

void WordListSearch::Skip() {
  if (available) rules_.Skip();
}

void WordListSearch::Hint() {
  if (rules_.ItemsLeft() == 0) return;
  if (const std::optional<HintTarget> target = ChooseHintTarget(rules_.HintCandidates())) {
    gfxid = ui::HintItemEffect(target->item, target->window);
  }
}

void WordListSearch::RemoveHint() {
  if (!available) return;
  tessel::gSDK::RemoveGFX(gfxid);
  gfxid.clear();
}

ui::WordListContent WordListSearch::View() const {
  ui::WordListContent view{
      .available = available, .itemsUsed = rules_.ItemsUsed(), .itemsLeft = rules_.ItemsLeft()};
  for (const std::string& word : rules_.CurrentWords()) {
    view.words.push_back({.type = word, .left = rules_.CountOf(word)});
  }
  return view;
}

}  // namespace modes
