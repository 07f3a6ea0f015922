#include "tessel/particles/particle_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/renderer.h"
#include "support/headless_video.h"
#include "support/particle_fixture.h"
#include "tessel/particles/particles.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ParticlePoolTest = testing::ParticleTest;

void Burst(std::string_view emitter) {
  Particles.StartEmitter(emitter, true);
  Particles.Update(16);
}

TEST_F(ParticlePoolTest, ABirthTakesTheLowestSlotThatIsEmptyOrHoldsADeadParticleOfItsOwnType) {
  Type("A", {.lifeTime = 50});
  Type("B", {.lifeTime = 1e9});
  const auto make = [](std::string_view name, std::string_view type, double burst) {
    Particles.CreateEmitter(name, {});
    Particles.AttachParticleType(name, type, burst, 1e9, 0);
  };
  make("a3", "A", 3);
  make("a2", "A", 2);
  make("b2", "B", 2);
  make("b1", "B", 1);
  Burst("a3");
  Burst("b2");
  EXPECT_THAT(LiveSlots("A"), ElementsAre(1, 2, 3));
  EXPECT_THAT(LiveSlots("B"), ElementsAre(4, 5));
  Particles.Update(64);  // the A particles end
  EXPECT_THAT(LiveSlots("A"), IsEmpty());

  Burst("b2");  // never takes over another type's slot
  EXPECT_THAT(LiveSlots("B"), ElementsAre(4, 5, 6, 7));
  Burst("a2");
  EXPECT_THAT(LiveSlots("A"), ElementsAre(1, 2));
  EXPECT_EQ(Particles.highWaterMark(), 7);

  // Emptied slots go to any type; the high-water mark falls to the highest slot still holding one.
  Particles.ClearParticles("b2");
  EXPECT_EQ(Particles.highWaterMark(), 3);  // slot 3 still holds a dead A
  Burst("b1");
  EXPECT_THAT(LiveSlots("B"), ElementsAre(4));
  Particles.ClearParticles("a3");  // slot 3; slots 1 and 2 were last emitted by a2
  Particles.ClearParticles("a2");
  EXPECT_EQ(Particles.highWaterMark(), 4);
  Burst("b1");
  EXPECT_THAT(LiveSlots("B"), ElementsAre(1, 4));
  Particles.ClearParticles();
  EXPECT_EQ(Particles.highWaterMark(), 0);
}

TEST_F(ParticlePoolTest, ClearingOneEmittersParticlesLeavesTheOthersAlive) {
  Type("T", {.velocityStart = 100, .lifeTime = 1e9});
  Running("keep", {"T"}, 62.5, {.x = 100, .y = 300});
  Running("drop", {"T"}, 62.5, {.x = 200, .y = 300});
  Steps(2);
  Particles.ClearParticles("drop");
  EXPECT_THAT(LiveSlots(), ElementsAre(1, 3));
  EXPECT_EQ(Particles.highWaterMark(), 3);
  const float y = Slot(1).y;
  Particles.StopEmitter("keep");
  Particles.StopEmitter("drop");
  Particles.Update(16);
  EXPECT_LT(Slot(1).y, y);
  EXPECT_EQ(Particles.CountParticles(), 2);
  Particles.ClearParticles("nobody");  // no particle remembers that name
  EXPECT_EQ(Particles.CountParticles(), 2);
}

// Pictures of one colour, drawn in a headless video whose content units are two device pixels.
class ParticleDrawingTest : public testing::ParticleTest {
 protected:
  std::shared_ptr<engine::ImageSheet> Solid(engine::Rgba8 colour, int frames = 1) {
    engine::Pixels pixels(8 * frames, 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8 * frames; ++x) {
        engine::Rgba8 c = colour;
        c.r = static_cast<std::uint8_t>(c.r / (1 + x / 8));  // each frame darker than the one before
        pixels.at(x, y) = c;
      }
    }
    std::vector<engine::SheetFrame> cut;
    for (int i = 0; i < frames; ++i) cut.push_back({8.f * i, 0, 8, 8});
    return std::make_shared<engine::ImageSheet>(video_.video().renderer().MakeTexture(pixels, 1), cut);
  }
  engine::Rgba8 At(int x, int y) { return video_.Frame().at(x, y); }

  test_support::HeadlessVideo video_;
};

TEST_F(ParticleDrawingTest, ParticlesAreDrawnInBirthOrderAndARebornOneComesOnTop) {
  Type("Red", {.SpriteSheet = Solid({255, 0, 0, 255}), .lifeTime = 100});
  Type("Blue", {.SpriteSheet = Solid({0, 0, 255, 255}), .lifeTime = 1e9});
  Particles.CreateEmitter("r", {.x = 50, .y = 50});
  Particles.AttachParticleType("r", "Red", 1, 1e9, 0);
  Particles.CreateEmitter("b", {.x = 50, .y = 50});
  Particles.AttachParticleType("b", "Blue", 1, 1e9, 0);
  Burst("r");
  EXPECT_EQ(At(100, 100).r, 255);
  Burst("b");
  EXPECT_EQ(At(100, 100).b, 255);
  Particles.Update(100);  // red ends: its slot 1 waits
  EXPECT_EQ(At(100, 100).b, 255);
  Burst("r");
  EXPECT_THAT(LiveSlots("Red"), ElementsAre(1));
  const engine::Rgba8 top = At(100, 100);
  EXPECT_EQ(top.r, 255);
  EXPECT_EQ(top.b, 0);
}

TEST_F(ParticleDrawingTest, AnEmitterColourTintsItsParticlesAndItsAlphaFadesThem) {
  Type("White", {.SpriteSheet = Solid({255, 255, 255, 255}), .lifeTime = 1e9});
  Running("green", {"White"}, 1, {.x = 30, .y = 30, .fillColor = engine::Color{0, 1, 0, 1}}, true);
  Running("faint", {"White"}, 1, {.x = 120, .y = 30}, true);
  Particles.GetEmitter("faint")->alpha = 0.5f;
  Particles.Update(16);
  const engine::Rgba8 green = At(60, 60);
  EXPECT_EQ(green.r, 0);
  EXPECT_EQ(green.g, 255);
  EXPECT_NEAR(At(240, 60).r, 128, 2);  // half white over black
  EXPECT_EQ(At(150, 150).r, 0);        // nothing between them
}

TEST_F(ParticleDrawingTest, ASpritePlaysByTheEngineClockAndAReusedOnePlaysOn) {
  Type("Blink", {.SpriteSheet = Solid({240, 0, 0, 255}, 4),
                 .sequenceData = SpriteSequence{.start = 1, .count = 4, .timeMs = 400},
                 .lifeTime = 150});
  Particles.CreateEmitter("e", {.x = 50, .y = 50});
  Particles.AttachParticleType("e", "Blink", 1, 1e9, 0);
  Burst("e");  // born at 16
  EXPECT_EQ(At(100, 100).r, 240);
  Particles.Update(104);  // 120 ms: the second frame
  EXPECT_EQ(At(100, 100).r, 120);
  Particles.Update(64);  // ended at 184
  EXPECT_EQ(At(100, 100).r, 0);
  Burst("e");  // reborn at 200 in the same slot: 184 ms into its run, still the second frame
  EXPECT_EQ(At(100, 100).r, 120);
}

TEST_F(ParticleDrawingTest, RemovingTheWindowOfFlyingParticlesIsSafe) {
  auto* window = static_cast<engine::Group*>(engine::Stage().Insert(std::make_unique<engine::Group>()));
  auto* wrapper = static_cast<engine::Group*>(window->Insert(std::make_unique<engine::Group>()));
  Type("Spark", {.SpriteSheet = Solid({255, 255, 0, 255}), .velocityStart = 10, .lifeTime = 1e9});
  Running("e", {"Spark"}, 1000, {.x = 50, .y = 50});
  wrapper->Adopt(*Particles.GetEmitter("e")->displayObject());
  Particles.Update(32);
  EXPECT_EQ(At(100, 98).r, 255);

  engine::Stage().Remove(*window);
  EXPECT_EQ(At(100, 98).r, 0);
  Particles.Update(16);  // the particles of the lost window end; its emitter has no place to emit into
  EXPECT_EQ(Particles.CountParticles(), 0);
  EXPECT_THAT(LiveSlots(), IsEmpty());
  engine::FlushRemovals();
  Particles.Update(16);
  EXPECT_EQ(At(100, 98).r, 0);
  ASSERT_NE(Particles.GetEmitter("e"), nullptr);
  EXPECT_EQ(Particles.GetEmitter("e")->displayObject(), nullptr);

  // The waiting slots serve the next emitter of that type.
  Running("f", {"Spark"}, 1000, {.x = 50, .y = 50});
  Particles.Update(16);
  EXPECT_EQ(Particles.highWaterMark(), 32);
  EXPECT_EQ(At(100, 98).r, 255);
  ClearLog();
  Particles.DeleteEmitter("e");
  EXPECT_THAT(logged(), IsEmpty());
}

}  // namespace
}  // namespace tessel
