#pragma once

// The game data, the profiles and the global settings at their start-of-run state for one test, over a
// documents folder of the test's own and a silent mixer. The layers above them are stood in for: an
// inventory list, a paw-print counter, and records of label refreshes and scene changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/mixer.h"
#include "engine/system.h"
#include "state/game_players.h"
#include "state/game_settings.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "state/state_hooks.h"
#include "support/log_capture.h"
#include "support/temp_files.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"

namespace state::testing {

class GameStateFixture : public ::testing::Test {
 protected:
  GameStateFixture() {
    Reset();
    Hooks() = {
        .takeInventory = [this] { return std::exchange(inventory, {}); },
        .addToInventory =
            [this](const std::vector<std::string>& names) {
              inventory.insert(inventory.end(), names.begin(), names.end());
            },
        .setPawPrintCount = [this](int count) { pawPrints = count; },
        .refreshLabels = [this] { ++labelRefreshes; },
        .goToScene = [this](const std::string& scene) { scenesGoneTo.push_back(scene); },
    };
    engine::SetOnDevice(true);
    InstallProfiles({});
  }
  ~GameStateFixture() override {
    Reset();
    Hooks() = {};
    tessel::SetAudioSettingsSource(nullptr);
    tessel::gSDK::StringTable.clear();
    tessel::gSDK::Languages.clear();
    tessel::gSDK::CurrentLanguage = 1;
  }

  std::filesystem::path Document(const std::string& name) const { return files.documents() / name; }
  void WriteDocument(const std::string& name, const std::string& text) const {
    std::ofstream(Document(name), std::ios::binary) << text;
  }
  std::string ReadDocument(const std::string& name) const {
    std::ifstream in(Document(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The volumes that the mixer's music channel and first effect channel stand at.
  static double MusicVolume() { return tessel::GetAudioVolume(1); }
  static double EffectVolume() { return tessel::GetAudioVolume(2); }

  std::vector<std::string> inventory;
  int pawPrints = 0;
  int labelRefreshes = 0;
  std::vector<std::string> scenesGoneTo;

  circus_test::TempFiles files;
  circus_test::LogCapture log;

 private:
  static void Reset() {
    gGameGlobals = DefaultGameGlobals();
    gGameState = GameState{};
    gPlayers = Players{};
    gSceneAbandoned = false;
    tessel::gSceneName.clear();
    tessel::gDeltaTime = 0;
    tessel::Localization = "en";
    tessel::gSDK::StringTable = {{"__language__", {"en", "de"}}};
    tessel::gSDK::SetLanguage();
  }

  engine::SteppedClock clock_;
  engine::ScopedClock useClock_{clock_};
  engine::Mixer mixer_{{.mode = engine::MixerMode::kSilent, .channels = 4}};
};

}  // namespace state::testing
