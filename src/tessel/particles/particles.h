#pragma once

// Particles: the particle engine, one instance for the whole program. It keeps named emitters and named
// particle types; an emitter emits its attached types, and every particle goes into the emitter's parent
// group, where it moves, fades, scales and ends, then waits hidden in its slot until its type emits again.
//
// All its times are milliseconds of its own clock, which only Update advances and which the two clears
// reset. Update cuts each frame into steps of at most 40 ms. Misuse prints one line that begins
// "!!! Particles." and changes nothing; with debug on, each operation that succeeds prints a line
// beginning "-->".

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display_object.h"
#include "engine/texture.h"
#include "tessel/particles/emitter.h"
#include "tessel/particles/particle.h"
#include "tessel/particles/particle_pool.h"
#include "tessel/particles/particle_type.h"

namespace tessel {

struct EmitterDesc {
  float x = 0, y = 0;
  std::optional<float> rotation;  // none: 0
  bool visible = false;
  bool loop = false;
  bool autoDestroy = false;
  std::optional<EmissionRect> rect;  // overrides the types' rectangle sizes and references
  std::optional<engine::Color> fillColor;
  std::shared_ptr<engine::ImageSheet> imageSheet;  // kept; each type brings its own sheet
};

class ParticleEngine {
 public:
  static constexpr double kLongestStepMs = 40;
  static constexpr float kGravity = 0.98f;

  ParticleEngine();
  ~ParticleEngine();
  ParticleEngine(const ParticleEngine&) = delete;
  ParticleEngine& operator=(const ParticleEngine&) = delete;

  // A new inactive emitter without types, its display object at the top of the stage.
  void CreateEmitter(std::string_view name, const EmitterDesc& desc);
  // Its live particles are left to finish their lives.
  void DeleteEmitter(std::string_view name);
  // Starts (or restarts) every attached type: each begins after its delay and emits for its duration.
  void StartEmitter(std::string_view name, bool oneShot = false);
  void StopEmitter(std::string_view name);
  Emitter* GetEmitter(std::string_view name);
  // None, after a message, when there is no such emitter.
  std::optional<bool> EmitterIsActive(std::string_view name);

  // Without properties it prints its message and makes nothing.
  void CreateParticleType(std::string_view name, std::optional<ParticleTypeProperties> properties);
  // Sets one property, as Particles.SetParticleProperty("Rain", &ParticleTypeProperties::weight, 1.f).
  // Live particles follow the type's rates, flags and callbacks from the next step; what they took at
  // birth stays.
  template <class T, class V>
  void SetParticleProperty(std::string_view type, T ParticleTypeProperties::*key, V&& value) {
    if (ParticleType* found = TypeForChange(type)) {
      found->properties.*key = std::forward<V>(value);
      found->Derive();
    }
  }

  // Rate per second, duration and delay in ms. An attachment made while the emitter runs waits for its
  // next start.
  void AttachParticleType(std::string_view emitter, std::string_view type, double ratePerSecond,
                          double durationMs, double delayMs);
  // Stops the emitter, then drops every attachment, or only the named one (none or "": all).
  void DetachParticleTypes(std::string_view emitter, std::optional<std::string_view> type = {});

  // Takes every particle (or every one that the emitter emitted last) out of the display and its slot.
  void ClearParticles(std::optional<std::string_view> emitter = {});
  // Every particle and emitter; the clock goes back to 0. Types stay.
  void ClearEmitters();
  // Every particle, emitter and type: as after loading.
  void CleanUp();

  // Particles alive in the last step.
  int CountParticles() const { return liveCount_; }

  void Update(double elapsedMs);
  // One step; callers use Update.
  void Update2(double stepMs);

  void EnableDebug(bool on) { debug_ = on; }

  // For the diagnostics and the tests.
  double clockMs() const { return pool_->clockMs; }
  int highWaterMark() const { return pool_->highWaterMark(); }
  // Every slot's motion, or one slot's (from 0), copied out of the pool's columns.
  std::vector<ParticleMotion> slots() const;
  ParticleMotion slot(std::size_t index) const { return pool_->Motion(index); }
  std::span<const ParticleLook> looks() const { return pool_->looks; }
  const ParticleType* FindType(std::string_view name) const;
  // Emitter names in creation order.
  std::vector<std::string> EmitterNames() const;
  const ParticlePool& pool() const { return *pool_; }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

  struct Bounds {
    float minX, minY, maxX, maxY;
  };

  Emitter* Find(std::string_view name) const;
  ParticleType* TypeForChange(std::string_view name);
  std::uint32_t NumberOfName(std::string_view name);
  void Start(Emitter& emitter, bool oneShot);
  void Stop(Emitter& emitter);
  void Delete(Emitter& emitter);
  void Emit(Emitter& emitter, std::uint32_t type, const Bounds& bounds, std::int32_t layer);
  void EmitFrom(Emitter& emitter, double stepMs);
  void Move(double stepMs);
  void DeleteAll();
  template <class... Args>
  void Confirm(fmt::format_string<Args...> format, Args&&... args);

  std::shared_ptr<ParticlePool> pool_;
  std::vector<TypeMotion> typeSteps_;
  std::vector<std::int32_t> died_;
  std::vector<std::unique_ptr<Emitter>> emitters_;  // creation order
  NameMap<Emitter*> emitterByName_;
  NameMap<std::uint32_t> typeByName_;
  NameMap<std::uint32_t> nameNumbers_;  // emitter names that particles remember
  int liveCount_ = 0;
  bool debug_ = false;
  bool walking_ = false;  // the step is going through the emitters
};

extern ParticleEngine Particles;

}  // namespace tessel
