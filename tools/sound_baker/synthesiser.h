#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sound_baker/signal.h"

namespace sound_baker {

// Plays a MIDI file through a soundfont into memory: stereo, dry (no reverberation or chorus of the
// synthesiser's own), timed by samples rather than by the clock. Any warning of the synthesiser, such as a
// missing instrument that it would quietly replace, is a BakeError.
Sound Synthesise(const std::vector<std::uint8_t>& midi, const std::filesystem::path& soundfont);

}  // namespace sound_baker
