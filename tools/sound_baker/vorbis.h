#pragma once

#include <cstdint>
#include <vector>

#include "sound_baker/signal.h"

namespace sound_baker {

using Bytes = std::vector<std::uint8_t>;

// Ogg Vorbis at a quality of 0 to 1 (0.4 for the game). The stream number is fixed and no tags are written,
// so the same sound always gives the same bytes.
Bytes EncodeVorbis(const Sound& x, float quality);

// The whole stream decoded, as the game's mixer will hear it.
Sound DecodeVorbis(const Bytes& ogg);

}  // namespace sound_baker
