#pragma once

// An emitter: a point with a rotation from which its attached particle types are born, each with its own
// rate, duration and delay. Its display object holds nothing; it only marks the group into which the
// emitter's particles go (its parent), and it leaves the display when the emitter is deleted.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "engine/texture.h"

namespace tessel {

// An emission rectangle relative to the emitter's position, px.
struct EmissionRect {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// One particle type attached to an emitter. Times are engine-clock ms; 0 until the emitter starts.
struct TypeSettings {
  std::string name;
  std::uint32_t type = 0;   // index in the engine's type list
  double emissionRate = 0;  // particles per ms
  double delay = 0;         // ms from the emitter's start
  double duration = 0;      // ms of emission after the delay
  double startTime = 0, endTime = 0;
  double particlesToEmit = 0;  // the accumulator, a fractional count
  bool active = false;
};

struct Emitter {
  // What callers set directly.
  float x = 0, y = 0;  // in the parent group's coordinates
  float rotation = 0;  // degrees: the emission direction and the line's orientation
  float alpha = 1;     // copied into each particle at birth
  float scale = 1;     // of emission sizes, speeds and particle scale; copied at birth
  bool visible = false;
  bool loop = false;         // start again when every attached type has finished
  bool autoDestroy = false;  // delete itself when finished without loop

  // What the engine keeps.
  std::string name;
  std::optional<EmissionRect> rect;
  std::optional<engine::Color> fillColor;  // tints every particle at its birth
  std::shared_ptr<engine::ImageSheet> imageSheet;
  bool active = false;
  bool oneShot = false;
  double startTime = 0;
  std::vector<TypeSettings> attached;  // in attach order
  engine::ObjectRef<engine::Group> group;

  // The display object that StrikeGFX moves into place; null once its window has gone.
  engine::Group* displayObject() const { return group.get(); }

 private:
  friend class ParticleEngine;
  std::uint32_t nameNumber_ = 0;
  std::int32_t layer_ = -1;  // the layer of its parent at its last emission
  bool deleted_ = false;     // deleted while the step walks the emitters
};

}  // namespace tessel
