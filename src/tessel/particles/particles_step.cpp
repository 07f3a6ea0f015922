// The step of the particle engine: emission from the active emitters, then the motion of every live
// particle, in slot order.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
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

// Four slots at a time: a float of each, and a lane mask (all bits set where true).
using Floats = float __attribute__((vector_size(16)));
using Masks = std::int32_t __attribute__((vector_size(16)));
static_assert(sizeof(Floats) / sizeof(float) == ParticleColumns::kLanes);

Floats Load(const float* at) {
  Floats v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
template <class Int>
requires(sizeof(Int) == sizeof(std::int32_t)) Masks Load(const Int* at) {
  Masks v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
void Store(float* at, Floats v) {
  std::memcpy(at, &v, sizeof v);
}
Floats Splat(float f) {
  return Floats{f, f, f, f};
}
Masks MaskOf(bool b) {
  return b ? Masks{-1, -1, -1, -1} : Masks{};
}
bool Any(Masks m) {
  const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(m);
  return (halves[0] | halves[1]) != 0;
}
Floats Select(Masks m, Floats a, Floats b) {
  return std::bit_cast<Floats>((std::bit_cast<Masks>(a) & m) | (std::bit_cast<Masks>(b) & ~m));
}

// The plain motion, which nearly every type takes, of slots [begin, end) that all hold one type: no
// callback places them and none turns along its motion. It steps four slots at once with the same
// float operations as one at a time, so the results do not change; a lane without a live particle
// writes back what it read. Gives the live count and gathers the particles whose time has come.
// What a type does not do is left out at compile time, with the columns it would read: kFades for a
// fade-out, kScales for a scale-out, kBounded for a bounce or death at the bounds.
template <bool kFades, bool kScales, bool kBounded>
int MovePlain(ParticleColumns& c, std::size_t begin, std::size_t end, const TypeMotion& t, float dt,
              float now, std::vector<std::int32_t>& died) {
  const Floats fadeIn = Splat(t.fadeIn), fadeOut = Splat(t.fadeOut);
  const Floats scaleIn = Splat(t.scaleIn), scaleOut = Splat(t.scaleOut);
  const Masks bounceX = MaskOf(t.bounceX), bounceY = MaskOf(t.bounceY);
  const Masks killOutside = MaskOf(t.killOutside);
  const Floats nowV = Splat(now), zero = Splat(kAlphaFloor), one = Splat(1.f),
               scaleFloor = Splat(kScaleFloor);
  const Masks lanes{0, 1, 2, 3};
  Masks liveLanes{};

  // The columns' storage, taken once: a store through one of them cannot move another.
  float* __restrict xs = c.x.data();
  float* __restrict ys = c.y.data();
  float* __restrict xSpeeds = c.xSpeed.data();
  float* __restrict ySpeeds = c.ySpeed.data();
  float* __restrict alfas = c.alfa.data();
  float* __restrict scales = c.scale.data();
  float* __restrict rotations = c.rotation.data();
  float* __restrict kills = c.killAt.data();
  const float* __restrict emitterScales = c.emitterScale.data();
  const float* __restrict weights = c.weight.data();
  const float* __restrict fadeOuts = c.fadeOutAt.data();
  const float* __restrict scaleOuts = c.scaleOutAt.data();
  const float* __restrict spins = c.rv.data();
  const float* __restrict minXs = c.minX.data();
  const float* __restrict maxXs = c.maxX.data();
  const float* __restrict minYs = c.minY.data();
  const float* __restrict maxYs = c.maxY.data();
  const std::int32_t* __restrict actives = c.active.data();

  for (std::size_t i = begin; i < end; i += ParticleColumns::kLanes) {
    const Masks live = (lanes < static_cast<std::int32_t>(end - i)) & (Load(actives + i) != 0);
    const Floats lastX = Load(xs + i), lastY = Load(ys + i);
    const Floats xSpeed = Load(xSpeeds + i), ySpeed = Load(ySpeeds + i);
    const Floats alfa = Load(alfas + i), scale = Load(scales + i), rotation = Load(rotations + i);
    const Floats killAt = Load(kills + i);

    const Floats travel = dt * Load(emitterScales + i);
    Floats nx = lastX + travel * xSpeed;
    Floats ny = lastY + travel * ySpeed;
    Floats nxSpeed = xSpeed * t.speedFactor;
    Floats nySpeed = ySpeed * t.speedFactor + dt * Load(weights + i);

    Floats nalfa = alfa + fadeIn;
    Masks fadedOut{};
    if constexpr (kFades) {
      const Masks fadingOut = ~(nowV < Load(fadeOuts + i));
      nalfa = alfa + Select(fadingOut, fadeOut, fadeIn);
      fadedOut = fadingOut & (nalfa < zero);
      nalfa = Select(fadedOut, zero, nalfa);
    }
    nalfa = Select(nalfa > one, one, nalfa);

    Floats nscale = scale + scaleIn;
    Masks scaledOut{};
    if constexpr (kScales) {
      const Masks scalingOut = ~(nowV < Load(scaleOuts + i));
      nscale = scale + Select(scalingOut, scaleOut, scaleIn);
      scaledOut = scalingOut & (nscale < scaleFloor);
      nscale = Select(scaledOut, scaleFloor, nscale);
    }

    const Floats nrotation = rotation + t.spin + dt * Load(spins + i);

    Masks outside{};
    if constexpr (kBounded) {
      // One axis at most per step, x first.
      const Masks outX = (nx < Load(minXs + i)) | (nx > Load(maxXs + i));
      const Masks outY = ~outX & ((ny < Load(minYs + i)) | (ny > Load(maxYs + i)));
      const Masks bouncedX = outX & bounceX, bouncedY = outY & bounceY;
      nxSpeed = Select(bouncedX, -t.bounciness * nxSpeed, nxSpeed);
      nx = Select(bouncedX, lastX, nx);
      nySpeed = Select(bouncedY, -t.bounciness * nySpeed, nySpeed);
      ny = Select(bouncedY, lastY, ny);
      outside = ((outX & ~bounceX) | (outY & ~bounceY)) & killOutside;
    }
    const Floats nkillAt = Select(live & (fadedOut | scaledOut | outside), nowV, killAt);

    Store(xs + i, Select(live, nx, lastX));
    Store(ys + i, Select(live, ny, lastY));
    Store(xSpeeds + i, Select(live, nxSpeed, xSpeed));
    Store(ySpeeds + i, Select(live, nySpeed, ySpeed));
    Store(alfas + i, Select(live, nalfa, alfa));
    Store(scales + i, Select(live, nscale, scale));
    Store(rotations + i, Select(live, nrotation, rotation));
    Store(kills + i, nkillAt);

    liveLanes -= live;
    const Masks due = live & (nkillAt <= nowV);
    if (Any(due)) [[unlikely]] {
      for (std::size_t k = 0; k < ParticleColumns::kLanes; ++k) {
        if (due[k]) died.push_back(static_cast<std::int32_t>(i + k));
      }
    }
  }
  return liveLanes[0] + liveLanes[1] + liveLanes[2] + liveLanes[3];
}

using PlainMotion = int (*)(ParticleColumns&, std::size_t, std::size_t, const TypeMotion&, float, float,
                            std::vector<std::int32_t>&);
constexpr PlainMotion kMovePlain[2][2][2] = {{{MovePlain<false, false, false>, MovePlain<false, false, true>},
                                              {MovePlain<false, true, false>, MovePlain<false, true, true>}},
                                             {{MovePlain<true, false, false>, MovePlain<true, false, true>},
                                              {MovePlain<true, true, false>, MovePlain<true, true, true>}}};

// The motion of a live particle of a type that a callback places or that turns along its motion.
void MoveGeneral(ParticlePool& pool, std::size_t i, const TypeMotion& t, float dt, float now) {
  ParticleColumns& c = pool.columns;
  const float lastX = c.x[i], lastY = c.y[i];
  float x = lastX, y = lastY, xSpeed = c.xSpeed[i], ySpeed = c.ySpeed[i];

  if (t.animated) {
    const ParticleLook& look = pool.looks[i];
    const engine::Point at =
        pool.types[c.type[i]].properties.PositionAnim(ParticleView{.x = x,
                                                                   .y = y,
                                                                   .lastX = lastX,
                                                                   .lastY = lastY,
                                                                   .initX = look.initX,
                                                                   .initY = look.initY,
                                                                   .xSpeed = xSpeed,
                                                                   .ySpeed = ySpeed,
                                                                   .rotation = c.rotation[i],
                                                                   .alfa = c.alfa[i],
                                                                   .scale = c.scale[i],
                                                                   .startTime = look.startTime,
                                                                   .killTime = pool.ClockTime(c.killAt[i])});
    x = at.x, y = at.y;
  } else {
    const float travel = dt * c.emitterScale[i];
    x += travel * xSpeed;
    y += travel * ySpeed;
  }
  xSpeed *= t.speedFactor;
  ySpeed = ySpeed * t.speedFactor + dt * c.weight[i];

  const bool fadingOut = !(now < c.fadeOutAt[i]) && t.fadesOut;
  float alfa = c.alfa[i] + (fadingOut ? t.fadeOut : t.fadeIn);
  const bool fadedOut = fadingOut && alfa < kAlphaFloor;
  if (fadedOut) alfa = kAlphaFloor;
  if (alfa > 1) alfa = 1;

  const bool scalingOut = !(now < c.scaleOutAt[i]) && t.scalesOut;
  float scale = c.scale[i] + (scalingOut ? t.scaleOut : t.scaleIn);
  const bool scaledOut = scalingOut && scale < kScaleFloor;
  if (scaledOut) scale = kScaleFloor;

  const float rotation = t.autoOrientation ? std::atan2(lastY - y, lastX - x) / kRadiansPerDegree - 90
                                           : c.rotation[i] + t.spin + dt * c.rv[i];

  // One axis at most per step, x first.
  bool outside = false;
  if (x < c.minX[i] || x > c.maxX[i]) {
    if (t.bounceX) {
      xSpeed = -t.bounciness * xSpeed;
      x = lastX;
    } else {
      outside = t.killOutside;
    }
  } else if (y < c.minY[i] || y > c.maxY[i]) {
    if (t.bounceY) {
      ySpeed = -t.bounciness * ySpeed;
      y = lastY;
    } else {
      outside = t.killOutside;
    }
  }

  c.x[i] = x, c.y[i] = y, c.xSpeed[i] = xSpeed, c.ySpeed[i] = ySpeed;
  c.alfa[i] = alfa, c.scale[i] = scale, c.rotation[i] = rotation;
  if (fadedOut || scaledOut || outside) c.killAt[i] = now;
}

// The motion pass over slots 1 to the high-water mark, in runs of one type; gives the live count and
// gathers, in slot order, the particles whose time has come.
int MoveParticles(ParticlePool& pool, const std::vector<TypeMotion>& steps, float dt, float now,
                  std::vector<std::int32_t>& died) {
  ParticleColumns& c = pool.columns;
  const std::size_t mark = c.size();
  int live = 0;
  for (std::size_t begin = 0; begin < mark;) {
    const std::uint32_t type = c.type[begin];
    std::size_t end = begin + 1;
    while (end < mark && c.type[end] == type) {
      ++end;
      if (end % ParticleColumns::kLanes == 0) break;
    }
    // Then four at a time: the columns' padding is empty, so a whole block may be read.
    const auto same = static_cast<std::int32_t>(type);
    while (end < mark && !Any(Load(&c.type[end]) != Masks{same, same, same, same})) {
      end += ParticleColumns::kLanes;
    }
    while (end < mark && c.type[end] == type) ++end;
    end = std::min(end, mark);
    if (type >= steps.size()) {
      begin = end;  // empty slots of a type list that was cleared
      continue;
    }
    const TypeMotion& t = steps[type];
    if (!t.general) [[likely]] {
      live += kMovePlain[t.fadesOut][t.scalesOut][t.bounceX || t.bounceY || t.killOutside](c, begin, end, t,
                                                                                           dt, now, died);
    } else {
      for (std::size_t i = begin; i < end; ++i) {
        if (!c.active[i]) continue;
        ++live;
        MoveGeneral(pool, i, t, dt, now);
        if (c.killAt[i] <= now) died.push_back(static_cast<std::int32_t>(i));
      }
    }
    begin = end;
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
  pool_->Rebase();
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
  const auto i = static_cast<std::size_t>(slot);
  ParticleColumns& c = pool.columns;
  ParticleLook& look = pool.looks[i];

  // A new particle gets its picture; a reused one keeps its own, and its sprite plays on.
  if (!c.occupied[i]) {
    SpriteSequence sequence{.count = 0};
    if (const auto* given = std::get_if<SpriteSequence>(&p.sequenceData)) {
      sequence = *given;
    } else if (const auto* chooser = std::get_if<SequenceChooser>(&p.sequenceData); chooser && *chooser) {
      sequence = (*chooser)(ParticleView{.x = c.x[i], .y = c.y[i]});
    }
    look.sequenceFirst = sequence.count > 0 ? sequence.start : 1;
    look.sequenceCount = std::max(sequence.count, 0);
    look.sequenceLoops = sequence.loopCount;
    look.sequenceTimeMs = static_cast<float>(sequence.timeMs);
    look.sequenceStart = now;
  }
  c.occupied[i] = 1;
  c.active[i] = 1;
  c.type[i] = typeIndex;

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
  float px = x0, py = y0;
  switch (p.emissionShape) {
    case EmissionShape::kPoint:
      break;
    case EmissionShape::kLine: {
      const engine::Point across = Direction(emitter.rotation - 90);
      const float u = r - 2 * r * Random();  // in (-r, r]
      px = x0 + u * across.x, py = y0 + u * across.y;
      break;
    }
    case EmissionShape::kRing: {
      const engine::Point d = Direction(360 * Random());
      px = x0 + r * d.x, py = y0 + r * d.y;
      break;
    }
    case EmissionShape::kDisc: {
      float distance = r * Random();
      if (emitter.rect) distance *= emitter.rect->left;
      const engine::Point d = Direction(360 * Random());
      px = x0 + distance * d.x, py = y0 + distance * d.y;
      break;
    }
    case EmissionShape::kRectOutline: {
      const int side = engine::Decoration().Integer(4);
      const float along = Random() - 0.5f;
      switch (side) {
        case 1:
          px = x0 + w * s * along, py = y0 - h * s / 2;
          break;
        case 2:
          px = x0 + w * s / 2, py = y0 + h * s * along;
          break;
        case 3:
          px = x0 + w * s * along, py = y0 + h * s / 2;
          break;
        default:
          px = x0 - w * s / 2, py = y0 + h * s * along;
          break;
      }
      break;
    }
    case EmissionShape::kFilledRect: {
      const float across = Random() - 0.5f;
      px = x0 + w * s * across;
      py = y0 + h * s * (Random() - 0.5f);
      break;
    }
  }

  c.x[i] = px, c.y[i] = py;

  // Own values, each random share a draw of its own.
  c.alfa[i] = p.alphaStart + Random() * p.alphaVariation;
  c.scale[i] = p.scaleStart + Random() * p.scaleVariation;
  look.emitterAlpha = emitter.alpha;
  c.emitterScale[i] = emitter.scale;
  c.rv[i] = Random() * p.rotationChangeVar / 1000;
  c.rotation[i] = p.rotationStart + std::ceil(Random() * p.rotationVariation) +
                  (p.useEmitterRotation ? emitter.rotation : 0);
  const engine::Point d =
      Direction(emitter.rotation - p.directionVariation / 2 + Random() * p.directionVariation);
  c.xSpeed[i] = d.x * (rates.vs + Random() * rates.vv);
  c.ySpeed[i] = d.y * (rates.vs + Random() * rates.vv);
  c.weight[i] = rates.we * kGravity;
  look.startTime = now;
  c.killAt[i] = pool.EpochTime(now + p.lifeTime + Random() * p.lifeTimeVar);
  c.fadeOutAt[i] = pool.EpochTime(now + p.fadeOutDelay);
  c.scaleOutAt[i] = pool.EpochTime(now + p.scaleOutDelay);
  look.initX = px, look.initY = py;
  look.emitterName = emitter.nameNumber_;
  c.minX[i] = bounds.minX, c.minY[i] = bounds.minY;
  c.maxX[i] = bounds.maxX, c.maxY[i] = bounds.maxY;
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
  liveCount_ = MoveParticles(pool, typeSteps_, dt, pool.EpochTime(now), died_);
  for (const std::int32_t slot : died_) pool.Retire(slot);
}

}  // namespace tessel
