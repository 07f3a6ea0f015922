// The lot behind the big top tonight, the hub of act III: one wide picture of the trailers, the cages and
// the wagons, which each visit's camera crosses in its own way: to the fire performer's trailer, the tamer's,
// the animals' kitchen, and last the old warehouse.

#include "stage/scene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/easing.h"
#include "scenes/common/hub.h"
#include "stage/scene_layout.h"
#include "stage/scene_windows.h"
#include "state/game_state.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"

namespace scenes::outsideshow {
namespace {

using common::HubFlag;
namespace gEffects = tessel::gEffects;

constexpr const char* kName = "outsideshow";

// The window that holds the picture; its origin is the design space's top-left corner as a shot begins.
constexpr const char* kCamera = "camera";

struct ShotTimes {
  double outside_1, outside_2, outside_3, outside_4;
};
constexpr ShotTimes kTime = {.outside_1 = 20, .outside_2 = 22, .outside_3 = 16, .outside_4 = 14};

// Moves the camera at once by the offset.
void Shift(float dx, float dy) {
  const engine::Point at = tessel::GetPosition(kCamera);
  gEffects::Set(kCamera, {.x = at.x + dx, .y = at.y + dy});
}

// A pan over half the shot, easing out; then the second half.
void Pan(double half, float dx, gEffects::Done secondHalf) {
  gEffects::Move(kCamera, half, dx, 0, engine::easing::OutQuad, std::move(secondHalf));
}

// A layer grows linearly about its centre.
void Grow(const char* layer, double seconds, float xScale, float yScale) {
  gEffects::Scale(layer, seconds, xScale, yScale);
}

// Across the lot to the fire performer's trailer, which then draws near.
void Outside1() {
  const double half = kTime.outside_1 / 2;
  Shift(-512, -128);
  Pan(half, 512, [half] {
    Grow("background_2", half, 1.25f, 1.25f);
    Grow("foreground_2", half, 1.4f, 1.25f);
  });
}

// The other way, to the tamer's trailer.
void Outside2() {
  const double half = kTime.outside_2 / 2;
  Shift(0, -128);
  Pan(half, -1024, [half] {
    Grow("background_1", half, 1.25f, 1.25f);
    Grow("foreground_1", half, 1.4f, 1.25f);
  });
}

// Back to the middle of the lot, then closer to the animals' kitchen.
void Outside3() {
  const double half = kTime.outside_3 / 2;
  Shift(-1024, -128);
  Pan(half, 512, [half] { gEffects::Scale(kCamera, half, 1.35f, 1.35f, -220, -200); });
}

// The whole lot, then slowly closer to the warehouse at its back.
void Outside4() {
  gEffects::Scale(kCamera, kTime.outside_4, 1.35f, 1.35f, -260, -100);
}

// The flags in the order the story sets them; the last that is true decides.
constexpr std::array<HubFlag, 3> kFlags = {
    {{"FirePerformerPass", 2}, {"TamerPass", 3}, {"AnimalKitchenPass", 4}}};

const common::HubTable kTable = {
    .name = kName,
    .flags = kFlags,
    .views = {{{"outside_1", kTime.outside_1, "outsideshow_1", kName, "fire_performer", Outside1},
               {"outside_2", kTime.outside_2, "outsideshow_2", kName, "tamers_trailer", Outside2},
               {"outside_3", kTime.outside_3, "outsideshow_3", kName, "animals_kitchen", Outside3},
               {"outside_4", kTime.outside_4, "outsideshow_4", kName, "warehouse", Outside4}}},
};

class Outsideshow final : public common::HubScene {
 public:
  // From the visit that leads to the warehouse on, the curtains stay open as the hub leaves.
  Outsideshow() : HubScene(kTable, state::gGameState.Get<bool>("AnimalKitchenPass")) {
    stage::CutScene(*this, false);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "main.xml");
    return stage::EndSceneItems();
  }

 private:
  // The picture stays in view for the whole scene: the film never shows or hides any of it.
  const std::vector<std::string>& ShotItems() const override { return elements; }

  const std::vector<std::string> elements;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Outsideshow>();
}

}  // namespace scenes::outsideshow
