/*
 * Presents a newly won item in a dialog over a dark cover and puts it in the inventory.
 * InGameUsefulItem builds the window, UsefulItemDialog starts the presentation, and a click on the
 * cover ends it through ItemClick. Show runs the fades and keeps two flags: listen_ is true only
 * while a click may close the dialog, and opened_ stays true until the window has faded out.
 */
#include "interface/interface_usefulitem.h"

#include "engine/log.h"
#include "interface/game_common.h"
#include "interface/interface_inventory.h"
#include "interface/inventory_panel.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

constexpr std::string_view kWindow = "usefulitem_window";
constexpr std::string_view kFade = "usefulitem_fade";
constexpr float kFadeAlpha = 0.6f;
constexpr double kFadeSeconds = 0.75;

// A caption line: the black copy a pixel down and right beneath the coloured one, both showing the key.
std::unique_ptr<engine::DisplayObject> CaptionLine(const std::string& window, const std::string& text,
                                                   const std::string& key, float y, float size,
                                                   engine::Color color) {
  // The last argument serves as both x and y, so 1 gives the black copy its diagonal offset and 0
  // leaves the coloured one in place. The coloured line is the one whose name ends in
  // "_text_shadow", which matters to code that looks it up.
  const auto line = [&](const std::string& name, engine::Color c, float at) {
    return tessel::Text({.name = name,
                         .label = key,
                         .font = {.face = messageFont, .size = size, .color = c},
                         .x = at,
                         .y = at,
                         .w = 400,
                         .h = 42});
  };
  return tessel::Window(
      {.name = window,
       .x = 512,
       .y = y,
       .children = {line(text + "_text", BlackColor, 1), line(text + "_text_shadow", color, 0)}});
}

}  // namespace

void UsefulItem::Init() {
  // The flags are cleared before the window is looked for, so a scene without the dialog also
  // starts with it closed.
  opened_ = listen_ = false;
  if (!tessel::IsItemExists(kWindow)) return;
  tessel::EnableWindow(kWindow, false);
  tessel::SetAlpha(kFade, kFadeAlpha);
}

void UsefulItem::Show(bool flag) {
  if (!tessel::IsItemExists(kWindow)) {
    // Nothing to show: the task that waits for the dialog must not wait for ever.
    engine::Log("gUsefulItem.Show: the scene has no reward dialog");
    opened_ = listen_ = false;
    return;
  }
  if (flag) {
    tessel::EnableWindow(kWindow, true);
    // Both flags wait for the end of the fade in. A click before that is swallowed by ItemClick
    // without closing a dialog that is still appearing.
    tessel::gEffects::Fade(kWindow, kFadeSeconds, 0.f, 1.f, 0, [this] {
      tessel::EnableWindow(kWindow, true);
      opened_ = true;
      listen_ = true;
    });
  } else {
    // Cleared at once, so a second click cannot restart the fade out. opened_ follows only in the
    // completion, so code waiting for it goes on after the window is gone.
    listen_ = false;
    tessel::gEffects::Fade(kWindow, kFadeSeconds, 1.f, 0.f, 0, [this] {
      tessel::EnableWindow(kWindow, false);
      opened_ = false;
    });
  }
}

bool UsefulItem::ItemClick(std::string_view item) {
  if (item != kFade) return false;
  if (listen_) Show(false);
  // Clicks on the cover are used up even when they do not close the dialog, and so do not reach
  // the scene beneath.
  return true;
}

void UsefulItemDialog(std::string_view item) {
  // While the game is paused nothing happens at all: the item is not added either, so the caller
  // must not count the reward as given.
  if (tessel::IsGamePaused() || item.empty()) return;
  gUsefulItem.Enable(true);
  // The item is added in the same call, without waiting for the dialog to be closed, and as not
  // toolable.
  gInventory.AddItem(item);
}

std::unique_ptr<engine::DisplayObject> InGameUsefulItem(const std::string& item) {
  if (item.empty()) return nullptr;
  const float d = DialogShift();
  // The name serves as the window's prefix and as the text key. "lamp" gives "item_lamp", the same
  // pattern the inventory's tips use, so one text can serve both.
  const std::string name = "item_" + item;
  return tessel::Window(
      {.name = std::string(kWindow),
       .x = 0,
       .y = 0,
       .children = {
           game_common::DarkCover(std::string(kFade), kFadeAlpha),
           tessel::Bitmap({.name = "usefulitem_dialog_background",
                           .image = "interface/usefulitem/usefulitem_dialog",
                           .x = 313,
                           .y = 173 + d}),
           tessel::Bitmap(
               {.name = "useful_item", .image = "interface/usefulitem/" + item, .x = 448, .y = 240 + d}),
           CaptionLine("usefulitem_useful_window", "usefulitem", "usefulitem", 424 + d, 20, TaskListColor),
           CaptionLine(name + "_useful_window", name, name, 456 + d, 28, WhiteColor)}});
}

}  // namespace ui
