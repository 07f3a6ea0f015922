/*
 * Builds the titles, help lines and messages that are drawn with a shadow, and the picture plate
 * with a word on it. The shadowed ones share ShadowPair, which puts the same string twice into a
 * window, and differ in font, size and place. Their copies end in "_text" and "_text_shadow", the
 * pair of names that SetLabelShadowText looks for when the text changes.
 */
#include "interface/game_common.h"
#include "state/scene_flags.h"
#include "tessel/display/text_item.h"

namespace ui {
namespace {

// The two copies of a text with a shadow: the lower one a pixel down and right of the upper one.
tessel::ChildList ShadowPair(const std::string& lowerName, const std::string& upperName,
                             const std::string& label, const tessel::FontSpec& font, float w, float h) {
  // Both copies override the colour of the font passed in, so callers choose only the face, size
  // and offset.
  tessel::FontSpec lower = font;
  lower.color = BlackColor;
  tessel::FontSpec upper = font;
  upper.color = WhiteColor;
  // The order matters: the first child lies beneath, so swapping the two would put the black copy
  // over the white one.
  return {tessel::Text({.name = lowerName, .label = label, .font = lower, .x = 1, .y = 1, .w = w, .h = h}),
          tessel::Text({.name = upperName, .label = label, .font = upper, .x = 0, .y = 0, .w = w, .h = h})};
}

}  // namespace

namespace game_common {

// The window stands at x 512, the middle of the 1024 pixel wide screen that FadeRect covers. The
// name serves as the label too.
std::unique_ptr<engine::DisplayObject> HelpText(const std::string& name, float y, float w) {
  return tessel::Window(
      {.name = name + "_help_window",
       .x = 512,
       .y = y + 24,
       .children =
           ShadowPair(name + "_text_shadow", name + "_text", name,
                      {.face = messageFont, .size = 16, .offset = FontOffset("serifBoldItalic")}, w, 64)});
}

}  // namespace game_common

std::unique_ptr<engine::DisplayObject> OptionsTitleText(const std::string& name, float x,
                                                        std::optional<float> y) {
  // The font correction is added only to a y that the caller gives; the default of 240 is used as
  // it stands, which puts the window at 252.5.
  const float top = y ? *y + game_common::TextOffset("dialogheader") : 240;
  // The black copy beneath carries the plain name, the white one on top the shadow's.
  return tessel::Window({.name = name + "_title_window",
                         .x = x + 216,
                         .y = top + 12.5f,
                         .children = ShadowPair(name + "_text", name + "_text_shadow", name,
                                                {.face = titlesFont, .size = 25}, 432, 42)});
}

// The text starts empty. SetLabelShadowText can fill it in later, with "option_" + name as its
// base name. The shift of 216 is the one OptionsTitleText uses, though this text is 400 wide and
// not 432, so a title and a message given the same x share one window position: x 100 puts both at
// 316.
std::unique_ptr<engine::DisplayObject> OptionsMessage(const std::string& name, float x, float y) {
  const std::string label = "option_" + name;
  return tessel::Window({.name = name + "_message_window",
                         .x = x + 216,
                         .y = y + 11,
                         .children = ShadowPair(label + "_text", label + "_text_shadow", "",
                                                {.face = messageFont, .size = 22}, 400, 84)});
}

std::unique_ptr<engine::DisplayObject> HelpHeaderText(const std::string& name, float x, float y) {
  return tessel::Window({.name = name + "_header_window",
                         .x = x + 216,
                         .y = y + 10,
                         .children = ShadowPair(name + "_text", name + "_text_shadow", name,
                                                {.face = messageFont, .size = 20}, 431, 42)});
}

std::unique_ptr<engine::DisplayObject> HintText(const std::string& name, float x, float y,
                                                const std::string& imagePath) {
  // The plate's name is the base for the label's: "key" gives "billet_key" and "billet_key_label".
  // That suffix is not one SetLabelShadowText looks for.
  const std::string plate = "billet_" + name;
  // The colour is chosen when the plate is built, so a later change of the flag does not recolour
  // it.
  const tessel::FontSpec font{
      .face = wordlistFont, .size = 16, .color = state::gSceneAbandoned ? TaskListColor : WordListColor};
  // The window gets no name or position of its own; the picture and the text each carry x and y,
  // so moving the plate means moving both.
  return tessel::Window(
      {.children = {tessel::GameItem({.name = plate, .graphics = imagePath + "billet", .x = x, .y = y}),
                    tessel::Text({.name = plate + "_label",
                                  .label = name,
                                  .font = font,
                                  .x = x + 54,
                                  .y = y + 39 + game_common::TextOffset("billet"),
                                  .w = 107,
                                  .h = 20})}});
}

}  // namespace ui
