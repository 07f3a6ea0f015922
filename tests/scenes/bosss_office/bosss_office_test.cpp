// The ringmaster's office on stand-in pictures: the bookcase stays shut until the search and both talks are
// over; then its books stand where the shelves' stops place them, a picked-up book stands higher, the skip
// lowers it again, and the magnifying glass finds the map only in the set of five.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"

namespace scenes::bosss_office {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

const std::vector<std::string> kRoomFindables = {
    "apple",          "candlestick",    "clock",       "cup",      "door_handle",
    "highlighters_1", "highlighters_2", "hourglass",   "lamp",     "measuring_tape",
    "metronome",      "pendulum",       "notepad",     "pen_1",    "pen_2",
    "plasticine",     "purse",          "pyramid",     "radio",    "scissors",
    "stickers",       "still_bank",     "thermometer", "trophy_1", "trophy_3"};

// The stop of shelf i: its top-left corner; stops are 12 x 8, so its centre is 6 right and 4 down.
struct Stop {
  int x, y;
};
constexpr Stop kStops[] = {{200, 300}, {700, 400}, {200, 500}, {700, 600}, {200, 700}, {700, 800}};
constexpr int kBookWidth = 32, kBookendWidth = 44, kBookendHeight = 70;
int BookHeight(int set) {
  return 90 + 4 * set;
}
std::string Book(int set, int k) {
  return "book_type_" + std::to_string(set) + "_" + std::to_string(k);
}

class BosssOfficeTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string room = "<layout><items>";
    const auto add = [&](const std::string& item, int x, int y, int size) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
      WritePicture("scenes/bosss_office/main/" + item, size, size);
    };
    add("background", 0, 0, 64);
    int x = 0;
    for (const std::string& item : kRoomFindables) add(item, x += 36, 250, 30);
    add("bookcase", 100, 400, 60);
    add("ant_circus", 300, 400, 60);
    files.AddResource("scenes/bosss_office/layout.xml", room + "</items></layout>");

    std::string shelves = "<layout><items>";
    const auto part = [&](const std::string& item, int px, int py, int width, int height) {
      shelves +=
          "<item name=\"" + item + "\" x=\"" + std::to_string(px) + "\" y=\"" + std::to_string(py) + "\"/>";
      WritePicture("scenes/bosss_office/bookcase/" + item, width, height);
    };
    part("bookcase_background", 150, 200, 700, 500);
    for (int i = 1; i <= 6; ++i) {
      const Stop& stop = kStops[i - 1];
      part("set_" + std::to_string(i), stop.x, stop.y, 12, 8);
      part("bookend_" + std::to_string(i), stop.x, stop.y - kBookendHeight, kBookendWidth, kBookendHeight);
      for (int k = 1; k <= 8; ++k) part(Book(i, k), 160, 210, kBookWidth, BookHeight(i));
    }
    files.AddResource("scenes/bosss_office/bookcase.xml", shelves + "</items></layout>");
    files.AddResource("scenes/bosss_office/ant_circus.xml",
                      "<layout><items><item name=\"magnifier\" x=\"400\" y=\"300\"/></items></layout>");
    WritePicture("scenes/bosss_office/ant_circus/magnifier", 30, 30);

    const auto word = [](const std::string& item) {
      const std::size_t at = item.rfind('_');
      return at != std::string::npos && std::isdigit(static_cast<unsigned char>(item[at + 1]))
                 ? item.substr(0, at)
                 : item;
    };
    for (const std::string& item : kRoomFindables)
      tessel::gSDK::StringTable.insert({"item_" + word(item), {item}});
    tessel::gSDK::StringTable.insert({"item_magnifier", {"magnifying glass"}});
    for (int n = 1; n <= 5; ++n) WriteSound("sfx/bosss_office/book_" + std::to_string(n));
    for (const char* picture : {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/magnifier"})
      WritePicture(picture, 100, 100);
    RegisterScene("bosss_office", &scenes::bosss_office::Make);
    map("bosss_office");
    PlaySeconds(1.5);
  }

  static std::string Task() {
    const int index = gSceneTasker.CurrentTask();
    const auto& list = gSceneTasker.TaskList();
    if (index < 1 || index > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index - 1)].name;
  }
  static void Click(const std::string& item) { CurrentScene()->OnMouseClick(item); }
  // Clicks through story texts and talks until the step is current.
  void TalkUntil(const std::string& task) {
    for (int click = 0; click < 20 && Task() != task; ++click) {
      Click("background");
      PlaySeconds(1);
    }
    ASSERT_EQ(Task(), task);
  }

  // The search played out, the reward taken, the second talk heard and the bookcase opened.
  void SearchAndOpenTheBookcase() {
    TalkUntil("find_all_items");
    EXPECT_TRUE(ui::gWindowManager.IsWindowUndetected("bookcase"));
    EXPECT_FALSE(ui::gWindowManager.OpenWindow("bookcase")) << "no bookcase before its step";
    for (int round = 0; round < 40 && Task() == "find_all_items"; ++round) {
      for (const std::string& item : kRoomFindables) Click(item);
      Click("magnifier");
      PlaySeconds(2.5);
    }
    for (int wait = 0; wait < 10 && Task() != "look_bookshelves"; ++wait) {
      Click("usefulitem_fade");
      Click("background");
      PlaySeconds(1);
    }
    ASSERT_EQ(Task(), "look_bookshelves");
    ASSERT_NE(ui::gInventory.GetItemIndex("magnifier"), 0);
    EXPECT_FALSE(ui::gWindowManager.IsWindowUndetected("bookcase"));
    ASSERT_TRUE(ui::gWindowManager.OpenWindow("bookcase"));
    PlaySeconds(1.2);
    ASSERT_EQ(Task(), "arrange_books");
  }

  static float Start(int i) { return static_cast<float>(kStops[i - 1].x) + 6 + Direction(i) * 12; }
  static float Direction(int i) { return i % 2 == 1 ? 1.f : -1.f; }
  // The books standing in each shelf's row, from its stop onwards, read from where they are drawn: a book
  // whose place along the row is whole and whose foot rests on the stop's middle line.
  static std::map<int, std::vector<std::string>> Shelves() {
    std::map<int, std::vector<std::string>> shelves;
    for (int i = 1; i <= 6; ++i) {
      const float baseline = static_cast<float>(kStops[i - 1].y) + 4;
      std::map<int, std::string> row;
      for (int set = 1; set <= 6; ++set)
        for (int k = 1; k <= 8; ++k) {
          const std::string book = Book(set, k);
          if (!tessel::GetVisible(book)) continue;
          const engine::Point at = tessel::GetPosition(book);
          const float place = Direction(i) * (at.x - Start(i)) / (kBookWidth - 4) - 0.5f;
          if (place < -0.01f || place > 7.01f || std::abs(place - std::round(place)) > 1e-3f) continue;
          if (std::abs(at.y - (baseline - (static_cast<float>(BookHeight(set)) / 2 + 1))) > 1e-3f) continue;
          row[static_cast<int>(std::lround(place))] = book;
        }
      for (const auto& [place, book] : row) shelves[i].push_back(book);
    }
    return shelves;
  }
  static int SetOfFive() {
    std::map<int, int> sizes;
    for (const auto& [shelf, books] : Shelves())
      for (const std::string& book : books) ++sizes[book[10] - '0'];
    for (const auto& [set, size] : sizes)
      if (size == 5) return set;
    return 0;
  }
};

// Odd shelves fill rightwards from their stop, even ones leftwards, a book's width less 4 apart; a book
// stands on the stop's middle line, a picked-up one 16 px higher; the bookend closes the row.
TEST_F(BosssOfficeTest, BooksStandInRowsFromTheirStopsAndAPickedUpOneStandsHigher) {
  SearchAndOpenTheBookcase();
  const std::map<int, std::vector<std::string>> shelves = Shelves();
  int books = 0;
  for (int i = 1; i <= 6; ++i) {
    const Stop& stop = kStops[i - 1];
    ASSERT_TRUE(shelves.contains(i)) << "shelf " << i;
    const std::size_t n = shelves.at(i).size();
    EXPECT_GE(n, 3u) << "shelf " << i;
    books += static_cast<int>(n);
    const float d = Direction(i);
    float end = Start(i) + (static_cast<float>(n) + 0.5f) * (kBookWidth - 4) * d;
    if (d < 0) end -= kBookendWidth + 1 - (kBookWidth - 4);
    EXPECT_NEAR(tessel::GetPosition("bookend_" + std::to_string(i)).x, end + 8, 1e-3) << "shelf " << i;
    EXPECT_NEAR(tessel::GetPosition("bookend_" + std::to_string(i)).y,
                static_cast<float>(stop.y - kBookendHeight) + kBookendHeight / 2.f, 1e-3)
        << "the bookend keeps its height";
  }
  EXPECT_EQ(books, 33) << "every book in play stands in a row, and only those show";

  const std::string book = Shelves().at(3).front();
  const float y = tessel::GetPosition(book).y;
  Click(book);
  EXPECT_NEAR(tessel::GetPosition(book).y, y - 16, 1e-3);
  Click(book);
  EXPECT_NEAR(tessel::GetPosition(book).y, y, 1e-3) << "the second click puts it down";
}

TEST_F(BosssOfficeTest, TheSkipShelvesEverySetAndPutsThePickedUpBookDown) {
  SearchAndOpenTheBookcase();
  const std::map<int, std::vector<std::string>> before = Shelves();
  Click(before.at(1).front());
  Click(before.at(2).front());  // one exchange first
  const std::string held = Shelves().at(4).back();
  Click(held);
  const auto standing = [] {
    int count = 0;
    for (const auto& [shelf, books] : Shelves()) count += static_cast<int>(books.size());
    return count;
  };
  ASSERT_EQ(standing(), 32) << "the picked-up book stands higher than its row";

  const std::function<void()> skip = ui::gHint.Action();
  ASSERT_TRUE(skip) << "the hint button skips while the bookcase is open";
  skip();
  EXPECT_TRUE(state::gGameState.Get<bool>("skip_minigame"));
  EXPECT_EQ(standing(), 33) << "no book stays raised after the skip";
  for (const auto& [shelf, books] : Shelves())
    for (std::size_t k = 0; k < books.size(); ++k) EXPECT_EQ(books[k], Book(shelf, static_cast<int>(k) + 1));
  PlayFrames(2);
  EXPECT_NE(Task(), "arrange_books");
}

// The glass finds nothing in another set and stays in hand with a word from Vera; over the set of five it
// finds the map and is put away, even while the books are still being sorted, and the last steps follow.
TEST_F(BosssOfficeTest, TheMagnifierFindsTheMapOnlyInTheSetOfFive) {
  SearchAndOpenTheBookcase();
  const int five = SetOfFive();
  ASSERT_NE(five, 0);
  Scene& scene = *CurrentScene();
  ui::gInventory.SetUsable("magnifier");
  const std::string other = Book(five % 6 + 1, 1);
  EXPECT_FALSE(scene.OnUse("magnifier", other));
  EXPECT_TRUE(ui::gPrompting.animate);
  EXPECT_NE(ui::gInventory.GetItemIndex("magnifier"), 0);
  EXPECT_EQ(ui::gInventory.itemUsable(), "magnifier");
  EXPECT_FALSE(scene.OnUse("lamp", Book(five, 1))) << "only the glass";

  EXPECT_TRUE(scene.OnUse("magnifier", Book(five, 2)));
  EXPECT_EQ(ui::gInventory.GetItemIndex("magnifier"), 0);
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  EXPECT_EQ(Task(), "arrange_books");

  ui::gHint.Action()();
  PlayFrames(2);
  // Through the third talk; the step of the glass then ends at once.
  const auto& list = gSceneTasker.TaskList();
  const auto findBook =
      std::find_if(list.begin(), list.end(), [](const TaskRecord& t) { return t.name == "find_book"; });
  ASSERT_NE(findBook, list.end());
  const int after = static_cast<int>(findBook - list.begin()) + 2;
  for (int click = 0; click < 10 && gSceneTasker.CurrentTask() < after; ++click) {
    Click("background");
    PlaySeconds(1);
  }
  ASSERT_GE(gSceneTasker.CurrentTask(), after);
  EXPECT_TRUE(ui::gWindowManager.GetActiveWindow().empty()) << "the bookcase closes once the map is found";
}

}  // namespace
}  // namespace stage
