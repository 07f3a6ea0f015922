/*
 * Builds the help board from a table of panels, and supplies the board background and corner stars
 * that the achievements dialog uses too. BuildPanel turns each Panel entry into items placed
 * relative to the panel's top left corner. Headers get their text while being built, but the body
 * texts are built with empty labels and filled by OnOpen from kTexts, so a new text entry needs
 * its key in both the table and that list.
 */
#include "scenes/menu/howtoplay_dialog.h"

#include <string>
#include <string_view>
#include <vector>

#include "interface/game_common.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"

namespace scenes::menu {
namespace {

// Columns lie 310 apart: the panel width of 300 plus a gap of 10.
constexpr float kPanelWidth = 300;
constexpr float kColumns[] = {35, 345, 655};

// One line of a panel, from its top: a text (by key) or a picture, centred on the panel's middle.
struct PanelEntry {
  // The kind decides which fields count: a text uses name and y, a picture uses all of them, and
  // the mini panel uses y alone.
  enum class Kind { kText, kPicture, kMiniPanel } kind;
  std::string name;   // the text's key, or the picture's item name
  std::string image;  // a picture's image in the board's folder
  float y = 0;        // the text's top, or the picture's centre
  // A value other than 1 also marks the picture as one of a side-by-side pair, so a single picture
  // in the middle has to keep 1.
  float scale = 1;
};

struct Panel {
  std::string name;
  // An index into kColumns, used without a check, so it has to be 0, 1 or 2.
  int column;
  float top, height;
  std::string header;
  std::vector<PanelEntry> entries;
};

using Kind = PanelEntry::Kind;

// Built on the first call and shared afterwards. Entry heights count from their own panel's top:
// the hint picture at 140 in the first panel lies at 280 in the dialog.
const std::vector<Panel>& Panels() {
  static const std::vector<Panel> panels = {
      {"helptext1",
       0,
       140,
       256,
       "help_usinghints",
       {{Kind::kText, "help_ifyoustuck", "", 34},
        {Kind::kPicture, "help1_bitmap1", "hint", 140},
        {Kind::kText, "help_hintreload", "", 180}}},
      {"helptext2",
       0,
       400,
       256,
       "help_usingpause",
       {{Kind::kText, "help_clickstar", "", 34}, {Kind::kPicture, "help2_bitmap1", "menu", 150}}},
      {"helptext3",
       1,
       140,
       512,
       "help_usinginterface",
       {{Kind::kText, "help_inventory", "", 34},
        {Kind::kPicture, "help3_bitmap1", "inventory", 124},
        {Kind::kText, "help_usingitems", "", 164},
        {Kind::kText, "help_tasklist", "", 236},
        {Kind::kMiniPanel, "", "", 334},
        {Kind::kText, "help_usingjoy", "", 378},
        {Kind::kPicture, "help3_bitmap8", "usingjoy", 472}}},
      {"helptext5",
       2,
       140,
       256,
       "help_usingcursors",
       {{Kind::kText, "help_cursorpassage", "", 34},
        {Kind::kPicture, "help5_bitmap1", "cursor_passage", 122},
        {Kind::kText, "help_sparkling", "", 166},
        {Kind::kPicture, "help5_bitmap2", "spark_1", 232, 0.6f},
        {Kind::kPicture, "help5_bitmap3", "spark_2", 232, 0.6f}}},
      {"helptext6",
       2,
       440,
       256,
       "help_trails",
       {{Kind::kText, "help_spoors", "", 34}, {Kind::kPicture, "help6_bitmap1", "spoors", 160}}},
  };
  return panels;
}

// The texts set on every opening, in this order.
constexpr std::string_view kTexts[] = {
    "help_ifyoustuck", "help_hintreload", "help_clickstar", "help_inventory",     "help_usingitems",
    "help_tasklist",   "help_usingjoy",   "help_spoors",    "help_cursorpassage", "help_sparkling"};

// A text with its shadow: the black copy a pixel right and down, under the white one.
tessel::ChildList ShadowedText(const std::string& name, const std::string& label, float size, int flags,
                               float w, float h, float offset = 0) {
  // Positions are centres, so half the width and height are added: in a box of 276 by 30 the white
  // copy lies at (138, 15) and the black one at (139, 16).
  const auto copy = [&](const std::string& item, engine::Color color, float shift) {
    return tessel::Text({.name = item,
                         .label = label,
                         .font = {.face = ui::messageFont, .size = size, .color = color, .offset = offset},
                         .x = shift + w / 2,
                         .y = shift + h / 2,
                         .w = w,
                         .h = h,
                         .flags = flags});
  };
  return {copy(name + "_text", ui::BlackColor, 1), copy(name + "_text_shadow", ui::WhiteColor, 0)};
}

std::unique_ptr<engine::DisplayObject> Header(const std::string& key) {
  std::vector<std::unique_ptr<engine::DisplayObject>> parts;
  parts.push_back(tessel::Bitmap(
      {.name = key + "howtoplay_header", .image = std::string(kBoardFolder) + "howtoplay_header"}));
  // The box is 24 narrower than the panel and is moved 12 to the right below, which leaves an
  // equal margin of 12 on both sides.
  for (auto& text : ShadowedText(key, key, 20, tessel::kHAlignLeft + tessel::kVAlignCenter, kPanelWidth - 24,
                                 30, ui::game_common::TextOffset("dialogheader"))) {
    text->x += 12;
    parts.push_back(std::move(text));
  }
  return tessel::Window({.children = std::move(parts)});
}

// The in-game panel in small: the task list in its rim between two rings, the pause star in one and the
// joystick in the other.
std::vector<std::unique_ptr<engine::DisplayObject>> MiniPanel(float y) {
  constexpr float kScale = 0.6f;
  const std::string folder = "interface/ingame/panel/";
  std::vector<std::unique_ptr<engine::DisplayObject>> parts;
  // The background goes in first because the rim is measured against parts.front(). Its centre at
  // 150 is the panel's middle, and the rings lie 114 to either side, at 36 and 264.
  parts.push_back(CentredPicture("help3_bitmap2", folder + "tasklist_background", 150, y, kScale));
  // The rim runs the whole width of the panel in the game; here it frames the task list alone.
  auto rim = CentredPicture("help3_bitmap3", folder + "rim_tasklist", 150, y, kScale);
  // Only the width is refitted, to match the background as drawn. With a background 300 wide and a
  // rim 600 wide, xScale becomes 0.3, and both span 180. Either picture may be null, in which case
  // the rim keeps its plain scale.
  if (rim && parts.front()) rim->xScale = parts.front()->width() * kScale / rim->width();
  parts.push_back(std::move(rim));
  parts.push_back(CentredPicture("help3_bitmap4", folder + "ring", 36, y, kScale));
  parts.push_back(CentredPicture("help3_bitmap5", folder + "star_empty", 36, y, kScale));
  parts.push_back(CentredPicture("help3_bitmap6", folder + "ring", 264, y, kScale));
  parts.push_back(CentredPicture("help3_bitmap7", folder + "joy", 264, y, kScale));
  return parts;
}

std::unique_ptr<engine::DisplayObject> BuildPanel(const Panel& panel) {
  std::vector<std::unique_ptr<engine::DisplayObject>> children;
  children.push_back(Header(panel.header));
  // Two small pictures on one line stand side by side.
  int onLine = 0;
  for (const PanelEntry& entry : panel.entries) {
    switch (entry.kind) {
      case Kind::kText:
        // The text box is 324 wide in a panel of 300, so it starts at -12 and overhangs equally on
        // both sides, which keeps the centred lines on the panel's middle.
        children.push_back(
            tessel::Window({.name = entry.name,
                            .x = (kPanelWidth - 324) / 2,
                            .y = entry.y,
                            .children = ShadowedText(entry.name, "", 18,
                                                     tessel::kHAlignCenter + tessel::kVAlignTop, 324, 96)}));
        break;
      case Kind::kPicture: {
        const bool pair = entry.scale != 1;
        // The first scaled picture goes to 100 and any later one to 200. The count runs over the
        // whole panel and is not reset per line, so a panel has room for one pair only.
        const float x = pair ? (onLine++ == 0 ? 100 : 200) : kPanelWidth / 2;
        children.push_back(
            CentredPicture(entry.name, std::string(kBoardFolder) + entry.image, x, entry.y, entry.scale));
        break;
      }
      case Kind::kMiniPanel:
        // The parts join the panel directly, without a window of their own, so MiniPanel works in
        // panel coordinates.
        for (auto& part : MiniPanel(entry.y)) children.push_back(std::move(part));
        break;
    }
  }
  return tessel::Window({.name = panel.name,
                         .x = kColumns[panel.column],
                         .y = panel.top,
                         .w = kPanelWidth,
                         .h = panel.height,
                         .children = std::move(children)});
}

}  // namespace

std::unique_ptr<engine::DisplayObject> BoardBackground(const std::string& name) {
  return tessel::Bitmap(
      {.name = name, .image = std::string(kBoardFolder) + "howtoplay_background", .x = 12, .y = 14});
}

// The prefix keeps the item names of two boards apart: the help board passes none and gets
// "star_1", the achievements board gets "achievements_star_1". The images are the same for both.
std::vector<std::unique_ptr<engine::DisplayObject>> BoardStars(const std::string& prefix) {
  // Clockwise from the top left, 48 in from each edge of the 1024 by 768 design size; star n takes
  // the nth corner.
  constexpr float kCorners[][2] = {{48, 48}, {976, 48}, {976, 720}, {48, 720}};
  std::vector<std::unique_ptr<engine::DisplayObject>> stars;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    stars.push_back(CentredPicture(prefix + "star_" + n, std::string(kBoardFolder) + "star_" + n,
                                   kCorners[i][0], kCorners[i][1]));
  }
  return stars;
}

std::unique_ptr<engine::DisplayObject> HowToPlayDialog::Build() {
  std::vector<std::unique_ptr<engine::DisplayObject>> children;
  // The fade goes in first so that it lies beneath the board, and the background precedes the
  // panels for the same reason.
  children.push_back(ui::game_common::Fade(window()));
  children.push_back(BoardBackground("howtoplay_dialog_background"));
  children.push_back(ui::OptionsTitleText("help", 295, 72));
  for (const Panel& panel : Panels()) children.push_back(BuildPanel(panel));
  children.push_back(
      CentredPicture("howtoplay_ok_mount", std::string(kBoardFolder) + "button_mount", kCentre, 670));
  children.push_back(
      DialogButton("howtoplay_ok", kCentre, 670, "ok", Command([this] { Enable(false); }), true));
  for (auto& star : BoardStars("")) children.push_back(std::move(star));
  return DialogWindow(window(), std::move(children));
}

void HowToPlayDialog::OnOpen() {
  // The key serves both as the item's name and as its label, which is why BuildPanel names the
  // text windows after their keys.
  for (std::string_view key : kTexts) ui::game_common::SetLabelShadow(key, key);
}

}  // namespace scenes::menu
