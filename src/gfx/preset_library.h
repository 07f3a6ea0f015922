#pragma once

// The effect presets as the display layer loads them: a preset module, loaded at its first strike in a
// scene, loads its sheet, makes its particle types and hands back its record, whose Attach fits those
// types onto an emitter.

#include <functional>
#include <optional>
#include <string_view>

#include "tessel/display/effect_attach.h"

namespace gfx {

// Hands the loader to the display layer (gSDK::SetPresetLoader). The star presets ask `sceneAbandoned`
// at load which star to show. Called once at start-up.
void InstallPresets(std::function<bool()> sceneAbandoned);

// The module "gfx." + preset name: its sheet loaded, its types made, its record; none for no such preset.
std::optional<tessel::ParticlePreset> LoadPreset(std::string_view module);

}  // namespace gfx
