/*
 * Animates the menu's background in a light or a dark look, chosen by light_. SetUp brings in the
 * title, starts the music and ambience, and in the dark look sets off LightningStep, which then
 * keeps rescheduling itself. The Update methods move items by small steps per frame, and the light
 * side keeps its scroll distances in the members so that strips and dust can wrap round. Items are
 * addressed by name throughout, so the scene has to hold them before these methods run.
 */
#include "scenes/menu/backdrop.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/random.h"
#include "interface/game_common.h"
#include "interface/interface_cursor.h"
#include "interface/scene_animaction.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/extends_math.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk.h"
#include "tessel/display/sequencer.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::menu {
namespace {

constexpr double kPi = 3.14159265;

// Gives an empty string when the platform names no link or the value is not a string. SetUp uses
// that to switch the badge off.
std::string MoreGamesLink() {
  const tessel::Value& link = ui::game_common::platform().Get("moregamesLink");
  return link.IsString() ? link.AsString() : std::string();
}

// The badge: the letters swing out, hold, swing back and rest.
std::vector<int> BadgeFrames() {
  // The list has 46 entries: 1 to 6 going out, 22 times frame 7 as the hold, 6 to 2 coming back,
  // then 13 times frame 1 as the rest.
  std::vector<int> numbers = {1, 2, 3, 4, 5, 6};
  numbers.insert(numbers.end(), 22, 7);
  for (int n : {6, 5, 4, 3, 2}) numbers.push_back(n);
  numbers.insert(numbers.end(), 13, 1);
  return tessel::gSDK::GetFrameIndices("interface/moregames", numbers, "ru_more_games");
}

// The item is made transparent at once, so nothing shows during the delay. The callback keeps its
// own copy of the name, because LightningStep passes a temporary string.
void Flash(const std::string& item, double delay) {
  tessel::SetAlpha(item, 0);
  tessel::DelayedExec(delay, [item] { tessel::gEffects::FadeInOut(item, 0.8, 1, 0); });
}

}  // namespace

std::unique_ptr<engine::DisplayObject> Backdrop::Title() {
  const std::string folder = "scenes/menu/main/title/" + tessel::gSDK::LanguageCode() + "/";
  const auto word = [&folder](int n, float y) {
    const std::string name = "title_word_" + std::to_string(n);
    return tessel::GameItem({.name = name, .graphics = folder + name, .x = 257, .y = y});
  };
  // The words go in from last to first, which puts word 1 over the others.
  return tessel::Window(
      {.name = "title_words", .children = {word(4, 348), word(3, 348), word(2, 276), word(1, 276)}});
}

std::unique_ptr<engine::DisplayObject> Backdrop::MoreGamesBadge() {
  return tessel::GameItem({.name = "moregames",
                           .animation = "interface/moregames/" + tessel::gSDK::LanguageCode() + "_more_games",
                           .x = std::max(tessel::getScreen.shift.x, 0.f),
                           .y = tessel::getScreen.shift.y,
                           .command = [] {
                             // The link is read again at the press, not kept from the time the
                             // badge was built.
                             tessel::gSDK::OpenURL(MoreGamesLink());
                             return true;
                           }});
}

void Backdrop::StartAnimations() {
  constexpr std::array<std::pair<const char*, double>, 3> kAnimations = {
      {{"balloons_ani", 80}, {"birds_1_ani", 150}, {"birds_2_ani", 150}}};
  for (const auto& [item, ms] : kAnimations) {
    // An item that is not in the scene is passed over, so its frame count is never asked for.
    if (!tessel::IsItemExists(item)) continue;
    tessel::PlayAnimation(
        item,
        tessel::SequenceDef{.name = item, .start = 1, .count = tessel::GetFrameCount(item) - 1, .time = ms});
  }
}

void Backdrop::SetUp() {
  // The billet, then one word a second.
  const std::array<std::pair<const char*, double>, 5> kTitle = {
      {{"billet", 1}, {"title_word_1", 2}, {"title_word_2", 3}, {"title_word_3", 4}, {"title_word_4", 5}}};
  // The fades are all queued at once, and their delays alone make the sequence: the billet at 1,
  // the last word at 5.
  for (const auto& [item, delay] : kTitle) tessel::gEffects::Fade(item, 1, 0.f, 1.f, delay);
  tessel::SetAlpha("birds_1_ani", 0.75f);
  tessel::SetAlpha("birds_2_ani", 0.75f);
  // The tree sways about its foot.
  tessel::SetReference("tree", 0, 80);
  // Both bolts start transparent in either look; only the dark look's LightningStep brings them
  // up.
  tessel::SetAlpha("lightning_1", 0);
  tessel::SetAlpha("lightning_2", 0);
  if (light_) {
    tessel::PlayMusic("music/main_theme", true);
    tessel::PlayStream("ambients/birds_ambience", true);
    tessel::PlayStream("ambients/ambience_wind", true);
    for (const char* item : {"rain_drop_1", "rain_drop_2", "fog_5", "fog_5_m", "bird_2"})
      tessel::HideItem(item);
  } else {
    tessel::gSDK::StrikeGFX("rain", {.window = "lightning_1", .x = 256, .y = 200});
    tessel::PlayMusic("music/dark_circus_3", true);
    tessel::PlayStream("ambients/wind", true);
    tessel::PlayStream("ambients/rain", true);
    // Starts the storm's self-renewing chain. A second SetUp would start a second chain beside the
    // first.
    LightningStep();
  }
  // The sequence is registered under the name that the delayed PlayAnimation asks for, so it has
  // to come first.
  tessel::gSequencer.addSequence({.name = "more_games", .frames = BadgeFrames(), .time = 100.0});
  tessel::DelayedExec(1.0, [] { tessel::PlayAnimation("moregames", "more_games"); });
  tessel::EnableWindow("moregames", !MoreGamesLink().empty());
}

void Backdrop::LightningStep() {
  engine::Random& random = engine::Decoration();
  const int k = random.Integer(4);
  // Schedules one bolt and returns its random extra delay r. The thunder comes at twice the
  // flash's delay: with r = 1 the flash starts at 3 and the thunder sounds at 6.
  const auto bolt = [&random](int n) {
    const double r = random.Real() * 2;
    const std::string suffix = std::to_string(n);
    Flash("lightning_" + suffix, (5 + r) / 2);
    tessel::DelayedExec(5 + r, [suffix] { tessel::PlaySound("ambients/thunder_" + suffix); });
    return r;
  };
  double base = 0;
  if (k >= 3) {
    // Bolt 1 is drawn in a statement of its own. In a single sum with bolt 2 the order of the two
    // random draws would be unspecified.
    const double r1 = bolt(1);
    // With two bolts, the crack and the crow follow the mean of their delays: r values of 0.5 and
    // 1.5 give a base of 1, so the crack sounds at 4 and the crow at 7.
    base = (r1 + bolt(2)) / 2;
  } else {
    base = bolt(k == 2 ? 2 : 1);
  }
  tessel::DelayedExec(3 + base, [] { tessel::PlaySound("ambients/lightning_bolt"); });
  tessel::DelayedExec(6 + base, [] {
    // The crow starts up: its sitting pose gives way to the flapping one and back.
    tessel::gEffects::FadeInOut("bird_1", 0.7, 0, 1);
    tessel::gEffects::FadeInOut("bird_2", 0.7, 1, 0);
    tessel::PlaySound("ambients/crow");
  });
  // Books the next strike whatever happened in this one, so the storm goes on by itself. The
  // callback holds a bare this and relies on the Backdrop still existing when it fires.
  tessel::DelayedExec(random.Integer(12, 20), [this] { LightningStep(); });
}

void Backdrop::UpdateLightSide() {
  const double dt = tessel::gDeltaTime;
  const double t = tessel::gTimer;

  const double step = 3 * dt;
  clouds_shift_ += step;
  // Subtracting 1024 instead of setting zero keeps the overshoot, so the wrap does not drift. The
  // strip jumps 2048, two strip lengths, and cloud_active_ flips between 0 and 1 to name the other
  // strip for the next wrap.
  if (clouds_shift_ > 1024) {
    // The strip that has left the picture goes round behind the other.
    clouds_shift_ -= 1024;
    tessel::ShiftPosition("clouds_alias_" + std::to_string(cloud_active_ + 1), 2048, 0);
    cloud_active_ = 1 - cloud_active_;
  }
  tessel::ShiftPosition("clouds_alias_1", static_cast<float>(-step), 0);
  tessel::ShiftPosition("clouds_alias_2", static_cast<float>(-step), 0);

  ui::gSceneAnimaction::Waving("tree", 2.6, 4);

  MoveDust("dust_1", 159, dust_1_shift_);
  MoveDust("dust_2", 231, dust_2_shift_);

  // Offsets per frame: the flocks wander on slow paths of their own.
  const double a = 0.183 * t, b = 0.271 * t, c = 0.369 * t, d = 0.457 * t;
  // Each sum stays within 0.32 units a frame. The second flock gets dx and dy swapped, so its path
  // mirrors the first's across the diagonal without further sums.
  const auto dx = static_cast<float>(0.1845 * std::sin(a) + 0.1355 * std::cos(b));
  const auto dy = static_cast<float>(0.0915 * std::cos(c) + 0.2285 * std::sin(d));
  tessel::ShiftPosition("birds_1_ani", dx, dy);
  tessel::ShiftPosition("birds_2_ani", dy, dx);
}

void Backdrop::MoveDust(const char* item, double speed, double& shift) {
  const double step = speed * tessel::gDeltaTime;
  shift += step;
  if (shift > 1024) {
    tessel::ShiftPosition(item, static_cast<float>(shift), 0);
    shift = 0;
  } else {
    tessel::ShiftPosition(item, static_cast<float>(-step), 0);
  }
  // The distance travelled also drives the look: at a shift of about 157 the wave peaks, with
  // alpha 0.65 and height scale 1.3, and near 471 the height scale falls to 0.7.
  const double wave = std::sin(0.01 * shift);
  tessel::SetAlpha(item, static_cast<float>(wave * 0.35 + 0.3));
  tessel::SetScale(item, 1, static_cast<float>(1 + wave * 0.3));
}

void Backdrop::UpdateDarkSide() {
  ui::gSceneAnimaction::WavingTransparencyEx("rain_drop_1", 20, 0, 0.4, 0, 1);
  ui::gSceneAnimaction::WavingTransparencyEx("rain_drop_2", 20, 0, 0.4, 10, 1);
  ui::gSceneAnimaction::WavingTransparency("fog_5", 1.5, 0.1, 1, 0);
  ui::gSceneAnimaction::WavingTransparency("fog_5_m", 1.5, 0.1, 1, kPi);
}

void Backdrop::UpdateCursor() {
  const engine::Group* pointer = tessel::TGameWindow.cursors();
  // Without a cursor group there is no pointer to place, and the cursor is left as it is.
  if (!pointer) return;
  const ui::CursorKinds& kinds = ui::gCursor.type;
  // The border moves with the screen's left edge: at left = 0 a pointer at 512 still gets the
  // umbrella, and at left = -100 the border lies at 612.
  ui::gCursor.Set(pointer->x > 512 - tessel::getScreen.left ? kinds.DEFAULT : kinds.UMBRELLA);
}

}  // namespace scenes::menu
