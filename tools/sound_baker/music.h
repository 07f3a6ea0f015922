#pragma once

#include <filesystem>
#include <string>

#include "sound_baker/random.h"
#include "sound_baker/score.h"
#include "sound_baker/signal.h"

namespace sound_baker {

struct MusicTools {
  std::filesystem::path abc2midi;
  std::filesystem::path soundfont;
};

struct Music {
  Sound sound;
  ScoreSettings settings{};
};

// An ABC score made into sound: abc2midi (whose every warning is a fault), a check that every voice ends at
// the stated length, the synthesiser, a band from 35 Hz to 16 kHz, the room, and a fold if it loops.
Music RenderScore(const std::filesystem::path& score_file, const std::string& score, Random& random,
                  const MusicTools& tools);

}  // namespace sound_baker
