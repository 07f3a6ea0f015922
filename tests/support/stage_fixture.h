#pragma once

// Scene tests: the interface fixture's resources and root window, a stepped clock under the main loop's
// per-frame handler, and a small scene "hall" written at test time: its main layout, two close-up groups
// and their tiny pictures, two animations, and the interface pictures that game and cut scenes load.
//
// The main layout lists, in this order: "background" (400 x 300 at the origin), "clock" (20 x 10 at
// 100, 200, half opaque), "clock_alias_1" (at 300, 40), "birds_1_ani" (at 10, 20), "proxy_glow",
// "_anix" (4 x 6), "proxy_lamp_ani_1" and "ghost" (6 x 4, opacity 0). The group "box" (its own folder)
// holds "box_base" (40 x 30 at 100, 100), "box_key" (10 x 12 at 150, 120) and "box_key_alias_1" (at
// 10, 10); the group "lamp" holds "lamp_glass" (14 x 14 at 60, 70) from the scene's folder itself.

#include <string>
#include <vector>

#include "engine/clock.h"
#include "support/ui_fixture.h"

namespace stage::testing {

class StageTest : public ui::testing::UiTest {
 public:
  // Whether the sound "audio/" + name is playing on a channel.
  static bool Played(std::string_view sound);

 protected:
  StageTest();
  ~StageTest() override;

  // Frames of the main loop (ProcessGame), each 50 ms on the clock.
  void PlayFrames(int count);
  void PlaySeconds(double seconds);

  // A 100 ms sound "audio/" + name + ".wav", as the audio system is set up here to read.
  void WriteSound(std::string_view name);

  // The top-left corner of an item in its parent's coordinates, and its unscaled size.
  static engine::Point TopLeft(std::string_view item);
  static engine::Point Size(std::string_view item);
  // A click on the item by the road a pointer's click takes: the scene's click dispatch, switchers first.
  static void ClickOn(std::string_view item);
  // The name of the task list's running step, "" before the first and after the last.
  static std::string CurrentTaskName();
  // Names of a group's children, back to front.
  static std::vector<std::string> ChildNames(std::string_view group);

  engine::SteppedClock clock;

 private:
  void WriteScene();
  engine::ScopedClock useClock_{clock};
};

}  // namespace stage::testing
