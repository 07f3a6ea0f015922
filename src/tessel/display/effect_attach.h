#pragma once

// Particle effects attached to items. StrikeGFX starts a named effect preset on a new emitter, drawn
// directly above a named item in that item's parent group, and gives back the emitter's id: the preset's
// name followed by a strike counter. The other operations move, scale, pause, resume and remove such
// emitters by id; an empty id means no effect and does nothing.
//
// The presets live in a layer above this one, which hands its loader in at start-up (SetPresetLoader).
// A preset is loaded at its first strike after each ReleaseFxLibrary, which the scene switch calls right
// after the particle engine's CleanUp, so each scene makes its types and sheets afresh.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "engine/texture.h"
#include "tessel/particles/particles.h"

namespace tessel {

// What the caller gives StrikeGFX; the preset sees the same record.
struct StrikeParams {
  std::string window;  // the effect is drawn directly above this item, in its parent group
  float x = 0, y = 0;  // in that parent group's coordinates
  std::optional<float> rotation;
  std::optional<EmissionRect> rect;  // relative to x, y
  bool loop = false;
  bool autoDestroy = false;
  std::optional<engine::Color> color;  // tints the particles
  bool once = false;                   // a one-shot start
  std::optional<double> rate;          // particles per second, for the highlight presets
};

struct ParticlePreset {
  std::shared_ptr<engine::ImageSheet> spriteSheet;  // given to every emitter of the preset
  // Fits the preset's particle types onto the emitter of that id.
  std::function<void(std::string_view id, const StrikeParams& params)> Attach;
  std::function<void(const StrikeParams& params)> Init;  // optional, before Attach
};

namespace gSDK {

// The particle engine, as the display layer reaches it.
inline ParticleEngine& Particles = tessel::Particles;

// Loads the preset module of that name ("gfx." + preset, or a name that begins "gfx_" as it is): makes
// its types and sheet and gives its record, or none when there is no such module.
using PresetLoader = std::function<std::optional<ParticlePreset>(std::string_view module)>;
void SetPresetLoader(PresetLoader loader);

// An unknown preset is logged and gives "" (no effect). A window item that is not registered, or that has
// no parent, leaves the effect at the top of the display.
std::string StrikeGFX(std::string_view preset, const StrikeParams& params);
void RemoveGFX(std::string_view id);
// On: starts the emitter again from its beginning; off: stops its emission, live particles finish.
void EnableGFX(std::string_view id, bool on);
void SetGFXPosition(std::string_view id, float x, float y);
void SetGFXScale(std::string_view id, float scale);
bool IsGFXExists(std::string_view id);
// Unloads every loaded preset and sets the strike counter back to 0.
void ReleaseFxLibrary();

}  // namespace gSDK

}  // namespace tessel
