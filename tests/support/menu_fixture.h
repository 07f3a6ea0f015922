#pragma once

// Tests of the menu and the credits: the stage fixture with every picture the menu's ticket bar, dialogs and
// backdrop load (small ones, at the sizes that matter for touches), the menu's and the credits' layouts, the
// real scenes registered, and stand-ins for the scenes that the start leads to, which only note that they
// were entered. Touches go where a player's would: the centre of an item.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/text_field.h"
#include "scenes/scene_registry.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_windows.h"
#include "state/game_players.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/registry.h"

namespace scenes::testing {

// A scene that the start can lead to: it only records its entry.
class Arrival final : public stage::Scene {
 public:
  explicit Arrival(std::string name) : Scene({.name = name}) {
    entered().push_back(std::move(name));
    stage::GameScene(*this);
  }
  std::unique_ptr<engine::DisplayObject> Create() override {
    return tessel::Window({.name = "arrival_items"});
  }
  static std::vector<std::string>& entered() {
    static std::vector<std::string> names;
    return names;
  }
};

class MenuTest : public stage::testing::StageTest {
 protected:
  // The texts that the tests read back.
  static constexpr std::pair<const char*, const char*> kTexts[] = {
      {"welcome", "Welcome,"},        {"nameinuse", "In use"},           {"pleaseenteraname", "Type a name"},
      {"ach_star_complete", "Woken"}, {"ach_spoor_desc", "Find prints"}, {"quitconfirm", "Leave?"}};

  MenuTest() {
    WriteMenuPictures();
    WriteBackdrop();
    files.AddResource("scenes/credits/main.xml",
                      R"(<layout><items><item name="background" x="0" y="0"/></items></layout>)");
    WritePicture("scenes/credits/main/background", 1024, 768);
    RegisterAllScenes();
    for (const char* name : {"heavy_rain", "equilibrium", "ticket_wagon"}) {
      stage::RegisterScene(name, [name] { return std::make_unique<Arrival>(name); });
    }
    Arrival::entered().clear();
    for (const auto& [key, text] : kTexts) tessel::gSDK::StringTable[key] = {text};
  }
  ~MenuTest() override {
    for (const auto& [key, text] : kTexts) tessel::gSDK::StringTable.erase(key);
  }

  // The menu as the start of a run shows it, its title faded in.
  void EnterMenu() {
    stage::map("menu");
    PlaySeconds(7);
  }

  // Profiles stored as a previous run left them; the current one is the last.
  static void StoreProfiles(const std::vector<std::pair<std::string, std::string>>& nameAndScene) {
    state::gPlayers.LoadPlayers();
    for (const auto& [name, scene] : nameAndScene) {
      state::gPlayers.CreateNew(name);
      state::gGameState.Set("GameMode", 1);
      state::gGameState.Set("SceneName", scene);
      state::gPlayers.SaveGameData();
    }
    state::gPlayers = state::Players{};
    state::gGameState = state::GameState{};
  }

  // A touch on the middle of an item, as a player gives it.
  static void Touch(std::string_view item) {
    const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
    ASSERT_NE(object, nullptr) << item;
    const engine::Bounds bounds = object->ContentBounds();
    Tap((bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2);
    engine::FlushRemovals();
  }
  // Types into the name field as the keyboard would, replacing what it held.
  static void Type(std::string_view text) {
    auto* field = dynamic_cast<engine::TextField*>(tessel::gSDK::GetObject("username_field"));
    ASSERT_NE(field, nullptr);
    field->SetText("");
    field->Insert(text);
  }
  // Shown, as are the groups that hold it.
  static bool Shown(std::string_view name) {
    const engine::DisplayObject* object = tessel::gSDK::GetObject(name);
    if (!object) return false;
    for (; object; object = object->parent()) {
      if (!object->visible) return false;
    }
    return true;
  }
  static std::string Text(std::string_view name);

  static std::vector<std::string>& Entered() { return Arrival::entered(); }

 private:
  void WriteMenuPictures();
  void WriteBackdrop();
};

}  // namespace scenes::testing
