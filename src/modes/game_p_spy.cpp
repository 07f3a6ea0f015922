/*
 * Swaps the player's inventory for a list of wanted kinds, counts clicked objects against it, and
 * puts the inventory back at the end. Setup saves the items and installs the kinds; ItemClick
 * finds a kind that still wants the object, counts it, opens the pick window and schedules the
 * removal of complete kinds. Update runs that window down, and CheckDone waits for it before
 * Finilize restores the saved items. The counters are drawn from the same records that the clicks
 * change.
 */
#include "modes/game_p_spy.h"

#include <algorithm>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_ingame.h"
#include "interface/interface_inventory.h"
#include "modes/hint_target.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/motion/item_helpers.h"

namespace modes {
namespace {

constexpr double kRemoveSeconds = 1.5;
constexpr double kPickWindowSeconds = 2;

void SoundClick() {
  tessel::PlaySound("sfx/click");
}

void PickItemEffect(std::string_view item) {
  ui::PickItemEffect(item);
}

std::string HintItemEffect(std::string_view item, std::string_view window) {
  return ui::HintItemEffect(item, window);
}

}  // namespace

bool BelongsToKind(std::string_view item, std::string_view kind) {
  // For the kind "clamp", "clamp" and "clamp_2" match but "clamps" does not, since the character
  // after the prefix must be "_".
  if (!item.starts_with(kind)) return false;
  return item.size() == kind.size() || item[kind.size()] == '_';
}

void PerTypeSearch::Init() {
  kinds_.clear();
  items_.clear();
  effect_ = PickItemEffect;
  hintEffect_ = HintItemEffect;
  clickSound_ = SoundClick;
  enable = false;
  hintDone_ = false;
  pick.Close();
  gfxid.clear();
  // Removals already scheduled carry the old number and so do nothing when they fire; otherwise
  // they would act on the next search's kinds.
  ++generation_;
  keptItems_.clear();
  ui::gInventory.EnableItemListCounters(false);
}

void PerTypeSearch::AddItemType(std::string_view kind, int need) {
  const auto it = std::ranges::find(kinds_, kind, &Kind::first);
  if (it != kinds_.end()) {
    // Replaced in place, so the kind keeps its position, which matters to TakingKind when two
    // kinds match one object.
    it->second = {.need = need};
  } else {
    kinds_.emplace_back(std::string(kind), KindProgress{.need = need});
  }
}

void PerTypeSearch::AddItems(const std::vector<std::string>& items) {
  for (const std::string& item : items) items_.insert_or_assign(item, false);
}

void PerTypeSearch::Setup() {
  // Emptied for good, the inventory would lose items that later scenes need.
  keptItems_.clear();
  for (const std::string& item : ui::gInventory.items()) {
    keptItems_.emplace_back(item, ui::gInventory.IsItemToolable(item));
  }
  // The tool item is read separately from the list and kept as toolable, so it comes back as an
  // ordinary inventory entry.
  if (const std::string& tool = ui::gInventory.toolItem(); !tool.empty()) keptItems_.emplace_back(tool, true);
  ui::gInventory.Init();
  for (const auto& [kind, progress] : kinds_) ui::gInventory.InsertItem(kind);
  ui::gInventory.Update();
  ui::gInventory.Lock(true);
  ui::gInventory.EnableItemListCounters(true);
  ui::gHint.Set([this] { Hint(); });
  enable = true;
  ui::ShowInventory(true);
  UpdateCounters();
}

void PerTypeSearch::SetEffect(Effect effect) {
  effect_ = std::move(effect);
}

void PerTypeSearch::SetHintEffect(HintEffect effect) {
  hintEffect_ = std::move(effect);
}

void PerTypeSearch::SetSFX(Sound sound) {
  if (sound) clickSound_ = std::move(sound);
}

std::optional<KindProgress> PerTypeSearch::GetInfo(std::string_view kind) const {
  const auto it = std::ranges::find(kinds_, kind, &Kind::first);
  if (it == kinds_.end()) return std::nullopt;
  return it->second;
}

bool PerTypeSearch::IsClickable(std::string_view item) const {
  const auto it = items_.find(item);
  return it != items_.end() && !it->second;
}

PerTypeSearch::Kind* PerTypeSearch::TakingKind(std::string_view item) {
  for (Kind& kind : kinds_) {
    // With kinds "glass" and "glass_red", the object "glass_red_1" matches both: the one added
    // first takes it until full, then the other.
    if (BelongsToKind(item, kind.first) && kind.second.found < kind.second.need) return &kind;
  }
  return nullptr;
}

bool PerTypeSearch::ItemClick(std::string_view item) {
  if (item.empty() || !IsClickable(item)) return false;
  Kind* kind = TakingKind(item);
  if (!kind) return false;
  ++kind->second.found;
  items_.find(item)->second = true;
  // Each counted pick opens the window for 2 s, longer than the 1.5 s until RemoveFound, so a
  // complete kind leaves the list before CheckDone brings back the player's items.
  pick.Open(kPickWindowSeconds);
  tessel::DelayedExec(kRemoveSeconds, [this, generation = generation_] {
    if (generation == generation_) RemoveFound();
  });
  tessel::Callback(effect_, item);
  tessel::Callback(clickSound_);
  UpdateCounters();
  ui::PSpyListEffect(ui::gInventory.GetItemIndex(kind->first));
  return true;
}

void PerTypeSearch::RemoveFound() {
  for (const auto& [kind, progress] : kinds_) {
    if (progress.found >= progress.need) ui::gInventory.RemoveItem(kind);
  }
  UpdateCounters();
}

void PerTypeSearch::Update() {
  pick.Update(tessel::gDeltaTime);
}

bool PerTypeSearch::AllComplete() const {
  // Equality is enough because TakingKind stops a count at its need. With no kinds at all this is
  // true.
  return std::ranges::all_of(kinds_,
                             [](const auto& entry) { return entry.second.found == entry.second.need; });
}

bool PerTypeSearch::CheckDone() {
  if (pick.animate || !AllComplete()) return false;
  if (!hintDone_) {
    hintDone_ = true;
    ui::gHint.Done();
  }
  Finilize();
  return true;
}

void PerTypeSearch::Finilize() {
  enable = false;
  ui::gInventory.Init();
  for (const auto& [item, toolable] : keptItems_) ui::gInventory.InsertItem(item, toolable);
  keptItems_.clear();
  ui::gInventory.Update();
  ui::gInventory.EnableItemListCounters(false);
}

void PerTypeSearch::Hint() {
  // An object that no kind still wants cannot be counted, so a hint there would point the player wrong.
  std::vector<std::string> candidates;
  // Copes with several objects of a full kind: with 4 of 4 found, a fifth unfound object is left
  // out.
  for (const auto& [item, found] : items_) {
    if (!found && TakingKind(item)) candidates.push_back(item);
  }
  if (const std::optional<HintTarget> target = ChooseHintTarget(candidates)) {
    gfxid = tessel::Callback(hintEffect_, target->item, target->window).value_or("");
  }
}

void PerTypeSearch::RemoveHint() {
  if (!enable) return;
  tessel::gSDK::RemoveGFX(gfxid);
  gfxid.clear();
}

void PerTypeSearch::Skip() {
  // Just the counts change, so the end still comes through CheckDone, after any open pick window.
  // Objects not yet found stay unfound, but no kind takes them any more.
  for (auto& [kind, progress] : kinds_) progress.found = progress.need;
}

void PerTypeSearch::UpdateCounters() const {
  // A slot whose item is no kind of this search gets a default count.
  ui::UpdateItemList(enable, [this](const std::string& kind) {
    const std::optional<KindProgress> progress = GetInfo(kind);
    return progress ? ui::SlotCount{.found = progress->found, .need = progress->need} : ui::SlotCount{};
  });
}

}  // namespace modes
