/*
 * Finishes a scene in two steps: it grants the achievements tied to the scene's name, then looks
 * the name up in a fixed table to decide where to go. The lookup has three outcomes: a scene to
 * change to, an empty name for the main menu, or no row, which is logged and changes nothing.
 * Granting comes first and does not depend on the lookup, so a scene without a row can still
 * grant.
 */
#include "stage/scene_complete.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/log.h"
#include "interface/game_messages.h"
#include "interface/scene_frame.h"
#include "state/game_achievements.h"
#include "state/game_modes.h"
#include "state/game_state.h"

namespace stage {
namespace {

using Row = std::pair<std::string_view, std::string_view>;

// Each row is a finished scene and its successor. The search takes the first match, so a scene may
// stand only once on the left, though several may share a successor. A new row also means raising
// the written size of 50, or the table does not compile. Rows may form a circle, as ticket_wagon
// and ticket_wagon_ab do, because one completion follows a single row.
constexpr std::array<Row, 50> kSuccessors = {{
    {"heavy_rain", "ticket_wagon_ab"},
    {"partly_cloudy", "ticket_wagon_ab"},
    {"ticket_wagon", "ticket_wagon_ab"},
    {"ticket_wagon_ab", "ticket_wagon"},
    {"souvenir_wagon", "partly_cloudy"},
    {"mouth_entrance", "hall"},
    {"hall", "fortune_teller_ab"},
    {"hall_ab", "hall"},
    {"fortune_teller", "hall_ab"},
    {"fortune_teller_ab", "mouth_entrance"},
    {"coins_in_fountain", "fortune_teller"},
    {"fountain", "coins_in_fountain"},
    {"fountain_ab", "fountain"},
    {"coatroom_ab", "coatroom"},
    {"coatroom", "lost_and_found"},
    {"lost_and_found", "coatroom_ab"},
    {"locker_room", "utility_room"},
    {"locker_room_ab", "locker_room"},
    {"utility_room", "hall"},
    {"flock_of_balloons", "the_ring"},
    {"orchestra_pit", "lighting_control_room"},
    {"lighting_control_room", "catch_that_cub"},
    {"catch_that_cub", "the_ring"},
    {"high_wire", "dressing_room"},
    {"clowns_makeup_room", "dressing_room"},
    {"dressing_room", "the_ring"},
    {"strongmans_gym", "acrobats_gym"},
    {"acrobats_gym", "jugglers_room"},
    {"jugglers_room", "plate_spinner"},
    {"plate_spinner", "the_ring"},
    {"under_seats", "bosss_office"},
    {"bosss_office", "hull_kitchen"},
    {"hull_kitchen", "kitchen_ab"},
    {"kitchen_ab", "kitchen"},
    {"kitchen", "pantry"},
    {"pantry", "outsideshow"},
    {"fire_performer", "outsideshow"},
    {"tamers_trailer", "outsideshow"},
    {"animals_kitchen", "outsideshow"},
    {"warehouse", "cage_right"},
    {"cage_right", "cage_center"},
    {"cage_left", "cage_center"},
    {"cage_center", "illusion_trap"},
    {"illusion_trap", "illusionists_studio"},
    {"illusionists_studio", "illusionists_studio_ab"},
    {"illusionists_studio_ab", "equilibrium"},
    {"equilibrium", "credits"},
    {"credits", ""},
    {"menu", ""},
    {"logos", "menu"},
}};

void GrantSceneEndAchievements(std::string_view scene) {
  using state::gAchievements;
  using state::gGameState;
  if (scene == "equilibrium") {
    gAchievements.SetComplete("star");
    // Expert mode earns this one on top of "star", which the scene grants in every mode.
    if (gGameState.Get<state::GameMode>("GameMode") == state::gGameModes::EXPERT)
      gAchievements.SetComplete("circus");
  } else if (scene == "coins_in_fountain") {
    // Reads the hint flag as it stands at the scene's end, so it must not be reset before
    // SceneComplete runs.
    if (!gGameState.Get<bool>("coins_hint_used")) gAchievements.SetComplete("coin");
  } else if (scene == "fortune_teller_ab") {
    gAchievements.SetComplete("strong_minded");
  } else if (scene == "illusionists_studio") {
    if (!gGameState.Get<bool>("illusionists_studio_hint_used")) gAchievements.SetComplete("magic");
  }
}

}  // namespace

// The returned view points into the table's string literals and stays valid for the whole run.
std::optional<std::string_view> SuccessorOf(std::string_view scene) {
  const auto row = std::ranges::find(kSuccessors, scene, &Row::first);
  if (row == kSuccessors.end()) return std::nullopt;
  return row->second;
}

void SceneComplete(std::string_view scene) {
  GrantSceneEndAchievements(scene);
  const std::optional<std::string_view> successor = SuccessorOf(scene);
  // Has to be tested before the empty name, since reading the successor needs a value to be there.
  if (!successor) {
    engine::Log("SceneComplete: no scene follows '{}'", scene);
    return;
  }
  // "credits" has the empty successor and goes through QuitToMainMenu, while "logos" names "menu"
  // and goes there by an ordinary GoToScene.
  if (successor->empty()) {
    ui::QuitToMainMenu();
  } else {
    ui::GoToScene(*successor);
  }
}

}  // namespace stage
