#pragma once

// ISpyGame: the word-list search, the game's main play mode. The scene hides a few dozen objects, the
// panel lists a few words, and the player clicks objects whose word is listed. A pick flashes its word,
// and 1.5 s later the word's count falls, or the word is replaced from the pool or leaves the list. The
// search completes once the list is empty, and never sooner than 2 s after its last pick.
//
// Calling order: Init, AddItems (ordinary lists first, the must-have objects last with obligatory), Setup;
// then every frame Update and CheckDone, clicks through ItemClick, the hint button through Hint; Done at
// the end. Every scene start resets it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_wordlist.h"
#include "modes/pick_window.h"
#include "modes/word_search.h"

namespace modes {

class WordListSearch {
 public:
  using Effect = std::function<void(std::string_view item)>;

  // Nothing registered, the default pick effect, no hint effect, not available, the pick window closed.
  // Word updates still pending from before are dropped.
  void Init();
  void AddItems(const std::vector<std::string>& names, bool obligatory = false);
  // Chooses the search of `count` objects shown `slots` words at a time. A word without its localised
  // name "item_" + word is a fatal error. With no word chosen the search stays unavailable; otherwise the
  // hint button gets Hint and the word list is refreshed.
  void Setup(int slots, int count);
  // Replaces the pick effect (a scene may only hide the object).
  void SetEffect(Effect effect);

  bool IsPicked(std::string_view item) const { return rules_.IsPicked(item); }
  int CheckPickable(std::string_view item) const { return rules_.CheckPickable(item); }
  int GetWordIndex(std::string_view item) const { return rules_.GetWordIndex(item); }

  // True when the click picked an object. An empty name is a misclick, with its sound.
  bool ItemClick(std::string_view item);
  // The update of the object's word, 1.5 s after its pick.
  void ReplaceWord(std::string_view item);
  // Every frame: runs the pick window down by the frame time.
  void Update();
  // True once the list is empty and the pick window closed; the hint button then forgets the hint.
  bool CheckDone();
  void Done() { Init(); }
  // Empties every visible slot of a running search, which then completes.
  void Skip();
  // Marks an object still to find whose word is listed.
  void Hint();
  void RemoveHint();

  const WordSearch& rules() const { return rules_; }

  bool available = false;  // from a successful Setup until Init or Done
  std::string gfxid;       // the current hint's emitter, "" for none
  PickWindow pick;         // 2 s after each pick

 private:
  ui::WordListContent View() const;

  WordSearch rules_;
  Effect effect_;
  unsigned generation_ = 0;  // a word update scheduled before the last Init is dropped
};

inline WordListSearch ISpyGame;

}  // namespace modes
