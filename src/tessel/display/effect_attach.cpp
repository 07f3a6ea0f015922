#include "tessel/display/effect_attach.h"

#include <map>

#include "engine/log.h"
#include "tessel/display/item_lookup.h"
#include "tessel/display/registry.h"

namespace tessel::gSDK {
namespace {

struct EffectLibrary {
  PresetLoader loader;
  std::map<std::string, ParticlePreset, std::less<>> cache;  // by module name
  int counter = 0;                                           // strikes since the last release
};

EffectLibrary& Library() {
  static EffectLibrary library;
  return library;
}

std::string ModuleName(std::string_view preset) {
  return preset.starts_with("gfx_") ? std::string(preset) : "gfx." + std::string(preset);
}

// Moves the wrapper directly above the window item among the children of the item's parent.
void PlaceAbove(engine::Group& wrapper, std::string_view window) {
  engine::DisplayObject* item = FindItem("StrikeGFX", window);
  if (!item) return;
  engine::Group* parent = item->parent();
  if (!parent) {
    engine::Log("_SetInFront: no parent");
    return;
  }
  // The first child of that name, which is the item itself unless a duplicate name sits below it.
  std::optional<std::size_t> index;
  for (std::size_t i = 0; i < parent->size() && !index; ++i) {
    if (parent->child(i)->name == window) index = i;
  }
  if (!index) index = parent->IndexOf(item);
  parent->Adopt(wrapper, *index + 1);
}

}  // namespace

void SetPresetLoader(PresetLoader loader) {
  Library().loader = std::move(loader);
}

std::string StrikeGFX(std::string_view preset, const StrikeParams& params) {
  EffectLibrary& library = Library();
  const std::string module = ModuleName(preset);
  auto cached = library.cache.find(module);
  if (cached == library.cache.end()) {
    std::optional<ParticlePreset> loaded = library.loader ? library.loader(module) : std::nullopt;
    if (!loaded) {
      engine::Log("StrikeGFX: Unknown effect preset '{}'", preset);
      return "";
    }
    cached = library.cache.emplace(module, std::move(*loaded)).first;
  }
  // Held by value: a preset's callbacks may strike again and so touch the cache.
  const ParticlePreset record = cached->second;

  std::string id = std::string(preset) + std::to_string(++library.counter);
  Particles.CreateEmitter(id, {.x = params.x,
                               .y = params.y,
                               .rotation = params.rotation,
                               .visible = true,
                               .loop = params.loop,
                               .autoDestroy = params.autoDestroy,
                               .rect = params.rect,
                               .fillColor = params.color,
                               .imageSheet = record.spriteSheet});
  auto wrapper = std::make_unique<engine::Group>();
  wrapper->name = id;  // named for the reader of the tree; not registered
  auto* group = static_cast<engine::Group*>(engine::Stage().Insert(std::move(wrapper)));
  if (Emitter* emitter = Particles.GetEmitter(id); emitter && emitter->displayObject()) {
    group->Adopt(*emitter->displayObject());
  }
  PlaceAbove(*group, params.window);

  if (record.Init) record.Init(params);
  if (record.Attach) record.Attach(id, params);
  Particles.StartEmitter(id, params.once);
  return id;
}

void RemoveGFX(std::string_view id) {
  if (!id.empty()) Particles.DeleteEmitter(id);
}

void EnableGFX(std::string_view id, bool on) {
  if (id.empty()) return;
  if (on) {
    Particles.StartEmitter(id);
  } else {
    Particles.StopEmitter(id);
  }
}

void SetGFXPosition(std::string_view id, float x, float y) {
  if (id.empty()) return;
  if (Emitter* emitter = Particles.GetEmitter(id)) emitter->x = x, emitter->y = y;
}

void SetGFXScale(std::string_view id, float scale) {
  if (id.empty()) return;
  if (Emitter* emitter = Particles.GetEmitter(id)) emitter->scale = scale;
}

bool IsGFXExists(std::string_view id) {
  return !id.empty() && Particles.GetEmitter(id) != nullptr;
}

void ReleaseFxLibrary() {
  // Dropping a record drops its sheet; the next strike loads the module again, which makes its types anew.
  Library().cache.clear();
  Library().counter = 0;
}

}  // namespace tessel::gSDK
