#pragma once

// Inventory, zoom-window and dialog tests: the interface fixture with the panel pieces that these
// modules drive, built under the panel's names and at its places (the slots, the arrows, the selection
// frame, the tool ring, the tip, the held icon, the reward dialog and the photo viewer), a scene group
// beneath it, an icon atlas written at test time, and a stand-in for the click and hover dispatch that
// routes real touches and pointer moves to these modules in the dispatch's order.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "support/ui_fixture.h"

namespace ui::testing {

// What the scene's use handler received: the new tool alone, or the held item and the item clicked.
struct SceneUse {
  std::string first;
  std::optional<std::string> second;
  bool operator==(const SceneUse&) const = default;
};

struct PanelOptions {
  bool desktop = true;
  std::string usefulItem;  // the scene's reward, none when empty
  std::string scene;       // the scene's name, for its photo
};

class InventoryPanelTest : public UiTest {
 protected:
  InventoryPanelTest();
  ~InventoryPanelTest() override;

  // The root window with the scene group "gamescene" and the panel over it, the inventory, the zoom
  // windows and the dialogs initialised, and the dispatch stand-in installed.
  void BuildPanel(const PanelOptions& options = {});
  // Puts an object into "gamescene", or into the named group.
  engine::DisplayObject* AddToGroup(std::unique_ptr<engine::DisplayObject> object,
                                    std::string_view group = "gamescene");

  // The frame of the interface: the held icon and the tip, then the engines.
  static void Step(double ms = kFrameMs);
  static void StepSeconds(double seconds);
  // The pointer moves to the content point, as the engine reports it.
  static void Hover(float x, float y);

  // The centre of slot 1 to 6, of the tool ring, of the inventory strip's background, in content
  // coordinates.
  static engine::Point SlotPoint(int slot);
  static engine::Point RingPoint();
  static engine::Point StripPoint();
  static void TapAt(engine::Point p) { Tap(p.x, p.y); }

  // The 0-based frame of the icon atlas named like the item, and the frame a sprite shows.
  static int IconFrameOf(std::string_view item);
  static int ShownFrame(std::string_view sprite);
  // Where an item stands in its parent, as a pair that tests compare.
  static std::pair<float, float> At(std::string_view item);
  static std::pair<float, float> At(engine::Point p) { return {p.x, p.y}; }

  std::vector<SceneUse> uses;            // received by the scene's use handler
  std::vector<std::string> sceneClicks;  // reached the scene's click handler
  static constexpr float kIconSize = 64;
  // Items that have icons in the atlas; any other item shows the fallback frame.
  static const std::vector<std::string> kIconItems;
};

}  // namespace ui::testing
