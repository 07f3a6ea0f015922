#pragma once

// The music of each scene, by key: a scene's name, or one of the ring hub's four views ("the_ring_1" to
// "the_ring_4"). The menu chooses its own music and has no row.

#include <optional>
#include <string>
#include <string_view>

namespace stage {

// The track path under "audio/", without its extension; nothing for a key without a row.
std::optional<std::string> SceneMusicTrack(std::string_view key);

// Starts the key's track on the music channel: looping in a game scene, once in a cut scene (one with
// "cutscene_fade"). A key without a row plays nothing, and the scene stays silent.
void PlaySceneMusic(std::string_view key);

}  // namespace stage
