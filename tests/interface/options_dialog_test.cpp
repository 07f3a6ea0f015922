/*
 * Tests the options dialog and the language chooser on top of it, mostly through posted messages
 * and taps as in a running game. The pause message opens the dialog or closes it, and the game's
 * pause is released when closing begins, not when the fade ends. Sliders and toggles write to the
 * options and to the player's profile at once. The chooser keeps its selection to itself until OK,
 * and only a different language is stored, relabels the dialog and loads the scene again.
 */
#include "interface/options_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "interface/game_messages.h"
#include "interface/language_chooser.h"
#include "state/scene_flags.h"
#include "support/dialogs_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/persistence.h"
#include "tessel/base/strings.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"

namespace ui {
namespace {

class OptionsDialogTest : public testing::DialogsTest {
 protected:
  static float DialogAlpha() { return tessel::GetAlpha("options_dialog"); }
  // Pinching is switched off while the dialog is up and comes back once it is hidden.
  static bool PinchListening() { return tessel::TGameWindow.multitouchListening(); }
};

TEST_F(OptionsDialogTest, PauseOpensWithAFadeAndASecondPauseClosesButNotWhileItFadesOut) {
  StartUp();
  EXPECT_FALSE(Shown("options_dialog"));
  EXPECT_EQ(tessel::GetAlpha("fade_options_dialog"), kDialogBackdropAlpha);

  PostGameMessage("pause");
  EXPECT_TRUE(tessel::IsGamePaused());
  EXPECT_TRUE(gOptions.IsEnable());
  EXPECT_TRUE(Shown("options_dialog")) << "visible at once";
  EXPECT_FALSE(PinchListening());
  RunSeconds(0.35);
  // Wide bounds around the middle of the fade, so the check does not depend on its exact curve.
  EXPECT_GT(DialogAlpha(), 0.2f);
  EXPECT_LT(DialogAlpha(), 0.8f);

  // A second press while the dialog fades in is taken: it closes from full alpha.
  PostGameMessage("pause");
  EXPECT_FALSE(tessel::IsGamePaused());
  EXPECT_TRUE(gOptions.animating());
  RunSeconds(0.4);
  PostGameMessage("pause");  // during the fade-out: ignored
  EXPECT_FALSE(tessel::IsGamePaused());
  EXPECT_TRUE(gOptions.animating());
  // 0.9 s after closing began. The message ignored on the way must not have restarted the fade or
  // reopened the dialog.
  RunSeconds(0.5);
  EXPECT_FALSE(Shown("options_dialog"));
  EXPECT_FALSE(gOptions.IsEnable());
  EXPECT_FALSE(gOptions.animating());
  EXPECT_TRUE(PinchListening());

  PostGameMessage("pause");
  RunSeconds(1);
  EXPECT_EQ(DialogAlpha(), 1);
  EXPECT_TRUE(tessel::IsGamePaused());
}

TEST_F(OptionsDialogTest, ResumeUnpausesAndClosesAndQuitLeavesForTheMenuWithTheDialogUp) {
  StartUp();
  PostGameMessage("pause");
  RunSeconds(1);
  TapItem("resume_button");
  EXPECT_FALSE(tessel::IsGamePaused());
  RunSeconds(1);
  EXPECT_FALSE(Shown("options_dialog"));

  PostGameMessage("pause");
  RunSeconds(1);
  TapItem("quit_button");
  // Quit lifts the pause at once, while the dialog itself stays up until the next scene starts.
  EXPECT_FALSE(tessel::IsGamePaused());
  RunSeconds(2);
  EXPECT_EQ(state::gNextScene, "menu");
  EXPECT_TRUE(Shown("options_dialog")) << "the outro runs over it";

  // The menu's start hides it and offers back and credits; back closes without touching the pause.
  EnterScene("menu");
  EXPECT_FALSE(Shown("options_dialog"));
  gOptions.Enable(true);
  RunSeconds(1);
  EXPECT_TRUE(Shown("back_button"));
  EXPECT_TRUE(Shown("credits_button"));
  EXPECT_FALSE(Shown("resume_button"));
  EXPECT_FALSE(Shown("quit_button"));
  // Paused by hand, so that the check after the tap can tell whether the back button touches the
  // pause.
  tessel::PauseGame(true);
  TapItem("back_button");
  RunSeconds(1);
  EXPECT_FALSE(Shown("options_dialog"));
  EXPECT_TRUE(tessel::IsGamePaused());
}

TEST_F(OptionsDialogTest, SlidersStartFromTheProfileAndWriteSettingsProfileAndVolumesWhileDragging) {
  StartUp();
  state::gPlayers.CreateNew("Ann");
  state::gPlayers.SetCurrentSettings({.music = 0.25, .sfx = 0.5});
  // Differs from the profile's 0.25, so the slider's value shows which of the two it was read
  // from.
  Options().Set("music", 0.9);
  PostGameMessage("pause");
  EXPECT_DOUBLE_EQ(SliderValue("musiclevelslider"), 0.25) << "from the profile, not from the options";
  EXPECT_DOUBLE_EQ(SliderValue("sfxlevelslider"), 0.5);
  RunSeconds(1);

  // The callback runs in the middle of the drag, so these checks prove the writes do not wait for
  // the release.
  Drag("musiclevelslider", 1, [] {
    EXPECT_DOUBLE_EQ(Options().Get("music").AsNumber(), 1);
    EXPECT_DOUBLE_EQ(state::gPlayers.GetCurrentSettings().music, 1);
    EXPECT_DOUBLE_EQ(tessel::GetAudioVolume(1), 1);
  });
  Drag("sfxlevelslider", 0);
  EXPECT_DOUBLE_EQ(Options().Get("sfx").AsNumber(), 0);
  EXPECT_DOUBLE_EQ(state::gPlayers.GetCurrentSettings().sfx, 0);
  // Channel 2 carries the effects and channel 1 the music; each slider may change only its own.
  EXPECT_DOUBLE_EQ(tessel::GetAudioVolume(2), 0);
  EXPECT_DOUBLE_EQ(tessel::GetAudioVolume(1), 1) << "the music keeps its volume";
}

TEST_F(OptionsDialogTest, TogglesFlipTheOptionAndTheProfileAndFollowAWindowThatLeftFullScreen) {
  StartUp();
  state::gPlayers.CreateNew("Ann");
  EXPECT_TRUE(tessel::GetButtonToggleState("custom_cursor")) << "built showing the option";

  PostGameMessage("pause");
  // The window is not full screen (a headless run), so the option follows it on opening.
  EXPECT_FALSE(Options().Get("fullscreen").AsBool(true));
  EXPECT_FALSE(tessel::GetButtonToggleState("fullscreen"));
  RunSeconds(1);

  TapItem("custom_cursor");
  // The fallback passed to AsBool is the opposite of the expected value, so an option that was
  // never written fails the check.
  EXPECT_FALSE(Options().Get("custom_cursor").AsBool(true));
  EXPECT_FALSE(tessel::GetButtonToggleState("custom_cursor"));
  EXPECT_EQ(state::gPlayers.GetCurrentSettings().custom_cursor, false);
  TapItem("custom_cursor");
  EXPECT_TRUE(Options().Get("custom_cursor").AsBool(false));
  EXPECT_EQ(state::gPlayers.GetCurrentSettings().custom_cursor, true);
}

TEST_F(OptionsDialogTest, TouchBuildsHaveNoTogglesAndWiderRows) {
  // The configuration has to be written before StartUp, which builds the dialog for it.
  WriteConfiguration(R"({"desktop": false, "font": {"serifRoman": "Serif", "sansserifRoman": "Sans"}})");
  StartUp("hall", /*desktop=*/false);
  EXPECT_FALSE(tessel::IsItemExists("custom_cursor"));
  EXPECT_FALSE(tessel::IsItemExists("fullscreen"));
  EXPECT_EQ(tessel::GetPosition("musiclevelslider").y, 320 + 64 + 1);
}

TEST_F(OptionsDialogTest, SuspendShowsTheDialogAtOnceEvenDuringItsFadeOut) {
  StartUp();
  // Pause skips the fade and does not mark the dialog as opened, which is why IsEnable stays
  // false.
  gOptions.Pause();
  EXPECT_TRUE(Shown("options_dialog"));
  EXPECT_EQ(DialogAlpha(), 1);
  EXPECT_FALSE(gOptions.IsEnable()) << "shown, not opened";
  EXPECT_FALSE(PinchListening());

  // Suspended while closing: the paused game must not come back behind a dialog that fades away.
  gOptions.Init();
  PostGameMessage("pause");
  RunSeconds(1);
  PostGameMessage("pause");
  RunSeconds(0.3);
  // 0.3 s into the fade-out: this has to cancel the fade and restore full alpha, or the dialog
  // would vanish over a paused game.
  gOptions.Pause();
  tessel::PauseGame(true);
  RunSeconds(1);
  EXPECT_TRUE(Shown("options_dialog"));
  EXPECT_EQ(DialogAlpha(), 1);
  EXPECT_FALSE(gOptions.animating());
  // Although shown by Pause and not opened, the dialog still closes on the message and releases
  // the game.
  PostGameMessage("pause");
  EXPECT_FALSE(tessel::IsGamePaused());
  RunSeconds(1);
  EXPECT_FALSE(Shown("options_dialog"));
}

// Adds seven languages to the dialog tests and reads back the file that a change of language
// writes.
class LanguageChooserTest : public OptionsDialogTest {
 protected:
  LanguageChooserTest() {
    // Each entry lists its texts in the order of the languages, counted from 1: language 1 reads
    // "Options", language 2 "Optionen".
    tessel::gSDK::StringTable = {
        {"__language__", {"en", "de", "fr", "it", "es", "nl", "pl"}},
        {"languagename", {"English", "Deutsch", "Français", "Italiano", "Español", "Nederlands", "Polski"}},
        {"options", {"Options", "Optionen"}},
        {"ok", {"OK", "OK"}}};
    tessel::gSDK::CurrentLanguage = 1;
  }
  bool GlobalsWritten() const { return std::filesystem::exists(files.documents() / "globals.xml"); }
  // Expects the file to exist, so check GlobalsWritten first.
  tessel::Table StoredGlobals() const {
    std::ifstream in(files.documents() / "globals.xml");
    std::stringstream text;
    text << in.rdbuf();
    return tessel::persistence::load(text.str());
  }
};

TEST_F(LanguageChooserTest, ButtonsFillTheLeftColumnThenTheRight) {
  StartUp();
  EXPECT_EQ(tessel::GetPosition("language1").x, 430);
  EXPECT_EQ(tessel::GetPosition("language1").y, 286);
  // Rows are 36 apart from a base of 250, so the first is at 286 and the sixth at 466. The seventh
  // starts the right column at the first row's height.
  EXPECT_EQ(tessel::GetPosition("language6").y, 250 + 36 * 6);
  EXPECT_EQ(tessel::GetPosition("language7").x, 594);
  EXPECT_EQ(tessel::GetPosition("language7").y, 286);
  EXPECT_TRUE(tessel::GetButtonToggleState("language1")) << "the current language";
  EXPECT_FALSE(tessel::GetButtonToggleState("language2"));
}

TEST_F(LanguageChooserTest, AnotherLanguageIsSavedRelabelsTheDialogAndReloadsTheScene) {
  StartUp();
  PostGameMessage("pause");
  RunSeconds(1);
  TapItem("selectlanguage_button");
  EXPECT_TRUE(Shown("chooselanguage_dialog"));
  // The options backdrop already darkens the scene; a second one would darken it twice.
  EXPECT_EQ(tessel::GetAlpha("fade_chooselanguage_dialog"), 0) << "over the open dialog's backdrop";

  TapItem("language2");
  EXPECT_TRUE(tessel::GetButtonToggleState("language2"));
  EXPECT_FALSE(tessel::GetButtonToggleState("language1"));
  EXPECT_EQ(tessel::gSDK::CurrentLanguage, 1) << "nothing changes before OK";

  TapItem("languageok_button");
  EXPECT_FALSE(Shown("chooselanguage_dialog"));
  EXPECT_EQ(tessel::gSDK::CurrentLanguage, 2);
  EXPECT_EQ(state::gGameGlobals.Get("CurrentLocale").AsNumber(), 2);
  ASSERT_TRUE(GlobalsWritten());
  EXPECT_EQ(StoredGlobals().Get("CurrentLocale").AsNumber(), 2);
  EXPECT_EQ(tessel::GetProperty("options_text", "text").AsString(), "Optionen");
  EXPECT_TRUE(gOptions.animating()) << "the dialog fades out";
  RunSeconds(2);
  // The next scene is the current one, loaded again in the new language.
  EXPECT_EQ(state::gNextScene, "hall");
}

TEST_F(LanguageChooserTest, TheSameLanguageOnlyClosesTheChooser) {
  StartUp();
  PostGameMessage("pause");
  RunSeconds(1);
  TapItem("selectlanguage_button");
  TapItem("language2");
  // Back to the language in use: OK compares the final choice with it, so the detour through
  // language 2 leaves no trace.
  TapItem("language1");
  TapItem("languageok_button");
  EXPECT_FALSE(Shown("chooselanguage_dialog"));
  EXPECT_TRUE(Shown("options_dialog"));
  EXPECT_FALSE(GlobalsWritten());
  RunSeconds(2);
  EXPECT_TRUE(state::gNextScene.empty());
}

// How much of the screen's light a backdrop takes away: its black's own alpha under the item's.
float Dimming(std::string_view backdrop) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(backdrop);
  // -1 for a missing item cannot equal a real alpha, so the comparison fails instead of crashing.
  return object ? object->alpha * object->fill.a : -1;
}

TEST_F(LanguageChooserTest, OverADialogShownBySuspendTheChooserFadesItsOwnBackdropIn) {
  StartUp();
  gOptions.Pause();
  TapItem("selectlanguage_button");
  // It starts transparent here as well; what differs from the opened dialog is that it then fades
  // in.
  EXPECT_EQ(tessel::GetAlpha("fade_chooselanguage_dialog"), 0);
  RunSeconds(1);
  // The item's alpha is multiplied by that of its fill, so checking GetAlpha alone would not show
  // how dark the backdrop is.
  EXPECT_FLOAT_EQ(Dimming("fade_chooselanguage_dialog"), kDialogBackdropAlpha);
  EXPECT_FLOAT_EQ(Dimming("fade_options_dialog"), kDialogBackdropAlpha);
}

}  // namespace
}  // namespace ui
