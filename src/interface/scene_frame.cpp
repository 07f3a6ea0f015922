#include "interface/scene_frame.h"

#include <string>

#include "engine/easing.h"
#include "engine/log.h"
#include "interface/curtains.h"
#include "interface/game_common.h"
#include "interface/input_locks.h"
#include "state/game_settings.h"
#include "state/scene_flags.h"
#include "tessel/audio/master_fade.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

constexpr std::string_view kFadeScreen = "fade_screen";
constexpr double kOutroVolumeSeconds = 1;

// From the outro's start until the next intro the scene is leaving, and nothing may uncover it again.
bool leaving = false;

// The halves go to their places rather than by a distance, so that a move cut short by another one still
// ends where it should. A new move replaces the one under way.
void MoveCurtains(CurtainPlaces places, double delaySeconds, engine::Easing easing) {
  for (const auto& [item, x] :
       {std::pair{"curtain_left", places.left}, std::pair{"curtain_right", places.right}}) {
    tessel::gEffects::CancelTransition(item);
    tessel::gEffects::Add(
        item, {.time = kFrameSeconds * 1000, .delay = delaySeconds * 1000, .transition = easing, .x = x});
  }
}

void CrossFadeCurtainSets(float from, float to) {
  for (std::string_view item : kAbandonedCurtainItems) tessel::gEffects::Fade(item, kFrameSeconds, from, to);
}

// The deferred part of the intro, run under the full cover.
void Uncover() {
  if (leaving) return;  // the scene left before it was shown: it keeps its cover
  double wait = 0;
  if (state::gPrevSceneAbandoned != state::gSceneAbandoned) {
    if (state::gSceneAbandoned) {
      CrossFadeCurtainSets(0, 1);
    } else {
      CrossFadeCurtainSets(1, 0);
    }
    wait = kWorldChangeWait;
  }
  tessel::gEffects::Fade(
      kFadeScreen, kFrameSeconds, 1.f, 0.f, wait,
      [] {
        if (!leaving) tessel::HideItem(kFadeScreen);
      },
      engine::easing::InOutQuad);
  if (state::gSceneShutters) {
    MoveCurtains(kCurtainsOpen, wait, engine::easing::InOutQuad);
    state::gSceneShutters = false;
  }
  tessel::AudioFade(kFrameSeconds, 1);
}

}  // namespace

void IntroScene() {
  leaving = false;
  if (!tessel::IsItemExists(kFadeScreen)) return;
  // The cover is still opaque from the outro or the start-up, so the new tint shows at once.
  tessel::SetColor(kFadeScreen, state::gSceneAbandoned ? BlackColor : WhiteColor);
  tessel::NextFrameExec(Uncover);
}

void OutroScene(std::function<void()> onDone) {
  if (leaving) {
    engine::Log("OutroScene: the scene is already leaving");
    return;
  }
  leaving = true;
  ClickListenLock(true);
  // An intro still under way must not hide the cover that this fade raises.
  tessel::gEffects::CancelTransition(kFadeScreen);
  tessel::ShowItem(kFadeScreen);
  tessel::gEffects::Fade(
      kFadeScreen, kFrameSeconds, 0.f, 1.f, 0,
      [onDone = std::move(onDone)] {
        ClickListenLock(false);
        tessel::Callback(onDone);
      },
      engine::easing::OutCubic);
  if (!state::gSceneTransition) {
    MoveCurtains(kCurtainsClosed, 0, engine::easing::OutCubic);
    state::gSceneShutters = true;
  }
  tessel::AudioFade(kOutroVolumeSeconds, -1);
}

bool SceneLeaving() {
  return leaving;
}

void GoToScene(std::string_view name) {
  state::SaveGlobals();
  OutroScene([scene = std::string(name)] { state::gNextScene = scene; });
}

}  // namespace ui
