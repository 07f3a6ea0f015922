/*
 * Runs the MoreGames list against a real HTTP server on the loopback address, a temporary
 * documents folder and a headless stage. Show takes the path of an owner screen: it removes the
 * old layout, lays the list out, adds it to the stage and then sets it up. The downloaded sheet
 * and pictures stay in the documents folder for the length of a test, so a later Show can find
 * them even when the site fails. Tests change what the server offers between two Shows and compare
 * the entries, the cached files and the request counts.
 */
#include "side/more_games.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "support/headless_video.h"
#include "support/log_capture.h"
#include "support/loopback_http_server.h"
#include "support/temp_files.h"
#include "support/temporary_folder.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/registry.h"

namespace tessel::moregames {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row of the sheet. The fields are text, as in the cells, including the priority.
struct Game {
  std::string icon, store, isNew, name, priority, appId;
};

// The spreadsheet as the site writes it: a header row, then seven rows of other matter, then the games.
std::string Sheet(const std::vector<Game>& games) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\"?>\n<Workbook><Worksheet><Table>\n";
  const auto cell = [&](const std::string& text) { out << "<Cell><Data>" << text << "</Data></Cell>"; };
  out << "<Row>";
  for (const char* column : {"icon", "store", "new", "name", "description", "priority", "app_id"})
    cell(column);
  out << "</Row>\n";
  // With the header these put the first game at the ninth child of Table.
  for (int i = 0; i < 7; ++i) out << "<Column/>\n";
  for (const Game& game : games) {
    out << "<Row>";
    for (const std::string& value :
         {game.icon, game.store, game.isNew, game.name, "About " + game.name, game.priority, game.appId}) {
      cell(value);
    }
    out << "</Row>\n";
  }
  out << "</Table></Worksheet></Workbook>\n";
  return out.str();
}

std::string PngBytes(int w, int h) {
  test_support::TemporaryFolder folder;
  test_support::WriteSolidPng(folder / "p.png", w, h, {200, 40, 40, 255});
  std::ifstream in(folder / "p.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class MoreGamesTest : public ::testing::Test {
 protected:
  // The screen metrics are global, so they are copied before the constructor changes them and put
  // back by the destructor. The scroll limits and visible count checked below rest on the 768 high
  // screen.
  MoreGamesTest() : saved_(getScreen) {
    getScreen.left = getScreen.top = 0;
    getScreen.right = 1024;
    getScreen.bottom = 768;
    getScreen.shift = {0, 0};
    server_.Serve("/", {.body = "site"});
    // The owl and the bee share priority 2 and the fox, second in the sheet, has 1, so sheet order
    // and priority order differ and ties are covered.
    ServeList({{"owl", "apple", "", "Owl Night", "2", "id-owl"},
               {"fox", "google", "", "Fox Den", "1", "id-fox"},
               {"bee", "apple", "", "Bee Line", "2", "id-bee"}});
    for (const char* icon : {"owl", "fox", "bee"}) {
      // The icons carry a .jpg name but hold PNG data, so loading them must go by the content and
      // not the extension.
      server_.Serve(std::string("/images/games/") + icon + "_small.jpg", {.body = PngBytes(120, 100)});
    }
    server_.Serve("/images/apple.png", {.body = PngBytes(80, 30)});
    server_.Serve("/images/google.png", {.body = PngBytes(80, 30)});
  }
  ~MoreGamesTest() override {
    // Runs in the destructor's body, while the stage and the list still exist; members are
    // destroyed only afterwards.
    RemoveList();
    getScreen = saved_;
  }

  void ServeList(const std::vector<Game>& games) {
    server_.Serve("/games/VellumarkGames.xml", {.body = Sheet(games)});
  }

  // Lays the list out into the stage and builds it, as an owner screen does.
  MoreGames& Show(const std::string& site, std::optional<std::string_view> filter = {}) {
    RemoveList();
    // The same site keeps the same MoreGames, so what it remembers, such as the last filter,
    // carries over to the next Show. Another site gets a new object that finds the same documents
    // folder.
    if (!list_ || site != site_) list_ = std::make_unique<MoreGames>(client_, Settings{.site = site});
    site_ = site;
    // The layout has to be on the stage before SetupMoreGames runs, as in an owner screen.
    video_.Add(list_->MoreGamesLayout(filter));
    list_->SetupMoreGames([this](std::string_view id) { reported_.emplace_back(id); });
    return *list_;
  }
  void RemoveList() {
    // The first Show of a test finds no layout yet, hence the check.
    if (gSDK::GetObject("moregames_container_layout")) gSDK::RemoveObject("moregames_container_layout");
    engine::FlushRemovals();
  }
  bool Cached(const std::string& file) const { return std::filesystem::exists(files_.documents() / file); }

  circus_test::LogCapture log_;
  circus_test::TempFiles files_;
  test_support::HeadlessVideo video_;
  test_support::LoopbackHttpServer server_;
  // The limit is 65536 bytes, so the small sheets and icons fit, while one test sends more on
  // purpose.
  CurlHttpClient client_{{.timeout = std::chrono::milliseconds(3000), .maxBytes = 64 * 1024}};
  // Declared after the client and the stage and therefore destroyed before them.
  std::unique_ptr<MoreGames> list_;
  std::string site_;
  std::vector<std::string> reported_;
  ScreenMetrics saved_;
};

TEST_F(MoreGamesTest, OnlineItFetchesCachesAndOrdersByPriorityKeepingTheRowOrderOfEqualOnes) {
  MoreGames& list = Show(server_.root());
  EXPECT_TRUE(list.online());
  // An entry's name is the icon plus its place in the sheet, counted from 1, and not its place on
  // the screen: the fox comes first but is fox_2.
  EXPECT_THAT(list.entries(), ElementsAre("fox_2", "owl_1", "bee_3"));
  EXPECT_TRUE(Cached("VellumarkGames.xml") && Cached("owl_small.jpg") && Cached("apple.png"));
  EXPECT_EQ(server_.Requests("/images/apple.png"), 1);  // fetched once, then taken from the cache

  // The store button reports its game's identifier when released.
  engine::DisplayObject* button = gSDK::GetObject("fox_2_button");
  ASSERT_NE(button, nullptr);
  // Calls the release handler directly, with no pointer movement involved.
  Fields(*button).touchRelease();
  EXPECT_THAT(reported_, ElementsAre("id-fox"));
}

TEST_F(MoreGamesTest, OfflineItShowsWhatIsCachedAndLeavesOutGamesWithoutPictures) {
  Show(server_.root());
  // A new game arrives on the site, and then the site is out of reach.
  ServeList({{"owl", "apple", "", "Owl Night", "2", "id-owl"}, {"elk", "apple", "", "Elk", "0", "id-elk"}});
  server_.Serve("/images/games/elk_small.jpg", {.body = PngBytes(120, 100)});
  Show(server_.root());
  // Priority 0 sorts before 2, so the elk leads although it is second in the sheet.
  ASSERT_THAT(list_->entries(), ElementsAre("elk_2", "owl_1"));
  // The cached sheet still names the elk, but its picture is gone.
  std::filesystem::remove(files_.documents() / "elk_small.jpg");
  // Nothing is expected to listen on this port, so the connection fails and the list has to come
  // from the documents folder.
  MoreGames& offline = Show("http://127.0.0.1:9/");
  EXPECT_FALSE(offline.online());
  EXPECT_THAT(offline.entries(), ElementsAre("owl_1"));
}

TEST_F(MoreGamesTest, AGameMarkedNewFetchesItsIconAgainAndTheFilterPicksAStore) {
  ServeList(
      {{"owl", "apple", "yes", "Owl Night", "2", "id-owl"}, {"fox", "google", "", "Fox Den", "1", "id-fox"}});
  Show(server_.root(), "");  // at first an empty filter shows every store
  // This first Show fetches the owl's icon once, the count that the next check starts from.
  EXPECT_THAT(list_->entries(), ElementsAre("fox_2", "owl_1"));
  Show(server_.root(), "google");
  EXPECT_EQ(server_.Requests("/images/games/owl_small.jpg"), 1);  // the filter left the owl out
  EXPECT_THAT(list_->entries(), ElementsAre("fox_1"));
  Show(server_.root(), "");  // an empty filter keeps the last one
  EXPECT_THAT(list_->entries(), ElementsAre("fox_1"));
  Show(server_.root(), "all");
  // The owl is fetched again although its icon is cached, because its row is marked new; the
  // unmarked fox stays at one request.
  EXPECT_EQ(server_.Requests("/images/games/owl_small.jpg"), 2);
  EXPECT_EQ(server_.Requests("/images/games/fox_small.jpg"), 1);
}

TEST_F(MoreGamesTest, OnlyAWholeSuccessfulAnswerReplacesTheCache) {
  Show(server_.root());
  const std::string good = *engine::ReadFile(files_.documents() / "VellumarkGames.xml");
  // The body is 13 bytes long but 5000 are promised, so the transfer ends short of its length.
  server_.Serve("/games/VellumarkGames.xml", {.body = "<Workbook>cut", .promisedLength = 5000});
  Show(server_.root());
  EXPECT_EQ(*engine::ReadFile(files_.documents() / "VellumarkGames.xml"), good);
  // This answer arrives whole, and its status alone must keep it out of the cache.
  server_.Serve("/games/VellumarkGames.xml", {.status = 500, .body = "oops"});
  Show(server_.root());
  EXPECT_EQ(*engine::ReadFile(files_.documents() / "VellumarkGames.xml"), good);
  // Larger than the client accepts.
  server_.Serve("/games/VellumarkGames.xml", {.body = std::string(70 * 1024, 'x')});
  Show(server_.root());
  EXPECT_EQ(*engine::ReadFile(files_.documents() / "VellumarkGames.xml"), good);
  // After three bad answers the list is still built from the cached sheet.
  EXPECT_THAT(list_->entries(), ElementsAre("fox_2", "owl_1", "bee_3"));
}

TEST_F(MoreGamesTest, NamesThatAreNotPlainAndDamagedFilesDropOnlyWhatTheyTouch) {
  // Each row fails in its own way: path parts in the icon name, path parts in the store name, and
  // for the bee a file that does not decode as a picture.
  ServeList({{"../../escape", "apple", "", "Bad", "1", "x"},
             {"owl", "store/../../x", "", "Bad", "1", "x"},
             {"bee", "apple", "", "Bee Line", "2", "id-bee"}});
  server_.Serve("/images/games/bee_small.jpg", {.body = "not a picture"});
  MoreGames& list = Show(server_.root());
  EXPECT_THAT(list.entries(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(files_.documents().parent_path() / "escape_small.jpg"));
  // Losing every entry is not a failure; failed() is for a sheet that cannot be read, as below.
  EXPECT_FALSE(list.failed());

  server_.Serve("/games/VellumarkGames.xml", {.body = "<<<garbage"});
  // Without the cached copy there is no earlier sheet to fall back on.
  std::filesystem::remove(files_.documents() / "VellumarkGames.xml");
  MoreGames& damaged = Show(server_.root());
  EXPECT_TRUE(damaged.failed());
  // An owner may go on calling these each frame, so they must cope with a list that failed.
  damaged.UpdateMoreGames();
  damaged.ProcessMoreGames();
  EXPECT_THAT(damaged.entries(), IsEmpty());
}

TEST_F(MoreGamesTest, ADraggedListGlidesToTheNearerEntryAt512PixelsASecond) {
  MoreGames& list = Show(server_.root());
  EXPECT_EQ(list.visibleCount(), 1);  // 768 / 400
  // Entries lie 450 apart, and the limits leave half a step of slack: 450 / 2 = 225 at the top and
  // -1350 + 225 = -1125 at the bottom for three.
  EXPECT_FLOAT_EQ(list.scrollMax(), 225);
  EXPECT_FLOAT_EQ(list.scrollMin(), -450 * 3 + 225);
  engine::DisplayObject* touch = gSDK::GetObject("scroll_touch");
  ASSERT_NE(touch, nullptr);
  // Starts the drag, so that the next ProcessMoreGames applies the mouse movement to the offset.
  Fields(*touch).command();
  gApplication.MouseDeltaY = -300;
  list.ProcessMoreGames();
  // Cleared so that the later ProcessMoreGames call does not move the list by the same amount
  // again.
  gApplication.MouseDeltaY = 0;
  EXPECT_FLOAT_EQ(list.offset(), -300);
  // The target is a whole step: -300 is 150 away from -450 but 300 away from 0.
  EXPECT_FLOAT_EQ(list.target(), -450);
  Fields(*touch).touchRelease();
  gDeltaTime = 0.1;
  list.ProcessMoreGames();
  // A tenth of a second at 512 pixels a second is 51.2, so -300 becomes -351.2.
  EXPECT_FLOAT_EQ(list.offset(), -351.2f);
  EXPECT_FLOAT_EQ(gSDK::GetObject("fox_2")->y, 50 - 351.2f);
  // The second entry starts at 500, one step of 450 below the first one's 50, and both move by the
  // offset.
  EXPECT_FLOAT_EQ(gSDK::GetObject("owl_1")->y, 100 + 400 - 351.2f);
  // The time step is global, so it is put back to zero for what runs next.
  gDeltaTime = 0;

  ServeList({{"owl", "apple", "", "Owl Night", "2", "id-owl"}});
  MoreGames& single = Show(server_.root());
  EXPECT_EQ(single.visibleCount(), 1);
  // With one entry the lower limit is -450 + 225.
  EXPECT_FLOAT_EQ(single.scrollMin(), -225);
}

}  // namespace
}  // namespace tessel::moregames
