// Brightwell's office behind the ring, on the last day. The ringmaster knows the mitten Vera brings: Rada
// faded the night Comet ran, and the cub would come for Rada's supper. Vera searches the office and is
// given a magnifying glass; she sorts the circus's chronicle back into its six sets, and in the set of five
// volumes the glass finds a tiny map of the old way under the stands to the kitchens.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "scenes/bosss_office/bookcase.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::bosss_office {
namespace {

using modes::Speech;
using modes::TalkPart;
using stage::TaskRecord;
namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "bosss_office";
constexpr std::string_view kBookcase = "bookcase";
constexpr std::string_view kAntCircus = "ant_circus";
constexpr std::string_view kMagnifier = "magnifier";
constexpr std::string_view kBooksPrompt = "boss_books";

constexpr float kBookOverlap = 4;  // neighbouring books overlap by this much
constexpr float kRaised = 16;      // how much higher the selected book stands
constexpr float kBookendGap = 8;
constexpr int kBookSounds = 5;

const std::vector<std::string> kItems = {
    "apple",          "candlestick",    "clock",       "cup",      "door_handle",
    "highlighters_1", "highlighters_2", "hourglass",   "lamp",     "measuring_tape",
    "metronome",      "pendulum",       "notepad",     "pen_1",    "pen_2",
    "plasticine",     "purse",          "pyramid",     "radio",    "scissors",
    "stickers",       "still_bank",     "thermometer", "trophy_1", "trophy_3"};

std::string Indexed(std::string_view stem, int i) {
  return std::string(stem) + "_" + std::to_string(i);
}

Speech Line(std::string phrase, std::string pose) {
  return {.phrase = std::move(phrase), .ani = std::move(pose)};
}

std::vector<TalkPart> Ringmaster(std::vector<Speech> say) {
  return {{.person = "ringmaster", .say = std::move(say)}};
}

class BosssOffice final : public stage::Scene {
 public:
  BosssOffice() : Scene({.name = std::string(kName), .abandoned = false}) {
    character = "ringmaster";
    usefulitem = std::string(kMagnifier);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, kBookcase, bookcase_items_);
    stage::AddSceneGroup(tessel::gScriptPath, kAntCircus, ant_circus_);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow(kBookcase, bookcase_items_);
    ui::gWindowManager.AddWindow(kAntCircus, ant_circus_);
    ui::gWindowManager.SetupWindow(kBookcase, {.onOpen = [this] { Open(); }});
    ui::gWindowManager.ModalWindow(kBookcase, true);
    ui::gWindowManager.Setup();
    ui::gWindowManager.UndetectWindow(kBookcase, true);

    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_1",
                            Ringmaster({Line("talk_boss_1", "Idle"), Line("talk_boss_2", "Solicitous")}));
    modes::gInteraction.Add("talk_2",
                            Ringmaster({Line("talk_boss_3", "Wonder"), Line("talk_boss_4", "Sad")}));
    modes::gInteraction.Add("talk_3", Ringmaster({Line("talk_boss_5", "Solicitous")}));
    modes::gInteraction.Add("talk_4", Ringmaster({Line("talk_boss_6", "Idle")}));
    modes::gInteraction.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    modes::gGravity.Init();
    modes::gGravity.Add("radio", {.hold = "highlighters_2", .x = 0, .y = 56});
    modes::gGravity.Setup();

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  // The magnifying glass over a volume of the set of five finds the map, on whichever shelf it stands;
  // over any other book it finds nothing and stays in hand.
  bool OnUse(std::string_view held, std::optional<std::string_view> target) override {
    if (held != kMagnifier || !target) return false;
    const std::optional<int> set = Bookcase::SetOf(*target);
    if (!set) return false;
    if (*set != bookcase_.SetOfFive()) {
      ui::gPrompting.Show(kBooksPrompt);
      return false;
    }
    ui::gInventory.RemoveItem(kMagnifier);
    ui::gInventory.DropItem();
    return true;
  }

 private:
  std::vector<TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "bosss_office_intro");
    tasks::Interaction(list, "talk_1");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kMagnifier));
    tasks::Interaction(list, "talk_2");
    tasks::Add(list, {.name = "look_bookshelves",
                      .onStart =
                          [this] {
                            ui::gWindowManager.UndetectWindow(kBookcase, false);
                            InitBookcase();
                          },
                      .isDone = [] { return ui::gWindowManager.GetActiveWindow() == kBookcase; }});
    tasks::Add(list, {.name = "arrange_books",
                      .isDone = [this] { return bookcase_.CheckDone(); },
                      .onEnd =
                          [] {
                            // The rules text goes with the button: nothing is left to hint from here on.
                            ui::gHint.Set({});
                            ui::gHint.Show(false);
                          },
                      .onClick = [this](std::string_view item) { return ClickBook(item); }});
    tasks::Interaction(list, "talk_3");
    tasks::Add(list, {.name = "find_book",
                      .onStart = [] { ui::gHint.Show(false); },
                      .isDone = [] { return ui::gInventory.GetItemIndex(kMagnifier) == 0; },
                      .onEnd =
                          [] {
                            ui::gWindowManager.CloseActiveWindow();
                            ui::gInventory.DropItem();
                          },
                      .onClick =
                          [](std::string_view) {
                            ui::gPrompting.Show(kBooksPrompt);
                            return true;
                          }});
    tasks::Interaction(list, "talk_4");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems({std::string(kMagnifier)}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  // ---- the bookcase ----

  void InitBookcase() {
    bookcase_.Init();
    book_width_ = tessel::GetSize(Bookcase::Book(1, 1)).width - kBookOverlap;
    ui::gHint.Set([] { ui::HintItemEffect(kBookcase); });
    UpdateBooks();
  }

  // Only the volumes in play stand on the shelves; while the window is open the hint button skips.
  void Open() {
    for (const std::string& item : bookcase_items_)
      if (Bookcase::IsBook(item)) tessel::HideItem(item);
    for (const std::string& book : bookcase_.BooksInPlay()) tessel::ShowItem(book);
    ui::gHint.Set([this] { Skip(); }, true, "minigame_bookcase", [this] { return bookcase_.CheckDone(); });
  }

  bool ClickBook(std::string_view item) {
    if (!bookcase_.ClickBook(item)) return false;
    UpdateBooks();
    tessel::PlaySound("sfx/" + std::string(kName) + "/book_" +
                      std::to_string(tessel::RandomInteger(kBookSounds)));
    return true;
  }

  void Skip() {
    bookcase_.Skip();
    UpdateBooks();
    state::gGameState.Set("skip_minigame", true);
  }

  // Odd shelves fill from their marker to the right, even ones to the left; the bookend closes each row.
  void UpdateBooks() const {
    for (int i = 1; i <= Bookcase::kShelfCount; ++i) {
      const std::string marker = Indexed("set", i);
      const engine::Point at = tessel::GetPosition(marker);
      const float d = i % 2 == 1 ? 1.f : -1.f;
      const float start = at.x + d * tessel::GetSize(marker).width;
      const std::vector<std::string>& books = bookcase_.shelf(i);
      for (std::size_t k = 0; k < books.size(); ++k) {
        const std::string& book = books[k];
        const float x = start + (static_cast<float>(k) + 0.5f) * book_width_ * d;
        float y = at.y - (tessel::GetSize(book).height / 2 + 1);
        if (book == bookcase_.selected()) y -= kRaised;
        tessel::SetPosition(book, x, y);
      }
      const std::string bookend = Indexed("bookend", i);
      float x = start + (static_cast<float>(books.size()) + 0.5f) * book_width_ * d;
      if (d < 0) x -= tessel::GetSize(bookend).width + 1 - book_width_;
      tessel::SetPosition(bookend, x + kBookendGap, tessel::GetPosition(bookend).y);
    }
  }

  std::vector<std::string> bookcase_items_;  // the bookcase close-up, its shade first
  std::vector<std::string> ant_circus_;
  Bookcase bookcase_;
  float book_width_ = 0;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<BosssOffice>();
}

}  // namespace scenes::bosss_office
