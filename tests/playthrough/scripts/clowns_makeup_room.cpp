// The clowns' make-up room: the standard players do the search with its drawers. This script opens the
// mannequin head and paints it as the poster shows: it looks at the part the brush points at, dips the
// brush in that part's colour when the part is not yet so, and moves the brush on when it is.

#include <cmath>
#include <optional>
#include <string>

#include "engine/display_object.h"
#include "interface/interface_zoom_windows.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "scenes/clowns_makeup_room/makeup.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace playthrough {
namespace {

using scenes::clowns_makeup_room::ColourOf;
using scenes::clowns_makeup_room::Region;
using scenes::clowns_makeup_room::Regions;

constexpr std::string_view kHead = "makeup";
constexpr std::string_view kMarker = "cursor_brush";

// The part under the brush's tip, nothing while the brush travels.
const Region* UnderTheBrush() {
  const engine::Point at = tessel::GetPosition(kMarker);
  const tessel::ItemSize size = tessel::GetSize(kMarker);
  const float tipX = at.x - size.width / 2 + 2, tipY = at.y - size.height / 2 + 2;
  for (const Region& region : Regions())
    if (std::abs(tipX - static_cast<float>(region.x)) < 1.5f &&
        std::abs(tipY - static_cast<float>(region.y)) < 1.5f)
      return &region;
  return nullptr;
}

// Whether a part shows its colour, once its paint has settled.
std::optional<bool> Painted(const Region& region) {
  const engine::DisplayObject* part = tessel::gSDK::GetObject(region.item);
  if (!part) return std::nullopt;
  const auto rgb = ColourOf(region.needs);
  const auto near = [](float have, int want) {
    return std::abs(have - static_cast<float>(want) / 255) < 0.002f;
  };
  return near(part->fill.r, rgb->r) && near(part->fill.g, rgb->g) && near(part->fill.b, rgb->b);
}

void OpenHead(Harness& harness) {
  harness.OpenCloseUp(kHead);
  harness.Wait(0.5);
}

void PaintFace(Harness& harness) {
  if (ui::gWindowManager.GetActiveWindow() != kHead) return OpenHead(harness);
  const Region* region = UnderTheBrush();
  if (!region) return harness.Frame();
  const std::optional<bool> painted = Painted(*region);
  if (!painted) return harness.Frame();
  harness.Click(*painted ? std::string(kMarker) : std::string(region->needs) + "_color");
  // The paint and the brush both take half a second.
  harness.Wait(0.6);
}

const ScriptRegistration kClownsMakeupRoom{"clowns_makeup_room", [] {
                                             SceneScript script;
                                             script.tasks["open_mannequin_head"] = OpenHead;
                                             script.tasks["do_face"] = PaintFace;
                                             return script;
                                           }};

}  // namespace
}  // namespace playthrough
