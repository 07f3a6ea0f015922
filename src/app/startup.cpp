#include "app/startup.h"

#include <string>

#include "app/screen_metrics.h"
#include "engine/log.h"
#include "engine/system.h"
#include "gfx/preset_library.h"
#include "interface/console_dialog.h"
#include "interface/curtains.h"
#include "interface/game_common.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/options_dialog.h"
#include "interface/scene_frame.h"
#include "stage/interface_hooks.h"
#include "stage/scene_switch.h"
#include "state/game_players.h"
#include "state/game_settings.h"
#include "state/scene_flags.h"
#include "state/state_hooks.h"
#include "tessel/base/context.h"
#include "tessel/base/globals.h"
#include "tessel/base/languages.h"
#include "tessel/base/strings.h"
#include "tessel/base/text_files.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/resmonitor.h"
#include "tessel/display/sdk.h"
#include "tessel/display/text_item_fonts.h"

namespace app {
namespace {

// The user's interface language as a two-letter code, or the preference itself when it names none.
std::string SystemLanguage() {
  const std::string preference = engine::PreferredLanguage();
  const auto code = tessel::languages::get(preference);
  return code ? std::string(*code) : preference;
}

void ReadImageExtensions() {
  tessel::gSDK::FileExtension.clear();
  const tessel::Value extensions = tessel::context("extensions");
  for (const auto& [path, extension] : extensions.AsTable()) {
    if (path.IsString() && extension.IsString()) {
      tessel::gSDK::FileExtension.emplace(path.AsString(), extension.AsString());
    }
  }
}

// The faces that the platform configuration names are font files of the resources; the two reserved
// system faces are the sans-serif ones.
void EnterFonts() {
  const auto file = [](std::string_view face) {
    const auto path = tessel::gSDK::GetFilePath("fonts/" + std::string(face) + ".ttf");
    return path.value_or(std::string());
  };
  tessel::SetFontFile(tessel::kSystemFont, file("OpenSans-Regular"));
  tessel::SetFontFile(tessel::kSystemFontBold, file("OpenSans-Bold"));
  for (const auto& [role, face] : ui::game_common::platform().Get("font").AsTable()) {
    if (!face.IsString()) continue;  // the offsets
    const std::string path = file(face.AsString());
    if (path.empty()) {
      engine::Log("The font '{}' is missing from the resources", face.AsString());
      continue;
    }
    tessel::SetFontFile(face.AsString(), path);
  }
}

void BuildRootWindow() {
  using namespace tessel;
  const bool desktop = ui::game_common::IsDesktop();
  std::vector<std::unique_ptr<engine::DisplayObject>> children;
  children.push_back(Window({.name = "preload_container"}));
  children.push_back(Window({.name = "windows_container", .x = 0, .y = 0, .w = 1366, .h = 768}));
  children.push_back(ui::gOptions.Dialog());
  // The scene frame lies above every scene and the options: the cover that swallows every touch, the
  // curtains (closed).
  children.push_back(ui::game_common::Fade("screen", 1, [] { return true; }));
  children.push_back(ui::InGameCurtains());
  children.push_back(ui::gConsole.Dialog());  // above everything, while the debug flag is set
  GameWindow({.left = -getScreen.left,
              .top = -getScreen.top,
              .w = 1366,
              .h = 768,
              .cursor = desktop,
              .multitouch = !desktop,
              .shiftx = getScreen.shift.x,
              .shifty = getScreen.shift.y,
              .children = std::move(children)});
}

}  // namespace

void RunStartup(const StartupOptions& options) {
  using namespace tessel;
  // The bootstrap.
  engine::SetOnDevice(options.onDevice);
  dDebug = true;  // the integrity checks run in every build
  Localization = SystemLanguage();
  gfx::InstallPresets([] { return state::gSceneAbandoned; });  // the display layer strikes them by name

  // The UI kit reads the platform configuration, which the interface takes its fonts from.
  ui::game_common::Load();
  // The profiles reload the scene in play through the scene frame when the language changes.
  state::Hooks().goToScene = [](const std::string& scene) { ui::GoToScene(scene); };

  state::gLoadingGame = false;
  ReadImageExtensions();
  state::LoadGlobals();
  state::InstallProfiles({.desktop = ui::game_common::IsDesktop()});
  ui::InstallInventoryHooks();
  ui::InstallHintHooks();
  gSDK::ReadStrings("strings.xml");
  // A language that the player chose earlier wins over the system's; a column that is not there is ignored.
  const int chosen = static_cast<int>(state::gGameGlobals.Get("CurrentLocale").AsNumber(-1));
  if (chosen > 0 && chosen <= static_cast<int>(gSDK::Languages.size())) gSDK::CurrentLanguage = chosen;
  state::gUseGroupShift = !ui::game_common::IsDesktop();
  EnterFonts();
  stage::InstallInterfaceHooks();
  BuildRootWindow();

  // A development run shows the resource monitor in the screen's top-left corner; a press on it opens
  // the console. The press and its release are the monitor's, never the scene's beneath.
  ui::gConsole.Enable(false);
  if (!options.onDevice) {
    resmonitor.Create(
        getScreen.left + 200, getScreen.top,
        [] {
          ui::gConsole.Enable(true);
          return true;
        },
        [] { return true; });
  }
}

}  // namespace app
