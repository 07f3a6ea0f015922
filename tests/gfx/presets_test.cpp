/*
 * Strikes particle presets through the gSDK calls and checks what reaches the shared Particles
 * system: ids, types, emitters, sprite sheets, rates and the motion of single particles. The
 * fixture writes small pictures and atlases into a temporary resource folder, installs the presets
 * and builds a scene whose items the effects attach to. StrikeGFX returns the id by which a test
 * then finds, moves, pauses or removes the emitter, while Steps and Update let time pass.
 * Particles, the stage, the object registry and the preset loader are global, so the fixture's
 * destructor has to clear them for the next test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "engine/files.h"
#include "engine/screenshot.h"
#include "engine/video.h"
#include "gfx/preset_library.h"
#include "gfx/preset_spec.h"
#include "support/particle_fixture.h"
#include "support/temporary_folder.h"
#include "tessel/display/atlas.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/registry.h"

namespace gfx {
namespace {

using tessel::Particles;
using tessel::StrikeParams;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
namespace gSDK = tessel::gSDK;

// Strikes against a resource folder of small pictures: every still the presets name, and atlases of a
// few frames (balloons with five, one short of what the preset attaches).
class PresetsTest : public tessel::testing::ParticleTest {
 protected:
  // The old resource directory is read in the initializer list, before the body replaces it, so
  // that the destructor can put it back.
  PresetsTest() : previousResources_(engine::ResourceDirectory()) {
    engine::SetResourceDirectory(resources_.path());
    for (const char* still : {"soup_bubble", "highlight", "dust",      "large_dust",      "spark",
                              "fireworks",   "fly",       "steam",     "water_drop",      "fountain_drop",
                              "colorstar",   "darkstar",  "hint_star", "magic_particles", "whirl",
                              "popcorn",     "rain",      "ray",       "tube_steam",      "flare"}) {
      WritePng(std::string("gfx/") + still + ".png", 8, 8);
    }
    for (const auto& [atlas, frames] :
         {std::pair{"balloons", 5}, {"lightning", 3}, {"leaves", 4}, {"note", 3}, {"playing_cards", 8}}) {
      // The frames lie side by side in one row, so five balloons make a picture of 40 x 8 pixels
      // and frame f2 starts at x = 16.
      WritePng(std::string("gfx/") + atlas + ".png", 8 * frames, 8);
      std::string xml = "<TextureAtlas>";
      for (int i = 0; i < frames; ++i) {
        xml += "<sub name='f" + std::to_string(i) + "' x='" + std::to_string(8 * i) +
               "' y='0' width='8' height='8'/>";
      }
      WriteText(std::string("gfx/") + atlas + ".xml", xml + "</TextureAtlas>");
    }
    // The lambda reads abandoned_ through this at the time of the call, so a test can change the
    // world after the presets are installed.
    InstallPresets([this] { return abandoned_; });
    window_ = Item("scene", &engine::Stage());
    Item("target", window_);
    Item("above", window_);
  }
  // The loader goes first because its lambda holds this fixture. Emitters are cleaned up before
  // the library and animations they draw from, and the pending removals are flushed here while
  // video_ and the resource folder still exist, since members are destroyed only after this body.
  ~PresetsTest() override {
    gSDK::SetPresetLoader({});
    Particles.CleanUp();
    gSDK::ReleaseFxLibrary();
    gSDK::ReleaseAnimations();
    gSDK::RemoveObject("scene");
    engine::FlushRemovals();
    engine::SetResourceDirectory(previousResources_);
  }

  // A failed ASSERT leaves only this helper, not its caller. It also needs a function returning
  // void, which is why the constructor does not assert by itself.
  void WritePng(const std::string& name, int width, int height) {
    const auto file = resources_.path() / name;
    std::filesystem::create_directories(file.parent_path());
    engine::Pixels pixels(width, height);
    for (auto& pixel : pixels.data) pixel = {255, 255, 255, 255};
    ASSERT_TRUE(engine::SavePng(pixels, file.string()));
  }
  void WriteText(const std::string& name, const std::string& text) {
    std::FILE* out = std::fopen((resources_.path() / name).string().c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  // The parent takes ownership of the group; the registry is given the plain pointer under the
  // same name, which is how StrikeGFX finds its window.
  static engine::Group* Item(const std::string& name, engine::Group* parent) {
    auto group = std::make_unique<engine::Group>();
    group->name = name;
    auto* made = static_cast<engine::Group*>(parent->Insert(std::move(group)));
    gSDK::AddObject(name, made);
    return made;
  }
  // The group that holds an effect's emitter.
  static engine::Group* Wrapper(const std::string& id) {
    // The id must belong to a living emitter, as the result of GetEmitter is used unchecked.
    return Particles.GetEmitter(id)->displayObject()->parent();
  }
  bool abandoned_ = false;
  engine::Group* window_ = nullptr;

 private:
  engine::Video video_{{.width = 64, .height = 48, .headless = true}};
  test_support::TemporaryFolder resources_;
  std::filesystem::path previousResources_;
};

TEST_F(PresetsTest, TheTableHoldsEveryPresetOnceWithTypeNamesOfItsOwn) {
  EXPECT_THAT(Presets(), SizeIs(39));
  std::set<std::string_view> names, types;
  for (const PresetSpec& spec : Presets()) {
    EXPECT_TRUE(names.insert(spec.name).second) << spec.name;
    // insert reports false in second for a value already in the set, so a repeated name or type
    // fails at its own entry.
    EXPECT_TRUE(types.insert(spec.type).second) << spec.type;
    // Comparing addresses shows that the lookup returns the table's own entry, not a copy or a
    // namesake.
    EXPECT_EQ(FindPreset(spec.name), &spec);
  }
  EXPECT_EQ(FindPreset("sparkles"), nullptr);
}

TEST_F(PresetsTest, StrikeIdsCountAcrossPresetsAndStartAgainAfterTheRelease) {
  EXPECT_EQ(gSDK::StrikeGFX("hint", {.window = "target", .x = 10, .y = 20}), "hint1");
  EXPECT_EQ(gSDK::StrikeGFX("rain", {.window = "target"}), "rain2");
  // All presets share one counter, so the second hint is number 3, not 2.
  EXPECT_EQ(gSDK::StrikeGFX("hint", {.window = "target"}), "hint3");
  const auto sheet = Particles.FindType("Hint")->properties.SpriteSheet;
  EXPECT_EQ(Particles.GetEmitter("hint3")->imageSheet, sheet);  // loaded once for the scene

  // The scene switch: the engine's clean-up, then the release.
  Particles.CleanUp();
  gSDK::ReleaseFxLibrary();
  ClearLog();
  abandoned_ = true;
  EXPECT_EQ(gSDK::StrikeGFX("hint", {.window = "target"}), "hint1");
  EXPECT_THAT(logged(), IsEmpty());  // its types were made afresh
  // The variable sheet still holds the old sheet, so a new one cannot get the same address by
  // chance and pass for it.
  EXPECT_NE(Particles.FindType("Hint")->properties.SpriteSheet, sheet);
}

TEST_F(PresetsTest, TheStarFollowsTheWorldOfTheSceneThatLoadsIt) {
  gSDK::StrikeGFX("hint", {.window = "target"});
  const auto light =
      Particles.FindType("Hint")->properties.SpriteSheet;  // held, so that no other takes its place
  Particles.CleanUp();
  gSDK::ReleaseFxLibrary();
  abandoned_ = true;
  // In the abandoned world both hint presets must end up with one and the same texture, different
  // from the one loaded before the flag changed.
  gSDK::StrikeGFX("ispy_hint_casual", {.window = "target"});
  gSDK::StrikeGFX("hint", {.window = "target"});
  const auto* dark = Particles.FindType("Hint")->properties.SpriteSheet->texture().get();
  EXPECT_NE(light->texture().get(), dark);
  EXPECT_EQ(Particles.FindType("HintCasual")->properties.SpriteSheet->texture().get(), dark);
}

TEST_F(PresetsTest, AnEffectIsDrawnDirectlyAboveItsWindowItem) {
  const std::string id = gSDK::StrikeGFX("dust_scene", {.window = "target", .x = 5, .y = 6});
  engine::Group* wrapper = Wrapper(id);
  ASSERT_EQ(wrapper->parent(), window_);
  // The children are now target at 0, the effect at 1 and above at 2: the effect goes in right
  // after its item instead of at the end of the window.
  EXPECT_EQ(window_->IndexOf(wrapper), 1u);
  EXPECT_EQ(window_->child(2)->name, "above");
  EXPECT_EQ(wrapper->name, id);
  EXPECT_EQ(gSDK::GetObject(id), nullptr);  // not registered
  const tessel::Emitter& e = *Particles.GetEmitter(id);
  EXPECT_TRUE(e.active && e.visible && e.loop);
  EXPECT_FLOAT_EQ(e.alpha, 0.7f);
  EXPECT_EQ(e.x, 5);

  const auto orphan = std::make_unique<engine::Group>();  // registered, but in no group
  gSDK::AddObject("orphan", orphan.get());
  ClearLog();
  const std::string stray = gSDK::StrikeGFX("rain", {.window = "orphan"});
  EXPECT_THAT(logged(), ElementsAre("_SetInFront: no parent"));
  // Without a parent to stand in, the effect is logged but not lost: it lands on the stage and
  // runs.
  EXPECT_EQ(Wrapper(stray)->parent(), &engine::Stage());
  EXPECT_EQ(Particles.EmitterIsActive(stray), true);
}

TEST_F(PresetsTest, UnknownPresetsAndEmptyIdsMeanNoEffect) {
  EXPECT_EQ(gSDK::StrikeGFX("sparkles", {.window = "target"}), "");
  EXPECT_THAT(logged(), ElementsAre("StrikeGFX: Unknown effect preset 'sparkles'"));
  ClearLog();
  // StrikeGFX returns an empty id for an unknown preset, so callers may pass that on without a
  // test, and these calls stay silent. An id that is not empty but has no emitter is treated
  // differently: moving it is silent, removing it logs.
  gSDK::RemoveGFX("");
  gSDK::EnableGFX("", true);
  gSDK::SetGFXPosition("", 0, 0);
  gSDK::SetGFXScale("", 2);
  EXPECT_FALSE(gSDK::IsGFXExists(""));
  EXPECT_THAT(logged(), IsEmpty());
  gSDK::SetGFXPosition("rain9", 1, 1);  // no such emitter: nothing
  EXPECT_THAT(logged(), IsEmpty());
  gSDK::RemoveGFX("rain9");
  EXPECT_THAT(logged(),
              ElementsAre("!!! Particles.DeleteEmitter(): COULD NOT DELETE EMITTER 'rain9' (NOT FOUND)"));
}

TEST_F(PresetsTest, EffectsMovePauseResumeAndGo) {
  const std::string id = gSDK::StrikeGFX("magic_dust", {.window = "target", .x = 100, .y = 100});
  EXPECT_TRUE(gSDK::IsGFXExists(id));
  gSDK::SetGFXPosition(id, 300, 200);
  gSDK::SetGFXScale(id, 2);
  EXPECT_EQ(Particles.GetEmitter(id)->x, 300);
  EXPECT_EQ(Particles.GetEmitter(id)->scale, 2);
  Steps(30);
  gSDK::EnableGFX(id, false);
  // Disabling stops new particles only; the emitter itself stays, so that it can be enabled again
  // under the same id.
  EXPECT_EQ(Particles.EmitterIsActive(id), false);
  const int flying = Particles.CountParticles();
  EXPECT_GT(flying, 0);
  Steps(1);
  EXPECT_GT(Particles.CountParticles(), 0);  // those emitted finish their lives
  Steps(70);
  EXPECT_EQ(Particles.CountParticles(), 0);
  gSDK::EnableGFX(id, true);
  Steps(10);
  EXPECT_GT(Particles.CountParticles(), 0);
  gSDK::RemoveGFX(id);
  EXPECT_FALSE(gSDK::IsGFXExists(id));
}

TEST_F(PresetsTest, HighlightRatesComeFromTheStrikeAndOnlyAnAbsentOneTakesTheDefault) {
  const auto rate = [](const std::string& id) {
    // Emission rates are stored per millisecond, so 0.064 reads as 64 a second. at(0) throws if
    // the preset attached no type.
    return Particles.GetEmitter(id)->attached.at(0).emissionRate * 1000;
  };
  EXPECT_DOUBLE_EQ(rate(gSDK::StrikeGFX("bounds_highlight", {.window = "target"})), 64);
  // A rate of 0 is a value given by the strike and must not be mistaken for an absent one, which
  // would yield 64.
  EXPECT_DOUBLE_EQ(rate(gSDK::StrikeGFX("bounds_highlight", {.window = "target", .rate = 0})), 0);
  EXPECT_DOUBLE_EQ(rate(gSDK::StrikeGFX("inner_highlight", {.window = "target"})), 80);
  EXPECT_DOUBLE_EQ(rate(gSDK::StrikeGFX("inner_highlight", {.window = "target", .rate = 50})), 50);
  EXPECT_DOUBLE_EQ(rate(gSDK::StrikeGFX("passage_highlight", {.window = "target"})), 100);

  std::set<double> fireworks, glints;
  for (int i = 0; i < 20; ++i) {
    const double f = rate(gSDK::StrikeGFX("fireworks", {.window = "target"}));
    EXPECT_TRUE(f >= 0.2 && f < 0.6) << f;
    fireworks.insert(f);
    const double g = rate(gSDK::StrikeGFX("window_highlight", {.window = "target"}));
    // The margin of 1e-9 absorbs rounding from the conversion between milliseconds and seconds.
    EXPECT_TRUE(g >= 0.135 - 1e-9 && g <= 0.18 + 1e-9) << g;
    // Rounded to thousandths, the rates fall on whole numbers from 135 to 180, so the set counts
    // real differences rather than floating-point noise.
    glints.insert(std::round(g * 1000));
  }
  EXPECT_GT(fireworks.size(), 15u);  // drawn anew at every attach
  EXPECT_GT(glints.size(), 3u);
}

TEST_F(PresetsTest, ARectGivesTheHighlightsTheSizeOfTheItemTheyMark) {
  const std::string id = gSDK::StrikeGFX(
      "passage_highlight",
      {.window = "target", .x = 500, .y = 400, .rect = tessel::EmissionRect{-150, -200, 150, 200}});
  Steps(60);
  float reachX = 0, reachY = 0;
  for (const auto& p : Particles.slots()) {
    if (!p.occupied) continue;
    reachX = std::max(reachX, std::abs(p.x - 500));
    reachY = std::max(reachY, std::abs(p.y - 400));
  }
  // The rect reaches 150 and 200 pixels from the centre. The lower bounds show that particles
  // spread over most of it; the upper one allows 5 pixels beyond its height.
  EXPECT_GT(reachX, 120);
  EXPECT_GT(reachY, 160);
  EXPECT_LT(reachY, 205);
  // Four a step at most, whatever the rate.
  gSDK::EnableGFX(id, false);
  // Clearing the first effect's particles lets the high-water mark below speak for the second
  // strike alone. At 60 steps a second, a rate of 5000 would ask for about 83 particles in one
  // step.
  Particles.ClearParticles();
  gSDK::StrikeGFX("passage_highlight", {.window = "target", .x = 500, .y = 400, .rate = 5000});
  Steps(1);
  EXPECT_EQ(Particles.highWaterMark(), 4);
}

TEST_F(PresetsTest, PresetsWithTooFewFramesNameTheTypesThatAreMissing) {
  gSDK::StrikeGFX("balloons", {.window = "target"});
  EXPECT_THAT(logged(), ElementsAre("!!! Particles.AddParticleType(): PARTICLE TYPE 'Balloons6' NOT FOUND."));
  EXPECT_NE(Particles.FindType("Balloons5"), nullptr);
  // A missing frame costs only its own type: the five others are still attached and the effect
  // runs.
  EXPECT_THAT(Particles.GetEmitter("balloons1")->attached, SizeIs(5));
}

TEST_F(PresetsTest, TheSpriteSheetsOfTheAnimatedPresetsAreRegistered) {
  gSDK::StrikeGFX("darkitem_highlight", {.window = "target"});
  gSDK::StrikeGFX("music_notes", {.window = "target"});
  const tessel::AnimationEntry* lightning = gSDK::GetAnimation("GFX_Lightning");
  ASSERT_NE(lightning, nullptr);
  EXPECT_EQ(lightning->frames, 3);
  EXPECT_FALSE(lightning->persistant);
  EXPECT_NE(gSDK::GetAnimation("GFX_MusicNotes"), nullptr);
  // std::get throws if the type holds another kind of sequence, so this line also checks that a
  // sprite sequence was set.
  const auto& sequence =
      std::get<tessel::SpriteSequence>(Particles.FindType("Lightning")->properties.sequenceData);
  // The count follows the three frames of the fixture's lightning atlas.
  EXPECT_EQ(sequence.count, 3);
  EXPECT_EQ(sequence.timeMs, 2500);
  EXPECT_EQ(sequence.loopCount, 0);
}

TEST_F(PresetsTest, PlayingCardsFanOutFallBackAndTheEmitterGoesAfterASecond) {
  const std::string id = gSDK::StrikeGFX("playing_card", {.window = "target", .x = 500, .y = 600});
  int born = 0;
  for (int step = 0; step < 62; ++step) {
    Steps(1);
    born = Particles.highWaterMark();
  }
  // Four kinds at one or two a second give 4 to 8 cards; the upper bound leaves room for one more.
  EXPECT_GE(born, 4);  // each of the four kinds one or two a second
  EXPECT_LE(born, 9);
  ASSERT_NE(Particles.GetEmitter(id), nullptr);
  Steps(2);
  EXPECT_EQ(Particles.GetEmitter(id), nullptr);
  for (const auto& p : Particles.slots()) {
    if (!p.active) continue;
    // Speeds are in pixels per millisecond and y grows downwards, so 240 px/s upwards is -0.24,
    // just inside the bound.
    EXPECT_GT(p.ySpeed, -0.25f);  // thrown up at most 240 px/s, then falling back
  }
}

TEST_F(PresetsTest, TheStarsOfAHintCircleTheTargetAndTheEmitterDeletesItself) {
  const std::string id = gSDK::StrikeGFX(
      "ispy_hint_expert",
      {.window = "target", .x = 300, .y = 300, .rect = tessel::EmissionRect{-90, -90, 90, 90}});
  Steps(20);
  ASSERT_GT(Particles.CountParticles(), 0);
  const auto stars = Particles.slots();
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i].active) continue;
    EXPECT_FLOAT_EQ(stars[i].x, 300);  // they never travel
    // The star is 8 pixels high and its anchor lies 4 + 90 = 94 pixels down, or 11.75 times its
    // height. Turning about that far anchor carries the picture round the target while its
    // position stays at 300.
    EXPECT_FLOAT_EQ(Particles.looks()[i].anchorY, (4.f + 90) / 8);
  }
  Steps(150);  // 2.5 s of emission
  EXPECT_EQ(Particles.GetEmitter(id), nullptr);
  EXPECT_GT(Particles.CountParticles(), 0);  // the last stars finish their circles
}

TEST_F(PresetsTest, RemovingTheWindowOfAStruckEffectMidFlightIsSafe) {
  const std::string id = gSDK::StrikeGFX("fountain_1", {.window = "target", .x = 100, .y = 300});
  Steps(20);
  ASSERT_GT(Particles.CountParticles(), 0);
  // The scene holds the target and with it the effect's group. The particles must be gone after
  // the next step, before the removals are flushed, and the id must stay harmless to enable or
  // remove afterwards.
  gSDK::RemoveObject("scene");
  Steps(1);
  EXPECT_EQ(Particles.CountParticles(), 0);
  engine::FlushRemovals();
  Steps(5);
  gSDK::EnableGFX(id, true);
  Steps(5);
  EXPECT_EQ(Particles.CountParticles(), 0);
  gSDK::RemoveGFX(id);
}

TEST_F(PresetsTest, LeavesBlowAgainstTheirTurnedEmitterAndAmbienceWithoutLoopFallsSilentAfterItsDuration) {
  const std::string leaves =
      gSDK::StrikeGFX("leaf_blow", {.window = "target", .x = 900, .y = 300, .rotation = 90});
  const std::string popcorn = gSDK::StrikeGFX("popcorn", {.window = "target", .x = 500, .y = 600});
  // 100000 ms make 2500 such steps and end just past the popcorn's duration.
  Particles.Update(100000);  // worked off in 40 ms steps
  int leavesSeen = 0;
  const auto slots = Particles.slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto& p = slots[i];
    // Both effects share one pool, so the leaves are picked out by type name. slots() and looks()
    // run in parallel: index i means the same particle in both.
    if (!p.active || !Particles.pool().types[p.type].name.starts_with("Leaves")) continue;
    ++leavesSeen;
    EXPECT_LT(p.xSpeed, 0);                                     // leftwards, against a direction of 90
    EXPECT_LE(std::abs(Particles.looks()[i].initY - 300), 64);  // born on a vertical line
    EXPECT_FLOAT_EQ(Particles.looks()[i].initX, 900);
  }
  EXPECT_GT(leavesSeen, 0);
  EXPECT_EQ(Particles.EmitterIsActive(leaves), true);    // it loops
  EXPECT_EQ(Particles.EmitterIsActive(popcorn), false);  // 99999 ms, then silent for good
}

}  // namespace
}  // namespace gfx
