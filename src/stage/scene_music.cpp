/*
 * Turns a scene key into a track path through two constant tables and starts that track. The first
 * table maps keys to shared tracks, the second holds keys that double as the track name. The
 * lookup keeps no state, so the scene switch can call it before the scene exists to prefetch the
 * same path that PlaySceneMusic later plays. Playing is different: it looks at the registered
 * items, so the scene's windows have to be up by then.
 */
#include "stage/scene_music.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tessel/audio/audio_system.h"
#include "tessel/display/item_ops.h"

namespace stage {
namespace {

using Row = std::pair<std::string_view, std::string_view>;

// Key -> track, grouped by track.
constexpr std::array<Row, 42> kTracks = {{
    {"animals_kitchen", "light_circus_1"},
    {"fire_performer", "light_circus_1"},
    {"locker_room", "light_circus_1"},
    {"lost_and_found", "light_circus_1"},
    {"strongmans_gym", "light_circus_1"},
    {"ticket_wagon", "light_circus_1"},
    {"acrobats_gym", "light_circus_2"},
    {"bosss_office", "light_circus_2"},
    {"coins_in_fountain", "light_circus_2"},
    {"souvenir_wagon", "light_circus_2"},
    {"tamers_trailer", "light_circus_2"},
    {"utility_room", "light_circus_2"},
    {"fortune_teller", "light_circus_3"},
    {"hall", "light_circus_3"},
    {"jugglers_room", "light_circus_3"},
    {"orchestra_pit", "light_circus_3"},
    {"pantry", "light_circus_3"},
    {"clowns_makeup_room", "light_circus_4"},
    {"coatroom", "light_circus_4"},
    {"dressing_room", "light_circus_4"},
    {"kitchen", "light_circus_4"},
    {"lighting_control_room", "light_circus_4"},
    {"under_seats", "light_circus_4"},
    {"catch_that_cub", "light_circus_5"},
    {"credits", "light_circus_5"},
    {"fountain", "light_circus_5"},
    {"high_wire", "light_circus_5"},
    {"illusionists_studio", "light_circus_5"},
    {"flock_of_balloons", "light_circus_6"},
    {"plate_spinner", "light_circus_6"},
    {"coatroom_ab", "dark_circus_1"},
    {"locker_room_ab", "dark_circus_1"},
    {"ticket_wagon_ab", "dark_circus_1"},
    {"fortune_teller_ab", "dark_circus_2"},
    {"fountain_ab", "dark_circus_2"},
    {"hall_ab", "dark_circus_2"},
    {"kitchen_ab", "dark_circus_4"},
    {"illusionists_studio_ab", "dark_circus_5"},
    {"cage_center", "dark_circus_6"},
    {"cage_left", "dark_circus_6"},
    {"cage_right", "dark_circus_6"},
    {"warehouse", "dark_circus_6"},
}};

// Keys whose track is named after the key itself.
constexpr std::array<std::string_view, 12> kOwnTracks = {
    "equilibrium",   "heavy_rain", "hull_kitchen", "illusion_trap", "mouth_entrance", "outsideshow",
    "partly_cloudy", "the_ring",   "the_ring_1",   "the_ring_2",    "the_ring_3",     "the_ring_4"};

}  // namespace

// Keys are compared whole: "coatroom" gives "music/light_circus_4", while "coatroom_ab" has a row
// of its own and gives "music/dark_circus_1". The result owns its text, so the key need not
// outlive the call.
std::optional<std::string> SceneMusicTrack(std::string_view key) {
  // This table is searched first, so a key listed in both would take the track of its row here.
  if (const auto row = std::ranges::find(kTracks, key, &Row::first); row != kTracks.end()) {
    return "music/" + std::string(row->second);
  }
  // For example, "the_ring_2" becomes "music/the_ring_2".
  if (std::ranges::find(kOwnTracks, key) != kOwnTracks.end()) return "music/" + std::string(key);
  return std::nullopt;
}

void PlaySceneMusic(std::string_view key) {
  // CutScene registers this item while the scene is being made. Asked before that, a cut scene
  // would count as a game scene and its track would loop.
  const bool loop = !tessel::IsItemExists("cutscene_fade");
  if (const std::optional<std::string> track = SceneMusicTrack(key)) tessel::PlayMusic(*track, loop);
}

}  // namespace stage
