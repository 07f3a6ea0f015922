#pragma once

// The options dialog "options_dialog": the one settings screen of the game, and in a scene its pause
// screen. Its sliders and toggles write the global settings and the current profile's settings at once;
// its language chooser changes the language and reloads the scene. Built once into the root window, above
// every scene, and chosen per scene: resume and quit in a scene, back and credits in the menu.

#include <memory>
#include <string>
#include <string_view>

#include "engine/display_object.h"

namespace ui {

// The dialogs fade in and out over this many seconds over a backdrop of this alpha.
inline constexpr double kDialogFadeSeconds = 0.75;
inline constexpr float kDialogBackdropAlpha = 0.6f;

inline constexpr std::string_view kDialogPicture = "interface/ingame/optionsdialog";

// The click blocker "fade_" + name under a dialog: opaque black, seen through its alpha, which the dialogs
// set and fade; so the screen darkens by that alpha and no more.
std::unique_ptr<engine::DisplayObject> DialogBackdrop(const std::string& name);
// The sliders' rail and thumbs, shared with the developer console.
inline constexpr std::string_view kSliderRail = "interface/slider/sliderrail.png";
inline constexpr std::string_view kSliderKnob = "interface/slider/sliderknob.png";
inline constexpr std::string_view kSliderKnobOver = "interface/slider/sliderknobover.png";

class Options {
 public:
  // Builds the dialog with the language chooser inside it, hidden. Start-up calls it once.
  std::unique_ptr<engine::DisplayObject> Dialog();
  // At every scene start: hidden, its backdrop dark, the chooser reset, and the buttons of the scene's
  // variant. Nothing without the dialog.
  void Init();
  // Visible or hidden at once, counted open or not; pinch zoom is off while it shows.
  void Show(bool flag);
  bool IsEnable() const { return opened_; }
  // Opens (sliders set from the settings in force) or closes with a fade; nothing while a close fades.
  void Enable(bool flag);
  // The application goes to the background: the dialog shows at once at full alpha, without counting as
  // open. Nothing without the dialog.
  void Pause();
  // A close is fading out.
  bool animating() const { return animating_; }

 private:
  bool opened_ = false;
  bool animating_ = false;
};

inline Options gOptions;

// Shows every label of the dialog and of its language chooser in the language in force.
void RelabelOptionsDialog();

}  // namespace ui
