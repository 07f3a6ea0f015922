#include "scenes/bosss_office/bookcase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tessel/base/random_source.h"

namespace scenes::bosss_office {
namespace {

// Deals under a seeded source, the framework's own left as it was.
class Seeded {
 public:
  explicit Seeded(unsigned seed) : saved_(tessel::GetRandomSource()), engine_(seed) {
    tessel::SetRandomSource(
        {.integer = [this](int m) { return std::uniform_int_distribution(1, m)(engine_); }});
  }
  ~Seeded() { tessel::SetRandomSource(saved_); }
  Seeded(const Seeded&) = delete;
  Seeded& operator=(const Seeded&) = delete;

 private:
  tessel::RandomSource saved_;
  std::mt19937 engine_;
};

Bookcase Dealt(unsigned seed) {
  const Seeded random(seed);
  Bookcase bookcase;
  bookcase.Init();
  return bookcase;
}

std::vector<std::size_t> ShelfSizes(const Bookcase& bookcase) {
  std::vector<std::size_t> sizes;
  for (int s = 1; s <= Bookcase::kShelfCount; ++s) sizes.push_back(bookcase.shelf(s).size());
  return sizes;
}

// The first book on the shelf that belongs to another set.
std::optional<std::string> Stray(const Bookcase& bookcase, int shelf) {
  for (const std::string& book : bookcase.shelf(shelf))
    if (Bookcase::SetOf(book) != shelf) return book;
  return std::nullopt;
}

TEST(BookcaseTest, TheSetOfABookIsTheDigitAfterItsPrefix) {
  struct Case {
    const char* item;
    std::optional<int> set;
  };
  const Case cases[] = {{"book_type_1_1", 1}, {"book_type_6_8", 6},  {"book_type_3_12", 3},
                        {"book_type_", {}},   {"book_type_7_1", {}}, {"bookend_2", {}},
                        {"set_5", {}},        {"bookcase", {}}};
  for (const Case& c : cases) EXPECT_EQ(Bookcase::SetOf(c.item), c.set) << c.item;
  EXPECT_TRUE(Bookcase::IsBook("book_type_2_4"));
  EXPECT_FALSE(Bookcase::IsBook("bookend_2"));
}

// Over many deals: the sizes are 3 to 8 in some order, shelf s holds exactly setCount(s) books, every book
// in play is dealt once, and a set of five is always there to hide the map in.
TEST(BookcaseTest, EveryDealPutsAsManyBooksOnAShelfAsItsSetHas) {
  std::set<std::vector<int>> orders;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const Bookcase bookcase = Dealt(seed);
    std::vector<int> counts;
    std::multiset<std::string> dealt;
    for (int s = 1; s <= Bookcase::kShelfCount; ++s) {
      counts.push_back(bookcase.setCount(s));
      EXPECT_EQ(bookcase.shelf(s).size(), static_cast<std::size_t>(bookcase.setCount(s))) << "seed " << seed;
      dealt.insert(bookcase.shelf(s).begin(), bookcase.shelf(s).end());
    }
    std::vector<int> sorted = counts;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::vector<int>{3, 4, 5, 6, 7, 8})) << "seed " << seed;
    orders.insert(counts);

    std::multiset<std::string> expected;
    for (int s = 1; s <= Bookcase::kShelfCount; ++s)
      for (int k = 1; k <= bookcase.setCount(s); ++k) expected.insert(Bookcase::Book(s, k));
    EXPECT_EQ(dealt, expected) << "seed " << seed;
    EXPECT_EQ(bookcase.setCount(bookcase.SetOfFive()), 5) << "seed " << seed;
    EXPECT_TRUE(bookcase.selected().empty());
  }
  EXPECT_GT(orders.size(), 20u) << "the set sizes are shuffled";
}

TEST(BookcaseTest, TwoClicksOnOneBookSelectAndDropItWithoutAnExchange) {
  Bookcase bookcase = Dealt(3);
  const std::string book = bookcase.shelf(2).front();
  const std::vector<std::string> before = bookcase.BooksInPlay();

  EXPECT_EQ(bookcase.ClickBook(book), Bookcase::Click::Selected);
  EXPECT_EQ(bookcase.selected(), book);
  EXPECT_EQ(bookcase.ClickBook(book), Bookcase::Click::Deselected);
  EXPECT_TRUE(bookcase.selected().empty());
  EXPECT_EQ(bookcase.BooksInPlay(), before);

  EXPECT_EQ(bookcase.ClickBook("bookend_2"), std::nullopt) << "not a book: not handled";
  EXPECT_EQ(bookcase.ClickBook("set_1"), std::nullopt);
  EXPECT_TRUE(bookcase.selected().empty());
}

TEST(BookcaseTest, AnExchangeSwapsPlacesAndKeepsEveryShelfsCount) {
  Bookcase bookcase = Dealt(7);
  const std::vector<std::size_t> sizes = ShelfSizes(bookcase);

  // Across shelves: each book takes the other's shelf and place.
  const std::string a = bookcase.shelf(1)[1];
  const std::string b = bookcase.shelf(4).back();
  ASSERT_EQ(bookcase.ClickBook(a), Bookcase::Click::Selected);
  EXPECT_EQ(bookcase.ClickBook(b), Bookcase::Click::Exchanged);
  EXPECT_EQ(bookcase.shelf(1)[1], b);
  EXPECT_EQ(bookcase.shelf(4).back(), a);
  EXPECT_TRUE(bookcase.selected().empty());
  EXPECT_EQ(ShelfSizes(bookcase), sizes);

  // Within a shelf the two just change order.
  const std::string first = bookcase.shelf(6).front();
  const std::string last = bookcase.shelf(6).back();
  bookcase.ClickBook(last);
  bookcase.ClickBook(first);
  EXPECT_EQ(bookcase.shelf(6).front(), last);
  EXPECT_EQ(bookcase.shelf(6).back(), first);
  EXPECT_EQ(ShelfSizes(bookcase), sizes);
}

// Sorting by exchanges alone: the bookcase is done exactly when every shelf holds its own set, in any
// order within the shelf.
TEST(BookcaseTest, TheBookcaseIsDoneOnlyWhenEveryShelfHoldsItsOwnSet) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    Bookcase bookcase = Dealt(seed);
    for (int shelf = 1; shelf <= Bookcase::kShelfCount; ++shelf) {
      while (const std::optional<std::string> stray = Stray(bookcase, shelf)) {
        EXPECT_FALSE(bookcase.CheckDone()) << "seed " << seed;
        const int home = *Bookcase::SetOf(*stray);
        const std::optional<std::string> swap = Stray(bookcase, home);
        ASSERT_TRUE(swap) << "its own shelf has room only if something stray stands there";
        bookcase.ClickBook(*stray);
        bookcase.ClickBook(*swap);
      }
    }
    EXPECT_TRUE(bookcase.CheckDone()) << "seed " << seed;
    for (int s = 1; s <= Bookcase::kShelfCount; ++s)
      for (const std::string& book : bookcase.shelf(s)) EXPECT_EQ(Bookcase::SetOf(book), s);
  }
}

// The skip after a partial sort, with a book still picked up: every set on its own shelf in the order
// 1..n, and nothing left selected (a skip used to leave the picked-up book raised).
TEST(BookcaseTest, TheSkipShelvesEverySetInOrderAndDropsTheSelection) {
  Bookcase bookcase = Dealt(11);
  const std::vector<int> counts = [&] {
    std::vector<int> c;
    for (int s = 1; s <= Bookcase::kShelfCount; ++s) c.push_back(bookcase.setCount(s));
    return c;
  }();
  bookcase.ClickBook(bookcase.shelf(1).front());
  bookcase.ClickBook(bookcase.shelf(5).back());
  bookcase.ClickBook(bookcase.shelf(3)[1]);
  ASSERT_FALSE(bookcase.selected().empty());

  bookcase.Skip();
  EXPECT_TRUE(bookcase.selected().empty());
  EXPECT_TRUE(bookcase.CheckDone());
  for (int s = 1; s <= Bookcase::kShelfCount; ++s) {
    std::vector<std::string> expected;
    for (int k = 1; k <= counts[static_cast<std::size_t>(s - 1)]; ++k)
      expected.push_back(Bookcase::Book(s, k));
    EXPECT_EQ(bookcase.shelf(s), expected) << "shelf " << s;
    EXPECT_EQ(bookcase.setCount(s), counts[static_cast<std::size_t>(s - 1)]);
  }
}

}  // namespace
}  // namespace scenes::bosss_office
