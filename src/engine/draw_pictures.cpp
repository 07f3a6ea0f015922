// Drawing of groups and pictures: a group draws its children in order (inside its clip when it is a
// clipping container); images and sprites show their texture over their local box, or over the top-left
// part of it for a frame shown larger than its picture.

#include "engine/display_object.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine {
namespace {

// The part of an object's box that its picture covers: all of it, or the top-left part of a frame that
// is shown larger than its picture.
Bounds PictureBox(const Bounds& box, const SheetFrame* frame) {
  if (!frame || frame->shownWidth() <= 0 || frame->shownHeight() <= 0) return box;
  const float w = box.Width() * frame->width / frame->shownWidth();
  const float h = box.Height() * frame->height / frame->shownHeight();
  return {box.xMin, box.yMin, box.xMin + w, box.yMin + h};
}

}  // namespace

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
  const SheetFrame* frame = sheet_ ? &sheet_->frame(frame_) : nullptr;
  renderer.DrawPicture(texture_.get(), frame, PictureBox(LocalBounds(), frame), *this, context);
}

void Sprite::Draw(Renderer& renderer, const DrawContext& context) const {
  if (frameCount() == 0) return;
  const SheetFrame& frame = sheet_->frame(frame_);
  renderer.DrawPicture(sheet_->texture().get(), &frame, PictureBox(LocalBounds(), &frame), *this, context);
}

}  // namespace engine
