#pragma once

// The menu's picture brought to life. In the light look the clouds drift, the tree sways in the wind,
// dust veils cross the field and two flocks wander over a sunny sky to music and birdsong; in the dark look
// the same place stands in rain and fog, and a thunderstorm loops: one or two bolts, the crack, the thunder
// and a crow that starts up on the billet. The title fades in word by word. On desktop builds the pointer is
// an umbrella over the left half of the picture. A badge in the top-left corner opens the build's
// more-games address, where it has one.

#include <memory>

#include "engine/display_object.h"

namespace scenes::menu {

class Backdrop {
 public:
  explicit Backdrop(bool lightLook) : light_(lightLook) {}

  // The four title words, word 1 on top, in the pictures of the language in force.
  static std::unique_ptr<engine::DisplayObject> Title();
  static std::unique_ptr<engine::DisplayObject> MoreGamesBadge();

  // The set-up, in two parts: the frame animations first, then the rest.
  void StartAnimations();
  void SetUp();

  // Every frame: the drifting and swaying of both looks, the rain and fog of the dark one, the cursor.
  void UpdateLightSide();
  void UpdateDarkSide();
  void UpdateCursor();

  bool light() const { return light_; }

 private:
  void LightningStep();
  void MoveDust(const char* item, double speed, double& shift);

  bool light_;
  double clouds_shift_ = 0;
  int cloud_active_ = 0;  // the strip that jumps next, counted from 0
  double dust_1_shift_ = 0, dust_2_shift_ = 0;
};

}  // namespace scenes::menu
