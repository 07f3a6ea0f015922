#pragma once

#include <string_view>

namespace sound_baker {

// The first line of a score: "% bake: seconds=60 loop=1 lufs=-19 room=1.5 wet=0.22", every key required.
struct ScoreSettings {
  double seconds = 0;  // where every voice ends, and the length of a loop
  bool loop = false;
  double lufs = 0;          // integrated loudness to master to
  double room_seconds = 0;  // length of the room's reverberation
  double wet = 0;           // level of the reverberation against the dry sound
};

// Throws BakeError naming line 1 and what is wrong.
ScoreSettings ReadScoreSettings(std::string_view score);

}  // namespace sound_baker
