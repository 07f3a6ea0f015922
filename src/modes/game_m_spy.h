#pragma once

// gMSpy: the match search. The scene is full of objects that belong together in sets of two to six; the
// player clicks the members of one set one after another, each selected one marked, and a complete set
// vanishes and counts as one match. An object of another set drops the selection and starts a new one.
// The panel's counter shows the matches found; while a selection is open the story line tells how many
// members are still missing. Every clearing of the selection holds the search open for 2 s.
//
// Calling order: Init, AddMatch or AddItems, Setup, the optional effect setters; every frame Update and
// CheckDone; clicks through ItemClick.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/pick_window.h"

namespace modes {

struct MatchSet {
  std::vector<std::string> match;  // the members
  bool found = false;
};

struct MatchProgress {
  int found = 0;  // sets completed
  int need = 0;   // sets in the search
};

class MatchSearch {
 public:
  using Effect = std::function<void(std::string_view item)>;
  using HintEffect = std::function<std::string(std::string_view item, std::string_view window)>;
  using MarkEffect = std::function<std::string(std::string_view item)>;

  // No sets, no selection, the default effects, nothing found, not available, the pick window closed.
  void Init();
  void AddMatch(std::vector<std::string> members);
  void AddItems(const std::vector<std::vector<std::string>>& sets);
  // The hint button gets Hint; the count of sets is needed, none found yet.
  void Setup();
  void SetEffect(Effect effect);
  void SetHintEffect(HintEffect effect);
  void SetMatchEffect(MarkEffect effect);

  // A member of any set, found or not.
  bool IsClickable(std::string_view item) const;
  // Whether the object may join the selection: the first unfound set holding it holds every selected
  // object. True when no unfound set holds it.
  bool CheckMatch(std::string_view item) const;
  // The first unfound set whose members are exactly the selection becomes found.
  bool CheckCurrentMatch();
  // The size of the first unfound set holding the object; 0 for none.
  int GetMatchCount(std::string_view item) const;
  // A member of a found set.
  bool CheckItemFound(std::string_view item) const;
  // Appends the object to the selection with its mark; nothing for one already selected.
  void AddSelectedMatches(std::string_view item);
  // Every mark stops at once and goes 1.5 s later; the selection empties; the pick window opens.
  void RemoveSelectedMatches();
  // True for every click on a member of a set.
  bool ItemClick(std::string_view item);
  void Update();
  // True once every set is found and the pick window closed; the search is then over.
  bool CheckDone();
  // Marks a missing member of the selection's set, or with nothing selected any member of a random
  // unfound set. No hint while a zoom window is open.
  void Hint();
  void RemoveHint();
  // The story line tells how many members of the object's set are still missing.
  void ShowSelectionInfo(std::string_view item) const;
  void ClearSelectionInfo() const;
  // Every set counts as found; the search then completes.
  void Skip();

  MatchProgress GetInfo() const { return progress_; }
  const std::vector<MatchSet>& items() const { return sets_; }
  const std::vector<std::string>& selected() const { return selected_; }

  bool available = false;  // from Setup until the search is done or Init
  std::string gfxid;       // the current hint's emitter, "" for none
  PickWindow pick;         // 2 s after every clearing of the selection

 private:
  const MatchSet* FirstUnfoundHolding(std::string_view item) const;
  void UpdateCounter() const;

  std::vector<MatchSet> sets_;            // in the order added
  std::vector<std::string> selected_;     // in click order
  std::vector<std::string> selectedGfx_;  // the marks, parallel to selected_
  MatchProgress progress_;
  Effect effect_;
  HintEffect hintEffect_;
  MarkEffect matchEffect_;
};

inline MatchSearch gMSpy;

}  // namespace modes
