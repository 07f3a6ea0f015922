/*
 * Works out where to click so that a carried piece lands at its built position, and clicks there
 * through the harness.
 */
#include "playthrough/carry.h"

#include "engine/display_object.h"
#include "interface/interface_usable.h"
#include "modes/game_jigsaw.h"
#include "playthrough/harness.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace playthrough {

engine::Point CarryTarget(const std::string& home) {
  const engine::DisplayObject* piece = tessel::gSDK::GetObject(home);
  const engine::Point at = tessel::GetPosition(home);
  const engine::Point built = *modes::BuiltPosition(home);
  const engine::Point from = piece->parent()->LocalToContent(at);
  // Both points go through the parent's transform, so its scale counts: riding at 300, built at
  // 340, a pointer at 310 goes to 350.
  const engine::Point to = piece->parent()->LocalToContent(built);
  return {tessel::gApplication.MouseX + to.x - from.x, tessel::gApplication.MouseY + to.y - from.y};
}

bool LayDownCarried(Harness& harness, const std::string& panel) {
  const std::string carried = ui::gUsable.Get();
  if (carried.empty()) return false;
  harness.ClickAt(CarryTarget(carried));
  harness.Wait(0.3);
  // Something still in hand after the wait means the piece was refused; with the panel's left edge
  // at 200, the second click lands at x 100.
  if (!ui::gUsable.Get().empty()) {
    const engine::Bounds b = tessel::gSDK::GetObject(panel)->ContentBounds();
    harness.ClickAt({b.xMin / 2, (b.yMin + b.yMax) / 2});
    harness.Wait(0.3);
  }
  return true;
}

}  // namespace playthrough
