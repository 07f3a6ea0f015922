/*
 * Shows the hidden photo of a scene enlarged over a dark cover and takes it away again.
 * InGamePhoto builds the window for scenes listed in the table, and the mouse methods first check
 * that this window exists. Enable starts both fades; while one runs, animate_ makes OnMouseClick
 * swallow clicks, and afterwards listen_ tells whether a click on the cover may close the photo.
 */
#include "interface/interface_photos.h"

#include <array>
#include <string>
#include <utility>

#include "interface/game_common.h"
#include "interface/interface_cursor.h"
#include "interface/interface_inventory.h"
#include "interface/inventory_panel.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/effects.h"

namespace ui {
namespace {

// Scene names are compared whole, and the number picks the picture: "fountain_ab" gives 3, which
// loads "interface/photos/photo_3". A new entry therefore needs a picture of its number.
constexpr std::array<std::pair<std::string_view, int>, 7> kScenePhotos = {{
    {"locker_room_ab", 1},
    {"coatroom_ab", 2},
    {"fountain_ab", 3},
    {"kitchen_ab", 4},
    {"warehouse", 5},
    {"cage_right", 6},
    {"illusionists_studio_ab", 7},
}};

constexpr std::string_view kWindow = "photo_window";
constexpr std::string_view kFade = "photo_fade";
constexpr std::string_view kPhoto = "photo";
constexpr float kFadeAlpha = 0.6f;
constexpr double kFadeSeconds = 0.75;

// Only a scene that hides a photo has the viewer; elsewhere an item that happens to be named "photo" is
// the scene's own.
bool HasViewer() {
  return tessel::IsItemExists(kWindow);
}

}  // namespace

std::optional<int> ScenePhoto(std::string_view scene) {
  for (const auto& [name, photo] : kScenePhotos) {
    if (name == scene) return photo;
  }
  return std::nullopt;
}

void Photos::Init() {
  animate_ = listen_ = false;
  if (HasViewer()) tessel::EnableWindow(kWindow, false);
}

void Photos::Setup(std::string_view scene) {
  if (!ScenePhoto(scene)) return;
  tessel::SetHoverMouse(kPhoto, true);
  tessel::SetAlpha(kFade, kFadeAlpha);
}

void Photos::Enable(bool flag) {
  // Set before the fade starts and cleared only when it completes, so that a second click cannot
  // start an opposite fade halfway.
  animate_ = true;
  listen_ = flag;
  // The window must be enabled for the fade out as well; the completion below is what hides it in
  // that case.
  tessel::EnableWindow(kWindow, true);
  tessel::gEffects::Fade(kWindow, kFadeSeconds, flag ? 0.f : 1.f, flag ? 1.f : 0.f, 0, [this, flag] {
    tessel::EnableWindow(kWindow, flag);
    animate_ = false;
  });
}

bool Photos::OnMouseClick(std::string_view item) {
  if (!HasViewer()) return false;
  // True means the click is used up. During a fade this covers clicks on all items, so none of
  // them reaches the scene.
  if (animate_) return true;
  // With an item in hand the photo does not open. The click is reported as unused, and the caller
  // can still apply the item to the photo.
  if (gInventory.itemUsable().empty() && item == kPhoto) {
    Enable(true);
    gCursor.SetDefault();
    return true;
  }
  // Only the dark cover closes the viewer, and only once a fade in has been asked for.
  if (item == kFade && listen_) {
    Enable(false);
    return true;
  }
  return false;
}

bool Photos::OnMouseEnter(std::string_view item) {
  if (!HasViewer() || item != kPhoto || !gInventory.itemUsable().empty()) return false;
  gCursor.Set(gCursor.type.PICKUP);
  return true;
}

bool Photos::OnMouseLeave(std::string_view item) {
  if (!HasViewer() || item != kPhoto || !gInventory.itemUsable().empty()) return false;
  gCursor.SetDefault();
  return true;
}

std::unique_ptr<engine::DisplayObject> InGamePhoto(std::string_view scene) {
  const std::optional<int> photo = ScenePhoto(scene);
  if (!photo) return nullptr;
  // One shift is added to the height of both background and photo, so they move together and stay
  // 95 units apart.
  const float d = DialogShift();
  return tessel::Window(
      {.name = std::string(kWindow),
       .x = 0,
       .y = 0,
       .w = tessel::kMax,
       .h = tessel::kMax,
       .children = {game_common::DarkCover(std::string(kFade), kFadeAlpha),
                    tessel::Bitmap({.name = "photo_background",
                                    .image = "interface/photos/photo_dialog",
                                    .x = 313,
                                    .y = 173 + d}),
                    tessel::Bitmap({.name = "photo_item",
                                    .image = "interface/photos/photo_" + std::to_string(*photo),
                                    .x = 407.5f,
                                    .y = 268 + d})}});
}

}  // namespace ui
