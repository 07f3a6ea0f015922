/*
 * Exercises the one Particles object that these tests share, checking what it logs and what state
 * its calls leave. A test makes types, attaches them by name to an emitter, starts it and moves
 * the clock with Steps; Running sets up an emitter that is already started. A step is 16 ms unless
 * the test gives another length, so a rate of 1000 a second gives 16 particles a step. Rates and
 * speeds are given per second but kept per millisecond.
 */
#include "tessel/particles/particles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/particle_fixture.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ParticlesTest = testing::ParticleTest;

// All cases run against the same state, so a refused call that did leave something behind could
// upset the cases after it: if the refused 'Dust' were made, the later calls that expect it
// missing would print something else.
TEST_F(ParticlesTest, EachMisusePrintsItsOneLineAndChangesNothing) {
  Type("Spark");
  Running("e", {"Spark"}, 10);
  Steps(1);
  struct Case {
    std::function<void()> call;
    std::string line;
  };
  // The text is matched whole. Attaching and detaching report themselves as AddParticleType and
  // RemoveParticleType, so searching the log for the called method's name does not find them.
  const std::vector<Case> cases{
      {[] { Particles.CreateEmitter("e", {.x = 5}); },
       "!!! Particles.CreateEmitter(): EMITTER 'e' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE."},
      {[] { Particles.DeleteEmitter("x"); },
       "!!! Particles.DeleteEmitter(): COULD NOT DELETE EMITTER 'x' (NOT FOUND)"},
      {[] { Particles.StartEmitter("x"); }, "!!! Particles.StartEmitter(): EMITTER 'x' NOT FOUND!"},
      {[] { Particles.StopEmitter("x"); }, "!!! Particles.StopEmitter(): EMITTER 'x' NOT FOUND!"},
      {[] { EXPECT_EQ(Particles.EmitterIsActive("x"), std::nullopt); },
       "!!! Particles.EmitterIsActive(): COULD NOT FIND EMITTER 'x'"},
      {[] { Particles.CreateParticleType("Spark", ParticleTypeProperties{.weight = 3}); },
       "!!! Particles.CreateParticleType(): PARTICLE TYPE 'Spark' NOT CREATED - (ALREADY EXISTS)! NAME MUST "
       "BE "
       "UNIQUE."},
      {[] { Particles.CreateParticleType("Dust", std::nullopt); },
       "!!! Particles.CreateParticleType(): 'Dust' NOT CREATED - PLEASE SPECIFY A PROPERTIES TABLE AS "
       "PARAMETER!"},
      {[] { Particles.SetParticleProperty("Dust", &ParticleTypeProperties::weight, 1.f); },
       "!!! Particles.SetParticleProperty(): COULD NOT FIND PARTICLE TYPE 'Dust'"},
      {[] { Particles.AttachParticleType("x", "Spark", 1, 1, 0); },
       "!!! Particles.AddParticleType(): EMITTER 'x' NOT FOUND."},
      {[] { Particles.AttachParticleType("e", "Dust", 1, 1, 0); },
       "!!! Particles.AddParticleType(): PARTICLE TYPE 'Dust' NOT FOUND."},
      {[] { Particles.AttachParticleType("e", "Spark", 99, 5, 5); },
       "!!! Particles.AddParticleType(): PARTICLE TYPE 'Spark' ALREADY ATTACHED TO EMITTER 'e'."},
      {[] { Particles.DetachParticleTypes("x"); },
       "!!! Particles.RemoveParticleType(): EMITTER 'x' NOT FOUND."},
  };
  for (const auto& c : cases) {
    ClearLog();
    c.call();
    EXPECT_THAT(logged(), ElementsAre(c.line));
  }
  const Emitter* e = Particles.GetEmitter("e");
  ASSERT_NE(e, nullptr);
  // The refused calls carried values that would show: x 5, weight 3 and a rate of 99. The rate is
  // still the 10 a second given to Running, kept as 10 / 1000 = 0.01; 99 would read 0.099.
  EXPECT_EQ(e->x, 0);
  EXPECT_TRUE(e->active);
  ASSERT_THAT(e->attached, SizeIs(1));
  EXPECT_DOUBLE_EQ(e->attached[0].emissionRate, 0.01);
  EXPECT_DOUBLE_EQ(e->attached[0].duration, 1e9);
  EXPECT_EQ(Particles.FindType("Spark")->properties.weight, 0);
  EXPECT_EQ(Particles.FindType("Dust"), nullptr);
  EXPECT_THAT(Particles.EmitterNames(), ElementsAre("e"));
}

TEST_F(ParticlesTest, WithDebugOnASuccessfulOperationConfirmsItself) {
  Particles.EnableDebug(true);
  Particles.CreateEmitter("e", {});
  Particles.GetEmitter("e");  // a look-up is no operation of note
  ASSERT_THAT(logged(), SizeIs(1));
  EXPECT_TRUE(logged()[0].starts_with("-->"));
  Particles.EnableDebug(false);
  // With debug off a successful start adds nothing, so the log still holds just the line from
  // CreateEmitter.
  Particles.StartEmitter("e");
  EXPECT_THAT(logged(), SizeIs(1));
}

TEST_F(ParticlesTest, AnEmitterStartsAsGivenAndMissingFlagsAreFalse) {
  Particles.CreateEmitter("plain", {.x = 3, .y = 4});
  const Emitter& plain = *Particles.GetEmitter("plain");
  EXPECT_EQ(plain.rotation, 0);
  EXPECT_FALSE(plain.visible || plain.loop || plain.autoDestroy || plain.active);
  EXPECT_EQ(plain.alpha, 1);
  EXPECT_EQ(plain.scale, 1);
  ASSERT_NE(plain.displayObject(), nullptr);
  EXPECT_EQ(plain.displayObject()->parent(), &engine::Stage());
  // The answer is an optional: false is a known emitter that is not running, while an unknown name
  // gives nullopt.
  EXPECT_EQ(Particles.EmitterIsActive("plain"), false);

  Particles.CreateEmitter("turned", {.rotation = 90, .visible = true, .loop = true, .autoDestroy = true});
  const Emitter& turned = *Particles.GetEmitter("turned");
  EXPECT_EQ(turned.rotation, 90);
  EXPECT_TRUE(turned.visible && turned.loop && turned.autoDestroy);
  EXPECT_THAT(Particles.EmitterNames(), ElementsAre("plain", "turned"));
}

TEST_F(ParticlesTest, StartingSetsEachAttachmentsWindowFromTheClock) {
  Type("A");
  Type("B");
  Particles.CreateEmitter("e", {});
  Particles.AttachParticleType("e", "A", 30, 1000, 0);
  Particles.AttachParticleType("e", "B", 5, 200, 300);
  // Three steps of 10 ms put the clock at 30 before the start, so a window counted from zero would
  // show. B has a duration of 200 and a delay of 300: it opens at 30 + 300 = 330 and closes at 330
  // + 200 = 530.
  Steps(3, 10);
  Particles.StartEmitter("e", true);
  const Emitter& e = *Particles.GetEmitter("e");
  EXPECT_TRUE(e.active && e.oneShot);
  EXPECT_EQ(e.startTime, 30);
  EXPECT_EQ(e.attached[1].startTime, 330);
  EXPECT_EQ(e.attached[1].endTime, 530);
  // Active does not mean emitting now: B is active at 30 although its window opens at 330.
  EXPECT_TRUE(e.attached[0].active && e.attached[1].active);

  // A type attached while the emitter runs waits for the next start.
  Type("C");
  Particles.AttachParticleType("e", "C", 1000, 1000, 0);
  EXPECT_FALSE(e.attached[2].active);
}

TEST_F(ParticlesTest, DetachingStopsTheEmitterEvenWhenTheTypeIsNotAttached) {
  Type("A");
  Type("B");
  Running("e", {"A", "B"}, 10);
  Particles.DetachParticleTypes("e", "Nothing");
  const Emitter& e = *Particles.GetEmitter("e");
  EXPECT_FALSE(e.active);
  EXPECT_THAT(e.attached, SizeIs(2));
  Particles.DetachParticleTypes("e", "A");
  ASSERT_THAT(e.attached, SizeIs(1));
  EXPECT_EQ(e.attached[0].name, "B");
  Particles.DetachParticleTypes("e", "");
  EXPECT_THAT(e.attached, IsEmpty());
}

TEST_F(ParticlesTest, MakingATypeFloorsItsScaleAndDerivesRatesPerMillisecond) {
  // Per-second values are divided by 1000: 1.5 becomes 0.0015, 250 becomes 0.25 and 90 becomes
  // 0.09.
  Type("T", {.weight = 1, .velocityStart = 250, .rotationChange = 90, .fadeInSpeed = 1.5f, .scaleStart = 0});
  const ParticleType& t = *Particles.FindType("T");
  EXPECT_FLOAT_EQ(t.properties.scaleStart, 0.0001f);
  EXPECT_FLOAT_EQ(t.rates.fi, 0.0015f);
  EXPECT_FLOAT_EQ(t.rates.vs, 0.25f);
  EXPECT_FLOAT_EQ(t.rates.rc, 0.09f);
  Type("Negative", {.scaleStart = -2});
  EXPECT_FLOAT_EQ(Particles.FindType("Negative")->properties.scaleStart, 0.0001f);

  Running("e", {"T"}, 1, {.x = 100, .y = 100}, true);
  Steps(1);
  ASSERT_THAT(LiveSlots(), ElementsAre(1));
  // Weight acts as an acceleration, so it is divided by 1000 twice: 980 / 1,000,000 = 0.00098.
  EXPECT_FLOAT_EQ(Slot(1).weight, 0.00098f);  // 980 px/s² per unit of weight

  // Changing the property later goes through the same floor as making the type.
  Particles.SetParticleProperty("T", &ParticleTypeProperties::scaleStart, -1.f);
  // Found again: making another type may have moved the types in memory.
  EXPECT_FLOAT_EQ(Particles.FindType("T")->properties.scaleStart, 0.0001f);
}

TEST_F(ParticlesTest, DeletingAnEmitterLeavesItsParticlesToFinishTheirLives) {
  Type("Slow", {.velocityStart = 100, .lifeTime = 200});
  Running("e", {"Slow"}, 1000, {.x = 100, .y = 100});
  Steps(1);
  EXPECT_EQ(Particles.CountParticles(), 16);
  // Taken before the deletion, since GetEmitter gives null afterwards. The reference does not keep
  // the object alive; it turns false once the object is gone.
  const engine::ObjectRef<> group(Particles.GetEmitter("e")->displayObject());
  Particles.DeleteEmitter("e");
  EXPECT_EQ(Particles.GetEmitter("e"), nullptr);
  EXPECT_FALSE(group);  // its display object left the display
  const float y = Slot(1).y;
  Steps(1);
  EXPECT_EQ(Particles.CountParticles(), 16);  // no new ones
  EXPECT_LT(Slot(1).y, y);                    // still moving up
  // Born at 16 ms with a life of 200, the particles end at 216. These steps bring the total to 13,
  // or 13 * 16 = 208 ms, the last step before that end.
  Steps(11);
  EXPECT_THAT(LiveSlots(), SizeIs(16));
  Steps(1);  // at 224 ms, past their end at 216: counted once more as they end
  EXPECT_EQ(Particles.CountParticles(), 16);
  EXPECT_THAT(LiveSlots(), IsEmpty());
  Steps(1);
  EXPECT_EQ(Particles.CountParticles(), 0);
}

// The count is gathered during a step, not when it is asked for: starting the emitter leaves it at
// 0, and two steps of 16 ms at 1000 a second bring it to 32.
TEST_F(ParticlesTest, CountParticlesIsThatOfTheLastStep) {
  EXPECT_EQ(Particles.CountParticles(), 0);
  Type("T");
  Running("e", {"T"}, 1000);
  EXPECT_EQ(Particles.CountParticles(), 0);
  Steps(2);
  EXPECT_EQ(Particles.CountParticles(), 32);
}

TEST_F(ParticlesTest, ClearEmittersKeepsTypesAndCleanUpReturnsToTheLoadedState) {
  Type("T");
  Running("a", {"T"}, 100);
  Running("b", {"T"}, 100);
  Steps(3);
  Particles.ClearEmitters();
  EXPECT_THAT(Particles.EmitterNames(), IsEmpty());
  EXPECT_EQ(Particles.clockMs(), 0);
  EXPECT_EQ(Particles.highWaterMark(), 0);
  EXPECT_EQ(Particles.CountParticles(), 0);
  EXPECT_NE(Particles.FindType("T"), nullptr);
  EXPECT_EQ(engine::Stage().size(), 0u);  // the emitters' objects and the particles left the display

  // Uses the T made at the top without making it again, which works because ClearEmitters leaves
  // the types alone.
  Running("c", {"T"}, 100);
  Steps(3);
  Particles.CleanUp();
  EXPECT_EQ(Particles.clockMs(), 0);
  EXPECT_EQ(Particles.FindType("T"), nullptr);
  EXPECT_EQ(engine::Stage().size(), 0u);
  Steps(1);
  EXPECT_EQ(Particles.CountParticles(), 0);
  // Making T again shows that CleanUp forgot it, as a type left over would print the ALREADY
  // EXISTS line. The log is emptied first so that only this call can fill it.
  ClearLog();
  Type("T");
  EXPECT_THAT(logged(), IsEmpty());
}

}  // namespace
}  // namespace tessel
