#pragma once

// The particle pool's records. A slot holds one particle for good, alive or waiting for its type to emit
// again. What every step reads and writes lies in one small record, what only births and drawing need in
// another, so that the step streams through as little memory as it can.

#include <cstdint>

#include "engine/display_object.h"

namespace tessel {

// Read and written by every step.
struct ParticleMotion {
  // First, so that the type's table is reached while the rest of the record comes in.
  std::uint32_t type = 0;  // index in the engine's type list
  bool active = false;
  bool occupied = false;                                   // false: an empty slot
  double killTime = 0, fadeOutTime = 0, scaleOutTime = 0;  // engine-clock ms
  float x = 0, y = 0;                                      // in the parent group's coordinates
  float xSpeed = 0, ySpeed = 0;                            // px/ms
  float weight = 0;                                        // px/ms added to ySpeed per ms
  float rotation = 0;                                      // degrees
  float rv = 0;                                            // own extra spin, deg/ms
  float alfa = 0;                                          // own opacity
  float scale = 1;                                         // own scale
  float emitterScale = 1;                                  // the emitter's scale at birth
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Set at birth; read by drawing and by the clears.
struct ParticleLook {
  float emitterAlpha = 1;
  float anchorX = 0.5f, anchorY = 0.5f;
  float initX = 0, initY = 0;
  engine::Color tint;             // a reused particle keeps its tint unless the emitter gives one
  double startTime = 0;           // engine-clock ms
  double sequenceStart = 0;       // when its sprite began to play; a reused sprite plays on
  std::uint32_t emitterName = 0;  // the emitter that emitted it last, as a number of the engine's
  std::int32_t layer = -1;        // where it is drawn
  std::int32_t orderIndex = -1;   // its place in that layer's drawing order
  // Its sprite run; a count of 0 shows frame 1 of the sheet still.
  std::int32_t sequenceFirst = 1, sequenceCount = 0, sequenceLoops = 0;
  float sequenceTimeMs = 0;
};

// A particle as the type's callbacks see it.
struct ParticleView {
  float x = 0, y = 0, lastX = 0, lastY = 0, initX = 0, initY = 0;
  float xSpeed = 0, ySpeed = 0, rotation = 0, alfa = 0, scale = 1;
  double startTime = 0, killTime = 0;
};

}  // namespace tessel
