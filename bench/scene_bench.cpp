// The game's frames in its busiest scenes and its scene switches, on the baked resources, headless (the
// software renderer at 1024 x 768). The playthrough brings the game to the busy moment of each scene by
// playing it, as the player would, up to the step named in the table.
//   Frame/<scene>/update    the game's step without the picture (input, the interface, tweens, particles,
//                           the scene's own step)
//   Frame/<scene>/draw      the picture of that moment, drawn by the game's renderer
//   Frame/<scene>/bare_sdl  the same SDL calls replayed by a bare loop: the floor the drawing is held to
//   SceneSwitch/<scene>     the frame that unloads the scene before and loads this one, its music included

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display_claim.h"
#include "engine/renderer.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"

namespace {

namespace fs = std::filesystem;

struct BusyScene {
  const char* scene;
  const char* task;  // the step during which the scene is busiest
};

// The three scenes that cost most to draw, of all the scenes at their busiest step: the lens over the
// coin bed, the flashlight's dark over the props room, the souvenir wagon's shelves.
constexpr BusyScene kBusiest[] = {
    {"coins_in_fountain", "find_all_items"},
    {"catch_that_cub", "find_all_items"},
    {"souvenir_wagon", "find_all_items"},
};

// The scenes whose loading costs most (the largest pictures and the longest tracks), and one to come from.
constexpr const char* kHeaviest[] = {"coins_in_fountain", "hall", "the_ring", "locker_room"};
constexpr const char* kSwitchFrom = "coatroom";

fs::path BuildFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

// The game starts once in a process (its modules are set up for good), so one harness serves every
// benchmark here and goes from scene to scene as the scene switch does. It gives up the display when
// another family claims it, and cannot be had again after that.
playthrough::Harness* Game(const std::string& scene) {
  static std::unique_ptr<playthrough::Harness> harness;
  static bool released = false;
  bench::ClaimDisplay("scenes", [] {
    harness.reset();
    released = true;
  });
  if (released) return nullptr;
  if (!harness) {
    playthrough::RunOptions options;
    options.from = scene;
    harness = std::make_unique<playthrough::Harness>(options, BuildFolder() / "resources",
                                                     BuildFolder() / "playthrough-resources");
    harness->StartGame();
  }
  if (harness->Scene() != scene) {
    state::gNextScene = scene;
    harness->WaitFor([&] { return harness->Scene() == scene; }, "the scene to come in");
  }
  return harness.get();
}

// The game in the scene, played up to its busy step.
app::Game* GameAt(benchmark::State& state, const BusyScene& busy) {
  playthrough::Harness* harness = Game(busy.scene);
  if (!harness) {
    state.SkipWithError("the game was closed for another benchmark: run the scene benchmarks on their own");
    return nullptr;
  }
  if (harness->Task() != busy.task)
    playthrough::PlayScene(*harness, [&] { return harness->Task() == busy.task; });
  return &harness->game();
}

void Update(benchmark::State& state, BusyScene busy) {
  app::Game* game = GameAt(state, busy);
  if (!game) return;
  game->SetDrawing(false);
  const double before = tessel::gTimer;
  for (auto _ : state) game->Frame();
  // The clock must have moved a sixtieth of a second a frame, or the frames did nothing.
  state.counters["s_per_frame"] = (tessel::gTimer - before) / static_cast<double>(state.iterations());
}

void Draw(benchmark::State& state, BusyScene busy) {
  app::Game* game = GameAt(state, busy);
  if (!game) return;
  for (auto _ : state) {
    game->Render();
    SDL_RenderFlush(game->video().renderer().native());
  }
}

void BareSdl(benchmark::State& state, BusyScene busy) {
  app::Game* game = GameAt(state, busy);
  if (!game) return;
  engine::Renderer& renderer = game->video().renderer();
  std::vector<engine::RecordedDraw> draws;
  renderer.SetRecording(&draws);
  game->Render();
  renderer.SetRecording(nullptr);
  SDL_Renderer* native = renderer.native();
  SDL_Rect viewport;
  SDL_RenderGetViewport(native, &viewport);
  for (auto _ : state) {
    SDL_RenderSetViewport(native, nullptr);
    SDL_RenderSetClipRect(native, nullptr);
    SDL_SetRenderDrawColor(native, 0, 0, 0, 255);
    SDL_RenderClear(native);
    SDL_RenderSetViewport(native, &viewport);
    for (const engine::RecordedDraw& draw : draws) {
      if (draw.clipped) {
        const SDL_Rect clip{draw.clip.x, draw.clip.y, draw.clip.width, draw.clip.height};
        SDL_RenderSetClipRect(native, &clip);
      } else {
        SDL_RenderSetClipRect(native, nullptr);
      }
      SDL_SetTextureBlendMode(draw.texture, static_cast<SDL_BlendMode>(draw.blendMode));
      SDL_RenderGeometry(native, draw.texture, reinterpret_cast<const SDL_Vertex*>(draw.vertices.data()),
                         static_cast<int>(draw.vertices.size()),
                         draw.indices.empty() ? nullptr : draw.indices.data(),
                         static_cast<int>(draw.indices.size()));
    }
    SDL_RenderPresent(native);
  }
  state.counters["draws"] = static_cast<double>(draws.size());
}

// Each iteration comes from the other scene and times the frame that switches; the way back is not timed.
void SceneSwitch(benchmark::State& state, const char* scene) {
  playthrough::Harness* harness = Game(kSwitchFrom);
  if (!harness) return state.SkipWithError("the game was closed for another benchmark");
  app::Game& game = harness->game();
  game.SetDrawing(false);
  for (auto _ : state) {
    state::gNextScene = scene;
    const auto start = std::chrono::steady_clock::now();
    game.Frame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (tessel::gSceneName != scene) state.SkipWithError("the scene did not come in");
    state.PauseTiming();
    state::gNextScene = kSwitchFrom;
    game.Frame();
    state.ResumeTiming();
  }
}

const bool kRegistered = [] {
  for (const BusyScene& busy : kBusiest) {
    const std::string name = std::string("Frame/") + busy.scene;
    benchmark::RegisterBenchmark((name + "/update").c_str(), Update, busy)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "/draw").c_str(), Draw, busy)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/bare_sdl").c_str(), BareSdl, busy)->Unit(benchmark::kMillisecond);
  }
  for (const char* scene : kHeaviest)
    benchmark::RegisterBenchmark((std::string("SceneSwitch/") + scene).c_str(), SceneSwitch, scene)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
