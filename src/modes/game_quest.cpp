/*
 * Holds two linked tables, items with their state and targets with their sparkle, and answers
 * clicks and hover from them. Items and relations are registered first; Setup then arms the scene
 * items and makes the table available, and until then the click and hover handlers return false. A
 * click takes an item into the inventory and marks it picked. Hover depends on the hand: when it
 * is empty the pickup cursor may appear, when it holds an item the related target's frame does.
 * Using an item is finished by the scene through the take-away and return methods.
 */
#include "modes/game_quest.h"

#include <algorithm>

#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "modes/hint_target.h"
#include "tessel/audio/audio_system.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace modes {
namespace {

std::string SelectionOf(std::string_view target) {
  return std::string(target) + "_selection";
}

// Targets need not have a frame; one that is missing is simply not shown.
void ShowSelection(std::string_view target, bool flag) {
  if (const std::string frame = SelectionOf(target); tessel::IsItemExists(frame)) {
    tessel::EnableWindow(frame, flag);
  }
}

}  // namespace

// The default effects are set here and not in Init, so a hint effect given by SetHintEffect
// outlasts Init.
Quest::Quest()
    : effect_([](std::string_view item) { ui::PickItemEffect(item); }),
      hinteffect_(
          [](std::string_view item, std::string_view window) { return ui::HintItemEffect(item, window); }) {}

void Quest::Init() {
  items_.clear();
  relations_.clear();
  gfxid_.clear();
  callbacks_ = {};
  available_ = false;
}

void Quest::AddItem(std::string_view item) {
  // Adding a known item starts it afresh and drops its relation, so call this before AddRelations
  // for an item that has a target.
  items_.insert_or_assign(std::string(item), QuestItem{});
}

void Quest::AddItems(const std::vector<std::string>& items) {
  for (const std::string& item : items) AddItem(item);
}

void Quest::AddRelations(const std::vector<QuestRelation>& relations) {
  // Several items may share a target, but an item has one: with two pairs for the same item, the
  // later target stands.
  for (const auto& [item, target] : relations) {
    items_.insert_or_assign(item, QuestItem{.relation = target});
    relations_.insert_or_assign(target, std::string());
  }
}

void Quest::SetupItem(std::string_view item, const QuestItemOverride& values) {
  QuestItem* record = FindItem(item);
  if (!record) return;
  if (values.picked) record->picked = *values.picked;
  if (values.event) record->event = *values.event;
  // An override that gives just event therefore also clears a tool flag set earlier.
  record->tool = values.tool;
}

void Quest::Setup(QuestCallbacks callbacks) {
  for (const auto& [item, record] : items_) {
    tessel::SetHoverMouse(item, true);
    if (!record.relation.empty()) ArmRelation(item, record.relation);
  }
  // A target without items still gets its sparkle.
  for (auto& [target, sparkle] : relations_) {
    if (sparkle.empty()) sparkle = ui::QuestItemEffect(target);
  }
  // The set is replaced as a whole: Setup without an argument leaves no callbacks.
  callbacks_ = std::move(callbacks);
  available_ = true;
}

void Quest::SetupRelation(const std::vector<QuestRelation>& relations) {
  for (const auto& [item, target] : relations) {
    // This arms the pair but writes no relation into the item's record, so AddRelations has to
    // come first.
    if (!items_.contains(item) || !relations_.contains(target)) continue;
    ArmRelation(item, target);
  }
}

void Quest::ArmRelation(std::string_view item, const std::string& target) {
  tessel::SetHoverMouse(item, true);
  tessel::SetHoverMouse(target, true);
  ShowSelection(target, false);
  // Setting up again keeps the sparkle it struck: a second one could never be stopped.
  std::string& sparkle = relations_[target];
  if (sparkle.empty()) sparkle = ui::QuestItemEffect(target);
}

void Quest::SetHintEffect(std::function<std::string(std::string_view, std::string_view)> effect) {
  hinteffect_ = std::move(effect);
}

const QuestItem* Quest::Find(std::string_view item) const {
  const auto it = items_.find(item);
  return it == items_.end() ? nullptr : &it->second;
}

QuestItem* Quest::FindItem(std::string_view item) {
  const auto it = items_.find(item);
  return it == items_.end() ? nullptr : &it->second;
}

bool Quest::IsRelated(std::string_view item, std::string_view target) const {
  const QuestItem* record = Find(item);
  // Without the empty test, an item with no target would count as related to an empty target name.
  return record && !record->relation.empty() && record->relation == target;
}

bool Quest::IsRelationsEstablished(std::string_view target) const {
  // With two items for one target and just one of them used, this is false; items of other targets
  // are passed over.
  return std::ranges::all_of(
      items_, [target](const auto& entry) { return entry.second.relation != target || entry.second.used; });
}

bool Quest::IsItemPicked(std::string_view item) const {
  const QuestItem* record = Find(item);
  return record && record->picked;
}

bool Quest::IsItemUtilized(std::string_view item) const {
  const QuestItem* record = Find(item);
  return record && record->used;
}

bool Quest::IsEventItem(std::string_view item) const {
  const QuestItem* record = Find(item);
  return record && record->event;
}

void Quest::ItemUtilize(std::string_view item) {
  if (QuestItem* record = FindItem(item)) record->used = true;
}

void Quest::EnableRelation(std::string_view item, bool flag) {
  const QuestItem* record = Find(item);
  if (record && !record->relation.empty()) ShowSelection(record->relation, flag);
}

void Quest::EnableRelationEffect(std::string_view target, bool flag) {
  const auto it = relations_.find(target);
  if (it == relations_.end()) return;
  // A target can stay in the table after its items were registered afresh without a relation, so
  // the items themselves are asked.
  const bool related =
      std::ranges::any_of(items_, [target](const auto& entry) { return entry.second.relation == target; });
  if (related) ui::EnableGFXEffect(it->second, flag);
}

// The hand is emptied whatever it holds. The target's sparkle runs on; TakeAwayItemRelation stops
// it, but in turn leaves the inventory and the hand alone.
void Quest::TakeAwayItem(std::string_view item) {
  tessel::SetHoverMouse(item, false);
  ui::gInventory.RemoveItem(item);
  ItemUtilize(item);
  ui::gInventory.DropItem();
  const QuestItem* record = Find(item);
  if (!record || record->relation.empty()) return;
  tessel::SetHoverMouse(record->relation, false);
  ShowSelection(record->relation, false);
}

void Quest::TakeAwayItemRelation(std::string_view item, std::string_view target) {
  ShowSelection(target, false);
  tessel::SetHoverMouse(target, false);
  ItemUtilize(item);
  if (const auto it = relations_.find(target); it != relations_.end()) {
    ui::EnableGFXEffect(it->second, false);
  }
}

void Quest::ReturnItem(std::string_view item, std::string_view behind) {
  tessel::SetHoverMouse(item, false);
  ui::gInventory.RemoveItem(item);
  // The hand would go on holding an item that is no longer anywhere.
  if (ui::gInventory.itemUsable() == item) ui::gInventory.DropItem();
  tessel::SetInFront(item, behind);
  ui::UnPickItemEffect(item);
  // Clearing event is what makes ItemClick refuse the item from now on. The picked and used flags
  // keep their values, so a returned item does not count as used on its target.
  if (QuestItem* record = FindItem(item)) {
    record->event = false;
    record->tool = false;
  }
  if (const std::string shadow = std::string(item) + "_shadow"; tessel::IsItemExists(shadow)) {
    tessel::SetInFront(shadow, behind);
    ui::UnPickItemEffect(shadow);
  }
}

bool Quest::ItemClick(std::string_view item) {
  if (!available_) return false;
  // An owned copy, so the name stays valid even if a callback destroys the string that the view
  // refers to.
  const std::string name(item);
  // Copies: a callback may set the table up anew, which replaces the callbacks.
  const QuestCallbacks callbacks = callbacks_;
  // Scenes answer clicks on targets and scenery this way too, so it comes before the item test.
  if (callbacks.onPrompting) {
    if (const std::string key = callbacks.onPrompting(name); !key.empty()) ui::gPrompting.Show(key);
  }
  // Looked up after the prompting callback, which may have changed the table.
  const QuestItem* record = Find(name);
  if (!record || record->picked || !record->event) return false;
  if (callbacks.onClick) callbacks.onClick(name);
  // Must come before picked is set: OnMouseLeave returns early for a picked item, and the pickup
  // cursor would stay.
  OnMouseLeave(name);
  // Looked up again because onClick may have replaced the table. If the record is gone, the item
  // still enters the inventory, as a non-tool.
  QuestItem* picked = FindItem(name);
  if (picked) picked->picked = true;
  ui::gInventory.AddItem(name, picked && picked->tool);
  if (effect_) effect_(name);
  tessel::PlaySound("sfx/click");
  return true;
}

bool Quest::OnMouseEnter(std::string_view item) {
  if (!available_) return false;
  const std::string& held = ui::gInventory.itemUsable();
  // False even when the frame is shown, so a caller does not take the event as used while an item
  // is in the hand.
  if (!held.empty()) {
    if (IsRelated(held, item)) ShowSelection(item, true);
    return false;
  }
  const QuestItem* record = Find(item);
  if (!record || !record->event) return false;
  if (!ui::gWindowManager.IsItemInActiveWindow(item)) return false;
  if (record->picked) return false;
  ui::gCursor.Set(ui::gCursor.type.PICKUP);
  return true;
}

bool Quest::OnMouseLeave(std::string_view item) {
  if (!available_) return false;
  const std::string& held = ui::gInventory.itemUsable();
  if (!held.empty()) {
    if (IsRelated(held, item)) ShowSelection(item, false);
    return false;
  }
  const QuestItem* record = Find(item);
  if (!record || !record->event || record->picked) return false;
  ui::gCursor.SetDefault();
  return true;
}

void Quest::Hint() {
  std::vector<std::string> candidates;
  for (const auto& [item, record] : items_) {
    if (!record.picked) candidates.push_back(item);
  }
  const std::optional<HintTarget> target = ChooseHintTarget(candidates);
  // With no target the previous hint id is kept.
  if (target && hinteffect_) gfxid_ = hinteffect_(target->item, target->window);
}

void Quest::RemoveHint() {
  // Call this before Init, which forgets the hint id and makes the table unavailable, so that a
  // running hint could no longer be removed here.
  if (!available_) return;
  tessel::gSDK::RemoveGFX(gfxid_);
  gfxid_.clear();
}

}  // namespace modes
