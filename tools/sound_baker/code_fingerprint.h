#pragma once

#include <string_view>

namespace sound_baker {

// The SHA-256 of the baker's own sources (blocks, materials, mastering, checks, encoder), written by the
// build: part of every cache key, so that a change to any of them bakes every sound afresh.
std::string_view CodeFingerprint();

}  // namespace sound_baker
