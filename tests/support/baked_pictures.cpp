/*
 * Finds a picture's design size from the width and height in its PNG header, never decoding the
 * image.
 */
#include "support/baked_pictures.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

namespace testing {

std::optional<BakedSize> BakedPictureSize(const std::filesystem::path& folder, std::string_view item) {
  // The double-size file comes first, so it wins when both exist.
  for (const auto& [suffix, scale] : {std::pair{"@2x.png", 2.0}, std::pair{".png", 1.0}}) {
    std::ifstream file(folder / (std::string(item) + suffix), std::ios::binary);
    if (!file) continue;
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto word = [&](std::size_t at) {
      return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
             static_cast<std::uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    // PNG keeps width at byte 16 and height at 20, big-endian; 434 pixels in an @2x file count as
    // 217.
    return BakedSize{word(16) / scale, word(20) / scale};
  }
  return std::nullopt;
}

}  // namespace testing
