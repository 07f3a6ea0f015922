/*
 * Runs a particle slot from birth to reuse and paints the living ones. TakeSlot picks a slot,
 * LayerFor finds or makes the drawing of a group, AddToLayer enters the slot in that drawing's
 * order, and Retire ends the particle and puts the slot back in its type's heap. A slot and its
 * layer point at each other, through the look's layer and orderIndex and the layer's order list,
 * so code that moves or drops an entry has to keep both sides in step. Draw only reads this state,
 * when the display calls a layer's drawing.
 */
#include "tessel/particles/particle_pool.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tessel {
namespace {

// The standard heap calls keep the largest at the front; std::greater turns that round, so front()
// is the lowest slot. PopMin and RebuildFreeSlots rely on the same order.
void PushMin(std::vector<std::int32_t>& heap, std::int32_t slot) {
  heap.push_back(slot);
  std::push_heap(heap.begin(), heap.end(), std::greater<>{});
}

// The heap must not be empty. pop_heap only moves the lowest slot to the back; pop_back then
// removes it.
void PopMin(std::vector<std::int32_t>& heap) {
  std::pop_heap(heap.begin(), heap.end(), std::greater<>{});
  heap.pop_back();
}

// The frame that a particle shows now: frame 1 of a still picture, or where its sprite run has got to.
int FrameOf(const ParticleLook& look, double clockMs, int frameCount) {
  // Example: first frame 3, 4 frames in 800 ms, so 200 ms each. After 1000 ms the step is 5:
  // without a loop count it wraps to 1 and shows frame 4; with one loop it stops at step 3 and
  // shows frame 6.
  int frame = look.sequenceFirst;
  if (look.sequenceCount > 0 && look.sequenceTimeMs > 0) {
    const double perFrame = look.sequenceTimeMs / look.sequenceCount;
    // A sequence start later than the clock counts as no time elapsed, so the step is never
    // negative.
    auto step = static_cast<std::int64_t>(std::floor(std::max(0.0, clockMs - look.sequenceStart) / perFrame));
    const std::int64_t count = look.sequenceCount;
    if (look.sequenceLoops > 0 && step >= count * look.sequenceLoops) {
      step = count - 1;  // a run with a loop count stops on its last frame
    } else {
      step %= count;
    }
    frame += static_cast<int>(step);
  }
  // The clamp needs a frameCount of at least 1; Draw skips sheets without frames before it calls
  // this.
  return std::clamp(frame, 1, frameCount);
}

constexpr double kRebaseAfterMs = 1 << 20;  // about 17 minutes; a float then still holds 1/8 ms

}  // namespace

// With 5 slots the columns get 8 entries, enough for a read of 4 from slot 4; with 6 they get 12,
// because a read from slot 5 reaches slot 8.
void ParticleColumns::Resize(std::size_t count) {
  // Room for kLanes slots read from any slot below the mark, in whole blocks.
  const std::size_t padded = (count + 2 * kLanes - 2) / kLanes * kLanes;
  const std::size_t before = std::min(count_, padded);
  ForEachColumn([padded](auto& column) { column.resize(padded); });
  count_ = count;
  // Clears from the lower of the old and new marks to the end of the padding. Growing thus resets
  // the new slots, and shrinking wipes what the dropped slots held, which could otherwise stay in
  // the padding as live particles.
  for (std::size_t i = std::min(before, count); i < padded; ++i) Clear(i);
}

void ParticleColumns::Clear(std::size_t i) {
  // Zero suits every column but the two scales, which are 1 in an unused slot.
  ForEachColumn([i](auto& column) { column[i] = {}; });
  scale[i] = 1;
  emitterScale[i] = 1;
}

ParticleMotion ParticlePool::Motion(std::size_t i) const {
  const ParticleColumns& c = columns;
  // The three times get the epoch added back, so a Rebase doesn't show here. An empty slot reads
  // the epoch itself as its times.
  return {.type = c.type[i],
          .active = c.active[i] != 0,
          .occupied = c.occupied[i] != 0,
          .killTime = ClockTime(c.killAt[i]),
          .fadeOutTime = ClockTime(c.fadeOutAt[i]),
          .scaleOutTime = ClockTime(c.scaleOutAt[i]),
          .x = c.x[i],
          .y = c.y[i],
          .xSpeed = c.xSpeed[i],
          .ySpeed = c.ySpeed[i],
          .weight = c.weight[i],
          .rotation = c.rotation[i],
          .rv = c.rv[i],
          .alfa = c.alfa[i],
          .scale = c.scale[i],
          .emitterScale = c.emitterScale[i],
          .minX = c.minX[i],
          .minY = c.minY[i],
          .maxX = c.maxX[i],
          .maxY = c.maxY[i]};
}

void ParticlePool::Rebase() {
  if (clockMs - epochMs < kRebaseAfterMs) return;
  // The epoch advances by this rounded float, not by the exact difference, so that it moves by
  // what the columns lose. Example: epoch 0, clock 1,048,600, a killAt of 1,049,000 becomes 400
  // and still means clock time 1,049,000.
  const auto shift = static_cast<float>(clockMs - epochMs);
  for (auto* column : {&columns.killAt, &columns.fadeOutAt, &columns.scaleOutAt}) {
    for (float& t : *column) t -= shift;
  }
  epochMs += shift;
}

void ParticlePool::ResetClock(double ms) {
  // The column times are left as they are, so a living particle's end would jump with the epoch.
  clockMs = ms;
  epochMs = ms;
}

std::int32_t ParticlePool::TakeSlot(std::uint32_t type) {
  if (freeByType_.size() <= type) freeByType_.resize(type + 1u);
  auto& dead = freeByType_[type];
  // The slot just past the mark is the fallback. With 10 slots in use, dead ones of this type at 4
  // and 7 and an emptied one at 2, the result is 2, and 4 stays in its heap for later.
  const auto fresh = static_cast<std::int32_t>(columns.size());
  std::int32_t slot = fresh;
  std::vector<std::int32_t>* source = nullptr;
  if (!dead.empty() && dead.front() < slot) slot = dead.front(), source = &dead;
  if (!emptied_.empty() && emptied_.front() < slot) slot = emptied_.front(), source = &emptied_;
  // Only the heap that won gives up its slot. From here until Retire or a rebuild the slot is in
  // no heap, so it can't be handed out twice.
  if (source) PopMin(*source);
  if (slot == fresh) {
    // Columns and looks grow together, as one index serves both. A reused slot keeps its old
    // records, and the caller has to fill in the new particle and mark it alive.
    columns.Resize(columns.size() + 1);
    looks.emplace_back();
  }
  return slot;
}

void ParticlePool::Retire(std::int32_t slot) {
  const auto i = static_cast<std::size_t>(slot);
  // A second call for the same particle must do nothing: the slot would enter the heap twice and
  // later be given to two particles.
  if (!columns.active[i]) return;
  columns.active[i] = 0;
  // The type column must still hold the type the particle was born with, since it chooses the
  // heap. The slot stays occupied, which keeps it from other types.
  const std::uint32_t type = columns.type[i];
  if (freeByType_.size() <= type) freeByType_.resize(type + 1u);
  PushMin(freeByType_[type], slot);
  ParticleLook& look = looks[static_cast<std::size_t>(slot)];
  if (look.layer < 0 || static_cast<std::size_t>(look.layer) >= layers_.size()) return;
  ParticleLayer& layer = layers_[static_cast<std::size_t>(look.layer)];
  // The entry is given up only if it still names this slot; an index that no longer fits must not
  // strike out another particle.
  if (look.orderIndex >= 0 && static_cast<std::size_t>(look.orderIndex) < layer.order.size() &&
      layer.order[static_cast<std::size_t>(look.orderIndex)] == slot) {
    // Marking the entry instead of erasing it leaves the other particles' orderIndex valid, and
    // lets LayerFor and DropLostLayers call Retire while they walk this very list.
    layer.order[static_cast<std::size_t>(look.orderIndex)] = -1;
    ++layer.dead;
  }
  look.orderIndex = -1;
}

void ParticlePool::EmptyAll() {
  // The drawings have to leave their groups first, while layers_ still holds the references to
  // them.
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].inUse) FreeLayer(static_cast<std::int32_t>(i), true);
  }
  columns.Resize(0);
  looks.clear();
  epochMs = clockMs;
  layers_.clear();
  freeLayers_.clear();
  layerOfParent_.clear();
  for (auto& heap : freeByType_) heap.clear();
  emptied_.clear();
}

void ParticlePool::RebuildFreeSlots() {
  // Rebuilt from the columns alone, for when EmptySlots has cleared slots and lowered the mark,
  // which can leave stale numbers in the heaps.
  for (auto& heap : freeByType_) heap.clear();
  emptied_.clear();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!columns.occupied[i]) {
      emptied_.push_back(static_cast<std::int32_t>(i));
    } else if (!columns.active[i]) {
      const std::uint32_t type = columns.type[i];
      if (freeByType_.size() <= type) freeByType_.resize(type + 1u);
      freeByType_[type].push_back(static_cast<std::int32_t>(i));
    }
  }
  // Ascending lists are already min-heaps.
}

std::int32_t ParticlePool::LayerFor(engine::Group& parent) {
  if (const auto it = layerOfParent_.find(parent.id()); it != layerOfParent_.end()) {
    const ParticleLayer& layer = layers_[static_cast<std::size_t>(it->second)];
    const engine::CustomDrawing* drawing = layer.drawing.get();
    // A drawing counts only while it still sits in this group; one that was removed or moved
    // elsewhere gets replaced below.
    if (drawing && drawing->parent() == &parent) return it->second;
    // Its drawing was taken away: its particles go with it.
    for (const std::int32_t slot : layer.order) {
      if (slot >= 0) Retire(slot);
    }
    FreeLayer(it->second, true);
  }
  std::int32_t index;
  if (!freeLayers_.empty()) {
    // Reusing freed indices keeps layers_ from growing as groups come and go. The index of a layer
    // in use never changes, because its drawing and its particles' looks store it.
    index = freeLayers_.back();
    freeLayers_.pop_back();
  } else {
    index = static_cast<std::int32_t>(layers_.size());
    layers_.emplace_back();
  }
  auto drawing = std::make_unique<engine::CustomDrawing>(
      [pool = self, index](engine::Renderer& renderer, const engine::DrawContext& context) {
        if (const auto alive = pool.lock()) alive->Draw(index, renderer, context);
      });
  ParticleLayer& layer = layers_[static_cast<std::size_t>(index)];
  layer.parent = engine::ObjectRef<engine::Group>(&parent);
  layer.drawing = engine::ObjectRef<engine::CustomDrawing>(parent.Insert(std::move(drawing)));
  layer.order.clear();
  layer.dead = 0;
  layer.inUse = true;
  layerOfParent_[parent.id()] = index;
  return index;
}

void ParticlePool::AddToLayer(std::int32_t index, std::int32_t slot) {
  ParticleLayer& layer = layers_[static_cast<std::size_t>(index)];
  ParticleLook& look = looks[static_cast<std::size_t>(slot)];
  look.layer = index;
  // The index is read before the push, so it is the place the slot is about to take. Appending is
  // what keeps the order sorted by birth.
  look.orderIndex = static_cast<std::int32_t>(layer.order.size());
  layer.order.push_back(slot);
  engine::Group* parent = layer.parent.get();
  engine::CustomDrawing* drawing = layer.drawing.get();
  if (parent && drawing && parent->children().back().get() != drawing) parent->Adopt(*drawing);
}

void ParticlePool::DropLostLayers() {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    ParticleLayer& layer = layers_[i];
    // Freed layers stay in the list with inUse off; freeing one again would put its index in
    // freeLayers_ twice.
    if (!layer.inUse) continue;
    const engine::Group* parent = layer.parent.get();
    const engine::CustomDrawing* drawing = layer.drawing.get();
    if (parent && drawing && drawing->parent() == parent) continue;
    for (const std::int32_t slot : layer.order) {
      if (slot >= 0) Retire(slot);
    }
    FreeLayer(static_cast<std::int32_t>(i), true);
  }
}

void ParticlePool::SweepLayers() {
  // Compacting only once the dead outnumber the living keeps the cost of a death constant.
  for (auto& layer : layers_) {
    // With 100 entries the 51st death triggers it, at 50 it still waits. The floor of 32 spares
    // small layers frequent passes.
    if (layer.dead > 32 && layer.dead * 2 > layer.order.size()) Compact(layer);
  }
}

void ParticlePool::Compact(ParticleLayer& layer) {
  std::size_t kept = 0;
  // Works in place: kept never passes the entry being read. An order of 5, -1, 9 becomes 5, 9, and
  // slot 9's orderIndex goes from 2 to 1 so that Retire still finds it.
  for (const std::int32_t slot : layer.order) {
    if (slot < 0) continue;
    looks[static_cast<std::size_t>(slot)].orderIndex = static_cast<std::int32_t>(kept);
    layer.order[kept++] = slot;
  }
  layer.order.resize(kept);
  layer.dead = 0;
}

void ParticlePool::FreeLayer(std::int32_t index, bool removeDrawing) {
  // Does not retire particles: callers do that first, or drop all slots as EmptyAll does.
  ParticleLayer& layer = layers_[static_cast<std::size_t>(index)];
  if (removeDrawing) {
    if (engine::CustomDrawing* drawing = layer.drawing.get()) {
      if (engine::Group* holder = drawing->parent()) holder->Remove(*drawing);
    }
  }
  // The map entry goes only if it still names this layer, and before the parent reference that
  // supplies its key is reset.
  if (const auto it = layerOfParent_.find(layer.parent.id());
      it != layerOfParent_.end() && it->second == index) {
    layerOfParent_.erase(it);
  }
  layer.order.clear();
  layer.parent = {};
  layer.drawing = {};
  layer.dead = 0;
  layer.inUse = false;
  freeLayers_.push_back(index);
}

void ParticlePool::Draw(std::int32_t index, engine::Renderer& renderer,
                        const engine::DrawContext& context) const {
  // A drawing may still be called with an index from before EmptyAll cleared the layers.
  if (index < 0 || static_cast<std::size_t>(index) >= layers_.size()) return;
  const ParticleLayer& layer = layers_[static_cast<std::size_t>(index)];
  std::vector<engine::Vertex>& vertices = renderer.scratchVertices();
  vertices.clear();
  const engine::Texture* runTexture = nullptr;
  auto runBlend = engine::BlendMode::kNormal;
  const auto flush = [&] {
    if (!vertices.empty()) renderer.DrawQuads(runTexture, vertices, runBlend);
    vertices.clear();
  };
  for (const std::int32_t slot : layer.order) {
    if (slot < 0) continue;
    const auto i = static_cast<std::size_t>(slot);
    if (!columns.active[i]) continue;
    const ParticleLook& look = looks[i];
    const float alpha = context.alpha * look.emitterAlpha * columns.alfa[i];
    if (alpha <= 0) continue;
    const ParticleTypeProperties& type = types[columns.type[i]].properties;
    const engine::ImageSheet* sheet = type.SpriteSheet.get();
    if (!sheet || sheet->frameCount() == 0 || !sheet->texture()) continue;
    const engine::SheetFrame& frame = sheet->frame(FrameOf(look, clockMs, sheet->frameCount()));
    const engine::Texture* texture = sheet->texture().get();
    if (texture != runTexture || type.blendMode != runBlend) {
      // The flush must come before the run's texture and blend mode change, since it draws the
      // collected quads with them.
      flush();
      runTexture = texture;
      runBlend = type.blendMode;
    }

    const float scale = columns.emitterScale[i] * columns.scale[i];
    const float radians = columns.rotation[i] * 3.14159265358979f / 180.f;
    const float cs = std::cos(radians) * scale, sn = std::sin(radians) * scale;
    const engine::Affine m = context.toPixels * engine::Affine{cs, sn, -sn, cs, columns.x[i], columns.y[i]};
    // The anchor is the origin of the quad, so rotation and scale turn about the particle's
    // position. A width of 20 with anchor 0.5 runs from -10 to 10.
    const float x0 = -look.anchorX * frame.width, x1 = x0 + frame.width;
    const float y0 = -look.anchorY * frame.height, y1 = y0 + frame.height;
    const engine::Point corners[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}),
                                      m.Apply({x0, y1})};
    // The box around all four transformed corners, because a rotated quad reaches past any two of
    // them.
    engine::Bounds reach{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& p : corners) reach = reach.United({p.x, p.y, p.x, p.y});
    if (!renderer.MayShow(reach)) continue;

    const engine::TexCoords uv = engine::FrameCoords(*texture, frame);
    const engine::Rgba8 color = engine::VertexColor({look.tint.r, look.tint.g, look.tint.b, 1}, alpha);
    vertices.push_back({corners[0].x, corners[0].y, color, uv.u0, uv.v0});
    vertices.push_back({corners[1].x, corners[1].y, color, uv.u1, uv.v0});
    vertices.push_back({corners[2].x, corners[2].y, color, uv.u1, uv.v1});
    vertices.push_back({corners[3].x, corners[3].y, color, uv.u0, uv.v1});
  }
  // The last run has no following change of texture to send it off.
  flush();
}

}  // namespace tessel
