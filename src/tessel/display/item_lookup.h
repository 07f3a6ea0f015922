#pragma once

#include <string_view>

#include "engine/display_object.h"
#include "engine/log.h"
#include "tessel/display/registry.h"

namespace tessel {

// The registered object, or null after "<operation>: Unknown window name '<name>'".
inline engine::DisplayObject* FindItem(std::string_view operation, std::string_view name) {
  engine::DisplayObject* object = gSDK::GetObject(name);
  if (!object) engine::Log("{}: Unknown window name '{}'", operation, name);
  return object;
}

}  // namespace tessel
