#pragma once

#include "tessel/base/value.h"

namespace app {

struct StartupOptions {
  bool onDevice = true;  // false in a development run
};

// Brings the game's modules up in their order, up to the root window: the configuration, the global
// settings, the strings and the language. Fills the decoded platform configuration.
void RunStartup(const StartupOptions& options, tessel::Table& platform);

// The platform configuration marks a desktop build.
bool IsDesktopBuild(const tessel::Table& platform);

}  // namespace app
