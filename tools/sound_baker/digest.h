#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sound_baker {

// SHA-256 in hexadecimal: the names of cached sounds.
class Digest {
 public:
  Digest();
  ~Digest();
  Digest(const Digest&) = delete;
  Digest& operator=(const Digest&) = delete;

  Digest& Add(std::string_view bytes);
  Digest& AddFile(const std::filesystem::path& file);  // throws BakeError when it cannot be read
  std::string Hex();

 private:
  struct State;
  State* state_;
};

std::string Sha256Hex(std::string_view bytes);
std::string Sha256HexOfFile(const std::filesystem::path& file);

}  // namespace sound_baker
