/*
 * Two compile-time string constants, inline so that all includers share them.
 */
#pragma once

namespace app {
inline constexpr const char* kVersion = "0.1.0";
inline constexpr const char* kDataFolder = "when-the-circus-sleeps";
}  // namespace app
