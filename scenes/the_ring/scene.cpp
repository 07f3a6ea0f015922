// The great ring tonight, the hub of act II, seen a new way each time Vera comes back to it: through the
// hall's back doors into the dark ring; up into the rigging and the high wire; the strongman's corner as the
// dark lifts; rays of light over the stands. Each view is one slow shot whose layers part as they grow.

#include "stage/scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "scenes/common/hub.h"
#include "stage/scene_layout.h"
#include "stage/scene_windows.h"
#include "tessel/base/globals.h"
#include "tessel/motion/effects.h"

namespace scenes::the_ring {
namespace {

using common::HubFlag;
namespace gEffects = tessel::gEffects;

constexpr const char* kName = "the_ring";
constexpr double kShotTime = 15;  // every view, and every zoom in it

// Each layer grows linearly about its centre over the whole shot.
void ZoomTo(const char* item, float scale) {
  gEffects::Scale(item, kShotTime, scale, scale);
}

// Through the hall's back doors: the hall grows and fades, and the dark ring opens behind it.
void Ring1() {
  ZoomTo("ring_1_hall_ab", 1.7f);
  gEffects::Fade("ring_1_hall_ab", 2.5, 1, 0, 5);
  ZoomTo("ring_1_foreground", 1.2f);
  ZoomTo("ring_1_background", 1.1f);
}

// Rays of light over the stands, one every two seconds, as the dark thins.
void Ring2() {
  ZoomTo("ring_2_front_chairs", 1.22f);
  ZoomTo("ring_2_parapet", 1.16f);
  ZoomTo("ring_2_back_chairs", 1.18f);
  ZoomTo("ring_2_background", 1.2f);
  for (int ray = 1; ray <= 4; ++ray)
    gEffects::Fade("ring_2_ray_" + std::to_string(ray), 2, 0, 1, 2.0 * (ray - 1));
  gEffects::Fade("ring_2_darkness", 8, {}, 0);  // from its layout alpha
}

// The strongman's corner as the dark lifts.
void Ring3() {
  ZoomTo("ring_3_foreground", 1.25f);
  ZoomTo("ring_3_background", 1.1f);
  gEffects::Fade("ring_3_darkness", kShotTime, {}, 0);
}

// Up into the rigging, the high wire across the dome.
void Ring4() {
  ZoomTo("ring_4_foreground", 1.35f);
  ZoomTo("ring_4_middleground", 1.25f);
  ZoomTo("ring_4_background", 1.1f);
}

// The flags in the order the story sets them; the last that is true decides.
constexpr std::array<HubFlag, 4> kFlags = {
    {{"CeilPass", 1}, {"OrchestraPitPass", 4}, {"ClownPass", 3}, {"AcrobatsPass", 2}}};

const common::HubTable kTable = {
    .name = kName,
    .flags = kFlags,
    .views = {{{"ring_1", kShotTime, "the_ring_1", "the_ring_1", "orchestra_pit", Ring1},
               {"ring_2", kShotTime, "the_ring_2", "the_ring_2", "under_seats", Ring2},
               {"ring_3", kShotTime, "the_ring_3", "the_ring_3", "strongmans_gym", Ring3},
               {"ring_4", kShotTime, "the_ring_4", "the_ring_4", "high_wire", Ring4}}},
};

class TheRing final : public common::HubScene {
 public:
  TheRing() : HubScene(kTable, false) { stage::CutScene(*this, false); }

  // Only the chosen view's group is built, from its own file and folder.
  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneGroup(tessel::gScriptPath, View().shot, ring, {.noBackdrop = true});
    return stage::EndSceneItems();
  }

 private:
  const std::vector<std::string>& ShotItems() const override { return ring; }

  std::vector<std::string> ring;  // the items of the view's group
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<TheRing>();
}

}  // namespace scenes::the_ring
