// The menu: the first thing a player sees. A field before the sleeping circus, in sunshine once the story
// has been played to its end and in a thunderstorm before, with the title over it and a bar of admission
// tickets along the bottom: choose the player, start or continue, options, how to play, and the
// achievements (or, on a desktop build with a store's achievements, quit). Everything it offers is a
// button; the picture itself takes no clicks.

#include "stage/scene.h"

#include <memory>
#include <string>

#include "engine/system.h"
#include "interface/game_common.h"
#include "interface/game_messages.h"
#include "interface/options_dialog.h"
#include "interface/scene_frame.h"
#include "scenes/menu/achievements_dialog.h"
#include "scenes/menu/backdrop.h"
#include "scenes/menu/dialog_family.h"
#include "scenes/menu/howtoplay_dialog.h"
#include "scenes/menu/mode_dialog.h"
#include "scenes/menu/profile_dialogs.h"
#include "scenes/menu/quit_dialog.h"
#include "scenes/menu/ticket_bar.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_windows.h"
#include "state/game_modes.h"
#include "state/game_players.h"
#include "state/game_saveload.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::menu {
namespace {

void ExitGame() {
  state::gPlayers.StorePlayers();
  engine::RequestExit();
}

class Menu final : public stage::Scene {
 public:
  // The look is the finished story's, as the game data stands when the menu loads: the first menu of a
  // run is always the dark one, since the profiles are read only afterwards.
  Menu()
      : Scene({.name = "menu", .abandoned = !state::gGameState.Get<bool>("GamePass")}),
        backdrop_(!state::gSceneAbandoned),
        quit_ticket_(ui::game_common::IsDesktop() &&
                     ui::game_common::platform().Get("achievements").IsTable()) {
    state::gCustomInterface = true;
    live_menu = this;
    ui::QuitDialog = [] {
      if (live_menu) live_menu->quit_.Enable(true, ExitGame);
    };
    stage::GameScene(*this, Backdrop::Title(), Foreground());
  }
  ~Menu() override {
    if (live_menu == this) live_menu = nullptr;
  }

  void InitScene() override {
    state::gPlayers.LoadPlayers();
    state::LoadGame();
    SetWelcomeName();
    mode_.Init();
    choose_player_.Init();
    enter_name_.Init();
    how_to_play_.Init();
    achievements_.Init();
    yes_no_.Init();
    ok_.Init();
    quit_.Init();
    backdrop_.StartAnimations();
    tessel::SetInFront("welcome", "welcome_sign");
    backdrop_.SetUp();
    for (const char* caption : {"achievements", "achievements_shadow"})
      tessel::EnableWindow(caption, !quit_ticket_);
    for (const char* caption : {"quitgame", "quitgame_shadow"}) tessel::EnableWindow(caption, quit_ticket_);
  }

  void ProcessScene() override {
    backdrop_.UpdateLightSide();
    if (!backdrop_.light()) backdrop_.UpdateDarkSide();
    backdrop_.UpdateCursor();
  }

  void OnSceneDone() override { stage::SceneComplete("menu"); }

 private:
  std::unique_ptr<engine::DisplayObject> Foreground() {
    TicketActions tickets{.onRelease = {[this] {
                                          choose_player_.Enable(true);
                                          SetWelcomeName();
                                        },
                                        [this] { Start(); }, [] { ui::gOptions.Enable(true); },
                                        [this] { how_to_play_.Enable(true); },
                                        [this] {
                                          if (quit_ticket_) {
                                            quit_.Enable(true, ExitGame);
                                          } else {
                                            achievements_.Enable(true);
                                          }
                                        }}};
    return tessel::Window(
        {.name = "menu_foreground",
         .children = {TicketBar(std::move(tickets)), Backdrop::MoreGamesBadge(), mode_.Build(),
                      choose_player_.Build(), enter_name_.Build(), how_to_play_.Build(),
                      achievements_.Build(), yes_no_.Build(), ok_.Build(), quit_.Build()}});
  }

  // The welcome sign greets the current player; with no profile it stays blank.
  void SetWelcomeName() {
    std::string name;
    if (state::gPlayers.GetNumUsers() > 0) {
      name = state::gPlayers.GetCurrentUserName();
      state::LoadGame();
      tessel::SetLabel("welcome", tessel::gSDK::GetString("welcome"));
      tessel::ShowItem("welcome");
    } else {
      tessel::HideItem("welcome");
    }
    tessel::SetLabel("playername", name);
    tessel::SetLabel("playername_shadow", name);
  }

  // Start or continue: a profile first, then a mode, then the story where the profile left it.
  void Start() {
    if (state::gPlayers.GetNumUsers() > 0) {
      ChooseMode();
      return;
    }
    const auto create = [this](const std::string& name) {
      state::gPlayers.CreateNew(name);
      SetWelcomeName();
      ChooseMode();
    };
    if (!HasKeyboard()) {
      create(std::to_string(state::gPlayers.GetNumUsers() + 1));
    } else {
      enter_name_.Enable(true, create);
    }
  }

  void ChooseMode() {
    if (state::gGameState.Get<state::GameMode>("GameMode") != state::GameMode::UNDEFINED) {
      Continue();
      return;
    }
    mode_.Enable(true, [this] {
      if (state::gGameState.Get<state::GameMode>("GameMode") != state::GameMode::UNDEFINED) Continue();
    });
  }

  void Continue() {
    std::string scene = state::gGameState.Get<std::string>("SceneName");
    if (scene.empty()) {
      scene = "heavy_rain";
    } else if (state::gGameState.Get<bool>("GamePass")) {
      // A finished story is saved at its final cut scene: play the ending again from there.
      scene = "equilibrium";
    }
    state::gGameState.Set("GamePass", false);
    ui::GoToScene(scene);
  }

  static inline Menu* live_menu = nullptr;

  Backdrop backdrop_;
  const bool quit_ticket_;
  ModeDialog mode_;
  OkDialog ok_;
  EnterNameDialog enter_name_{choose_player_, ok_};
  YesNoDialog yes_no_{choose_player_};
  ChoosePlayerDialog choose_player_{
      {.enterName = enter_name_, .yesNo = yes_no_, .setWelcomeName = [this] { SetWelcomeName(); }}};
  HowToPlayDialog how_to_play_;
  AchievementsDialog achievements_;
  QuitDialog quit_;
};

}  // namespace
}  // namespace scenes::menu

namespace scenes::menu {
std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Menu>();
}
}  // namespace scenes::menu
