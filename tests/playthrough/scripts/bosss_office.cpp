// The ringmaster's office: the standard players do the search and the talks; this script opens the
// bookcase, sorts the chronicle by what the shelves show, and holds the magnifying glass over a volume of
// the set of five. A shelf is told by the brass stop its row starts from, and it takes as many volumes as
// one set has, so each set belongs on the shelf with as many books as the set has volumes.

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

constexpr int kShelves = 6;
constexpr int kSetSize = 8;

std::string Book(int set, int k) {
  return "book_type_" + std::to_string(set) + "_" + std::to_string(k);
}

struct Standing {
  std::string book;
  int set = 0;
  int shelf = 0;
  bool raised = false;
};

// Every volume on the shelves, with the shelf it stands on: the row whose stop is on its bay's side and
// whose top its foot rests on (16 px higher when it is picked up).
std::vector<Standing> ReadShelves() {
  std::vector<Standing> books;
  for (int set = 1; set <= kShelves; ++set) {
    for (int k = 1; k <= kSetSize; ++k) {
      const std::string book = Book(set, k);
      if (!tessel::GetVisible(book)) continue;
      const engine::Point at = tessel::GetPosition(book);
      const float foot = at.y + tessel::GetSize(book).height / 2 + 1;
      for (int shelf = 1; shelf <= kShelves; ++shelf) {
        const std::string stop = "set_" + std::to_string(shelf);
        const engine::Point mark = tessel::GetPosition(stop);
        const bool sameBay = (mark.x < 512) == (at.x < 512);
        if (!sameBay) continue;
        if (std::abs(foot - mark.y) < 1) books.push_back({book, set, shelf, false});
        if (std::abs(foot + 16 - mark.y) < 1) books.push_back({book, set, shelf, true});
      }
    }
  }
  return books;
}

void SortBooks(Harness& harness) {
  const std::vector<Standing> books = ReadShelves();
  std::map<int, int> perShelf, perSet;
  for (const Standing& b : books) {
    ++perShelf[b.shelf];
    ++perSet[b.set];
  }
  // The shelf of each set: the one with room for exactly its volumes.
  std::map<int, int> home;
  for (const auto& [set, count] : perSet)
    for (const auto& [shelf, places] : perShelf)
      if (places == count) home[set] = shelf;

  for (const Standing& b : books)
    if (b.raised) return harness.Click(b.book);  // put a picked-up volume back down first

  for (const Standing& stray : books) {
    if (home[stray.set] == stray.shelf) continue;
    for (const Standing& other : books) {
      if (other.shelf != home[stray.set] || home[other.set] == other.shelf) continue;
      harness.Click(stray.book);
      harness.Frame();
      harness.Click(other.book);
      harness.Frame();
      return;
    }
  }
  harness.Frame();
}

// The glass over a volume of the set of five, on whichever shelf it stands.
void UseMagnifier(Harness& harness) {
  std::map<int, std::vector<std::string>> sets;
  for (const Standing& b : ReadShelves()) sets[b.set].push_back(b.book);
  for (const auto& [set, volumes] : sets) {
    if (volumes.size() != 5) continue;
    if (!harness.CanClick(volumes.front())) return harness.Wait(0.3);  // a prompt is in the way
    harness.UseItem("magnifier", volumes.front());
    harness.Wait(0.3);
    return;
  }
  harness.Frame();
}

const ScriptRegistration kBosssOffice{"bosss_office", [] {
                                        SceneScript script;
                                        script.tasks["look_bookshelves"] = [](Harness& harness) {
                                          harness.OpenCloseUp("bookcase");
                                        };
                                        script.tasks["arrange_books"] = SortBooks;
                                        script.tasks["find_book"] = UseMagnifier;
                                        return script;
                                      }};

}  // namespace
}  // namespace playthrough
