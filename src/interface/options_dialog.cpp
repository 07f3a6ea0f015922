/*
 * Builds the dialog as one hidden tree of named items and afterwards steers it by those names.
 * Sliders and toggles write a change to the global options record and the current profile, then
 * pass it to the engine. opened_ says whether the dialog counts as open; animating_ blocks Enable
 * while a close fades out. Show sets both flags at once, and Enable adds the fade and ends a close
 * through Show(false). Dialog must run first, since Init, Enable and Pause do nothing until the
 * item exists.
 */
#include "interface/options_dialog.h"

#include <string>
#include <string_view>
#include <vector>

#include "interface/game_common.h"
#include "interface/game_messages.h"
#include "interface/interface_cursor.h"
#include "interface/language_chooser.h"
#include "interface/scene_frame.h"
#include "state/game_players.h"
#include "state/game_settings.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/button.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk.h"
#include "tessel/display/slider.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

constexpr std::string_view kDialog = "options_dialog";
// Must stay "fade_" plus kDialog: DialogBackdrop gives the backdrop that name, and Init finds it
// by this one.
constexpr std::string_view kBackdrop = "fade_options_dialog";
constexpr std::string_view kMusicSlider = "musiclevelslider";
constexpr std::string_view kSfxSlider = "sfxlevelslider";
// Each of these two names serves as the key in the options record, the toggle's item name and its
// string key, so a rename touches all three.
constexpr const char* kCustomCursor = "custom_cursor";
constexpr const char* kFullscreen = "fullscreen";

tessel::Table& OptionsRecord() {
  return state::gGameGlobals["options"].MakeTable();
}

// The sound and music labels: a shadow beneath, the text a pixel up and left, both left-aligned.
std::unique_ptr<engine::DisplayObject> LevelLabel(const std::string& key, float y) {
  const auto text = [&key](std::string name, const tessel::FontSpec& font, float at) {
    return tessel::Text({.name = std::move(name),
                         .label = key,
                         .font = font,
                         .x = at,
                         .y = at,
                         .w = 250,
                         .h = 42,
                         .flags = tessel::kHAlignLeft + tessel::kVAlignCenter});
  };
  return tessel::Window({.name = key + "_options_window",
                         .x = 480,
                         .y = y,
                         .children = {text(key + "_text", StandardButtonFontShadow, 1),
                                      text(key + "_text_shadow", StandardButtonFont, 0)}});
}

// The press, every move that changes the value and the release all apply the value at once.
std::unique_ptr<engine::DisplayObject> VolumeSlider(std::string_view name, float y, void (*apply)(double)) {
  return tessel::Slider({.name = std::string(name),
                         .track = std::string(kSliderRail),
                         .thumbDefault = std::string(kSliderKnob),
                         .thumbOver = std::string(kSliderKnobOver),
                         .minValue = 0,
                         .maxValue = 1,
                         .onEvent =
                             [apply](const tessel::SliderEvent& event) {
                               apply(event.value);
                               return true;
                             },
                         .x = 565,
                         .y = y});
}

void ApplyMusic(double volume) {
  OptionsRecord().Set("music", volume);
  state::gPlayers.SetCurrentSettings({.music = volume});
  tessel::SetMusicVolume(volume);
}

void ApplySfx(double volume) {
  OptionsRecord().Set("sfx", volume);
  state::gPlayers.SetCurrentSettings({.sfx = volume});
  tessel::SetSFXVolume(volume);
}

void FlipOption(const char* name) {
  tessel::Table& options = OptionsRecord();
  // A missing setting reads as off, so the first flip turns it on.
  const bool on = !options.Get(name).AsBool(false);
  options.Set(name, on);
  tessel::SetButtonToggleState(name, on);
  // Every name other than kCustomCursor takes the full-screen branch; a third toggle needs a
  // branch of its own.
  if (std::string_view(name) == kCustomCursor) {
    state::gPlayers.SetCurrentSettings({.custom_cursor = on});
    gCursor.Show(on);
  } else {
    state::gPlayers.SetCurrentSettings({.fullscreen = on});
    tessel::gSDK::SetScreenMode(on);
  }
}

// The window may have left full screen by other means (a key of the system); the option follows it.
void FollowWindowMode() {
  tessel::Table& options = OptionsRecord();
  const bool actual = tessel::gSDK::GetScreenMode();
  // A setting that is absent or not a boolean is written even when it would read the same, so the
  // record holds a real boolean afterwards.
  if (options.Get(kFullscreen).IsBoolean() && options.Get(kFullscreen).AsBool() == actual) return;
  options.Set(kFullscreen, actual);
  tessel::SetButtonToggleState(kFullscreen, actual);
}

// The four buttons share two places: resume and back at x 577, quit and credits at x 447. One of
// each pair must be off, or two buttons would lie on top of each other.
void ShowVariant(bool menu) {
  tessel::EnableWindow("resume_button", !menu);
  tessel::EnableWindow("quit_button", !menu);
  tessel::EnableWindow("back_button", menu);
  tessel::EnableWindow("credits_button", menu);
}

// The check matters for the two toggles, which are built only on desktop.
void RelabelButton(std::string_view button, std::string_view key) {
  if (tessel::IsItemExists(button)) tessel::SetButtonLabel(button, tessel::gSDK::GetString(key));
}

}  // namespace

std::unique_ptr<engine::DisplayObject> DialogBackdrop(const std::string& name) {
  std::unique_ptr<engine::DisplayObject> backdrop = game_common::Fade(name);
  backdrop->alpha = kDialogBackdropAlpha;
  return backdrop;
}

std::unique_ptr<engine::DisplayObject> Options::Dialog() {
  using game_common::InterfaceButton;
  const bool desktop = game_common::IsDesktop();
  // Desktop has four rows, at y 294, 332, 370 and 408; elsewhere the toggles are left out and two
  // rows remain, at 320 and 384. Both layouts end above the language button at 450.
  const float firstRow = desktop ? 294 : 320;
  const float rowStep = desktop ? 38 : 64;

  // The order runs from back to front: the backdrop first, the language chooser last, over the
  // buttons.
  std::vector<std::unique_ptr<engine::DisplayObject>> items;
  items.push_back(DialogBackdrop(std::string(kDialog)));
  items.push_back(tessel::Bitmap(
      {.name = "options_dialog_background", .image = std::string(kDialogPicture), .x = 295, .y = 160}));
  items.push_back(OptionsTitleText("options"));
  items.push_back(LevelLabel("sfxlevel", firstRow + 2));
  items.push_back(LevelLabel("musiclevel", firstRow + rowStep - 2));
  items.push_back(VolumeSlider(kSfxSlider, firstRow + 2, ApplySfx));
  items.push_back(VolumeSlider(kMusicSlider, firstRow + rowStep + 1, ApplyMusic));
  if (desktop) {
    items.push_back(game_common::OptionCheckButton(kCustomCursor, 512, firstRow + 2 * rowStep,
                                                   [] { FlipOption(kCustomCursor); }));
    items.push_back(game_common::OptionCheckButton(kFullscreen, 512, firstRow + 3 * rowStep,
                                                   [] { FlipOption(kFullscreen); }));
  }
  items.push_back(InterfaceButton(
      "selectlanguage", 512, 450, "languagetitle", [] { language_chooser::Open(true); }, true));
  // The handler keeps a bare this, so the Options object must outlive the dialog; gOptions lives
  // as long as the program. Resume also lifts the pause, which back does not.
  items.push_back(InterfaceButton("resume", 577, 500, "resume", [this] {
    tessel::PauseGame(false);
    Enable(false);
  }));
  // The dialog stays up during the outro; the menu's start hides it.
  items.push_back(InterfaceButton("quit", 447, 500, "quit", [] {
    tessel::PauseGame(false);
    QuitToMainMenu();
  }));
  items.push_back(InterfaceButton("back", 577, 500, "back", [this] { Enable(false); }));
  items.push_back(InterfaceButton("credits", 447, 500, "creditsbutton", [] { GoToScene("credits"); }));
  items.push_back(language_chooser::Build());

  auto dialog = tessel::Window({.name = std::string(kDialog),
                                .x = 0,
                                .y = 0,
                                .visible = false,
                                .w = 1024,
                                .h = 768,
                                .children = std::move(items)});
  opened_ = false;
  animating_ = false;
  // The toggles start out showing the settings, which they then flip.
  if (desktop) {
    for (const char* toggle : {kCustomCursor, kFullscreen}) {
      tessel::SetButtonToggleState(toggle, OptionsRecord().Get(toggle).AsBool(false));
    }
  }
  return dialog;
}

void Options::Init() {
  if (!tessel::IsItemExists(kDialog)) return;
  Show(false);
  tessel::SetAlpha(kBackdrop, kDialogBackdropAlpha);
  language_chooser::Init();
  // gSceneName must already name the starting scene: "menu" gives back and credits, any other name
  // resume and quit.
  ShowVariant(tessel::gSceneName == "menu");
}

void Options::Show(bool flag) {
  tessel::EnableWindow(kDialog, flag);
  opened_ = flag;
  animating_ = false;
  tessel::TGameWindow.multitouchEnable(!flag);
}

void Options::Enable(bool flag) {
  // Whatever is asked for during the 0.75 s of a close is dropped, not queued.
  if (animating_ || !tessel::IsItemExists(kDialog)) return;
  if (game_common::IsDesktop()) FollowWindowMode();
  // Stays set only for a close: on opening, Show(true) clears it again below, so a close can still
  // cut an opening short.
  animating_ = true;
  tessel::gEffects::CancelTransition(kDialog);
  if (flag) {
    Show(true);
    tessel::gEffects::Fade(kDialog, kDialogFadeSeconds, 0.f, 1.f);
    // The values come from the current profile, not from the options record, though the sliders
    // write both.
    const state::PlayerSettings settings = state::gPlayers.GetCurrentSettings();
    tessel::SetSliderValue(kMusicSlider, settings.music);
    tessel::SetSliderValue(kSfxSlider, settings.sfx);
  } else {
    // The dialog stays visible and counts as open until the fade ends; only then does Show(false)
    // hide it and bring pinch zoom back.
    tessel::gEffects::Fade(kDialog, kDialogFadeSeconds, 1.f, 0.f, 0, [this] { Show(false); });
  }
}

void Options::Pause() {
  if (!tessel::IsItemExists(kDialog)) return;
  // A fade under way would take the dialog away again behind the paused game.
  tessel::gEffects::CancelTransition(kDialog);
  // A cancelled close no longer reaches Show(false), so the flag is cleared here; left set, it
  // would make Enable return at once until the next Show.
  animating_ = false;
  tessel::EnableWindow(kDialog, true);
  tessel::SetAlpha(kDialog, 1);
  tessel::TGameWindow.multitouchEnable(false);
}

void RelabelOptionsDialog() {
  // Item names and string keys differ in places: selectlanguage_button takes "languagetitle" and
  // credits_button "creditsbutton". The keys must match those given in Dialog.
  game_common::SetLabelShadow("options");
  game_common::SetLabelShadow("sfxlevel");
  game_common::SetLabelShadow("musiclevel");
  RelabelButton("selectlanguage_button", "languagetitle");
  RelabelButton(kCustomCursor, kCustomCursor);
  RelabelButton(kFullscreen, kFullscreen);
  RelabelButton("resume_button", "resume");
  RelabelButton("quit_button", "quit");
  RelabelButton("back_button", "back");
  RelabelButton("credits_button", "creditsbutton");
  game_common::SetLabelShadow("languagetitle");
  RelabelButton("languageok_button", "ok");
}

}  // namespace ui
