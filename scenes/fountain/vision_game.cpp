/*
 * Deals three trail lists from one shuffled order and keeps the player's marks beside them. Deal
 * resets the round and enables marking; Mark then adds to the marks, Skip replaces them with the
 * key, and Solved compares the two. Marking is refused while a tool is active, so the caller must
 * clear the slot first.
 */
#include "scenes/fountain/vision_game.h"

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <utility>

#include "tessel/base/extends_table.h"

namespace scenes::fountain {
namespace {

// An unknown tool yields kTools.size(), which Trails turns into an empty list. The index also
// selects from trails_, so Deal must fill it in kTools order.
std::size_t ToolIndex(std::string_view tool) {
  const auto* found = std::ranges::find(kTools, tool, &VisionTool::item);
  return static_cast<std::size_t>(found - kTools.begin());
}

}  // namespace

bool IsAnimal(std::string_view item) {
  return std::ranges::find(kAnimals, item) != kAnimals.end();
}

const VisionTool* FindTool(std::string_view item) {
  const auto* found = std::ranges::find(kTools, item, &VisionTool::item);
  return found == kTools.end() ? nullptr : found;
}

void VisionGame::Deal(const std::vector<std::string>& order, bool expert) {
  const std::size_t n = order.size();
  const std::size_t k = expert ? 5 : 3;
  // With m = k - 1 extras per tool, the night-vision goggles' extras start after the c-th animal: 7 in
  // both modes, so they overlap the lamp's in expert mode but never all three tools at once.
  const std::size_t m = k - 1;
  const std::size_t c = (n + k - m) / 2;
  key_.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k));
  for (auto& trails : trails_) trails = key_;
  // With 14 animals, regular mode adds positions 3-4, 7-8 and 12-13. Expert mode adds 5-8, 7-10
  // and 10-13, so 7, 8 and 10 each appear under two tools. The order must hold no duplicates.
  for (std::size_t i = 1; i <= m; ++i) {
    trails_[0].push_back(order[k + i - 1]);
    trails_[1].push_back(order[c + i - 1]);
    trails_[2].push_back(order[n - i]);
  }
  blazed_.clear();
  active_.clear();
  misclicks_ = 0;
  enabled_ = true;
}

const std::vector<std::string>& VisionGame::Trails(std::string_view tool) const {
  static const std::vector<std::string> kNone;
  const std::size_t index = ToolIndex(tool);
  return index < trails_.size() ? trails_[index] : kNone;
}

bool VisionGame::Mark(std::string_view animal) {
  if (!enabled_ || !active_.empty() || !IsAnimal(animal) || IsMarked(animal)) return false;
  blazed_.emplace_back(animal);
  return true;
}

bool VisionGame::IsMarked(std::string_view animal) const {
  return std::ranges::find(blazed_, animal) != blazed_.end();
}

std::vector<std::string> VisionGame::ClearMarks() {
  return std::exchange(blazed_, {});
}

std::vector<std::string> VisionGame::Skip() {
  std::vector<std::string> wiped;
  // Collect the wrong marks before the key overwrites blazed_.
  for (const std::string& animal : blazed_)
    if (!tessel::table::has(key_, animal)) wiped.push_back(animal);
  blazed_ = key_;
  return wiped;
}

bool VisionGame::Solved() const {
  return tessel::table::same(key_, blazed_);
}

bool VisionGame::CountMisclick() {
  if (++misclicks_ < 3) return false;
  misclicks_ = 0;
  return true;
}

}  // namespace scenes::fountain
