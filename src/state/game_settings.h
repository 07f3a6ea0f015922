#pragma once

// The global settings record, kept for all players and saved as "globals.xml".

#include "tessel/base/value.h"

namespace state {

// The built-in settings, in force until a stored file is loaded over them.
tessel::Table DefaultGameGlobals();

inline tessel::Table gGameGlobals = DefaultGameGlobals();

}  // namespace state
