#pragma once

// What the in-game interface asks of the searches: their reset at every scene start with the panel, the
// pulse of a zoom window's hover frame when a hint points into that window, and the developer console's
// view of the running search and its skip.

namespace modes {

// Start-up calls it once.
void InstallInterfaceHooks();

}  // namespace modes
