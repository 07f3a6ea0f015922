/*
 * Builds the menu's bottom bar as one window whose children are pictures, buttons and texts, all
 * placed at hand-set coordinates. Small helpers make the pictures and the shadowed texts, and
 * TicketBar stacks their results in a vector in drawing order, so the captions and the player's
 * name come after the tickets they lie on. The buttons take their callbacks from the actions
 * passed in; text offsets and the screen shift are read once, while the bar is being built.
 */
#include "scenes/menu/ticket_bar.h"

#include <string>
#include <utility>
#include <vector>

#include "interface/game_common.h"
#include "tessel/base/drawing_values.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/builders.h"
#include "tessel/display/button.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"

namespace scenes::menu {
namespace {

constexpr float kTicketY = 25;
// The x of the five buttons, left to right. The caption boxes are set separately in TicketBar, so
// moving a ticket means moving its caption too.
constexpr float kTicketX[] = {370, 514, 657, 800, 944};
const engine::Color kCaptionColour = tessel::Color(236, 236, 236);

std::string Picture(std::string_view name) {
  return kMenuPictures + std::string(name);
}

std::unique_ptr<engine::DisplayObject> Fixed(const std::string& name, std::string_view image, float x,
                                             float y) {
  return tessel::Bitmap({.name = name, .image = Picture(image), .x = x, .y = y});
}

// A caption: the text over its shadow, a pixel right and down, in a box whose centre line follows the
// configuration's label offset.
std::unique_ptr<engine::DisplayObject> Caption(const std::string& key, float left, float width, float size,
                                               float lower = 0) {
  // Works out the middle line from the font size, so captions of different sizes keep nearly the
  // same top. Size 22 with an offset of 0 gives 14 + 11 = 25, which is kTicketY; size 16 lowered
  // by 4 gives 14 + 8 + 4 = 26.
  const float centre = 14 + ui::game_common::TextOffset("menulabels") + size / 2 + lower;
  const auto text = [&](const std::string& name, engine::Color color, float shift) {
    const tessel::FontSpec font{.face = ui::standardBoldFont, .size = size, .color = color};
    return tessel::Text({.name = name,
                         .label = key,
                         .font = font,
                         .x = left + width / 2 + shift,
                         .y = centre + shift,
                         .w = width,
                         .h = 78});
  };
  // The shadow goes first so that the text covers it. The key serves as the text's name and label
  // and as the stem of the other two names, so it must be unique within the bar.
  return tessel::Window(
      {.name = key + "_window",
       .children = {text(key + "_shadow", ui::BlackColor, 1), text(key, kCaptionColour, 0)}});
}

// Two right-aligned copies of one line, the black one a pixel right and down. Neither gets a label
// here, so the name has to be put into both "playername" and "playername_shadow", or the shadow
// won't match. The box is centred on 142 and 288 wide, so it runs from -2 to 286 and ends left of
// the first button's caption.
std::unique_ptr<engine::DisplayObject> PlayerName() {
  const auto text = [](const std::string& name, engine::Color color, float shift) {
    const tessel::FontSpec font{.face = ui::scriptFont, .size = 23, .color = color};
    return tessel::Text({.name = name,
                         .font = font,
                         .x = -2 + 144 + shift,
                         .y = kTicketY + shift,
                         .w = 288,
                         .h = 42,
                         .flags = tessel::kHAlignRight + tessel::kVAlignCenter});
  };
  return tessel::Window(
      {.name = "playername_window",
       .children = {text("playername_shadow", ui::BlackColor, 1), text("playername", ui::WhiteColor, 0)}});
}

}  // namespace

std::unique_ptr<engine::DisplayObject> TicketBar(TicketActions actions) {
  std::vector<std::unique_ptr<engine::DisplayObject>> children;
  // Negative y values reach above the window's top edge, where the sign hangs.
  children.push_back(Fixed("welcome_sign", "welcome_sign", 14, -170));
  const tessel::FontSpec welcomeFont{.face = ui::controlsFont, .size = 25, .color = ui::BlackColor};
  children.push_back(tessel::Text({.name = "welcome",
                                   .label = "welcome",
                                   .font = welcomeFont,
                                   .x = 180,
                                   .y = -37 + ui::game_common::TextOffset("welcome"),
                                   .w = 134,
                                   .h = 32,
                                   .rotation = -1}));
  children.push_back(Fixed("cobweb", "cobweb", 11, -170));
  children.push_back(Fixed("line_10", "tickets_line", 0, -27));
  children.push_back(Fixed("line_3", "line_left", 0, 0));
  children.push_back(Fixed("line_1", "ticket", 9, 4));
  children.push_back(Fixed("line_2", "ticket", 154, 4));
  children.push_back(Fixed("line_11", "line_right", 1016, 4));
  // Ticket i ties together three numberings: i = 0 is the button "line_4" with the hover picture
  // "ticket_over_1" at x 370, and it runs onRelease[0]. The plain and pressed pictures are shared
  // by all five. Each callback is moved out of actions, so it can't be used again after this loop.
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    children.push_back(
        tessel::Button({.name = "line_" + std::to_string(i + 4),
                        .graphics = {Picture("ticket"), Picture("ticket_down"), Picture("ticket_over_" + n)},
                        .command = ui::game_common::ButtonCallback(std::move(actions.onRelease[i])),
                        .x = kTicketX[i],
                        .y = kTicketY}));
  }
  children.push_back(PlayerName());
  // Each box is centred within two pixels of its ticket: 292 + 160 / 2 = 372 against 370, and 723
  // + 154 / 2 = 800 exactly.
  children.push_back(Caption("changeplayer", 292, 160, 22));
  children.push_back(Caption("startgame", 439, 146, 22));
  children.push_back(Caption("options", 581, 152, 22));
  children.push_back(Caption("help", 723, 154, 22));
  children.push_back(Caption("quitgame", 873, 144, 22));
  // Shares the last ticket's box with "quitgame", in smaller type and 4 pixels lower. Both
  // captions are created, and nothing here chooses between them.
  children.push_back(Caption("achievements", 873, 144, 16, 4));
  // The vertical shift is taken off the top edge, so a shift of 20 puts the bar at 684 instead of
  // 704, and the children move with it.
  return tessel::Window({.name = "menu_tickets",
                         .x = 0,
                         .y = 704 - tessel::getScreen.shift.y,
                         .w = 1024,
                         .h = 128,
                         .children = std::move(children)});
}

}  // namespace scenes::menu
