#pragma once

namespace app {

struct StartupOptions {
  bool onDevice = true;  // false in a development run
};

// Brings the game's modules up in their order, up to the root window: the UI kit with the platform
// configuration, the global settings, the strings and the language.
void RunStartup(const StartupOptions& options);

}  // namespace app
