#pragma once

#include <string_view>

namespace sound_baker {

// The first line of a score: "% bake: seconds=60 loop=1 lufs=-19 room=1.5 wet=0.22", every key required.
struct ScoreSettings {
  double seconds;  // where every voice ends, and the length of a loop
  bool loop;
  double lufs;          // integrated loudness to master to
  double room_seconds;  // length of the room's reverberation
  double wet;           // level of the reverberation against the dry sound
};

// Throws BakeError naming line 1 and what is wrong.
ScoreSettings ReadScoreSettings(std::string_view score);

}  // namespace sound_baker
