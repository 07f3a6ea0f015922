#pragma once

// The word-list panel: up to six names of objects to find and a counter, in a panel that hides above the
// top edge of the screen and slides down over the inventory strip while a search needs it. The searches
// decide what it shows; this only renders it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"

namespace ui {

// The group "inventory_wordlist" with its pictures from the panel folder, standing down as built.
std::unique_ptr<engine::DisplayObject> InGameWordList(const std::string& panelFolder);

// Empties the six word labels and the counter.
void InitWordList();

// One visible word of the word-list search: the kind of object ("" for an empty slot) and how many of
// that kind are left to find.
struct VisibleWord {
  std::string type;
  int left = 0;
};
// What the word-list search shows.
struct WordListContent {
  bool available = false;          // the search runs
  std::vector<VisibleWord> words;  // slots 1..6; missing ones are empty
  int itemsUsed = 0;               // objects the search uses
  int itemsLeft = 0;               // of them still to find
};
// The labels and the counter from the search; nothing while it does not run.
void UpdateWordList(const WordListContent& content);

// Label k (1..6) white while on, else back in the word-list colour.
void SelectWordInList(int k, bool on);

// Both counter texts, as given.
void SetCounterText(std::string_view text);

// What the match search counts.
struct MatchCount {
  bool available = false;  // the search runs
  int found = 0, need = 0;
};
// The counter shows the matches found; nothing while the match search does not run.
void UpdateMatches(const MatchCount& count);

// The slide of the word-list panel. A request during a slide is dropped, not queued.
class WordListMover {
 public:
  double time = 0.8;   // seconds of a slide
  float dist = -114;   // pixels of the slide upwards; down it moves as far
  bool showed = true;  // the panel is down
  bool animate = false;

  // Down and still, as built.
  void Init();
  // Slides the panel down over the inventory strip.
  void Show();
  // Slides it up out of view.
  void Hide();

 private:
  void Slide(float dy, bool down);
};
inline WordListMover gWordListMover;

}  // namespace ui
