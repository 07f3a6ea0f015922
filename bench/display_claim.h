#pragma once

// The game opens one video at a time. Each benchmark family that needs one claims it, and the family that
// held it before lets its own go first.

#include <functional>
#include <string_view>

namespace bench {

void ClaimDisplay(std::string_view family, std::function<void()> release);

}  // namespace bench
