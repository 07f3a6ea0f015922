/*
 * Picks a view from the flags, plays it as a film of one shot and then switches to the map that
 * the view names. The choice is not stored: the start and the end of the scene each work it out
 * afresh from the game state.
 */
#include "scenes/common/hub.h"

#include <string>

#include "interface/scene_frame.h"
#include "scenes/common/cutscene_film.h"
#include "stage/cutscene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"

namespace scenes::common {

int Selection(std::span<const HubFlag> flags, const std::function<bool(std::string_view)>& isSet) {
  int view = 1;
  for (const HubFlag& flag : flags) {
    // There is no break: with true flags for views 2 and 3 in that order, view goes 1, 2, 3.
    if (isSet(flag.flag)) view = flag.view;
  }
  return view;
}

int Selection(std::span<const HubFlag> flags) {
  return Selection(flags, [](std::string_view flag) { return state::gGameState.Get<bool>(flag); });
}

HubScene::HubScene(const HubTable& table, bool transition)
    : Scene({.name = std::string(table.name), .abandoned = true, .transition = transition}), table_(table) {}

int HubScene::Selection() const {
  return common::Selection(table_.flags);
}

const HubView& HubScene::View() const {
  // Views count from 1 and the array from 0, so view 4 reads index 3; at() throws for a number
  // outside 1 to 4.
  return table_.views.at(static_cast<std::size_t>(Selection() - 1));
}

void HubScene::InitScene() {
  const HubView& view = View();
  StartFilm(*this, std::string(view.music), {{.time = view.time, .items = ShotItems(), .init = view.start}},
            {{view.time, std::string(view.caption)}});
}

void HubScene::ProcessScene() {
  stage::gSceneTasker.Process();
}

void HubScene::OnSceneDone() {
  // The callback owns a copy of the name, so it does not need the scene when it runs.
  ui::OutroScene([next = std::string(View().next)] { stage::map(next); });
}

}  // namespace scenes::common
