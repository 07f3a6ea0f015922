/*
 * Builds the overlay as a tree of windows: a click area over the picture, then one group that
 * holds the caption bar and the button bar. With both bars in one group, the film can fade them
 * through a single alpha. Item names are the link to the film, which sets captions, alphas and
 * visibility by name, so a name changed here has to change in Cutscene as well. In the other
 * direction the buttons call gCutscene directly.
 */
#include "stage/cutscene_interface.h"

#include <string>
#include <vector>

#include "interface/game_common.h"
#include "stage/cutscene.h"
#include "state/scene_flags.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/builders.h"
#include "tessel/display/button.h"
#include "tessel/display/text_item.h"

namespace stage {
namespace {

const std::vector<std::string> kBarGraphics = {"interface/ingame/bar_empty", "interface/ingame/bar",
                                               "interface/ingame/bar_transparent"};

std::unique_ptr<engine::DisplayObject> BarButton(const std::string& name, float x, const std::string& label,
                                                 std::function<void()> fn) {
  return tessel::Button(
      {.name = name,
       .graphics = kBarGraphics,
       .label = label,
       .font =
           tessel::FontSpec{
               .face = ui::controlsFont, .size = 18, .color = tessel::Color(255, 255, 255, 128), .offset = 4},
       .command = ui::game_common::ButtonCallback(std::move(fn)),
       .x = x,
       .y = 40});
}

// Text and shadow share font, size and box, so that their lines break at the same words and lie
// over each other.
std::unique_ptr<engine::DisplayObject> Caption(const std::string& name, float x, float y,
                                               engine::Color color) {
  return tessel::Text({.name = name,
                       .font = {.face = ui::messageFont, .size = 21, .color = color},
                       .x = x,
                       .y = y,
                       .w = 960,
                       .h = 96});
}

}  // namespace

std::unique_ptr<engine::DisplayObject> CutsceneInterface(Scene& scene) {
  // Has to be set while the scene's window is being built: InitInterface runs after that and reads
  // the flag to choose between hiding the panel and setting it up.
  state::gCustomInterface = true;
  const tessel::ScreenMetrics& screen = tessel::getScreen;
  const std::string gradient = "interface/ingame/gradient";

  // Contents have negative y because this window is placed from the screen's bottom and they rise
  // from there. The shadow sits one unit right of and below the text (513, -43 against 512, -44)
  // and is listed first, so that the text is drawn over it.
  auto bottom = tessel::Window(
      {.name = "cutscene_elements_bottom",
       .x = 0,
       .y = screen.bottom - screen.shift.y,
       .w = 1024,
       .h = 96,
       .children = {
           tessel::Bitmap(
               {.name = "frame_bottom", .image = gradient, .w = 1024, .h = 96, .y = -96, .yScale = -1}),
           Caption("cutscene_text_shadow", 513, -43, ui::TextShadowColor),
           Caption("cutscene_text", 512, -44, ui::GameMessageColor)}});
  // The skip-all command keeps a reference to the scene, so these buttons must not outlive it.
  auto top = tessel::Window(
      {.name = "cutscene_elements_top",
       .x = 0,
       .y = 0,
       .w = 1024,
       .h = 96,
       .children = {
           tessel::Bitmap({.name = "frame_top", .image = gradient, .w = 1024, .h = 96}),
           BarButton("skip_all_button", 768, "task_story_skip", [&scene] { gCutscene.SkipAll(scene); }),
           BarButton("skip_button", 256, "task_story_next", [] { gCutscene.Next(); })}});
  auto elements = tessel::Window({.name = "cutscene_elements",
                                  .x = 0,
                                  .y = screen.top,
                                  .w = 1024,
                                  .h = 768,
                                  .children = {std::move(bottom), std::move(top)}});
  auto skipArea = tessel::GameItem(
      {.name = "skip_area", .trigger = true, .w = 1024, .h = 768, .x = 0, .y = 72 + screen.shift.y});
  // The skip area is listed before the bars so that the buttons lie above it and it does not cover
  // them.
  return tessel::Window(
      {.name = "cutscene_interface", .x = 0, .y = 0, .children = {std::move(skipArea), std::move(elements)}});
}

}  // namespace stage
