#pragma once

// The rules of the word-list search, apart from its look. A word is an item type ("pen_1" and "pen_2"
// are two objects of the word "pen"). The search draws a pool of words that together hold the wanted
// number of objects, shows a few of them at a time, and replaces each finished word from the pool until
// pool and list are empty.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace modes {

class WordSearch {
 public:
  // Registers objects. The last registration that touches a word decides whether it is obligatory. A
  // name registered again is not counted again: it is one object, found by one click.
  void AddItems(const std::vector<std::string>& names, bool obligatory = false);

  // Fills the pool: every obligatory word, then the others in a shuffled order wherever their objects
  // still fit, until the search holds `count` objects. Then up to `slots` words are drawn from the pool
  // into the visible list. False, with nothing visible, when no word was chosen.
  bool Choose(int slots, int count);

  // True for a picked object and for one that is not registered.
  bool IsPicked(std::string_view item) const;
  // The visible slot (from 1) that holds the object's word; 0 when none does.
  int GetWordIndex(std::string_view item) const;
  // 0 for an unregistered or picked object, else GetWordIndex.
  int CheckPickable(std::string_view item) const;
  void MarkPicked(std::string_view item);

  // The update that follows a pick: the object's word, wherever it stands now, loses one object; a
  // finished word gives its slot to a word from the pool, or with an empty pool the words behind it move
  // up. Nothing when the word is not visible.
  void ReplaceWord(std::string_view item);
  // Every visible slot emptied: the search is complete.
  void Skip();
  // No visible slot holds a word.
  bool IsListDone() const;
  // The objects not picked whose word is visible.
  std::vector<std::string> HintCandidates() const;

  const std::map<std::string, bool, std::less<>>& Items() const { return items_; }
  const std::vector<std::string>& AllWords() const { return allWords_; }
  const std::map<std::string, int, std::less<>>& WordsCount() const { return wordsCount_; }
  const std::map<std::string, bool, std::less<>>& Obligatory() const { return obligatory_; }
  const std::vector<std::string>& WordsUsed() const { return wordsUsed_; }
  const std::vector<std::string>& CurrentWords() const { return currentWords_; }
  int ItemsUsed() const { return itemsUsed_; }
  int ItemsLeft() const { return itemsLeft_; }
  // Objects of the word still to find; 0 for a word not registered.
  int CountOf(std::string_view word) const;

 private:
  // Takes a word drawn uniformly from the pool out of it.
  std::string DrawFromPool();

  std::map<std::string, bool, std::less<>> items_;  // object -> picked
  std::vector<std::string> allWords_;               // in the order first registered
  std::map<std::string, int, std::less<>> wordsCount_;
  std::map<std::string, bool, std::less<>> obligatory_;
  std::vector<std::string> wordsUsed_;     // the pool: chosen, not shown yet
  std::vector<std::string> currentWords_;  // visible, slot 1 first; "" only after Skip
  int itemsUsed_ = 0;
  int itemsLeft_ = 0;
};

}  // namespace modes
