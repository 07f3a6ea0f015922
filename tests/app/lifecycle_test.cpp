/*
 * Drives the suspend, resume and key handlers directly and reads their effect from the global
 * pause state, audio volume and scene name. Suspend has to remember the volume it silences, so the
 * first test calls it twice before one resume, then resumes again with nothing remembered. The
 * second test changes the scene name to switch what the back and escape keys do.
 */
#include "app/lifecycle.h"

#include <gtest/gtest.h>

#include "engine/mixer.h"
#include "interface/game_messages.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/motion/item_helpers.h"

namespace app {
namespace {

class Lifecycle : public ::testing::Test {
 protected:
  // The pause state, scene name and dialog hook are globals that outlive the fixture, so they are
  // reset here for the next test.
  ~Lifecycle() override {
    tessel::PauseGame(false);
    tessel::gSceneName.clear();
    ui::QuitDialog = nullptr;
  }
  engine::Mixer mixer_{{.mode = engine::MixerMode::kSilent, .channels = 4}};
};

TEST_F(Lifecycle, SuspendPausesAndSilencesAndResumeGivesTheVolumeBack) {
  tessel::SetAudioVolume(0.6);
  OnGameSuspend();
  EXPECT_TRUE(tessel::IsGamePaused());
  EXPECT_EQ(tessel::GetAudioVolume(), 0);
  OnGameSuspend();  // a second suspend must not take the silence for the volume to come back to
  OnGameResume();
  EXPECT_FLOAT_EQ(static_cast<float>(tessel::GetAudioVolume()), 0.6f);
  EXPECT_TRUE(tessel::IsGamePaused()) << "the player continues from the options dialog";

  OnGameResume();  // without a suspend before it: the volume stays
  EXPECT_FLOAT_EQ(static_cast<float>(tessel::GetAudioVolume()), 0.6f);
}

TEST_F(Lifecycle, BackAndEscapeOpenTheQuitDialogInTheMenuAndTogglePauseElsewhere) {
  int dialogs = 0;
  // The hook refers to a local counter, so it must not be called once this test body has ended.
  ui::QuitDialog = [&] { ++dialogs; };
  tessel::gSceneName = "menu";
  EXPECT_TRUE(OnKeyEvent("back", true));
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(tessel::IsGamePaused());

  tessel::gSceneName = "hall";
  EXPECT_TRUE(OnKeyEvent("escape", true));
  EXPECT_TRUE(tessel::IsGamePaused());
  EXPECT_TRUE(OnKeyEvent("back", true));
  EXPECT_FALSE(tessel::IsGamePaused());

  EXPECT_FALSE(OnKeyEvent("escape", false)) << "only the key going down";
  EXPECT_FALSE(OnKeyEvent("space", true));
  EXPECT_EQ(dialogs, 1);
}

}  // namespace
}  // namespace app
