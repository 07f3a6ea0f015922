#pragma once

// What the in-game interface asks of the searches: their reset at every scene start with the panel, and
// the pulse of a zoom window's hover frame when a hint points into that window.

namespace modes {

// Start-up calls it once.
void InstallInterfaceHooks();

}  // namespace modes
