#pragma once

// A slider: a track with a thumb that follows the finger while held. Its owner places the thumb with
// SetSliderValue whenever it shows the slider.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "tessel/base/value.h"
#include "tessel/display/registry.h"

namespace tessel {

enum class SliderPhase { kPress, kMoved, kRelease };

// What onEvent hears.
struct SliderEvent {
  SliderPhase phase = SliderPhase::kPress;
  double value = 0;
  Value id;
};

using SliderTouch = std::function<bool(const engine::TouchEvent&)>;

struct SliderDesc {
  std::string name;                 // a slider without one is built but not registered
  std::string track, thumbDefault;  // image paths with extension, from the resources
  std::string thumbOver;            // shown while held; none when empty
  double minValue = 0, maxValue = 100;
  std::optional<double> value;  // minValue by default
  bool isVertical = false;
  SliderTouch onPress, onRelease;
  std::function<bool(const SliderEvent&)> onEvent;  // replaces both
  Value id = 0;
  float x = 0, y = 0;  // the centre of the track
};

struct SliderFields : ItemFields {
  double value = 0, minValue = 0, maxValue = 100, range = 100;
  bool isVertical = false;
  float thumbMin = 0, thumbMax = 0;  // the travel of the thumb's centre, in the slider's own coordinates
  engine::ObjectRef<> track, thumbDefault, thumbOver;
  SliderTouch onPress, onRelease;
  std::function<bool(const SliderEvent&)> onEvent;
  Value id;
  bool isFocus = false;
};

std::unique_ptr<engine::DisplayObject> Slider(const SliderDesc& desc);

// Clamps and stores the value and moves the thumbs; no callback. An unknown name does nothing.
void SetSliderValue(std::string_view name, double value);

}  // namespace tessel
