/*
 * Keeps the books of a word-list search: the objects, their words and which words are in play.
 * AddItems registers objects, Choose splits the chosen words into a visible list and a hidden
 * pool, and a pick then takes two separate steps. MarkPicked takes the object out of play and
 * ReplaceWord updates the words, so time may pass between them. ReplaceWord does not look at the
 * picked mark, so it must run once for each pick.
 */
#include "modes/word_search.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "tessel/base/items.h"
#include "tessel/base/random_source.h"

namespace modes {

void WordSearch::AddItems(const std::vector<std::string>& names, bool obligatory) {
  for (const std::string& name : names) {
    const std::string word = tessel::GetItemType(name);
    // Set before the duplicate check, so registering a name again can still change its word's
    // flag.
    obligatory_[word] = obligatory;
    if (items_.contains(name)) {
      // Counting it twice would leave its word waiting for an object that does not exist.
      engine::Log("ISpy: object registered twice: {}", name);
      continue;
    }
    items_.emplace(name, false);
    if (const auto it = wordsCount_.find(word); it != wordsCount_.end()) {
      ++it->second;
    } else {
      allWords_.push_back(word);
      wordsCount_.emplace(word, 1);
    }
  }
}

bool WordSearch::Choose(int slots, int count) {
  const int n = static_cast<int>(allWords_.size());
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
  // Fisher-Yates: position i changes places with one drawn from i..n.
  for (int i = 0; i < n; ++i) {
    // RandomInteger counts from 1, hence the -1: with n = 5 and i = 2 it gives 1 to 3, so j is 2
    // to 4.
    const int j = i + tessel::RandomInteger(n - i) - 1;
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }

  wordsUsed_.clear();
  currentWords_.clear();
  int total = 0;
  for (const std::string& word : allWords_) {
    // Obligatory words go in without regard to count; if they reach or pass it, no other word
    // fits.
    if (obligatory_.at(word)) {
      wordsUsed_.push_back(word);
      total += wordsCount_.at(word);
    }
  }
  for (const int index : order) {
    const std::string& word = allWords_[static_cast<std::size_t>(index)];
    if (obligatory_.at(word)) continue;
    // A word goes in whole or not at all. With count 10 and 6 objects so far, a word of 5 is
    // passed over, one of 3 makes 9 and one of 1 makes 10. When too few words fit, total stays
    // below count.
    if (total + wordsCount_.at(word) <= count) {
      wordsUsed_.push_back(word);
      total += wordsCount_.at(word);
    }
    if (total == count) break;
  }
  itemsUsed_ = itemsLeft_ = total;
  if (wordsUsed_.empty()) return false;

  const int visible = std::min(slots, static_cast<int>(wordsUsed_.size()));
  for (int i = 0; i < visible; ++i) currentWords_.push_back(DrawFromPool());
  return true;
}

std::string WordSearch::DrawFromPool() {
  // The pool must not be empty here; both callers make sure of that.
  const auto at = wordsUsed_.begin() + (tessel::RandomInteger(static_cast<int>(wordsUsed_.size())) - 1);
  std::string word = std::move(*at);
  wordsUsed_.erase(at);
  return word;
}

bool WordSearch::IsPicked(std::string_view item) const {
  const auto it = items_.find(item);
  return it == items_.end() || it->second;
}

int WordSearch::GetWordIndex(std::string_view item) const {
  const std::string word = tessel::GetItemType(item);
  // After Skip the visible words are empty strings, which an item without a type would otherwise
  // match.
  if (word.empty()) return 0;
  const auto it = std::ranges::find(currentWords_, word);
  return it == currentWords_.end() ? 0 : static_cast<int>(it - currentWords_.begin()) + 1;
}

int WordSearch::CheckPickable(std::string_view item) const {
  return IsPicked(item) ? 0 : GetWordIndex(item);
}

void WordSearch::MarkPicked(std::string_view item) {
  if (const auto it = items_.find(item); it != items_.end()) it->second = true;
}

void WordSearch::ReplaceWord(std::string_view item) {
  const int slot = GetWordIndex(item);
  if (slot == 0) return;
  const auto at = currentWords_.begin() + (slot - 1);
  if (at->empty()) return;
  --itemsLeft_;
  int& count = wordsCount_.at(*at);
  // With two pens left, the first pick keeps the word in its slot with a count of 1, and the
  // second gives the slot up.
  if (count > 1) {
    --count;
  } else if (!wordsUsed_.empty()) {
    *at = DrawFromPool();
  } else {
    currentWords_.erase(at);
  }
}

void WordSearch::Skip() {
  for (std::string& word : currentWords_) word.clear();
}

bool WordSearch::IsListDone() const {
  // Also true for a list with no slots, as after the last word has been erased.
  return std::ranges::all_of(currentWords_, &std::string::empty);
}

std::vector<std::string> WordSearch::HintCandidates() const {
  std::vector<std::string> candidates;
  for (const auto& [item, picked] : items_) {
    if (!picked && GetWordIndex(item) != 0) candidates.push_back(item);
  }
  return candidates;
}

int WordSearch::CountOf(std::string_view word) const {
  const auto it = wordsCount_.find(word);
  return it == wordsCount_.end() ? 0 : it->second;
}

}  // namespace modes
