#pragma once

#include <filesystem>

#include "plane.h"

namespace baker {

// 8-bit files from straight-colour planes in 0..1, and back. Throw std::runtime_error on failure.
void WritePng(const std::filesystem::path& file, const Rgba& image);
void WriteJpeg(const std::filesystem::path& file, const Rgba& image, int quality);
Rgba ReadImage(const std::filesystem::path& file);  // PNG or JPEG, by extension

}  // namespace baker
