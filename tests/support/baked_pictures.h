#pragma once

// What the build baked, as the tests that read it see it: the size of an item's picture in design pixels.

#include <filesystem>
#include <optional>
#include <string_view>

namespace testing {

struct BakedSize {
  double width = 0, height = 0;
};

// The size of `folder`/`item`@2x.png (counted half) or `folder`/`item`.png, from its header; nothing when
// neither was baked.
std::optional<BakedSize> BakedPictureSize(const std::filesystem::path& folder, std::string_view item);

}  // namespace testing
