#pragma once

// Short sound files made at test time, so no binaries live in the tree.

#include <filesystem>

namespace test {

// Silent 16-bit stereo PCM of the given length.
void WriteWav(const std::filesystem::path& path, int frames, int rateHz = 44100);
// A quiet tone in Ogg Vorbis, the game's own format.
void WriteOgg(const std::filesystem::path& path, int frames, int rateHz = 44100);

}  // namespace test
