#pragma once

// The global settings record, kept for all players and saved as "globals.xml" in the documents folder.

#include "tessel/base/value.h"

namespace state {

// The built-in settings, in force until a stored file is loaded over them.
tessel::Table DefaultGameGlobals();

inline tessel::Table gGameGlobals = DefaultGameGlobals();

// Reads "globals.xml" over the settings. A file that cannot be decoded is set aside under another name,
// with a message, and the built-in settings stay: it is never taken for an empty record.
void LoadGlobals();
// Writes the settings; false (and logged) when the file could not be replaced, which leaves it whole.
bool SaveGlobals();

}  // namespace state
