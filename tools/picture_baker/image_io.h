#pragma once

#include <filesystem>

#include "plane.h"

namespace baker {

// 8-bit files from straight-colour planes in 0..1, and back. Throw std::runtime_error on failure.
void WritePng(const std::filesystem::path& file, const Rgba& image);
// Interleaved straight 8-bit RGBA, with a zlib level (0 stores: fastest to write and to read back).
void WritePngBytes(const std::filesystem::path& file, const unsigned char* rgba, int width, int height,
                   int compression);
// The smaller of two forms: 256 colours with alpha, dithered (painted art with its grain takes under half
// the bytes of full colour, and looks the same at the size the game shows it), and full colour, which smooth
// pictures and those no palette comes close to keep.
void WriteSmallestPng(const std::filesystem::path& file, const Rgba& image);
void WriteJpeg(const std::filesystem::path& file, const Rgba& image, int quality);
Rgba ReadImage(const std::filesystem::path& file);  // PNG or JPEG, by extension

}  // namespace baker
