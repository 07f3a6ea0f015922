/*
 * Builds sprites, pictures and placeholder rectangles from descriptors and registers them by name
 * with gSDK. GameItem picks a sprite for an animation or a sliced picture, and otherwise a still
 * picture or a rectangle for triggers and proxies; Bitmap makes still pictures and attaches no
 * input. Both size the object first, then scale, place and register it. The caller owns the
 * result, gSDK gets a raw pointer, and a missing name or picture yields null.
 */
#include "engine/log.h"
#include "tessel/display/atlas.h"
#include "tessel/display/builders.h"
#include "tessel/display/builders_common.h"
#include "tessel/display/images.h"
#include "tessel/display/sequencer.h"

namespace tessel {
namespace {

// An empty folder leaves no leading slash: "" and "hero" give "hero", "ui" and "hero" give
// "ui/hero".
std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

// The sheet of an atlas animation: the registered one, or the atlas loaded and registered now.
std::shared_ptr<engine::ImageSheet> AtlasSheetFor(const std::string& key, bool persistant) {
  // A hit returns here, so `persistant` matters only on the call that registers the atlas.
  if (const AnimationEntry* entry = gSDK::GetAnimation(key)) return entry->sheet;
  AtlasSheet atlas = TGameItem::LoadAnimation(key);
  gSDK::AddAnimation(key, atlas.sheet, static_cast<int>(atlas.frames.size()), atlas.frames, persistant);
  return atlas.sheet;
}

// A sheet cut from the item's picture by its slicer.
std::shared_ptr<engine::ImageSheet> SlicedSheetFor(const GameItemDesc& desc) {
  // The picture is loaded to learn its width and height for the slicer, and this image is dropped
  // on return.
  const auto picture = gSDK::LoadImage(desc.graphics, desc.base, desc.root);
  if (!picture) return nullptr;
  return TGameItem::LoadAniTexture(JoinPath(desc.base, desc.graphics), picture->width(), picture->height(),
                                   desc.slicer, desc.sliceframes, desc.even)
      .sheet;
}

// A sprite does not play by itself: its thread, named after the item, shows the frames the sequencer picks.
std::unique_ptr<engine::Sprite> MakeSprite(const GameItemDesc& desc) {
  std::shared_ptr<engine::ImageSheet> sheet;
  // Stays empty for a sliced sheet, which has no atlas key to record in the fields.
  std::string key;
  if (!desc.animation.empty()) {
    key = JoinPath(desc.base, desc.animation);
    sheet = AtlasSheetFor(key, desc.persistant);
  } else {
    sheet = SlicedSheetFor(desc);
  }
  if (!sheet) return nullptr;
  auto sprite = std::make_unique<engine::Sprite>(std::move(sheet));
  Fields(*sprite).animation = key;
  // The thread can outlive the sprite, so it holds an ObjectRef and tests it on each frame instead
  // of keeping a raw pointer.
  gSequencer.addThread(desc.name, [item = engine::ObjectRef<engine::Sprite>(sprite.get())](int frame) {
    if (engine::Sprite* shown = item.get()) shown->SetFrame(frame);
  });
  return sprite;
}

// An absent optional leaves the object as it is, while alpha is written every time. A given
// `visible` therefore overrides the hiding that GameItem did for a trigger or proxy.
void ApplyLooks(engine::DisplayObject& object, const std::optional<engine::BlendMode>& blendMode,
                std::optional<bool> visible, float alpha, const std::optional<engine::Color>& color) {
  if (blendMode) object.blend = *blendMode;
  if (visible) object.visible = *visible;
  object.alpha = alpha;
  if (color) object.fill = *color;
}

}  // namespace

std::unique_ptr<engine::DisplayObject> GameItem(GameItemDesc desc) {
  if (desc.name.empty()) {
    engine::Log("GameItem without name");
    return nullptr;
  }
  std::unique_ptr<engine::DisplayObject> object;
  float width = 0, height = 0;
  // An animation wins over graphics, and a slicer without graphics falls through to the other
  // branch.
  if (!desc.animation.empty() || (desc.slicer && !desc.graphics.empty())) {
    object = MakeSprite(desc);
    if (!object) return nullptr;
    width = object->width();
    height = object->height();
    // The size counts only as a pair here; with one side missing the sprite keeps its frame size.
    // It is reached by scaling: a frame 64 wide with w = 128 gets xScale 2, and `width` becomes
    // 128 for the placement below.
    if (desc.w && desc.h) {
      const float w = builders::ContentWidthFor(*desc.w), h = builders::ContentHeightFor(*desc.h);
      if (width > 0) object->xScale = w / width;
      if (height > 0) object->yScale = h / height;
      width = w;
      height = h;
    }
  } else {
    if (!desc.graphics.empty()) {
      object = gSDK::LoadImage(desc.graphics, desc.base, desc.root);
      if (!object) return nullptr;
    } else if (desc.trigger || desc.proxy) {
      // The 16 x 16 size holds only for the sides that the descriptor leaves out.
      object = std::make_unique<engine::RectShape>(16.f, 16.f);
    } else {
      engine::Log("GameItem without graphics: {}", desc.name);
      return nullptr;
    }
    // Each side falls back on its own, unlike in the sprite branch.
    object->SetSize(desc.w ? builders::ContentWidthFor(*desc.w) : object->width(),
                    desc.h ? builders::ContentHeightFor(*desc.h) : object->height());
    if (desc.trigger) {
      object->visible = false;
      object->hitTestable = true;
    }
    if (desc.proxy) object->visible = false;
    width = object->width();
    height = object->height();
  }
  object->name = desc.name;

  // The scale multiplies what fitting a sprite to w and h set: a fitted 2 with scale 0.5 ends at
  // 1. An explicit xScale or yScale replaces the fitted value altogether.
  builders::ApplyScales(*object, desc.scale, desc.xScale, desc.yScale);
  ApplyLooks(*object, desc.blendMode, desc.visible, desc.alpha, desc.color);
  object->rotation = desc.rotation;

  // The centre holds the position, so scaling happens about it.
  object->x = desc.x + width / 2;
  // The height is the one before desc.scale, so y = 100 with h = 50 gives 150 - 25 = 125 at any
  // scale.
  object->y = desc.y + height / 2;
  ItemFields& fields = Fields(*object);
  // The stored start position is the centre, not the descriptor's corner.
  fields.init_pos_x = object->x;
  fields.init_pos_y = object->y;

  // This moves the callbacks out of desc, so they must not be read from it afterwards.
  builders::AttachInput(*object, desc);
  gSDK::AddObject(object->name, object.get());
  return object;
}

std::unique_ptr<engine::DisplayObject> Bitmap(BitmapDesc desc) {
  if (desc.name.empty()) {
    engine::Log("Bitmap without name");
    return nullptr;
  }
  if (desc.image.empty()) {
    engine::Log("Bitmap without image: {}", desc.name);
    return nullptr;
  }
  std::unique_ptr<engine::DisplayObject> image = gSDK::LoadImage(desc.image, desc.base, desc.root);
  if (!image) return nullptr;
  image->SetSize(desc.w ? builders::ContentWidthFor(*desc.w) : image->width(),
                 desc.h ? builders::ContentHeightFor(*desc.h) : image->height());
  // The corner becomes a centre before ApplyScales runs, as in GameItem.
  image->x = desc.x + image->width() / 2;
  image->y = desc.y + image->height() / 2;
  builders::ApplyScales(*image, desc.scale, desc.xScale, desc.yScale);
  ApplyLooks(*image, desc.blendMode, desc.visible, desc.alpha, desc.color);
  image->rotation = desc.rotation;
  image->name = desc.name;
  gSDK::AddObject(image->name, image.get());
  return image;
}

}  // namespace tessel
