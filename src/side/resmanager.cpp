/*
 * Loads pictures and animations by building hidden items for them and inserting these into a
 * window, either all at once through Preload or step by step through Update. kind_ and index_ mark
 * the next entry for Update; Init resets them but keeps the list, while Load replaces the list but
 * not the position.
 */
#include "side/resmanager.h"

#include <utility>

#include "engine/display_object.h"
#include "tessel/display/builders.h"
#include "tessel/display/registry.h"

namespace tessel::resmanager {
namespace {

void PutInto(const std::string& window, std::unique_ptr<engine::DisplayObject> item) {
  if (!item) return;
  // If the window is missing or is not a group, the item is not moved on and is destroyed on
  // return.
  if (auto* group = dynamic_cast<engine::Group*>(gSDK::GetObject(window))) group->Insert(std::move(item));
}

}  // namespace

void Preloader::Init(std::string window, bool persistent) {
  window_ = std::move(window);
  persistent_ = persistent;
  kind_ = Kind::kImage;
  index_ = 1;
  loading_ = true;
}

void Preloader::Load(PreloadList list) {
  list_ = std::move(list);
}

void Preloader::Preload(PreloadList list) {
  // Leaves loading_ as it is, so after Init it stays true until Update has run through or
  // LoadingComplete is called.
  list_ = std::move(list);
  for (std::size_t i = 1; i <= list_.images.size(); ++i) LoadImage(i);
  for (std::size_t i = 1; i <= list_.animations.size(); ++i) LoadAnimation(i);
}

void Preloader::LoadImage(std::size_t i) {
  // Indexes count from 1, so entry 0 of the vector becomes "preload_image_1"; anything out of
  // range is ignored, which lets Update run on an empty list.
  if (i == 0 || i > list_.images.size()) return;
  PutInto(window_, GameItem({.name = "preload_image_" + std::to_string(i),
                             .graphics = list_.images[i - 1],
                             .persistant = persistent_,
                             .visible = false}));
}

void Preloader::LoadAnimation(std::size_t i) {
  if (i == 0 || i > list_.animations.size()) return;
  PutInto(window_, GameItem({.name = "preload_animation_" + std::to_string(i),
                             .animation = list_.animations[i - 1],
                             .persistant = persistent_,
                             .visible = false}));
}

void Preloader::Update() {
  if (!loading_) return;
  if (kind_ == Kind::kImage) {
    LoadImage(index_);
    // With 2 images and 1 animation, the second call loads the last image and switches kind, and
    // the third loads the animation and finishes. Without images, the first call only switches.
    if (++index_ > list_.images.size()) {
      index_ = 1;
      kind_ = Kind::kAnimation;
    }
    return;
  }
  LoadAnimation(index_);
  if (++index_ > list_.animations.size()) LoadingComplete();
}

}  // namespace tessel::resmanager
