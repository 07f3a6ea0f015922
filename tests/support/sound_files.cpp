/*
 * Makes short stereo sound files for tests. WriteWav lays out a 44-byte header by hand through
 * Put16 and Put32 and appends zero samples, while WriteOgg fills a float buffer with a sine and
 * leaves the encoding to libsndfile. Both throw when the target cannot be opened.
 */
#include "support/sound_files.h"

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {
namespace {

// Low byte first, as WAV wants whatever the host's own order: 44100 (0xAC44) goes out as 44 AC.
void Put16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, int frames, int rateHz) {
  constexpr int kChannels = 2, kBytes = 2;
  const auto data_size = static_cast<std::uint32_t>(frames * kChannels * kBytes);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: 4410 frames give 17640 data bytes and
  // 17676 here.
  Put32(out, 36 + data_size);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, static_cast<std::uint32_t>(rateHz));
  Put32(out, static_cast<std::uint32_t>(rateHz * kChannels * kBytes));
  Put16(out, kChannels * kBytes);
  Put16(out, 8 * kBytes);
  out.write("data", 4);
  Put32(out, data_size);
  const std::vector<char> silence(data_size, 0);
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
  // Stream errors stick, so one check at the end also catches a failed open.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteOgg(const std::filesystem::path& path, int frames, int rateHz) {
  SF_INFO info{};
  info.samplerate = rateHz;
  info.channels = 2;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    const float v =
        0.1f * std::sin(2 * 3.14159265f * 440.f * static_cast<float>(i) / static_cast<float>(rateHz));
    samples[2 * static_cast<std::size_t>(i)] = samples[2 * static_cast<std::size_t>(i) + 1] = v;
  }
  // The count is in frames, not floats: each frame takes two neighbouring entries of samples, left
  // and right alike.
  sf_writef_float(file, samples.data(), frames);
  sf_close(file);
}

}  // namespace test
