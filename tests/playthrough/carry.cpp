#include "playthrough/carry.h"

#include "engine/display_object.h"
#include "modes/game_jigsaw.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace playthrough {

engine::Point CarryTarget(const std::string& home) {
  const engine::DisplayObject* piece = tessel::gSDK::GetObject(home);
  const engine::Point at = tessel::GetPosition(home);
  const engine::Point built = *modes::BuiltPosition(home);
  const engine::Point from = piece->parent()->LocalToContent(at);
  const engine::Point to = piece->parent()->LocalToContent(built);
  return {tessel::gApplication.MouseX + to.x - from.x, tessel::gApplication.MouseY + to.y - from.y};
}

}  // namespace playthrough
