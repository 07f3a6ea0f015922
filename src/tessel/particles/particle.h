#pragma once

// The particle pool's records. A slot holds one particle for good, alive or waiting for its type to emit
// again. What every step reads and writes is kept column by column, so that the step streams through
// as little memory as it can and works on several particles at once; what only births and drawing need
// lies in a record of its own.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/display_object.h"

namespace tessel {

// Slot i of every column is slot number i + 1. The columns run on past the high-water mark in whole
// blocks of kLanes, so that the step can read and write kLanes slots at once from any slot below the
// mark; the slots past the mark are empty.
struct ParticleColumns {
  static constexpr std::size_t kLanes = 4;

  // Written by every step.
  std::vector<float> x, y;            // in the parent group's coordinates
  std::vector<float> xSpeed, ySpeed;  // px/ms
  std::vector<float> rotation;        // degrees
  std::vector<float> alfa;            // own opacity
  std::vector<float> scale;           // own scale
  // Set at birth, read by every step. Times are ms after the pool's epoch, which follows the clock
  // (see ParticlePool::Rebase), so that a float keeps them to a fraction of a millisecond.
  std::vector<float> killAt, fadeOutAt, scaleOutAt;
  std::vector<float> weight;        // px/ms added to ySpeed per ms
  std::vector<float> rv;            // own extra spin, deg/ms
  std::vector<float> emitterScale;  // the emitter's scale at birth
  std::vector<float> minX, minY, maxX, maxY;
  std::vector<std::uint32_t> type;     // index in the engine's type list
  std::vector<std::int32_t> active;    // 1: alive; as wide as a float, for the step
  std::vector<std::uint8_t> occupied;  // 0: an empty slot

  // The high-water mark.
  std::size_t size() const { return count_; }
  void Resize(std::size_t count);
  // Makes slot i empty, as a slot that was never used.
  void Clear(std::size_t i);

  template <class F>
  void ForEachColumn(F&& f) {
    f(x), f(y), f(xSpeed), f(ySpeed), f(rotation), f(alfa), f(scale), f(killAt), f(fadeOutAt), f(scaleOutAt),
        f(weight), f(rv), f(emitterScale), f(minX), f(minY), f(maxX), f(maxY), f(type), f(active),
        f(occupied);
  }

 private:
  std::size_t count_ = 0;
};

// One slot's motion as a record: what the diagnostics and the tests read. Times are engine-clock ms.
struct ParticleMotion {
  std::uint32_t type = 0;
  bool active = false;
  bool occupied = false;
  double killTime = 0, fadeOutTime = 0, scaleOutTime = 0;
  float x = 0, y = 0, xSpeed = 0, ySpeed = 0, weight = 0, rotation = 0, rv = 0, alfa = 0, scale = 1;
  float emitterScale = 1;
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
