#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "support/particle_fixture.h"
#include "tessel/particles/particles.h"

namespace tessel {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ParticleStepTest = testing::ParticleTest;

int Born() {
  return Particles.highWaterMark();  // every test type here lives longer than the test
}

TEST_F(ParticleStepTest, UpdateWorksAFrameOffInStepsOfAtMostFortyMilliseconds) {
  std::vector<double> steps;
  Type("Watch", {.lifeTime = 1e9, .PositionAnim = [&](const ParticleView& p) {
                   steps.push_back(Particles.clockMs());
                   return engine::Point{p.x, p.y};
                 }});
  Running("e", {"Watch"}, 1, {}, true);
  Particles.Update(100);
  EXPECT_THAT(steps, ElementsAre(40, 80, 100));
  steps.clear();
  Particles.Update(80);
  Particles.Update(40);
  EXPECT_THAT(steps, ElementsAre(140, 180, 220));
  steps.clear();
  Particles.Update(0);  // one step of nothing
  EXPECT_THAT(steps, ElementsAre(220));
  steps.clear();
  Particles.Update(-5);
  Particles.Update(std::nan(""));
  EXPECT_THAT(steps, ElementsAre(220, 220));
  EXPECT_EQ(Particles.clockMs(), 220);
}

TEST_F(ParticleStepTest, TheAccumulatorCarriesFractionsFromStepToStep) {
  Type("Ray", {.lifeTime = 1e9});
  Running("e", {"Ray"}, 30);
  std::vector<int> birthSteps;
  for (int step = 1; step <= 51; ++step) {
    const int before = Born();
    Steps(1);
    ASSERT_LE(Born() - before, 1);
    if (Born() > before) birthSteps.push_back(step);
  }
  EXPECT_EQ(Born(), 24);  // 51 x 0.48
  for (std::size_t i = 1; i < birthSteps.size(); ++i) {
    const int gap = birthSteps[i] - birthSteps[i - 1];
    EXPECT_TRUE(gap == 2 || gap == 3) << gap;
  }

  Type("Leaf", {.lifeTime = 1e9});
  Running("slow", {"Leaf"}, 0.5);
  Steps(123);  // 1968 ms
  EXPECT_THAT(LiveSlots("Leaf"), IsEmpty());
  Steps(4);  // 2032 ms: the first one came at two seconds
  EXPECT_THAT(LiveSlots("Leaf"), SizeIs(1));
}

TEST_F(ParticleStepTest, TheCapBoundsOneAttachmentPerStepAndDropsTheExcess) {
  Type("Glow", {.lifeTime = 1e9, .maxParticleRate = 4});
  Running("e", {"Glow"}, 468);
  Steps(1, 16);
  EXPECT_EQ(Born(), 4);
  Steps(1, 40);
  EXPECT_EQ(Born(), 8);
  Particles.Update(100);  // three steps
  EXPECT_EQ(Born(), 20);
}

TEST_F(ParticleStepTest, AOneShotStartBurstsTheRatePerSecondUpToTheCapOnce) {
  Type("Star", {.lifeTime = 1e9, .maxParticleRate = 3});
  Running("e", {"Star"}, 9, {}, true);
  Steps(1);
  EXPECT_EQ(Born(), 3);
  EXPECT_EQ(Particles.EmitterIsActive("e"), false);  // its only type ended, so it stopped
  Steps(5);
  EXPECT_EQ(Born(), 3);

  // With loop it bursts in every step.
  Running("looped", {"Star"}, 2, {.loop = true}, true);
  Steps(3);
  EXPECT_EQ(Born(), 9);
}

TEST_F(ParticleStepTest, AFreshStartEmitsFromTheFirstStepLongerThanNothing) {
  Type("T", {.lifeTime = 1e9});
  Running("e", {"T"}, 1000);
  Particles.Update(0);
  EXPECT_EQ(Born(), 0);
  Particles.Update(16);
  EXPECT_EQ(Born(), 16);
  // Delays count from the start.
  Particles.CreateEmitter("late", {});
  Particles.AttachParticleType("late", "T", 1000, 1e9, 100);
  Particles.StartEmitter("late");
  Steps(6);  // 96 ms
  EXPECT_EQ(Born(), 16 + 6 * 16);
  Steps(1);  // passes its start at 116, and adds the whole step like any other
  EXPECT_EQ(Born(), 16 + 7 * 16 + 16);
}

TEST_F(ParticleStepTest, ATypeStillEmitsInTheStepThatPassesItsEndAndAnAutoDestroyingEmitterGoesThen) {
  Type("Card", {.lifeTime = 1e9});
  Particles.CreateEmitter("e", {.autoDestroy = true});
  Particles.AttachParticleType("e", "Card", 125, 1000, 0);  // two per 16 ms step
  Particles.StartEmitter("e");
  Steps(62);  // 992 ms
  ASSERT_NE(Particles.GetEmitter("e"), nullptr);
  EXPECT_EQ(Born(), 124);
  Steps(1);  // 1008 ms: past the end at 1000
  EXPECT_EQ(Born(), 126);
  EXPECT_EQ(Particles.GetEmitter("e"), nullptr);
  EXPECT_THAT(Particles.EmitterNames(), IsEmpty());
  Steps(1);
  EXPECT_EQ(Particles.CountParticles(), 126);
}

TEST_F(ParticleStepTest, ALoopingEmitterRestartsAtOnceAndAStoppedOneStaysSilent) {
  Type("Pop", {.lifeTime = 1e9});
  Particles.CreateEmitter("loop", {.loop = true});
  Particles.AttachParticleType("loop", "Pop", 62.5, 32, 0);  // one a step
  Particles.StartEmitter("loop");
  Particles.CreateEmitter("once", {});
  Particles.AttachParticleType("once", "Pop", 62.5, 32, 0);
  Particles.StartEmitter("once");
  Steps(10);
  EXPECT_EQ(Particles.EmitterIsActive("loop"), true);
  EXPECT_EQ(Particles.EmitterIsActive("once"), false);
  const int born = Born();
  Steps(10);
  EXPECT_EQ(Born() - born, 10);  // only the looping one goes on, one a step
}

TEST_F(ParticleStepTest, AParticleFadesInToFullAndDiesWhenItsFadeOutReachesNothing) {
  Type("Glow",
       {.alphaStart = 0, .fadeInSpeed = 1.5f, .fadeOutSpeed = -2, .fadeOutDelay = 1500, .lifeTime = 5000});
  Running("e", {"Glow"}, 1, {}, true);
  Steps(41);  // born in the first step, which already fades it by 16 ms
  EXPECT_NEAR(Slot(1).alfa, 41 * 0.024f, 1e-5);
  Steps(1);
  EXPECT_EQ(Slot(1).alfa, 1);  // at 672 ms of its life
  Steps(52);                   // up to 1504 ms: the fade-out begins at 1516
  EXPECT_EQ(Slot(1).alfa, 1);
  Steps(31);  // 31 steps of fading out leave 0.008
  EXPECT_TRUE(Slot(1).active);
  Steps(1);
  EXPECT_FALSE(Slot(1).active);  // at 2016 ms, 500 ms after the fade-out began
  EXPECT_EQ(Slot(1).alfa, 0);

  Type("Steady", {.alphaStart = 0, .fadeInSpeed = 0.5f, .fadeOutDelay = 10, .lifeTime = 5000});
  Running("f", {"Steady"}, 1, {}, true);
  Steps(10);
  EXPECT_NEAR(Slot(2).alfa, 10 * 0.008f, 1e-5);  // no fade-out speed: it fades in all its life
}

TEST_F(ParticleStepTest, AfterADayOfPlayAParticleStillFadesAndDiesOnTheSameStep) {
  // The pool keeps times as floats after an epoch that follows the clock; a float of the clock itself
  // would be 32 ms coarse by now. The particle is born just before the epoch moves on.
  Particles.Update(3e8 + 7);
  const ParticlePool& pool = Particles.pool();
  Particles.Update(pool.epochMs + (1 << 20) - 816 - Particles.clockMs());
  const double epoch = pool.epochMs;
  Type("Glow",
       {.alphaStart = 0, .fadeInSpeed = 1.5f, .fadeOutSpeed = -2, .fadeOutDelay = 1500, .lifeTime = 5000});
  Running("e", {"Glow"}, 1, {}, true);
  Steps(1);
  EXPECT_EQ(Slot(1).killTime, Particles.clockMs() + 5000);
  EXPECT_EQ(Slot(1).fadeOutTime, Particles.clockMs() + 1500);
  Steps(40);
  EXPECT_NEAR(Slot(1).alfa, 41 * 0.024f, 1e-5);
  Steps(53);
  EXPECT_EQ(Slot(1).alfa, 1);
  EXPECT_GT(pool.epochMs, epoch);
  Steps(31);
  EXPECT_TRUE(Slot(1).active);
  Steps(1);
  EXPECT_FALSE(Slot(1).active);  // 500 ms after the fade-out began, as on the first day
  EXPECT_EQ(Slot(1).alfa, 0);
}

TEST_F(ParticleStepTest, ScalingOutBelowItsFloorEndsTheParticle) {
  Type("Shrink", {.scaleStart = 0.05f, .scaleOutSpeed = -1, .scaleOutDelay = 32, .lifeTime = 5000});
  Running("e", {"Shrink"}, 1, {}, true);
  Steps(2);
  EXPECT_FLOAT_EQ(Slot(1).scale, 0.05f);
  Steps(3);  // 0.05 - 3 x 0.016
  EXPECT_NEAR(Slot(1).scale, 0.002f, 1e-6);
  EXPECT_TRUE(Slot(1).active);
  Steps(1);
  EXPECT_FALSE(Slot(1).active);
  EXPECT_FLOAT_EQ(Slot(1).scale, 0.001f);
}

TEST_F(ParticleStepTest, AParticleOutsideItsBoundsDiesBouncesOrStays) {
  // Born at x 10 and moving left at 1 px/ms: outside the content area within its first step.
  const EmitterDesc leftwards{.x = 10, .y = 100, .rotation = 270};
  Type("Dies", {.velocityStart = 1000, .lifeTime = 5000});
  Running("a", {"Dies"}, 1, leftwards, true);
  Steps(1);
  EXPECT_THAT(LiveSlots("Dies"), IsEmpty());

  Type("Bounces", {.velocityStart = 1000, .bounceX = true, .bounciness = 0.5f, .lifeTime = 5000});
  Running("b", {"Bounces"}, 1, leftwards, true);
  Steps(1);
  ASSERT_THAT(LiveSlots("Bounces"), ElementsAre(2));
  EXPECT_FLOAT_EQ(Slot(2).x, 10);
  EXPECT_FLOAT_EQ(Slot(2).xSpeed, 0.5f);
  Steps(1);
  EXPECT_FLOAT_EQ(Slot(2).x, 18);

  // Out on both axes: only x is looked at, so the y bounce never comes while x is out.
  Type("Stays", {.velocityStart = 1000, .bounceY = true, .killOutsideScreen = false, .lifeTime = 5000});
  Running("c", {"Stays"}, 1, {.x = 10, .y = 10, .rotation = 315}, true);
  Steps(2);
  ASSERT_THAT(LiveSlots("Stays"), ElementsAre(3));
  EXPECT_LT(Slot(3).y, 0);
  EXPECT_LT(Slot(3).ySpeed, 0);
  EXPECT_FLOAT_EQ(Slot(3).maxX, 1024);
  EXPECT_FLOAT_EQ(Slot(3).maxY, 768);
}

TEST_F(ParticleStepTest, BoundsComeFromTheParentGroupAtBirth) {
  auto& parent = static_cast<engine::Group&>(*engine::Stage().Insert(std::make_unique<engine::Group>()));
  parent.x = 100;
  parent.y = 50;
  parent.xScale = 2;
  parent.yScale = 4;
  Type("T", {.lifeTime = 1e9});
  Running("e", {"T"}, 1, {}, true);
  parent.Adopt(*Particles.GetEmitter("e")->displayObject());
  Steps(1);
  const ParticleMotion& p = Slot(1);
  EXPECT_FLOAT_EQ(p.minX, 100);
  EXPECT_FLOAT_EQ(p.minY, 50);
  EXPECT_FLOAT_EQ(p.maxX, 100 + 512);
  EXPECT_FLOAT_EQ(p.maxY, 50 + 192);
}

TEST_F(ParticleStepTest, BirthValuesFollowTheEmitterAndLaterChangesOnlyTouchLaterParticles) {
  Type("T", {.velocityStart = 100, .rotationStart = 10, .lifeTime = 1e9});
  Running("e", {"T"}, 62.5, {.x = 200, .y = 200, .rotation = 90});
  Emitter& e = *Particles.GetEmitter("e");
  e.alpha = 0.5f;
  e.scale = 2;
  Steps(1);
  ASSERT_THAT(LiveSlots(), ElementsAre(1));
  EXPECT_FLOAT_EQ(Slot(1).rotation, 100);           // its own start plus the emitter's rotation
  EXPECT_FLOAT_EQ(Slot(1).x, 200 + 16 * 0.1f * 2);  // rightwards, at the emitter's scale
  EXPECT_NEAR(Slot(1).y, 200, 1e-4);
  EXPECT_FLOAT_EQ(Particles.looks()[0].emitterAlpha, 0.5f);
  e.x = 0;
  e.scale = 1;
  e.alpha = 1;
  Steps(1);
  EXPECT_FLOAT_EQ(Slot(1).emitterScale, 2);
  EXPECT_FLOAT_EQ(Particles.looks()[0].emitterAlpha, 0.5f);
  EXPECT_FLOAT_EQ(Slot(2).emitterScale, 1);
  EXPECT_FLOAT_EQ(Slot(2).x, 16 * 0.1f);
}

TEST_F(ParticleStepTest, AutoOrientationTurnsTheTopAlongTheMotion) {
  Type("Right",
       {.velocityStart = 100, .autoOrientation = true, .useEmitterRotation = false, .lifeTime = 1e9});
  Running("r", {"Right"}, 1, {.x = 100, .y = 100, .rotation = 90}, true);
  Type("Down", {.velocityStart = 100, .autoOrientation = true, .lifeTime = 1e9});
  Running("d", {"Down"}, 1, {.x = 100, .y = 100, .rotation = 180}, true);
  Steps(1);
  // Degrees are compared round the circle: a hair of sideways drift decides between 90 and -270.
  EXPECT_NEAR(std::remainder(Slot(1).rotation - 90, 360), 0, 1e-3);
  EXPECT_NEAR(std::remainder(Slot(2).rotation + 180, 360), 0, 1e-3);
}

TEST_F(ParticleStepTest, LiveParticlesFollowTheirTypesNewRatesButKeepWhatTheyTookAtBirth) {
  Type("T", {.velocityStart = 100, .rotationChange = 0, .lifeTime = 1e9});
  Running("e", {"T"}, 1, {.x = 100, .y = 400}, true);
  Steps(1);
  Particles.SetParticleProperty("T", &ParticleTypeProperties::rotationChange, 1000.f);
  Particles.SetParticleProperty("T", &ParticleTypeProperties::velocityStart, 0.f);
  const float y = Slot(1).y;
  Steps(1);
  EXPECT_FLOAT_EQ(Slot(1).rotation, 16);
  EXPECT_FLOAT_EQ(Slot(1).y, y - 1.6f);
}

TEST_F(ParticleStepTest, TheStarsCircleTheirBirthPointAtTheRadiusOfTheRect) {
  // A y reference turns into the rect's right edge, so the anchor lies that far below the centre.
  Type("Star", {.SpriteSheet = Sheet(32, 32), .yReference = 64, .lifeTime = 1e9});
  Running("ringed", {"Star"}, 1, {.rect = EmissionRect{-100, -100, 100, 100}}, true);
  Running("plain", {"Star"}, 1, {}, true);
  Steps(1);
  EXPECT_FLOAT_EQ(Particles.looks()[0].anchorY, (16.f + 100) / 32);
  EXPECT_FLOAT_EQ(Particles.looks()[1].anchorY, (16.f + 64) / 32);
  EXPECT_FLOAT_EQ(Particles.looks()[0].anchorX, 0.5f);
}

TEST_F(ParticleStepTest, EveryShapePlacesItsBirthsOnItsGeometry) {
  struct Case {
    EmissionShape shape;
    std::function<bool(float dx, float dy)> holds;
  };
  // Emitter at (500, 400), scale 2, turned 90 degrees: radius 20 reaches 40, the 30 x 15 box 60 x 30.
  const float e = 1e-3f;
  const std::vector<Case> cases{
      {EmissionShape::kPoint, [=](float dx, float dy) { return std::abs(dx) < e && std::abs(dy) < e; }},
      {EmissionShape::kLine, [=](float dx, float dy) { return std::abs(dx) < e && std::abs(dy) <= 40 + e; }},
      {EmissionShape::kRing, [=](float dx, float dy) { return std::abs(std::hypot(dx, dy) - 40) < e; }},
      {EmissionShape::kDisc, [=](float dx, float dy) { return std::hypot(dx, dy) <= 40 + e; }},
      {EmissionShape::kRectOutline,
       [=](float dx, float dy) {
         const bool inside = std::abs(dx) <= 30 + e && std::abs(dy) <= 15 + e;
         return inside && (std::abs(std::abs(dx) - 30) < e || std::abs(std::abs(dy) - 15) < e);
       }},
      {EmissionShape::kFilledRect,
       [=](float dx, float dy) { return std::abs(dx) <= 30 && std::abs(dy) <= 15; }},
  };
  for (const auto& c : cases) {
    const std::string name = "shape" + std::to_string(static_cast<int>(c.shape));
    Type(name, {.emissionShape = c.shape,
                .emissionRadius = 20,
                .emissionWidth = 30,
                .emissionHeight = 15,
                .lifeTime = 1e9,
                .maxParticleRate = 200});
    Running(name, {name}, 200, {.x = 500, .y = 400, .rotation = 90}, true);
    Particles.GetEmitter(name)->scale = 2;
    Steps(1);
    int spreadX = 0;
    for (const int slot : LiveSlots(name)) {
      const float dx = Slot(slot).x - 500, dy = Slot(slot).y - 400;
      EXPECT_TRUE(c.holds(dx, dy)) << name << " at " << dx << ", " << dy;
      if (std::abs(dx) > 1) ++spreadX;
    }
    EXPECT_THAT(LiveSlots(name), SizeIs(200));
    if (c.shape == EmissionShape::kFilledRect) {
      EXPECT_GT(spreadX, 100);
    }
  }

  // A rect replaces the rectangle's size, never its place.
  Type("boxed", {.emissionShape = EmissionShape::kFilledRect, .lifeTime = 1e9, .maxParticleRate = 200});
  Running("boxed", {"boxed"}, 200, {.x = 500, .y = 400, .rect = EmissionRect{0, 0, 300, 100}}, true);
  Steps(1);
  float reach = 0;
  for (const int slot : LiveSlots("boxed")) {
    EXPECT_LE(std::abs(Slot(slot).x - 500), 150);
    EXPECT_LE(std::abs(Slot(slot).y - 400), 50);
    reach = std::max(reach, std::abs(Slot(slot).x - 500));
  }
  EXPECT_GT(reach, 120);
}

}  // namespace
}  // namespace tessel
