// The step of the particle engine: emission from the active emitters, then the motion of every live
// particle, in slot order.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.h"
#include "tessel/base/content_area.h"
#include "tessel/particles/particles.h"

namespace tessel {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.f;
constexpr float kAlphaFloor = 0;
constexpr float kScaleFloor = 0.001f;

float Random() {
  return static_cast<float>(engine::Decoration().Real());
}

// A direction in degrees (0 up, 90 right, clockwise) as a unit vector on screen.
engine::Point Direction(float degrees) {
  const float r = degrees * kRadiansPerDegree;
  return {std::sin(r), -std::cos(r)};
}

// One particle's motion for one step. The general form also serves types that are placed by a
// callback or turned along their motion; the plain one, which nearly every type takes, has neither test.
template <bool kGeneral>
inline void MoveOne(ParticlePool& pool, std::size_t i, const TypeMotion& t, float dt, double now,
                    std::vector<std::int32_t>& died) {
  ParticleMotion& q = pool.motion[i];
  const float lastX = q.x, lastY = q.y;
  float x = lastX, y = lastY, xSpeed = q.xSpeed, ySpeed = q.ySpeed;

  if (kGeneral && t.animated) {
    const ParticleLook& look = pool.looks[i];
    const engine::Point at =
        pool.types[q.type].properties.PositionAnim(ParticleView{.x = x,
                                                                .y = y,
                                                                .lastX = lastX,
                                                                .lastY = lastY,
                                                                .initX = look.initX,
                                                                .initY = look.initY,
                                                                .xSpeed = xSpeed,
                                                                .ySpeed = ySpeed,
                                                                .rotation = q.rotation,
                                                                .alfa = q.alfa,
                                                                .scale = q.scale,
                                                                .startTime = look.startTime,
                                                                .killTime = q.killTime});
    x = at.x, y = at.y;
  } else {
    const float travel = dt * q.emitterScale;
    x += travel * xSpeed;
    y += travel * ySpeed;
  }
  xSpeed *= t.speedFactor;
  ySpeed = ySpeed * t.speedFactor + dt * q.weight;

  // Fade and scale without branches: which phase a particle is in differs from slot to slot, so a
  // branch would be mispredicted at random.
  const bool fadingOut = !(now < q.fadeOutTime) & t.fadesOut;
  float alfa = q.alfa + (fadingOut ? t.fadeOut : t.fadeIn);
  const bool fadedOut = fadingOut & (alfa < kAlphaFloor);
  alfa = fadedOut ? kAlphaFloor : alfa;
  alfa = alfa > 1 ? 1.f : alfa;

  const bool scalingOut = !(now < q.scaleOutTime) & t.scalesOut;
  float scale = q.scale + (scalingOut ? t.scaleOut : t.scaleIn);
  const bool scaledOut = scalingOut & (scale < kScaleFloor);
  scale = scaledOut ? kScaleFloor : scale;

  float rotation;
  if (kGeneral && t.autoOrientation) {
    rotation = std::atan2(lastY - y, lastX - x) / kRadiansPerDegree - 90;
  } else {
    rotation = q.rotation + t.spin + dt * q.rv;
  }

  // One axis at most per step, x first.
  bool outside = false;
  if (x < q.minX || x > q.maxX) [[unlikely]] {
    if (t.bounceX) {
      xSpeed = -t.bounciness * xSpeed;
      x = lastX;
    } else {
      outside = t.killOutside;
    }
  } else if (y < q.minY || y > q.maxY) [[unlikely]] {
    if (t.bounceY) {
      ySpeed = -t.bounciness * ySpeed;
      y = lastY;
    } else {
      outside = t.killOutside;
    }
  }

  q.x = x, q.y = y, q.xSpeed = xSpeed, q.ySpeed = ySpeed;
  q.alfa = alfa, q.scale = scale, q.rotation = rotation;
  const double killTime = (fadedOut | scaledOut | outside) ? now : q.killTime;
  q.killTime = killTime;
  if (killTime <= now) [[unlikely]]
    died.push_back(static_cast<std::int32_t>(i));
}

// The motion pass over slots 1 to the high-water mark, in slot order; gives the live count. Each
// particle is read into locals and written back once, so that no field is stored and read again.
int MoveParticles(ParticlePool& pool, const TypeMotion* __restrict steps, float dt, double now,
                  std::vector<std::int32_t>& died) {
  const ParticleMotion* particles = pool.motion.data();
  const std::size_t mark = pool.motion.size();
  int live = 0;
  for (std::size_t i = 0; i < mark; ++i) {
    if (!particles[i].active) continue;
    ++live;
    const TypeMotion& t = steps[particles[i].type];
    if (t.general) [[unlikely]] {
      MoveOne<true>(pool, i, t, dt, now, died);
    } else {
      MoveOne<false>(pool, i, t, dt, now, died);
    }
  }
  return live;
}

}  // namespace

void ParticleEngine::Update(double elapsedMs) {
  // A clock that stands still or runs back (or is no number) moves nothing.
  double remaining = elapsedMs > 0 ? elapsedMs : 0;
  while (remaining > kLongestStepMs) {
    Update2(kLongestStepMs);
    remaining -= kLongestStepMs;
  }
  Update2(remaining);
}

void ParticleEngine::Update2(double stepMs) {
  pool_->clockMs += stepMs;
  // Particles whose group has left the display (their window was removed) end before anything else.
  pool_->DropLostLayers();

  walking_ = true;
  for (std::size_t i = 0; i < emitters_.size(); ++i) {
    Emitter& emitter = *emitters_[i];
    if (!emitter.deleted_ && emitter.active) EmitFrom(emitter, stepMs);
  }
  walking_ = false;
  std::erase_if(emitters_, [](const auto& emitter) { return emitter->deleted_; });

  Move(stepMs);
  pool_->SweepLayers();
}

void ParticleEngine::EmitFrom(Emitter& emitter, double stepMs) {
  const double now = pool_->clockMs;
  // The emitter's display object leaves with its window; an emitter without a place emits nothing.
  engine::Group* group = emitter.group.get();
  engine::Group* parent = group ? group->parent() : nullptr;
  Bounds bounds{};
  if (parent) {
    bounds = {parent->x, parent->y, parent->x + gContentArea.width / parent->xScale,
              parent->y + gContentArea.height / parent->yScale};
  }
  std::int32_t layer = -1;
  bool anyActive = false;
  for (std::size_t k = 0; k < emitter.attached.size(); ++k) {
    TypeSettings& settings = emitter.attached[k];
    if (!settings.active || !(settings.startTime < now)) {
      anyActive = anyActive || settings.active;
      continue;
    }
    if (emitter.oneShot) {
      settings.particlesToEmit = settings.emissionRate * 1000;
    } else {
      settings.particlesToEmit += stepMs * settings.emissionRate;
    }
    const ParticleTypeProperties& type = pool_->types[settings.type].properties;
    if (settings.particlesToEmit > type.maxParticleRate) settings.particlesToEmit = type.maxParticleRate;
    // A type without a sheet has nothing to show: its particles are not born.
    const bool born = parent && type.SpriteSheet && type.SpriteSheet->frameCount() > 0;
    while (settings.particlesToEmit >= 1) {
      if (born) {
        if (layer < 0) layer = pool_->LayerFor(*parent);
        Emit(emitter, settings.type, bounds, layer);
      }
      settings.particlesToEmit -= 1;
    }
    if (settings.endTime < now || emitter.oneShot) settings.active = false;
    anyActive = anyActive || settings.active;
  }
  if (anyActive) return;
  if (emitter.loop) {
    Start(emitter, emitter.oneShot);
    return;
  }
  Stop(emitter);
  if (emitter.autoDestroy) Delete(emitter);
}

void ParticleEngine::Emit(Emitter& emitter, std::uint32_t typeIndex, const Bounds& bounds,
                          std::int32_t layer) {
  ParticlePool& pool = *pool_;
  const double now = pool.clockMs;
  const std::int32_t slot = pool.TakeSlot(typeIndex);
  const ParticleType& type = pool.types[typeIndex];
  const ParticleTypeProperties& p = type.properties;
  const ParticleRates& rates = type.rates;
  ParticleMotion& particle = pool.motion[static_cast<std::size_t>(slot)];
  ParticleLook& look = pool.looks[static_cast<std::size_t>(slot)];

  // A new particle gets its picture; a reused one keeps its own, and its sprite plays on.
  if (!particle.occupied) {
    SpriteSequence sequence{.count = 0};
    if (const auto* given = std::get_if<SpriteSequence>(&p.sequenceData)) {
      sequence = *given;
    } else if (const auto* chooser = std::get_if<SequenceChooser>(&p.sequenceData); chooser && *chooser) {
      sequence = (*chooser)(ParticleView{.x = particle.x, .y = particle.y});
    }
    look.sequenceFirst = sequence.count > 0 ? sequence.start : 1;
    look.sequenceCount = std::max(sequence.count, 0);
    look.sequenceLoops = sequence.loopCount;
    look.sequenceTimeMs = static_cast<float>(sequence.timeMs);
    look.sequenceStart = now;
  }
  particle.occupied = true;
  particle.active = true;
  particle.type = typeIndex;

  // The anchor: the reference offsets from the image centre, or the rect's right edge for both when the
  // emitter has a rect (callers give rects symmetric about the emitter).
  const engine::ImageSheet& sheet = *p.SpriteSheet;
  const engine::SheetFrame& frame = sheet.frame(std::clamp(look.sequenceFirst, 1, sheet.frameCount()));
  const float xReference = emitter.rect && p.xReference != 0 ? emitter.rect->right : p.xReference;
  const float yReference = emitter.rect && p.yReference != 0 ? emitter.rect->right : p.yReference;
  look.anchorX = frame.width > 0 ? (frame.width / 2 + xReference) / frame.width : 0.5f;
  look.anchorY = frame.height > 0 ? (frame.height / 2 + yReference) / frame.height : 0.5f;
  if (emitter.fillColor) look.tint = {emitter.fillColor->r, emitter.fillColor->g, emitter.fillColor->b, 1};

  // Birth position.
  const float s = emitter.scale;
  const float r = p.emissionRadius * s;
  const float w = emitter.rect ? emitter.rect->right - emitter.rect->left : p.emissionWidth;
  const float h = emitter.rect ? emitter.rect->bottom - emitter.rect->top : p.emissionHeight;
  const float x0 = emitter.x, y0 = emitter.y;
  switch (p.emissionShape) {
    case EmissionShape::kPoint:
      particle.x = x0, particle.y = y0;
      break;
    case EmissionShape::kLine: {
      const engine::Point across = Direction(emitter.rotation - 90);
      const float u = r - 2 * r * Random();  // in (-r, r]
      particle.x = x0 + u * across.x, particle.y = y0 + u * across.y;
      break;
    }
    case EmissionShape::kRing: {
      const engine::Point d = Direction(360 * Random());
      particle.x = x0 + r * d.x, particle.y = y0 + r * d.y;
      break;
    }
    case EmissionShape::kDisc: {
      float distance = r * Random();
      if (emitter.rect) distance *= emitter.rect->left;
      const engine::Point d = Direction(360 * Random());
      particle.x = x0 + distance * d.x, particle.y = y0 + distance * d.y;
      break;
    }
    case EmissionShape::kRectOutline: {
      const int side = engine::Decoration().Integer(4);
      const float along = Random() - 0.5f;
      switch (side) {
        case 1:
          particle.x = x0 + w * s * along, particle.y = y0 - h * s / 2;
          break;
        case 2:
          particle.x = x0 + w * s / 2, particle.y = y0 + h * s * along;
          break;
        case 3:
          particle.x = x0 + w * s * along, particle.y = y0 + h * s / 2;
          break;
        default:
          particle.x = x0 - w * s / 2, particle.y = y0 + h * s * along;
          break;
      }
      break;
    }
    case EmissionShape::kFilledRect: {
      const float across = Random() - 0.5f;
      particle.x = x0 + w * s * across;
      particle.y = y0 + h * s * (Random() - 0.5f);
      break;
    }
  }

  // Own values, each random share a draw of its own.
  particle.alfa = p.alphaStart + Random() * p.alphaVariation;
  particle.scale = p.scaleStart + Random() * p.scaleVariation;
  look.emitterAlpha = emitter.alpha;
  particle.emitterScale = emitter.scale;
  particle.rv = Random() * p.rotationChangeVar / 1000;
  particle.rotation = p.rotationStart + std::ceil(Random() * p.rotationVariation) +
                      (p.useEmitterRotation ? emitter.rotation : 0);
  const engine::Point d =
      Direction(emitter.rotation - p.directionVariation / 2 + Random() * p.directionVariation);
  particle.xSpeed = d.x * (rates.vs + Random() * rates.vv);
  particle.ySpeed = d.y * (rates.vs + Random() * rates.vv);
  particle.weight = rates.we * kGravity;
  look.startTime = now;
  particle.killTime = now + p.lifeTime + Random() * p.lifeTimeVar;
  particle.fadeOutTime = now + p.fadeOutDelay;
  particle.scaleOutTime = now + p.scaleOutDelay;
  look.initX = particle.x, look.initY = particle.y;
  look.emitterName = emitter.nameNumber_;
  particle.minX = bounds.minX, particle.minY = bounds.minY;
  particle.maxX = bounds.maxX, particle.maxY = bounds.maxY;
  pool.AddToLayer(layer, slot);
}

void ParticleEngine::Move(double stepMs) {
  ParticlePool& pool = *pool_;
  const double now = pool.clockMs;
  const auto dt = static_cast<float>(stepMs);

  typeSteps_.clear();
  for (const ParticleType& type : pool.types) {
    const ParticleTypeProperties& p = type.properties;
    const ParticleRates& r = type.rates;
    const bool animated = static_cast<bool>(p.PositionAnim);
    typeSteps_.push_back({.speedFactor = 1 + dt * r.vc,
                          .spin = dt * r.rc,
                          .fadeIn = dt * r.fi,
                          .fadeOut = dt * r.fo,
                          .scaleIn = dt * r.si,
                          .scaleOut = dt * r.so,
                          .bounciness = p.bounciness,
                          .fadesOut = r.fo != 0,
                          .scalesOut = r.so != 0,
                          .general = animated || p.autoOrientation,
                          .autoOrientation = p.autoOrientation,
                          .bounceX = p.bounceX,
                          .bounceY = p.bounceY,
                          .killOutside = p.killOutsideScreen,
                          .animated = animated});
  }
  died_.clear();
  // The deaths are gathered and retired after the pass, which keeps the loop free of calls; the slot
  // order of the retirements is the same.
  liveCount_ = MoveParticles(pool, typeSteps_.data(), dt, now, died_);
  for (const std::int32_t slot : died_) pool.Retire(slot);
}

}  // namespace tessel
