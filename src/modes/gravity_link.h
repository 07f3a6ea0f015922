#pragma once

// A picked object lets whatever rested on it fall: the searches tell the hanging items (gGravity) of every
// pick. Until the hanging items install their rule here, nothing rests on anything and a pick moves
// nothing else.

#include <functional>
#include <string_view>

namespace modes {

inline std::function<void(std::string_view item)> gApplyGravity;

inline void ApplyGravity(std::string_view item) {
  if (gApplyGravity) gApplyGravity(item);
}

}  // namespace modes
