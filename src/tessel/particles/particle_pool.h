#pragma once

// The particle pool: flat records in numbered slots, the free slots of each type, and the layers that
// draw them. A layer is one drawing object in a group that particles were born into; it paints that
// group's live particles oldest first, one draw call for each run that shares a texture.
//
// A slot is taken as the engine's rule says (the lowest one that is empty or holds a dead particle of the
// same type) without searching from the first: each type keeps its dead slots, and the pool its emptied
// ones, in heaps ordered by slot number.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/display_object.h"
#include "engine/renderer.h"
#include "tessel/particles/particle.h"
#include "tessel/particles/particle_type.h"

namespace tessel {

struct ParticleLayer {
  engine::ObjectRef<engine::Group> parent;
  engine::ObjectRef<engine::CustomDrawing> drawing;
  // Slots of its particles, oldest birth first; -1 where one has died since the last compaction.
  std::vector<std::int32_t> order;
  std::size_t dead = 0;
  bool inUse = false;
};

class ParticlePool {
 public:
  ParticlePool() = default;
  ParticlePool(const ParticlePool&) = delete;
  ParticlePool& operator=(const ParticlePool&) = delete;

  std::vector<ParticleType> types;
  ParticleColumns columns;
  std::vector<ParticleLook> looks;  // slot i (from 0) is slot number i + 1
  double clockMs = 0;               // the engine clock, which the sprites play by
  double epochMs = 0;               // what the columns' times count from

  int highWaterMark() const { return static_cast<int>(columns.size()); }
  // A column time as engine-clock ms, and back.
  double ClockTime(float sinceEpoch) const { return epochMs + sinceEpoch; }
  float EpochTime(double clock) const { return static_cast<float>(clock - epochMs); }
  // Brings the epoch up to the clock once it lags far enough behind for floats to lose a step's
  // precision: every column time is moved by the same amount, so nothing observable changes.
  void Rebase();
  // Sets the clock, for a pool that holds no particle.
  void ResetClock(double ms);
  ParticleMotion Motion(std::size_t slot) const;

  // A slot for a particle of the type: empty or dead of that type, the lowest such one.
  std::int32_t TakeSlot(std::uint32_t type);
  // A particle that ended: hidden, and free for its type.
  void Retire(std::int32_t slot);
  // Empties the slots whose particles the predicate names by their look, and lowers the high-water mark.
  template <class Pred>
  void EmptySlots(Pred pred);
  // Empties every slot and removes every layer from the display.
  void EmptyAll();

  // The layer that draws in the group, made on top of it when it has none. The layer rises to the top
  // of the group whenever a particle is born into it, as the particle would.
  std::int32_t LayerFor(engine::Group& parent);
  void AddToLayer(std::int32_t layer, std::int32_t slot);
  // Retires the particles of layers whose group or drawing left the display, and frees those layers.
  void DropLostLayers();
  // Takes the dead out of the layers' drawing orders once they are the greater part.
  void SweepLayers();

  const std::vector<ParticleLayer>& layers() const { return layers_; }
  void Draw(std::int32_t layer, engine::Renderer& renderer, const engine::DrawContext& context) const;

  // Set by the engine right after making the pool, so that its drawings can reach it once it has gone.
  std::weak_ptr<ParticlePool> self;

 private:
  void RebuildFreeSlots();
  void Compact(ParticleLayer& layer);
  void FreeLayer(std::int32_t layer, bool removeDrawing);

  std::vector<std::vector<std::int32_t>> freeByType_;  // min-heaps of dead slots, per type
  std::vector<std::int32_t> emptied_;                  // min-heap of empty slots below the mark
  std::vector<ParticleLayer> layers_;
  std::vector<std::int32_t> freeLayers_;
  std::unordered_map<engine::ObjectId, std::int32_t> layerOfParent_;
};

template <class Pred>
void ParticlePool::EmptySlots(Pred pred) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns.occupied[i] && pred(looks[i])) {
      columns.Clear(i);
      looks[i] = ParticleLook{};
    }
  }
  std::size_t mark = columns.size();
  while (mark > 0 && !columns.occupied[mark - 1]) --mark;
  columns.Resize(mark);
  looks.resize(mark);
  for (auto& layer : layers_) {
    for (std::int32_t& slot : layer.order) {
      if (slot >= 0 &&
          (static_cast<std::size_t>(slot) >= mark || !columns.active[static_cast<std::size_t>(slot)])) {
        slot = -1;
        ++layer.dead;
      }
    }
    Compact(layer);
  }
  RebuildFreeSlots();
}

}  // namespace tessel
