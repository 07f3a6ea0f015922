// Feeds any bytes to the game as its two saved files, the profiles and the global settings, read as at
// start-up. Reading never fails, and what was read survives a save: stored and read back, the profiles keep
// their names and the current one, and the settings store the same text again. Built only with clang and
// -DCIRCUS_FUZZ=ON:
//
//   cmake -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
//         -DCIRCUS_FUZZ=ON -DCIRCUS_TESTS=OFF
//   cmake --build build-fuzz --target fuzz_saved_files -j8
//   mkdir -p /tmp/saved_files_corpus
//   build-fuzz/fuzz_saved_files -max_total_time=600 -max_len=65536 /tmp/saved_files_corpus \
//         tests/fuzz/seeds/persistence

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/mixer.h"
#include "engine/system.h"
#include "state/game_players.h"
#include "state/game_settings.h"
#include "state/game_state.h"
#include "state/state_hooks.h"
#include "tessel/base/persistence.h"

namespace {

std::filesystem::path documents;

void Write(const char* name, std::string_view text) {
  std::ofstream(documents / name, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Reset() {
  std::filesystem::remove_all(documents);
  std::filesystem::create_directories(documents);
  state::gGameGlobals = state::DefaultGameGlobals();
  state::gGameState = state::GameState{};
  state::gPlayers = state::Players{};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogEcho(false);
  // Every save syncs its file to the disk: in memory that costs nothing, and the fuzzer runs far faster.
  const bool shared_memory = std::filesystem::is_directory("/dev/shm");
  std::string pattern = std::string(shared_memory ? "/dev/shm" : "/tmp") + "/circus-saved-files-XXXXXX";
  char* folder = ::mkdtemp(pattern.data());
  if (!folder) std::abort();
  documents = folder;
  engine::SetDocumentsDirectory(documents);
  static engine::Mixer mixer({.mode = engine::MixerMode::kSilent, .channels = 4});
  state::Hooks() = {.takeInventory = [] { return std::vector<std::string>{}; },
                    .addToInventory = [](const std::vector<std::string>&) {},
                    .setPawPrintCount = [](int) {},
                    .refreshLabels = [] {},
                    .goToScene = [](const std::string&) {}};
  engine::SetOnDevice(true);
  state::InstallProfiles({});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Reset();

  Write("players.xml", text);
  state::gPlayers.LoadPlayers();
  state::gPlayers.LoadGameData();
  const std::vector<std::string> names = state::gPlayers.Names();
  const std::string current = state::gPlayers.GetCurrentUserName();
  if (!state::gPlayers.StorePlayers()) __builtin_trap();
  state::gPlayers = state::Players{};
  state::gPlayers.LoadPlayers();
  if (state::gPlayers.Names() != names || state::gPlayers.GetCurrentUserName() != current) __builtin_trap();

  Write("globals.xml", text);
  state::LoadGlobals();
  const std::string settings = tessel::persistence::store(state::gGameGlobals);
  if (!state::SaveGlobals()) __builtin_trap();
  state::gGameGlobals = state::DefaultGameGlobals();
  state::LoadGlobals();
  if (tessel::persistence::store(state::gGameGlobals) != settings) __builtin_trap();
  return 0;
}
