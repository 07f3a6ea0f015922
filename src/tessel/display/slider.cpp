/*
 * Builds a slider from a track and one or two thumb images and turns touches into values between
 * its minimum and maximum. The builder measures the thumb's travel and keeps it in the
 * SliderFields attached to the group, from which both the touch handler and SetSliderValue work. A
 * press takes the touch focus without moving the thumb; later phases turn the finger's place into
 * a position and a value, and the end of the touch gives the focus back. SetSliderValue runs the
 * same mapping the other way.
 */
#include "tessel/display/slider.h"

#include "tessel/base/extends_math.h"
#include "tessel/display/button_images.h"
#include "tessel/display/game_window.h"

namespace tessel {
namespace {

// Bounds of a child in the slider's own coordinates.
engine::Bounds OwnBounds(const engine::DisplayObject& child) {
  return child.LocalTransform().Map(child.LocalBounds());
}

engine::ObjectRef<> AddImage(engine::Group& slider, const std::string& path, bool shown) {
  auto image = LoadWidgetImage(path);
  image->visible = shown;
  return engine::ObjectRef<>(slider.Insert(std::move(image)));
}

// Moves the hidden thumb too, so that swapping the images on press or release doesn't make the
// thumb jump.
void MoveThumbs(const SliderFields& fields, float position) {
  for (const auto* ref : {&fields.thumbDefault, &fields.thumbOver}) {
    if (engine::DisplayObject* thumb = ref->get()) (fields.isVertical ? thumb->y : thumb->x) = position;
  }
}

template <class Callback, class Argument>
bool Run(const Callback& callback, const Argument& argument) {
  // The copy keeps the running function alive even if the callback replaces the stored one.
  const Callback copy = callback;
  return copy(argument);
}

bool SliderTouchHandler(engine::Group& slider, const engine::TouchEvent& touch) {
  SliderFields& fields = *FieldsAs<SliderFields>(slider);
  bool result = true;
  // Filled before any change, so a press reports the value the slider already had.
  SliderEvent record{.value = fields.value, .id = fields.id};
  if (touch.phase == engine::TouchPhase::kBegan) {
    if (engine::DisplayObject* over = fields.thumbOver.get()) {
      // The default thumb is hidden only when there is another to show; a slider without thumbOver
      // keeps its one thumb visible while held.
      over->visible = true;
      if (engine::DisplayObject* thumb = fields.thumbDefault.get()) thumb->visible = false;
    }
    if (fields.onEvent) {
      record.phase = SliderPhase::kPress;
      result = Run(fields.onEvent, record);
    } else if (fields.onPress) {
      result = Run(fields.onPress, touch);
    }
    engine::SetTouchFocus(&slider, touch.id);
    fields.isFocus = true;
    TGameWindow.multitouchClear();
    return result;
  }
  // Without a press on this slider first, a move or an end changes nothing and still returns true.
  if (!fields.isFocus) return result;

  const double old = fields.value;
  const engine::Point origin = slider.LocalToContent({0, 0});
  const float offset = fields.isVertical ? touch.point.y - origin.y : touch.point.x - origin.x;
  const float position = math::clamp(offset, fields.thumbMin, fields.thumbMax);
  MoveThumbs(fields, position);
  // With a travel from -90 to 90 and values from 0 to 100, position 45 gives (45 + 90) / 180 * 100
  // = 75.
  const float travel = fields.thumbMax - fields.thumbMin;
  // A thumb as long as the track has no travel: the slider then stays at its minimum.
  fields.value =
      travel > 0 ? (position - fields.thumbMin) / travel * fields.range + fields.minValue : fields.minValue;
  record.value = fields.value;

  if (touch.phase == engine::TouchPhase::kMoved) {
    // Dragging past the end of the track leaves the clamped value as it was, so onEvent isn't
    // called again.
    if (fields.value != old && fields.onEvent) {
      record.phase = SliderPhase::kMoved;
      result = Run(fields.onEvent, record);
    }
    return result;
  }
  // Phases other than kBegan and kMoved all restore the thumbs and free the focus, but only kEnded
  // runs a release callback.
  if (engine::DisplayObject* thumb = fields.thumbDefault.get()) thumb->visible = true;
  if (engine::DisplayObject* over = fields.thumbOver.get()) over->visible = false;
  if (touch.phase == engine::TouchPhase::kEnded) {
    if (fields.onEvent) {
      record.phase = SliderPhase::kRelease;
      result = Run(fields.onEvent, record);
    } else if (fields.onRelease) {
      result = Run(fields.onRelease, touch);
    }
  }
  engine::ClearTouchFocus(touch.id);
  fields.isFocus = false;
  return result;
}

}  // namespace

std::unique_ptr<engine::DisplayObject> Slider(const SliderDesc& desc) {
  auto slider = std::make_unique<engine::Group>();
  auto owned = std::make_unique<SliderFields>();
  SliderFields& fields = *owned;
  // Moving the pointer doesn't move the fields themselves, so the reference taken above stays
  // valid.
  slider->attachment = std::move(owned);

  fields.track = AddImage(*slider, desc.track, true);
  fields.thumbDefault = AddImage(*slider, desc.thumbDefault, true);
  if (!desc.thumbOver.empty()) fields.thumbOver = AddImage(*slider, desc.thumbOver, false);

  fields.maxValue = desc.maxValue;
  fields.minValue = desc.minValue;
  fields.range = desc.maxValue - desc.minValue;
  fields.value = desc.value.value_or(desc.minValue);
  fields.isVertical = desc.isVertical;
  fields.onPress = desc.onPress;
  fields.onRelease = desc.onRelease;
  fields.onEvent = desc.onEvent;

  // Measured while the slider stands at the origin, so that the thumb never leaves the track.
  const engine::Bounds track = OwnBounds(*fields.track.get());
  const engine::Bounds thumb = OwnBounds(*fields.thumbDefault.get());
  // The thumb's edges stop at the track's edges: a track from -100 to 100 and a thumb from -10 to
  // 10 give a travel from -90 to 90.
  fields.thumbMin = desc.isVertical ? track.yMin - thumb.yMin : track.xMin - thumb.xMin;
  fields.thumbMax = desc.isVertical ? track.yMax - thumb.yMax : track.xMax - thumb.xMax;

  // Holds a reference instead of owning the slider; once that reads null, touches return false.
  slider->touch = [ref = engine::ObjectRef<engine::Group>(slider.get())](const engine::TouchEvent& touch) {
    engine::Group* self = ref.get();
    return self ? SliderTouchHandler(*self, touch) : false;
  };
  slider->x = desc.x;
  slider->y = desc.y;
  fields.id = desc.id;
  slider->name = desc.name;
  gSDK::AddObject(desc.name, slider.get());
  return slider;
}

void SetSliderValue(std::string_view name, double value) {
  engine::DisplayObject* object = gSDK::GetObject(name);
  SliderFields* fields = object ? FieldsAs<SliderFields>(*object) : nullptr;
  if (!fields) return;
  fields->value = math::clamp(value, fields->minValue, fields->maxValue);
  const double span = fields->maxValue - fields->minValue;
  // Equal limits would divide by zero, so they put the thumb at thumbMin. Otherwise 75 of 0 to 100
  // on a travel from -90 to 90 gives -90 + 180 * 0.75 = 45.
  const double share = span != 0 ? (fields->value - fields->minValue) / span : 0;
  MoveThumbs(*fields, static_cast<float>(fields->thumbMin + (fields->thumbMax - fields->thumbMin) * share));
}

}  // namespace tessel
