#include <benchmark/benchmark.h>

#include <memory>

#include "engine/display_object.h"
#include "engine/texture.h"
#include "tessel/particles/particles.h"

namespace {

using tessel::Particles;

// One 16 ms step of the particle engine with that many live particles that move under gravity, spin,
// fade in and out and are reborn: a life of one second at a rate that keeps the count steady, so that
// every step also emits a sixtieth of them into the slots that the dead left.
void ParticleStep(benchmark::State& state) {
  const auto count = static_cast<double>(state.range(0));
  auto sheet = std::make_shared<engine::ImageSheet>(nullptr, std::vector<engine::SheetFrame>{{0, 0, 16, 16}});
  Particles.CreateParticleType("Bench", tessel::ParticleTypeProperties{
                                            .SpriteSheet = sheet,
                                            .weight = 0.1f,
                                            .velocityStart = 40,
                                            .velocityVariation = 20,
                                            .directionVariation = 360,
                                            .rotationVariation = 360,
                                            .rotationChange = 90,
                                            .rotationChangeVar = 30,
                                            .alphaStart = 0,
                                            .fadeInSpeed = 3,
                                            .fadeOutSpeed = -3,
                                            .fadeOutDelay = 700,
                                            .scaleVariation = 0.5f,
                                            .emissionShape = tessel::EmissionShape::kFilledRect,
                                            .emissionWidth = 800,
                                            .emissionHeight = 600,
                                            .killOutsideScreen = false,
                                            .lifeTime = 1000,
                                            .maxParticleRate = count,
                                        });
  Particles.CreateEmitter("bench", {.x = 512, .y = 384, .visible = true, .loop = true});
  Particles.AttachParticleType("bench", "Bench", count, 100000, 0);
  Particles.StartEmitter("bench");
  for (int i = 0; i < 180; ++i) Particles.Update(16);  // until births and deaths balance

  for (auto _ : state) Particles.Update(16);
  state.counters["live"] = Particles.CountParticles();
  state.counters["per_particle"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  Particles.CleanUp();
  engine::FlushRemovals();
}
BENCHMARK(ParticleStep)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
