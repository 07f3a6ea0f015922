/*
 * Carries the game from its first screen through each step. EngineStart sets up achievements,
 * sound and random numbers, then opens a configured scene, the splash pictures or the menu. The
 * splashes run as a chain of fade completions that ends in MenuStart, whether they play out or are
 * skipped. After that ProcessGame, called once a frame, refreshes the shared timers and then moves
 * the interface, the scene and the volume on, in that order.
 */
#include "app/main_loop.h"

#include <string>

#include "app/screen_metrics.h"
#include "engine/log.h"
#include "engine/random.h"
#include "stage/interface_lifecycle.h"
#include "stage/scene_switch.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/audio/master_fade.h"
#include "tessel/base/context.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk.h"
#include "tessel/display/sequencer.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"
#include "tessel/motion/transition.h"

namespace app {
namespace {

void MenuStart() {
  state::gPrevSceneAbandoned = false;
  // The curtains, built closed, cover the screen while the menu loads.
  tessel::ShowItem("curtains_screen", 0.5, [] { stage::map("menu"); });
}

// Splashes are found again by this name alone, counted from 1, so building, fading and removing
// them all have to go through it.
std::string SplashName(std::size_t i) {
  return "splash_" + std::to_string(i);
}

void ShowSplash(std::size_t i, std::size_t count);

void SkipSplashes(std::size_t count) {
  for (std::size_t i = 1; i <= count; ++i) {
    const std::string name = SplashName(i);
    tessel::gEffects::CancelTransition(name);
    const engine::DisplayObject* item = tessel::gSDK::GetObject(name);
    // Fading from the present alpha avoids a jump when the skip comes halfway through a fade; a
    // picture that is not found counts as 0.
    const double alpha = item ? item->alpha : 0;
    tessel::gEffects::Fade(name, 0.5, alpha, 0.0, 0.0,
                           i == 1 ? std::function<void()>([count] {
                             for (std::size_t j = 1; j <= count; ++j) {
                               tessel::gEffects::CancelTransition(SplashName(j));
                               tessel::RemoveItem(SplashName(j));
                             }
                             MenuStart();
                           })
                                  : std::function<void()>());
  }
}

void ShowSplash(std::size_t i, std::size_t count) {
  const std::string name = SplashName(i);
  tessel::ShowItem(name);
  tessel::gEffects::Fade(name, 1.5, 0.0, 1.0, 0.0, [name, i, count] {
    // The fade out is begun by the completion of the fade in, and its own completion moves the
    // chain on. With two pictures, the first ends in ShowSplash(2, 2), and the second ends in
    // MenuStart. The captures are copies because this call has long returned by then.
    tessel::gEffects::Fade(name, 1.5, 1.0, 0.0, 0.5, [name, i, count] {
      tessel::HideItem(name);
      if (i < count) {
        ShowSplash(i + 1, count);
      } else {
        MenuStart();
      }
    });
  });
}

void StartSplashes(const tessel::Table& images) {
  tessel::HideItem("curtains_screen");
  const std::size_t count = images.Length();
  // The table is numbered from 1, so the index runs up to and including count. All pictures are
  // inserted hidden, and each one's command skips the whole set, not just itself.
  for (std::size_t i = 1; i <= count; ++i) {
    auto item = tessel::GameItem({
        .name = SplashName(i),
        .graphics = images.Get(static_cast<double>(i)).AsString(),
        .visible = false,
        .x = -getScreen.shift.x - 171,
        .y = 0,
        .command =
            [count] {
              SkipSplashes(count);
              return true;
            },
    });
    // Above the root window, over its black fade.
    engine::Stage().Insert(std::move(item));
  }
  tessel::NextFrameExec([count] { ShowSplash(1, count); });
}

}  // namespace

void ProcessGame() {
  using namespace tessel;
  if (state::gLoadingGame) {
    engine::Log("Calling ProcessGame during loading");
    return;
  }
  // A scene waiting to be opened takes up the whole step: the timers, the interface and the old
  // scene are left alone this time.
  if (!state::gNextScene.empty()) {
    stage::map(state::gNextScene);
    return;
  }
  const double t = gSDK::GetTimer();
  gTimerMsc = t;
  gTimer = t / 1000;
  // Worked out before gPrevTimer is overwritten, or the step would always be 0. With the timer at
  // 1016 and the previous one at 1000, the step is 16 ms, or 0.016 s.
  gDeltaTimeMsc = t - gPrevTimer;
  gDeltaTime = (t - gPrevTimer) / 1000;
  gPrevTimer = t;
  state::gGameState.UpdateTimer();
  // The interface's step, which also advances the tweens, the frame sequences and the particles.
  stage::ProcessInterface(gDeltaTimeMsc);
  // Fetched after the interface: a completion may have switched the scene.
  if (stage::Scene* scene = stage::CurrentScene()) scene->ProcessScene();
  ProcessAudioVolume();
  // Cleared last, after the interface and the scene have had their turn, so one movement does not
  // count again in the next step.
  gApplication.MouseDeltaX = 0;
  gApplication.MouseDeltaY = 0;
}

namespace {

std::optional<state::AchievementMap> AchievementMapOf(const tessel::Table& platform) {
  // No table at all gives nullopt, while a table without usable pairs gives an empty map. Pairs
  // where the name or the id is not a string are passed over.
  if (!platform.Get("achievements").IsTable()) return std::nullopt;
  state::AchievementMap map;
  for (const auto& [name, id] : platform.Get("achievements").AsTable()) {
    if (name.IsString() && id.IsString()) map.emplace(name.AsString(), id.AsString());
  }
  return map;
}

}  // namespace

void EngineStart(const tessel::Table& platform, std::optional<std::uint64_t> seed) {
  const std::string network = platform.Get("gameNetwork").AsString();
  state::gAchievements.Init(network.empty() ? std::nullopt : std::optional<std::string>(network), {},
                            AchievementMapOf(platform));
  const std::string audio = platform.Get("audio").AsString(".ogg");
  tessel::gAudioSystem.Init(audio, audio);
  // Seeded before any scene is opened, so that a given seed also covers what the first scene
  // draws.
  engine::SeedRandom(seed.value_or(engine::SeedFromTime()));
  const tessel::Value autoexec = tessel::context("autoexec");
  if (const std::string scene = autoexec.AsTable().Get("map").AsString(); !scene.empty()) {
    // A scene named in autoexec wins over the splashes, and the menu comes last. The splashes are
    // started only when there is at least one, since their chain is what leads to the menu.
    stage::map(scene);
  } else if (const tessel::Table& splash = platform.Get("splash").AsTable(); splash.Length() > 0) {
    StartSplashes(splash);
  } else {
    MenuStart();
  }
}

}  // namespace app
