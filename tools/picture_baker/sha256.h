#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace baker {

// SHA-256, for content-addressed cache keys.
class Sha256 {
 public:
  Sha256();
  void Update(std::string_view data);
  std::string HexDigest();  // finishes the hash

 private:
  void Block(const unsigned char* block);
  std::array<std::uint32_t, 8> state_;
  unsigned char buffer_[64];
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace baker
