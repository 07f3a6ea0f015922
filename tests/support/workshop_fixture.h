#pragma once

// Play-mode tests: the stage fixture with a scene "workshop" written at test time and entered through
// the scene switch, so that touches and pointer moves take the real road through the root window and the
// click dispatch. The scene's layout ("workshop/layout.xml", pictures under "main/") lists, back to
// front, with top-left corner and size:
//
//   background 0,0 800x600        pliers_shadow 102,402 20x20   pliers 100,400 20x20
//   gloves 150,400 20x20          wire_breakage 300,380 60x40   wire_breakage_selection 295,375 70x50
//   coin 440,230 10x10            bush_1 400,200 100x80         oven_1 100,100 60x60
//   oven_door_1_opened 100,100 60x60                            tray_1 110,130 20x10
//   passage_hall_ab 600,120 80x120  hint_passage_hall_ab 600,120 80x120
//   passage_pantry 700,120 80x120   hint_passage_pantry 700,120 80x120
//   spoor_1 20,550 16x16          spoor_2 60,550 16x16          trousers 500,500 40x30
//   hat_5_shadow 512,482 20x10    hat_5 510,480 20x10           shard_1 300,500 30x30
//   shard_2 350,500 30x30         drawer 650,450 60x40          drawer_selection 645,445 70x50
//   part_1 200,30 30x30           part_1_place 250,30 30x30     part_2 300,30 30x30
//   part_2_place 350,30 30x30
//
// and the close-up "drawer" (its own folder): its backdrop "drawer_shade", "drawer_inside" 200,150
// 400x300 and "drawer_key" 420,280 20x20. The zoom windows know it when the scene starts.
//
// Over the scene lies the in-game panel, with small pictures for every piece and, when the scene names a
// character, the conversation window; the interface's steps of the scene switch are the game's own.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "support/stage_fixture.h"

namespace modes::testing {

// What the scene does beside its layout: the test's own part of its start, its click and use handlers
// and its frame. Unset handlers use nothing.
struct WorkshopScript {
  // Another name shows the workshop as the scene of that name, for rules that ask the scene's name.
  std::string name = "workshop";
  std::function<void()> init;
  std::function<bool(std::string_view item)> click;
  std::function<bool(std::string_view used, std::optional<std::string_view> target)> use;
  std::function<void()> process;
  std::function<void()> done;  // the scene's OnSceneDone
  std::string character;
  std::string usefulitem;
  bool abandoned = false;
};

// What reached the scene's handlers.
struct SceneUse {
  std::string used;
  std::optional<std::string> target;
  bool operator==(const SceneUse&) const = default;
  friend void PrintTo(const SceneUse& use, std::ostream* out) {
    *out << use.used << " on " << use.target.value_or("(nothing)");
  }
};

class WorkshopTest : public stage::testing::StageTest {
 protected:
  WorkshopTest();
  ~WorkshopTest() override;

  // Enters the workshop and plays until the intro's cover has gone.
  void Enter(WorkshopScript script = {});
  // Enters the workshop and plays nothing: the scene has just been set up.
  void Start(WorkshopScript script = {});
  // A touch build: obstacles fade on a tap.
  void UseTouchConfiguration();

  // The centre of an item in content coordinates, and a touch there.
  static engine::Point CentreOf(std::string_view item);
  static void TapItem(std::string_view item);
  static void TapSlot(int slot);
  // The pointer moves to the content point, as the engine reports it.
  static void Hover(float x, float y);
  static void HoverItem(std::string_view item);
  // Whether the sound was played (loaded) since the scene began, and a sound file for it.
  static bool Played(std::string_view sound);

  static std::pair<float, float> At(std::string_view item);

  std::vector<std::string> clicks;  // reached the scene's click handler
  std::vector<SceneUse> uses;       // reached the scene's use handler
};

}  // namespace modes::testing
