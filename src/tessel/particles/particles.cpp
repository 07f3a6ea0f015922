/*
 * Keeps the emitters and particle types under their names and changes them on request; the
 * emitting and moving happen in the step. A public call looks its name up first and, when the
 * lookup fails where it must not, logs a line and returns before touching anything. Types must be
 * created before they are attached, since an attachment holds the type's index in the pool's list.
 * Starting an emitter only writes times on the pool's clock into its attachments, and the step
 * compares them with that clock to decide what to emit.
 */
#include "tessel/particles/particles.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"

namespace tessel {

ParticleEngine Particles;

// The pool gets its own pointer only here because no shared_ptr owns it yet while its constructor
// runs.
ParticleEngine::ParticleEngine() : pool_(std::make_shared<ParticlePool>()) {
  pool_->self = pool_;
}

ParticleEngine::~ParticleEngine() = default;

// The template's body is in this source file, so only code here can instantiate it. The text is
// formatted only with debug on.
template <class... Args>
void ParticleEngine::Confirm(fmt::format_string<Args...> format, Args&&... args) {
  if (debug_) engine::Log("--> Particles.{}", fmt::format(format, std::forward<Args>(args)...));
}

Emitter* ParticleEngine::Find(std::string_view name) const {
  const auto it = emitterByName_.find(name);
  return it == emitterByName_.end() ? nullptr : it->second;
}

// The map holds an index, not an address, so it stays right as the list grows. CleanUp ends the
// life of the returned type.
const ParticleType* ParticleEngine::FindType(std::string_view name) const {
  const auto it = typeByName_.find(name);
  return it == typeByName_.end() ? nullptr : &pool_->types[it->second];
}

ParticleType* ParticleEngine::TypeForChange(std::string_view name) {
  const auto it = typeByName_.find(name);
  if (it == typeByName_.end()) {
    engine::Log("!!! Particles.SetParticleProperty(): COULD NOT FIND PARTICLE TYPE '{}'", name);
    return nullptr;
  }
  Confirm("SetParticleProperty(): PROPERTY OF '{}' SET.", name);
  return &pool_->types[it->second];
}

// Numbers run from 1: with two names stored, a new one gets 3. Size plus one cannot repeat a
// number because entries are only ever removed all at once, in DeleteAll. A name used again after
// DeleteEmitter gets its old number back.
std::uint32_t ParticleEngine::NumberOfName(std::string_view name) {
  if (const auto it = nameNumbers_.find(name); it != nameNumbers_.end()) return it->second;
  const auto number = static_cast<std::uint32_t>(nameNumbers_.size() + 1);
  nameNumbers_.emplace(std::string(name), number);
  return number;
}

std::vector<std::string> ParticleEngine::EmitterNames() const {
  std::vector<std::string> names;
  for (const auto& emitter : emitters_) {
    if (!emitter->deleted_) names.push_back(emitter->name);
  }
  return names;
}

void ParticleEngine::CreateEmitter(std::string_view name, const EmitterDesc& desc) {
  if (Find(name)) {
    engine::Log(
        "!!! Particles.CreateEmitter(): EMITTER '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.",
        name);
    return;
  }
  auto emitter = std::make_unique<Emitter>();
  emitter->name = std::string(name);
  emitter->x = desc.x;
  emitter->y = desc.y;
  emitter->rotation = desc.rotation.value_or(0);
  emitter->visible = desc.visible;
  emitter->loop = desc.loop;
  emitter->autoDestroy = desc.autoDestroy;
  emitter->rect = desc.rect;
  emitter->fillColor = desc.fillColor;
  emitter->imageSheet = desc.imageSheet;
  auto group = std::make_unique<engine::Group>();
  group->visible = desc.visible;
  // The stage takes ownership of the group and the emitter keeps just a reference, which can
  // become null when the group goes; hence the test in Delete.
  emitter->group = engine::ObjectRef<engine::Group>(engine::Stage().Insert(std::move(group)));
  emitter->nameNumber_ = NumberOfName(name);
  // The raw pointer stays valid after the move below, which moves the unique_ptr and not the
  // emitter.
  emitterByName_.emplace(emitter->name, emitter.get());
  emitters_.push_back(std::move(emitter));
  Confirm("CreateEmitter(): EMITTER '{}' CREATED.", name);
}

void ParticleEngine::Delete(Emitter& emitter) {
  // The name must still be in the map, as erasing the end iterator is undefined. Dropping it at
  // once frees the name for a new emitter even if this one stays listed until the step ends.
  emitterByName_.erase(emitterByName_.find(emitter.name));
  emitter.attached.clear();
  emitter.active = false;
  if (engine::Group* group = emitter.group.get()) {
    if (engine::Group* parent = group->parent()) parent->Remove(*group);
  }
  emitter.group = {};
  // The step walks the list by index, so erasing here would shift the later emitters down and make
  // it skip one.
  if (walking_) {
    emitter.deleted_ = true;  // the step drops it once it has gone through the list
    return;
  }
  std::erase_if(emitters_, [&](const auto& e) { return e.get() == &emitter; });
}

void ParticleEngine::DeleteEmitter(std::string_view name) {
  Emitter* emitter = Find(name);
  if (!emitter) {
    engine::Log("!!! Particles.DeleteEmitter(): COULD NOT DELETE EMITTER '{}' (NOT FOUND)", name);
    return;
  }
  Delete(*emitter);
  Confirm("DeleteEmitter(): EMITTER '{}' DELETED.", name);
}

// An emitter without attachments turns active too; the next step finds nothing to emit and then
// restarts it if it loops, or else stops it and, with autoDestroy, deletes it.
void ParticleEngine::Start(Emitter& emitter, bool oneShot) {
  const double now = pool_->clockMs;
  emitter.active = true;
  emitter.startTime = now;
  emitter.oneShot = oneShot;
  for (TypeSettings& settings : emitter.attached) {
    // The duration counts from the end of the delay: at clock 5000, a delay of 200 and a duration
    // of 1000 give 5200 and 6200.
    settings.startTime = now + settings.delay;
    settings.endTime = now + settings.delay + settings.duration;
    // Drops the fraction of a particle left from an earlier run, which would bring the first birth
    // forward.
    settings.particlesToEmit = 0;
    settings.active = true;
  }
}

void ParticleEngine::Stop(Emitter& emitter) {
  for (TypeSettings& settings : emitter.attached) settings.active = false;
  emitter.active = false;
}

void ParticleEngine::StartEmitter(std::string_view name, bool oneShot) {
  Emitter* emitter = Find(name);
  if (!emitter) {
    engine::Log("!!! Particles.StartEmitter(): EMITTER '{}' NOT FOUND!", name);
    return;
  }
  Start(*emitter, oneShot);
  Confirm("StartEmitter(): EMITTER '{}' STARTED.", name);
}

void ParticleEngine::StopEmitter(std::string_view name) {
  Emitter* emitter = Find(name);
  if (!emitter) {
    engine::Log("!!! Particles.StopEmitter(): EMITTER '{}' NOT FOUND!", name);
    return;
  }
  Stop(*emitter);
  Confirm("StopEmitter(): EMITTER '{}' STOPPED.", name);
}

Emitter* ParticleEngine::GetEmitter(std::string_view name) {
  return Find(name);
}

std::optional<bool> ParticleEngine::EmitterIsActive(std::string_view name) {
  const Emitter* emitter = Find(name);
  if (!emitter) {
    engine::Log("!!! Particles.EmitterIsActive(): COULD NOT FIND EMITTER '{}'", name);
    return std::nullopt;
  }
  return emitter->active;
}

void ParticleEngine::CreateParticleType(std::string_view name,
                                        std::optional<ParticleTypeProperties> properties) {
  if (typeByName_.contains(name)) {
    engine::Log(
        "!!! Particles.CreateParticleType(): PARTICLE TYPE '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE "
        "UNIQUE.",
        name);
    return;
  }
  if (!properties) {
    engine::Log(
        "!!! Particles.CreateParticleType(): '{}' NOT CREATED - PLEASE SPECIFY A PROPERTIES TABLE AS "
        "PARAMETER!",
        name);
    return;
  }
  ParticleType type{.name = std::string(name), .properties = std::move(*properties)};
  type.Derive();
  // The index is the list's size before the push, so the first type gets 0. Types are never
  // removed singly, which keeps the indexes held by attachments and particles valid.
  typeByName_.emplace(type.name, static_cast<std::uint32_t>(pool_->types.size()));
  pool_->types.push_back(std::move(type));
  Confirm("CreateParticleType(): PARTICLE TYPE '{}' CREATED.", name);
}

void ParticleEngine::AttachParticleType(std::string_view emitterName, std::string_view typeName,
                                        double ratePerSecond, double durationMs, double delayMs) {
  Emitter* emitter = Find(emitterName);
  if (!emitter) {
    engine::Log("!!! Particles.AddParticleType(): EMITTER '{}' NOT FOUND.", emitterName);
    return;
  }
  const auto type = typeByName_.find(typeName);
  if (type == typeByName_.end()) {
    engine::Log("!!! Particles.AddParticleType(): PARTICLE TYPE '{}' NOT FOUND.", typeName);
    return;
  }
  const bool attached =
      std::ranges::any_of(emitter->attached, [&](const auto& s) { return s.name == typeName; });
  if (attached) {
    engine::Log("!!! Particles.AddParticleType(): PARTICLE TYPE '{}' ALREADY ATTACHED TO EMITTER '{}'.",
                typeName, emitterName);
    return;
  }
  // The rate is stored per millisecond: 50 per second becomes 0.05, so a 40 ms step adds 2
  // particles, while a one-shot start asks for all 50 at once.
  emitter->attached.push_back({.name = std::string(typeName),
                               .type = type->second,
                               .emissionRate = ratePerSecond / 1000,
                               .delay = delayMs,
                               .duration = durationMs});
  Confirm("AddParticleType(): PARTICLE TYPE '{}' ATTACHED TO EMITTER '{}'.", typeName, emitterName);
}

void ParticleEngine::DetachParticleTypes(std::string_view emitterName, std::optional<std::string_view> type) {
  Emitter* emitter = Find(emitterName);
  if (!emitter) {
    engine::Log("!!! Particles.RemoveParticleType(): EMITTER '{}' NOT FOUND.", emitterName);
    return;
  }
  // Attachments that remain keep their settings but emit again only after the next StartEmitter.
  Stop(*emitter);
  if (!type || type->empty()) {
    emitter->attached.clear();
  } else {
    std::erase_if(emitter->attached, [&](const auto& s) { return s.name == *type; });
  }
  Confirm("RemoveParticleType(): PARTICLE TYPES OF EMITTER '{}' REMOVED.", emitterName);
}

std::vector<ParticleMotion> ParticleEngine::slots() const {
  std::vector<ParticleMotion> all;
  all.reserve(pool_->columns.size());
  for (std::size_t i = 0; i < pool_->columns.size(); ++i) all.push_back(pool_->Motion(i));
  return all;
}

// Particles are matched by name number, so this also reaches those of an emitter already deleted.
// A name that never had a number clears nothing.
void ParticleEngine::ClearParticles(std::optional<std::string_view> emitter) {
  if (!emitter) {
    pool_->EmptyAll();
  } else if (const auto it = nameNumbers_.find(*emitter); it != nameNumbers_.end()) {
    const std::uint32_t number = it->second;
    pool_->EmptySlots([number](const ParticleLook& look) { return look.emitterName == number; });
  }
  Confirm("ClearParticles(): PARTICLES CLEARED.");
}

void ParticleEngine::DeleteAll() {
  // The pointers are gathered first because Delete may erase from the list being read.
  std::vector<Emitter*> all;
  for (const auto& emitter : emitters_) {
    if (!emitter->deleted_) all.push_back(emitter.get());
  }
  for (Emitter* emitter : all) Delete(*emitter);
  // No emitter and no particle remembers a name now.
  nameNumbers_.clear();
}

void ParticleEngine::ClearEmitters() {
  pool_->EmptyAll();
  DeleteAll();
  // Follows the deletion because attachments hold absolute times: one due at 5200 would wait 5200
  // ms more on a clock set back to 0.
  pool_->ResetClock(0);
  // Otherwise only the step refreshes the count, and CountParticles would report the cleared
  // particles until then.
  liveCount_ = 0;
  Confirm("ClearEmitters(): EMITTERS CLEARED.");
}

void ParticleEngine::CleanUp() {
  pool_->EmptyAll();
  DeleteAll();
  // Types go after the particles and emitters, which refer to them by index.
  pool_->types.clear();
  typeByName_.clear();
  pool_->ResetClock(0);
  liveCount_ = 0;
  Confirm("CleanUp(): DONE.");
}

}  // namespace tessel
