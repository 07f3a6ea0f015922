/*
 * Builds the achievements board once and refreshes it at each opening. Build picks the ids, lays
 * out a named cell for them in a grid and adds the buttons. OnOpen walks the same ids_ and finds
 * the cells' items again by name, so the suffixes used in Cell and in OnOpen have to agree.
 * Completion is read from state::gAchievements when the dialog opens, not when it is built, so
 * progress made in between shows up.
 */
#include "scenes/menu/achievements_dialog.h"

#include <algorithm>
#include <string>

#include "interface/game_common.h"
#include "scenes/menu/howtoplay_dialog.h"
#include "state/game_achievements.h"
#include "state/game_settings.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"

namespace scenes::menu {
namespace {

// Three columns of five rows hold exactly the fifteen story achievements. The rows start at 110,
// 220, 330, 440 and 550.
constexpr float kColumns[] = {75, 376, 674};
constexpr float kFirstRow = 110, kRowStep = 110;
constexpr int kRows = 5;
constexpr const char* kFolder = "interface/achievements/";

// The cells in a fixed order: the fifteen that the story grants, first those the build's map names, in
// the story's order, then any other name the map has.
std::vector<std::string> CellIds() {
  const tessel::Value& map = ui::game_common::platform().Get("achievements");
  // A platform without an achievements table gets the full story list; an empty table gives no
  // cells at all.
  if (!map.IsTable()) return AchievementIds();
  std::vector<std::string> ids;
  for (const std::string& id : AchievementIds()) {
    if (map.AsTable().Has(id)) ids.push_back(id);
  }
  for (const auto& [name, value] : map.AsTable()) {
    // Only the names in the map count here, not their values. The search in ids keeps story
    // achievements from being added twice: a map with "tiger", "coin" and "extra" gives coin,
    // tiger, extra.
    if (name.IsString() && std::find(ids.begin(), ids.end(), name.AsString()) == ids.end())
      ids.push_back(name.AsString());
  }
  return ids;
}

tessel::ChildList CellText(const std::string& window, const std::string& key, tessel::FontSpec font, float x,
                           float w) {
  // The lambda recolours the shared font before each use, so the black copy has to be made with
  // its own call. The black one goes in first, one unit right and down, and the white one covers
  // it.
  const auto copy = [&](const std::string& item, engine::Color color, float shift) {
    font.color = color;
    return tessel::Text({.name = item,
                         .font = font,
                         .x = shift + w / 2,
                         .y = shift,
                         .w = w,
                         .h = 96,
                         .flags = tessel::kHAlignLeft + tessel::kVAlignCenter});
  };
  return {tessel::Window(
      {.name = window,
       .x = x,
       .children = {copy(key + "_text", ui::BlackColor, 1), copy(key + "_text_shadow", ui::WhiteColor, 0)}})};
}

std::unique_ptr<engine::DisplayObject> Cell(const std::string& id, float x, float y) {
  const std::string item = "ach_" + id;
  std::vector<std::unique_ptr<engine::DisplayObject>> parts;
  parts.push_back(tessel::Bitmap({.name = item + "_billet", .image = std::string(kFolder) + "billet"}));
  // The picture and its lock lie on the same spot; OnOpen enables one and disables the other.
  parts.push_back(CentredPicture(item, kFolder + id, 52, 50));
  parts.push_back(CentredPicture(item + "_lock", std::string(kFolder) + "lock", 52, 50));
  auto name = CellText(item + "_text_window", item, {.face = ui::standardFont, .size = 17}, 104, 180);
  auto desc =
      CellText(item + "_desc_desc_window", item + "_desc", {.face = ui::messageFont, .size = 14}, 104, 170);
  // CellText leaves the height open, so the name and the description get theirs here, before they
  // move into the cell.
  for (auto& part : name) {
    part->y = 28;
    parts.push_back(std::move(part));
  }
  for (auto& part : desc) {
    part->y = 66;
    parts.push_back(std::move(part));
  }
  return tessel::Window({.name = item + "_window", .x = x, .y = y, .children = std::move(parts)});
}

bool HasNetwork() {
  return ui::game_common::platform().Get("gameNetwork").IsString();
}

}  // namespace

const std::vector<std::string>& AchievementIds() {
  static const std::vector<std::string> ids = {
      "balancer", "balloons",  "circus", "coin", "juggler", "magic",         "makeup", "mechanic",
      "puzzle",   "sharp_eye", "spoor",  "star", "steady",  "strong_minded", "tiger"};
  return ids;
}

std::unique_ptr<engine::DisplayObject> AchievementsDialog::Build() {
  using ui::game_common::ButtonCallback;
  // Fixed here for OnOpen, which must address the same cells that this call creates.
  ids_ = CellIds();
  std::vector<std::unique_ptr<engine::DisplayObject>> children;
  children.push_back(ui::game_common::Fade(window()));
  children.push_back(BoardBackground("achievements_dialog_background"));
  children.push_back(ui::OptionsTitleText("achievements", 295, 70));
  for (std::size_t i = 0; i < ids_.size(); ++i) {
    // The grid fills downwards first: index 7 falls in column 1, row 2, at x 376 and y 330. A
    // sixteenth id would need column 3, and the loop stops there.
    const auto column = static_cast<std::size_t>(i / kRows);
    if (column >= std::size(kColumns)) break;
    children.push_back(Cell(ids_[i], kColumns[column], kFirstRow + kRowStep * static_cast<float>(i % kRows)));
  }
  const std::string mount = std::string(kBoardFolder) + "button_mount";
  // The network and reset buttons are built even where no network is named; OnOpen switches them
  // and their mounts off in that case.
  const std::string network =
      HasNetwork() ? "#" + ui::game_common::platform().Get("gameNetwork").AsString() : "";
  children.push_back(CentredPicture("ok_mount", mount, kCentre, 670));
  children.push_back(
      DialogButton("achievements_ok", kCentre, 670, "ok", Command([this] { Enable(false); }), true));
  children.push_back(CentredPicture("network_mount", mount, 815, 670));
  // This build reaches no game network of its own: its screen is the store's, opened by the platform.
  children.push_back(DialogButton("achievements_network", 815, 670, network, Command([] {}), true));
  children.push_back(CentredPicture("reset_mount", mount, 215, 670));
  children.push_back(
      DialogButton("achievements_reset", 215, 670, "reset", Command([this] { Reset(); }), true));
  for (auto& star : BoardStars("achievements_")) children.push_back(std::move(star));
  return DialogWindow(window(), std::move(children));
}

void AchievementsDialog::OnOpen() {
  using ui::game_common::SetLabelShadow;
  for (const std::string& id : ids_) {
    const std::string item = "ach_" + id;
    SetLabelShadow(item, item);
    const bool complete = state::gAchievements.IsComplete(id);
    tessel::EnableWindow(item, complete);
    tessel::EnableWindow(item + "_lock", !complete);
    // One text item serves both states: for "coin" it shows the key "ach_coin_complete" once
    // earned and "ach_coin_desc" before that, dimmed to 0.75.
    SetLabelShadow(item + "_desc", item + (complete ? "_complete" : "_desc"));
    tessel::SetAlpha(item + "_desc_desc_window", complete ? 1.f : 0.75f);
  }
  const bool network = HasNetwork();
  for (const char* item : {"achievements_reset", "reset_mount", "achievements_network", "network_mount"})
    tessel::EnableWindow(item, network);
}

void AchievementsDialog::Reset() {
  // The record is cleared before it is saved, so the cleared state is what gets stored. The cells
  // are not redrawn while the dialog fades out; the next OnOpen reads the new state.
  state::gAchievements.Reset();
  state::SaveGlobals();
  Enable(false);
}

}  // namespace scenes::menu
