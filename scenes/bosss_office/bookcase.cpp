/*
 * Keeps the puzzle's state as book names in one vector per shelf, with set numbers recovered from
 * the names themselves. Init deals the books, ClickBook then only swaps names between places, so
 * shelf lengths stay fixed, and CheckDone compares the names on each shelf. Skip rebuilds the
 * sorted state from whatever is on the shelves.
 */
#include "scenes/bosss_office/bookcase.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "tessel/base/extends_table.h"

namespace scenes::bosss_office {

namespace {
constexpr std::string_view kPrefix = "book_type_";
}  // namespace

std::string Bookcase::Book(int set, int k) {
  return std::string(kPrefix) + std::to_string(set) + "_" + std::to_string(k);
}

std::optional<int> Bookcase::SetOf(std::string_view book) {
  const std::size_t at = book.find(kPrefix);
  // A name that ends right after the prefix has no digit to read. In "book_type_4_2" the digit is
  // at index 10, giving set 4.
  if (at == std::string_view::npos || at + kPrefix.size() >= book.size()) return std::nullopt;
  const char digit = book[at + kPrefix.size()];
  if (digit < '1' || digit > '0' + kShelfCount) return std::nullopt;
  return digit - '0';
}

void Bookcase::Init() {
  selected_.clear();
  std::vector<int> counts(kShelfCount);
  // The sizes 3 to 8 each occur once, which is why SetOfFive finds exactly one set.
  std::iota(counts.begin(), counts.end(), kSmallestSet);
  counts = tessel::table::shuffle(counts);
  std::copy(counts.begin(), counts.end(), setCount_.begin());

  std::vector<std::string> books;
  for (int s = 1; s <= kShelfCount; ++s)
    for (int k = 1; k <= setCount(s); ++k) books.push_back(Book(s, k));
  books = tessel::table::shuffle(books);

  auto next = books.begin();
  for (int s = 1; s <= kShelfCount; ++s) {
    auto& shelf = shelves_[static_cast<std::size_t>(s - 1)];
    // With sizes 4, 3, ... shelf 1 takes books 0 to 3 and shelf 2 books 4 to 6; all 33 are used up
    // by the last shelf.
    shelf.assign(next, next + setCount(s));
    next += setCount(s);
  }
}

std::optional<Bookcase::Click> Bookcase::ClickBook(std::string_view item) {
  if (!IsBook(item)) return std::nullopt;
  if (selected_.empty()) {
    selected_ = std::string(item);
    return Click::Selected;
  }
  // Emptied before any check, so a second click ends the selection whatever its outcome.
  const std::string first = std::exchange(selected_, {});
  if (first == item) return Click::Deselected;
  const auto a = Find(first);
  const auto b = Find(item);
  if (!a || !b) return Click::Deselected;
  std::swap(shelves_[static_cast<std::size_t>(a->first - 1)][a->second],
            shelves_[static_cast<std::size_t>(b->first - 1)][b->second]);
  return Click::Exchanged;
}

bool Bookcase::CheckDone() const {
  // Dropping the last two characters turns "book_type_4_2" into "book_type_4", which relies on
  // one-digit volume numbers. Empty shelves pass, so the answer means something only after Init.
  return std::ranges::all_of(shelves_, [](const std::vector<std::string>& shelf) {
    return std::ranges::all_of(shelf, [&](const std::string& book) {
      return book.substr(0, book.size() - 2) == shelf.front().substr(0, shelf.front().size() - 2);
    });
  });
}

void Bookcase::Skip() {
  std::array<int, kShelfCount> counts{};
  // Count everything first, since the next loop clears the shelves.
  for (const auto& shelf : shelves_)
    for (const std::string& book : shelf)
      if (const auto set = SetOf(book)) ++counts[static_cast<std::size_t>(*set - 1)];
  for (int s = 1; s <= kShelfCount; ++s) {
    auto& shelf = shelves_[static_cast<std::size_t>(s - 1)];
    shelf.clear();
    for (int k = 1; k <= counts[static_cast<std::size_t>(s - 1)]; ++k) shelf.push_back(Book(s, k));
  }
  selected_.clear();
}

int Bookcase::SetOfFive() const {
  const auto at = std::ranges::find(setCount_, 5);
  return static_cast<int>(at - setCount_.begin()) + 1;
}

std::vector<std::string> Bookcase::BooksInPlay() const {
  std::vector<std::string> books;
  for (const auto& shelf : shelves_) books.insert(books.end(), shelf.begin(), shelf.end());
  return books;
}

std::optional<std::pair<int, std::size_t>> Bookcase::Find(std::string_view book) const {
  for (int s = 1; s <= kShelfCount; ++s) {
    const auto& shelf = shelves_[static_cast<std::size_t>(s - 1)];
    const auto at = std::ranges::find(shelf, book);
    if (at != shelf.end()) return std::pair{s, static_cast<std::size_t>(at - shelf.begin())};
  }
  return std::nullopt;
}

}  // namespace scenes::bosss_office
