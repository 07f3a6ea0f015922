#pragma once

// Panel tests: the interface fixture with every picture the in-game panel loads, in both worlds' panel
// folders at different sizes (10 pixels square in the light folder, 12 in the abandoned one), the icon and
// hint atlases, a string table for the panel's labels, and a preset loader that records every strike.
// Frames run the interface's own step, so tweens, sequences and particles advance as in the game.

#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "support/ui_fixture.h"
#include "tessel/display/effect_attach.h"

namespace ui::testing {

// One strike of a preset, as the preset saw it.
struct Strike {
  std::string preset;
  std::string id;
  tessel::StrikeParams params;
};

class PanelTest : public UiTest {
 protected:
  PanelTest();
  ~PanelTest() override;

  // The root window with the panel of a scene of that world in the scene container.
  void BuildPanel(bool abandoned = false, const std::string& character = {});
  // The interface's frame step with the frame clock's step.
  static void Step(double ms = kFrameMs);
  static void StepSeconds(double seconds);

  static const engine::DisplayObject& Item(std::string_view name);
  // The top-left corner of an item in its parent's coordinates.
  static engine::Point TopLeft(std::string_view name);
  static std::string Label(std::string_view name);

  std::vector<Strike> strikes;
};

}  // namespace ui::testing
