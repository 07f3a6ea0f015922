// The orchestra pit on the last day. Maestro Lutz's band has faded and left its instruments on the chairs
// and stands. The Starlings cannot rehearse without music, so Vera plays every instrument, the violins with
// the fiddlestick and the drums and the xylophone with the bass-drum stick; each leaves its note behind,
// and she gathers the 26 notes into the tune the acrobats need.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_ingame.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_wordlist.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_obstacle.h"
#include "modes/game_quest.h"
#include "scenes/orchestra_pit/orchestra.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/base/strings.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/sequencer.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::orchestra_pit {
namespace {

using modes::Speech;
using modes::TalkPart;
using stage::TaskRecord;
using ui::gCursor;

constexpr std::string_view kName = "orchestra_pit";
constexpr double kNoteFadeSeconds = 0.6;
// The playing step waits this long after a reveal, so the last note is seen before the talk.
constexpr double kAnimateSeconds = 1;
constexpr std::string_view kWordListFrame[] = {"word_list_background", "rim_word_list"};

constexpr stage::SoundFolder Sfx{kName};

TalkPart Acrobats(std::vector<std::string> phrases) {
  TalkPart part{.person = "acrobats"};
  for (std::string& phrase : phrases) part.say.push_back(Speech{.phrase = std::move(phrase)});
  return part;
}

class OrchestraPit final : public stage::Scene {
 public:
  OrchestraPit() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    character = "acrobats";
    usefulitem = "music";
    stage::GameScene(*this);
  }

  void InitScene() override {
    for (const std::string& note : Orchestra::Notes()) tessel::HideItem(note);

    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_1", talk_1);
    modes::gInteraction.Add("talk_2", talk_2);
    modes::gInteraction.Add("talk_3", talk_3);
    modes::gInteraction.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    modes::gObstacle.AddItems({"bush_1", "bush_3"});
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (!target || !started) return false;
    const Outcome outcome = Orchestra::Use(used, *target);
    if (outcome == Outcome::kIgnored) return false;
    if (outcome != Outcome::kReveal) {
      ui::gPrompting.Show(PromptOf(outcome));
      return false;
    }
    Reveal(*Orchestra::Find(*target));
    if (used == kFiddlestick && orchestra.AllPlayedWith(Tool::kFiddlestick))
      PutBack(kFiddlestick, "music_stand_2");
    if (used == kBassdrumStick && orchestra.AllPlayedWith(Tool::kBassdrumStick))
      PutBack(kBassdrumStick, "chair_51");
    return true;
  }

  bool OnMouseEnter(std::string_view item) override {
    if (!Hovering(item)) return false;
    if (!orchestra.IsPlayed(item)) gCursor.Set(gCursor.type.PICKUP);
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (!Hovering(item)) return false;
    gCursor.SetDefault();
    if (orchestra.IsPlayed(item)) tessel::SetHoverMouse(item, false);
    return true;
  }

  void OnSceneDone() override {
    ui::gInventory.RemoveItems({std::string(kFiddlestick), std::string(kBassdrumStick), "music"});
    state::gGameState.Set("OrchestraPitPass", true);
    stage::SceneComplete(kName);
  }

 private:
  std::vector<TaskRecord> CreateTaskList() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_intro");
    stage::gTaskCreator::Interaction(tasks, "talk_1");
    stage::gTaskCreator::Add(tasks, {.name = "play_music_instuments",
                                     .onStart = [this] { StartPlaying(); },
                                     .isDone = [this] { return orchestra.AllPlayed() && !animate; },
                                     .onEnd = [] { ui::ShowInventory(true); },
                                     .onClick = [this](std::string_view item) { return Click(item); }});
    stage::gTaskCreator::Interaction(tasks, "talk_2");
    stage::gTaskCreator::Callback(tasks, [] {
      for (std::string_view frame : kWordListFrame) tessel::EnableItem(frame, true);
    });
    stage::gTaskCreator::ISpy(
        tasks, [] { SetupNoteSearch(); }, usefulitem);
    stage::gTaskCreator::Interaction(tasks, "talk_3");
    stage::gTaskCreator::Callback(tasks, [this] { OnSceneDone(); });
    return tasks;
  }

  // The tools lie in the pit to be taken; every instrument listens for the pointer. The word list comes
  // down without its frame to carry the count, and the inventory stays usable under it.
  void StartPlaying() {
    modes::gQuest.Init();
    modes::gQuest.AddItems(pickable);
    modes::gQuest.Setup();
    ui::gHint.Set([this] { Hint(); });
    for (const Instrument& instrument : Orchestra::Instruments())
      tessel::SetHoverMouse(instrument.name, true);
    started = true;
    ShowProgress();
    ui::ShowInventory(false);
    ui::gShowInventory = true;
    for (std::string_view frame : kWordListFrame) tessel::EnableItem(frame, false);
  }

  // One word, "music", stands for all 26 notes.
  static void SetupNoteSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(Orchestra::Notes());
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, Orchestra::kCount);
  }

  // An instrument clicked with nothing in hand plays only when it needs no tool.
  bool Click(std::string_view item) {
    if (!ui::gInventory.itemUsable().empty()) return false;
    const Outcome outcome = orchestra.Click(item);
    if (outcome == Outcome::kReveal) {
      Reveal(*Orchestra::Find(item));
      return true;
    }
    if (outcome != Outcome::kIgnored) ui::gPrompting.Show(PromptOf(outcome));
    return false;
  }

  void Reveal(const Instrument& instrument) {
    if (orchestra.Play(instrument.name)) {
      const std::string note(instrument.music);
      tessel::ShowItem(note, kNoteFadeSeconds);
      const engine::Bounds bounds = tessel::GetBounds(note);
      tessel::gSDK::StrikeGFX("music_notes", {.window = "proxy_interface",
                                              .x = (bounds.xMin + bounds.xMax) / 2,
                                              .y = (bounds.yMin + bounds.yMax) / 2,
                                              .autoDestroy = true});
      ui::PickItemEffect(instrument.name, /*silent=*/true);
      animate = true;
      ++reveals;
      tessel::DelayedExec(kAnimateSeconds, [this, reveal = reveals] {
        // Only the latest reveal's timer ends the wait.
        if (reveal == reveals) animate = false;
      });
      tessel::PlaySound(Sfx(instrument.sfx));
      if (ui::gInventory.itemUsable().empty()) gCursor.SetDefault();
    }
    ShowProgress();
  }

  // The tool's work is done: out of the hand and back where it was taken, no longer to be picked.
  void PutBack(std::string_view tool, std::string_view behind) {
    gCursor.SetDefault();
    ui::gInventory.DropItem();
    modes::gQuest.ReturnItem(tool, behind);
  }

  void ShowProgress() const {
    ui::SetCounterText(tessel::gSDK::GetString("instruments_played", orchestra.played(), Orchestra::kCount));
  }

  // Any instrument not yet played, those that need a tool among them.
  void Hint() const {
    const std::vector<std::string> unplayed = orchestra.Unplayed();
    if (unplayed.empty()) return;
    ui::HintItemEffect(
        unplayed[static_cast<std::size_t>(tessel::RandomInteger(static_cast<int>(unplayed.size())) - 1)]);
  }

  bool Hovering(std::string_view item) const {
    return started && ui::gInventory.itemUsable().empty() && Orchestra::Find(item) != nullptr;
  }

  Orchestra orchestra;
  bool started = false;
  bool animate = false;
  int reveals = 0;
  const std::vector<std::string> pickable{std::string(kFiddlestick), std::string(kBassdrumStick)};

  std::vector<TalkPart> talk_1{Acrobats({"talk_acrobats_1", "talk_acrobats_3", "talk_acrobats_5"})};
  std::vector<TalkPart> talk_2{Acrobats({"talk_acrobats_7"})};
  std::vector<TalkPart> talk_3{Acrobats({"talk_acrobats_10"})};
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<OrchestraPit>();
}

}  // namespace scenes::orchestra_pit
