// The animals' kitchen behind Rada's trailer, on the last day: the range where the circus animals' suppers
// were cooked, sacks of feed, bowls and bones, and a locker. The combination key opens the door; Vera
// searches the kitchen and the locker for Comet's star bowl, then puts back the six things of Rada's that
// she has gathered since the ring, each on the outline painted where it belongs, and cooks Rada's supper.

#include "stage/scene.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_contour.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/base/extends_math.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"

namespace scenes::animals_kitchen {
namespace {

namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "animals_kitchen";
constexpr std::string_view kLocker = "locker";
constexpr std::string_view kBowl = "pet_bowl";
// The bowl that the search finds; the scene's "pet_bowl" is the bowl back on its mat.
constexpr std::string_view kFoundBowl = "pet_bowl_2";
constexpr std::string_view kLight = "light";

// clang-format off
const std::vector<std::string> kItems = {
    "apple", "banana", "basket", "bone_1", "bone_2", "bone_3",
    "can_opener_1", "saucepan", "casserole_2", "cat_scratcher", "cooking_pot", "cutting_board",
    "frying_pan_2", "funnel_1", "funnel_2", "grater_1", "grater_2", "hare",
    "jug_1", "jug_2", "jump_rope", "kettle", "kitchen_hammer", "ladle_1",
    "ladle_2", "leaf", "meat_chopper", "milk_3", "mixer", "monkey",
    "pet_ball_1", "pet_ball_2", "pet_ball_3", "pet_brush", "plant", "scales",
    "fan_blades", "umbrella_2"};
const std::vector<std::string> kLockerItems = {
    "bicycle", "cheese", "cherries", "chess_piece_1", "chess_piece_2", "coffee_grinder",
    "eggs", "ladle_3", "oil_lamp", "palm", "umbrella", "yin_yang"};
// clang-format on

// Rada's things, each back where it belongs: the recipe book on its stand, the net on its hook, the
// mitten on the nail by the range, the bowl on its mat, the supper on the shelf and the pan on its hook.
const std::vector<std::string> kContours = {"receipt_book",     "catching_net",     "mitten",
                                            std::string(kBowl), "food_ingredients", "frying_pan"};
// What the earlier rooms handed over; the recipe book is found only here, on arrival.
const std::vector<std::string> kArrivals = {"receipt_book", "catching_net", "mitten", "food_ingredients",
                                            "frying_pan"};
constexpr std::string_view kKey = "combination_key";

// The light over the range breathes between full and a tenth, once in about 5.8 s.
float LightAlpha(double time) {
  const double wave = std::sin(time * 6.8 / tessel::MC_2PI + 5.83) / 2 + 0.5;
  return static_cast<float>(tessel::math::lerp(1.0, 0.1, wave));
}

class AnimalsKitchen final : public stage::Scene {
 public:
  AnimalsKitchen() : Scene({.name = std::string(kName), .abandoned = false, .transition = false}) {
    usefulitem = std::string(kBowl);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, kLocker, locker, {.shiftY = -32});
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gInventory.CheckItems(kArrivals);
    ui::gInventory.RemoveItem(kKey);

    modes::gContour.Init();
    modes::gContour.AddItems(kContours);
    modes::gContour.Setup();
    modes::gContour.Enable(false);

    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow(kLocker, locker);
    ui::gWindowManager.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    // The casserole sits on the scratching post, the toy monkey in the mouth of the stock pot and the apple
    // on the chopper's blade: each drops when what holds it is taken.
    modes::gGravity.Init();
    modes::gGravity.Add("cat_scratcher", {.hold = "casserole_2", .x = 0, .y = 110});
    modes::gGravity.Add("cooking_pot", {.hold = "monkey", .x = 0, .y = 82});
    modes::gGravity.Add("meat_chopper", {.hold = "apple", .x = 0, .y = 107});
    modes::gGravity.Setup();

    tessel::gSDK::StrikeGFX("dust_scene", {.window = "proxy_interface", .x = 512, .y = 384});
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    tessel::SetAlpha(kLight, LightAlpha(tessel::gTimer));
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override {
    state::gGameState.Set("AnimalKitchenPass", true);
    stage::SceneComplete(kName);
  }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  bool OnUse(std::string_view held, std::optional<std::string_view> target) override {
    return modes::gContour.OnUse(held, target.value_or(""));
  }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, std::string(kName) + "_intro");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kBowl));
    tasks::Callback(list, [] {
      ui::gWindowManager.CloseActiveWindow();
      ui::gWindowManager.UndetectWindow(kLocker, true);
    });
    tasks::Contour(list);
    tasks::Story(list, std::string(kName) + "_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems(kLockerItems);
    modes::ISpyGame.AddItems({std::string(kFoundBowl)}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  std::vector<std::string> locker;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<AnimalsKitchen>();
}

}  // namespace scenes::animals_kitchen
