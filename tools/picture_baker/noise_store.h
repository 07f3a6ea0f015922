#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "plane.h"
#include "turbulence.h"

namespace baker {

// A folder for the noise images of one bake, where librsvg reads them; removed with the object.
class NoiseStore {
 public:
  NoiseStore();
  ~NoiseStore();
  NoiseStore(const NoiseStore&) = delete;
  NoiseStore& operator=(const NoiseStore&) = delete;
  const std::filesystem::path& Dir() const { return dir_; }
  // Writes the noise over `region` (user space) at `scale`; returns its file name in Dir().
  std::string Make(const TurbulenceSpec& spec, int scale, const Box& region);

 private:
  std::filesystem::path dir_;
  std::mutex mutex_;
  int made_ = 0;
};

}  // namespace baker
