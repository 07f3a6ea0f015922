/*
 * Keeps computed turbulence images as PNG files in a temporary folder of its own. Make may run on
 * several threads at once, and the destructor deletes the folder, so an image can be read only
 * while the store lives.
 */
#include "noise_store.h"

#include <fmt/format.h>
#include <unistd.h>

#include <random>
#include <system_error>

#include "image_io.h"

namespace baker {

namespace fs = std::filesystem;

NoiseStore::NoiseStore() {
  std::random_device random;
  dir_ = fs::temp_directory_path() / fmt::format("circus-noise-{}-{:x}", getpid(), random());
  fs::create_directories(dir_);
}

NoiseStore::~NoiseStore() {
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

std::string NoiseStore::Make(const TurbulenceSpec& spec, int scale, const Box& region) {
  std::string name;
  {
    // Held for the number alone, so images compute in parallel.
    std::lock_guard guard(mutex_);
    name = fmt::format("noise-{}.png", made_++);
  }
  const int w = region.w * scale, h = region.h * scale;
  const auto pixels = TurbulenceImage(spec, region.x, region.y, scale, w, h);
  WritePngBytes(dir_ / name, pixels.data(), w, h, 0);  // stored, not deflated: it is read back at once
  return name;
}

}  // namespace baker
