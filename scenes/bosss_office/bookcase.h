#pragma once

// The rules of the office bookcase, apart from its pictures. Six shelves hold the six sets of the
// circus's chronicle, of 3 to 8 volumes; shelf s has as many places as set s has volumes, so the only
// sorted bookcase has set s on shelf s. Two clicks exchange two books; a second click on the same book puts
// it back down.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::bosss_office {

class Bookcase {
 public:
  static constexpr int kShelfCount = 6;
  static constexpr int kBookTypeCount = 8;  // the largest set
  static constexpr int kSmallestSet = kBookTypeCount - kShelfCount + 1;

  // "book_type_<set>_<k>".
  static std::string Book(int set, int k);
  // The set of a book, read from the digit after "book_type_"; nothing for any other name.
  static std::optional<int> SetOf(std::string_view book);
  static bool IsBook(std::string_view item) { return item.find("book_type_") != std::string_view::npos; }

  // The set sizes in a new order, every set's books shuffled and dealt onto the shelves in turn, so shelf s
  // holds setCount(s) books. Nothing is selected.
  void Init();

  // What a click on a book did.
  enum class Click { Selected, Deselected, Exchanged };
  // An item that is no book is not handled. The first click selects a book; the second exchanges the two
  // books, or drops the selection when it is the same book.
  std::optional<Click> ClickBook(std::string_view item);

  // Every shelf holds books of one set only.
  bool CheckDone() const;
  // Shelf s gets its set back in the order 1..n, and nothing stays selected.
  void Skip();

  const std::vector<std::string>& shelf(int s) const { return shelves_[static_cast<std::size_t>(s - 1)]; }
  int setCount(int s) const { return setCount_[static_cast<std::size_t>(s - 1)]; }
  const std::string& selected() const { return selected_; }
  // The set of five volumes, the one the tiny map is hidden in.
  int SetOfFive() const;
  // Every book that stands on a shelf.
  std::vector<std::string> BooksInPlay() const;

 private:
  // Shelf (1-based) and index of a book on the shelves.
  std::optional<std::pair<int, std::size_t>> Find(std::string_view book) const;

  std::array<std::vector<std::string>, kShelfCount> shelves_{};
  std::array<int, kShelfCount> setCount_{3, 4, 5, 6, 7, 8};
  std::string selected_;
};

}  // namespace scenes::bosss_office
