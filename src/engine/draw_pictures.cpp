// Drawing of groups and pictures: a group draws its children in order (inside its clip when it is a
// clipping container); images and sprites show their texture over their local box.

#include "engine/display_object.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine {

void Group::Draw(Renderer& renderer, const DrawContext& context) const {
  if (!clip) {
    for (const auto& child : children_) renderer.DrawObject(*child, context);
    return;
  }
  // The clip is the box's axis-aligned reach on the target: exact unless the container is rotated.
  renderer.PushClip(context.toPixels.Map({-clipWidth / 2, -clipHeight / 2, clipWidth / 2, clipHeight / 2}));
  if (renderer.HasClipArea()) {
    for (const auto& child : children_) renderer.DrawObject(*child, context);
  }
  renderer.PopClip();
}

void Image::Draw(Renderer& renderer, const DrawContext& context) const {
  renderer.DrawPicture(texture_.get(), sheet_ ? &sheet_->frame(frame_) : nullptr, LocalBounds(), *this,
                       context);
}

void Sprite::Draw(Renderer& renderer, const DrawContext& context) const {
  if (frameCount() == 0) return;
  renderer.DrawPicture(sheet_->texture().get(), &sheet_->frame(frame_), LocalBounds(), *this, context);
}

}  // namespace engine
