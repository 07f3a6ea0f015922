#pragma once

// A particle type: what one kind of particle looks like and how it moves, fades, scales and lives.
// Properties are given per second (and lives and delays in milliseconds); the step reads them per
// millisecond, so the engine derives those values whenever a property changes.

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/display_object.h"
#include "engine/geometry.h"
#include "engine/texture.h"

namespace tessel {

struct ParticleView;

// Where a particle is born round its emitter (the step's table of shapes).
enum class EmissionShape : int {
  kPoint = 0,
  kLine = 1,
  kRing = 2,
  kDisc = 3,
  kRectOutline = 4,
  kFilledRect = 5
};

// A run of frames of the type's sheet shown one after another.
struct SpriteSequence {
  std::string name = "main";
  int start = 1;         // first frame, from 1
  int count = 1;         // frames in the run
  double timeMs = 1000;  // for the whole run
  int loopCount = 0;     // 0: for ever
};

// A sequence for every particle, or one chosen for each new particle as it is made.
using SequenceChooser = std::function<SpriteSequence(const ParticleView&)>;
using SequenceData = std::variant<std::monostate, SpriteSequence, SequenceChooser>;

// Places a particle every step instead of its speed.
using PositionAnimation = std::function<engine::Point(const ParticleView&)>;

// The properties of a type with their defaults. Directions are degrees, 0 up and 90 right, clockwise.
struct ParticleTypeProperties {
  std::shared_ptr<engine::ImageSheet> SpriteSheet;  // frame 1 of it, or the sequence below
  SequenceData sequenceData;
  float xReference = 0, yReference = 0;  // px from the image centre to the particle's anchor
  float weight = 0;                      // 980 px/s² per unit, downwards when positive
  float velocityStart = 0;               // px/s
  float velocityVariation = 0;           // px/s, random share
  float velocityChange = 0;              // fraction of the speed per second
  float directionVariation = 0;          // degrees, centred on the emitter's rotation
  float rotationStart = 0;               // degrees
  float rotationVariation = 0;           // degrees, random share raised to a whole degree
  float rotationChange = 0;              // degrees per second
  float rotationChangeVar = 0;           // degrees per second, random share per particle
  bool autoOrientation = false;          // turn the image's top along its motion instead of spinning
  bool useEmitterRotation = true;        // add the emitter's rotation to the first rotation
  float alphaStart = 1;
  float alphaVariation = 0;
  float fadeInSpeed = 0;    // opacity per second
  float fadeOutSpeed = 0;   // opacity per second, negative to fade out; 0: no fade-out
  double fadeOutDelay = 0;  // ms after birth
  float scaleStart = 1;     // 0 or less becomes 0.0001
  float scaleVariation = 0;
  float scaleInSpeed = 0;    // scale per second
  float scaleOutSpeed = 0;   // scale per second, negative to shrink; 0: no scale-out
  double scaleOutDelay = 0;  // ms after birth
  bool bounceX = false, bounceY = false;
  float bounciness = 1;  // applied to the reversed speed at a bounce
  EmissionShape emissionShape = EmissionShape::kPoint;
  float emissionRadius = 0;                     // px, line, ring and disc
  float emissionWidth = 0, emissionHeight = 0;  // px, the two rectangles
  bool killOutsideScreen = true;                // die on leaving the bounds, unless bouncing
  double lifeTime = 1000;                       // ms
  double lifeTimeVar = 0;                       // ms, random share
  double maxParticleRate = 100;                 // what one attachment may emit in one step
  engine::BlendMode blendMode = engine::BlendMode::kNormal;
  std::string animSequence;  // kept for the type's owner; the engine never reads it
  PositionAnimation PositionAnim;
};

// The per-millisecond values that the step reads, derived from the properties.
struct ParticleRates {
  float vs = 0, vv = 0, vc = 0;  // px/ms, px/ms, per ms
  float rc = 0;                  // deg/ms
  float fi = 0, fo = 0;          // opacity per ms
  float si = 0, so = 0;          // scale per ms
  float we = 0;                  // weight / 1000
};

// What the motion pass reads of a type, gathered once per step into a small table, with the rates
// already multiplied by the step's time.
struct TypeMotion {
  float speedFactor;                         // 1 + dt vc
  float spin;                                // dt rc
  float fadeIn, fadeOut, scaleIn, scaleOut;  // dt fi, dt fo, dt si, dt so
  float bounciness;
  bool fadesOut, scalesOut;  // fo, so not 0
  bool general;              // moved by a callback or turned along its motion: the slower path
  bool autoOrientation, bounceX, bounceY, killOutside, animated;
};

struct ParticleType {
  std::string name;
  ParticleTypeProperties properties;
  ParticleRates rates;

  // Raises a scale start of 0 or less to 0.0001 and derives the rates again.
  void Derive();
};

}  // namespace tessel
