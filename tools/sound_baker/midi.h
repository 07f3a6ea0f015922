#pragma once

#include <cstdint>
#include <vector>

namespace sound_baker {

// The time in seconds at which each track of a standard MIDI file ends, following its tempo changes.
// Throws BakeError for a file that is not well formed.
std::vector<double> TrackEndSeconds(const std::vector<std::uint8_t>& midi);

}  // namespace sound_baker
