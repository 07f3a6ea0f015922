/*
 * Turns a preset's data into particle types and a record that fits them onto emitters. LoadPreset
 * does the work of loading: it gets the sheet, registers it as an animation where the preset has a
 * key, and creates the types. The record's Attach runs later, for a given emitter, and finds those
 * types again by name alone. The two stages therefore depend on TypeName giving the same names
 * both times.
 */
#include "gfx/preset_library.h"

#include <string>
#include <utility>

#include "engine/random.h"
#include "gfx/preset_spec.h"
#include "tessel/display/atlas.h"
#include "tessel/display/images.h"
#include "tessel/particles/particles.h"

namespace gfx {
namespace {

using tessel::Particles;

// Being local to the function, the query is constructed at first use, whatever the order of static
// initialisation. It is empty until InstallPresets fills it.
std::function<bool()>& SceneAbandoned() {
  static std::function<bool()> query;
  return query;
}

// Numbers start at 1: the stem "leaf" with number 3 gives "leaf3". A single type keeps its bare
// name, and the number is ignored.
std::string TypeName(const PresetSpec& spec, int number) {
  return spec.types == TypeSet::kOne || spec.types == TypeSet::kWholeAtlas
             ? std::string(spec.type)
             : std::string(spec.type) + std::to_string(number);
}

// Numbered types are counted by the spec, not by the sheet, so typeCount must match types that
// loading really makes.
int AttachedTypes(const PresetSpec& spec) {
  return spec.types == TypeSet::kOne || spec.types == TypeSet::kWholeAtlas ? 1 : spec.typeCount;
}

double RateOf(const PresetSpec& spec, int index, const tessel::StrikeParams& params) {
  switch (spec.rateRule) {
    case RateRule::kFixed:
      // The index starts at 0 although type names start at 1. A single rate serves every type;
      // with any other number of rates, at() throws when the list is too short.
      return spec.rates.size() == 1 ? spec.rates[0] : spec.rates.at(static_cast<std::size_t>(index));
    case RateRule::kStrikeRate:
      return params.rate.value_or(spec.rates.at(0));  // only an absent rate takes the default
    case RateRule::kDrawnBurst:
      // Attach asks once per type, so several types on one emitter get separate draws.
      return 0.2 + engine::Decoration().Real() * 0.4;
    case RateRule::kDrawnGlint:
      // A draw of 1 gives 0.135 and a draw of 10 gives 0.18.
      return 0.13 + engine::Decoration().Integer(10) / 200.0;
  }
  return 0;
}

void Attach(const PresetSpec& spec, std::string_view id, const tessel::StrikeParams& params) {
  // Detaching first makes a repeated attach replace the emitter's types instead of adding to them.
  Particles.DetachParticleTypes(id);
  for (int i = 0; i < AttachedTypes(spec); ++i) {
    Particles.AttachParticleType(id, TypeName(spec, i + 1), RateOf(spec, i, params), spec.durationMs, 0);
  }
  // Without an emitter of this id the settings are skipped. A setting that the spec leaves unset
  // is not written, so the emitter's own value stays.
  if (tessel::Emitter* emitter = Particles.GetEmitter(id)) {
    if (spec.loop) emitter->loop = *spec.loop;
    if (spec.autoDestroy) emitter->autoDestroy = *spec.autoDestroy;
    if (spec.alpha) emitter->alpha = *spec.alpha;
  }
}

void MakeType(const PresetSpec& spec, int number, std::shared_ptr<engine::ImageSheet> sheet,
              std::optional<tessel::SpriteSequence> sequence) {
  // A copy, because the spec is shared and must serve later loads unchanged. Without a sequence
  // the copy keeps the spec's sequenceData.
  tessel::ParticleTypeProperties properties = spec.particle;
  properties.SpriteSheet = std::move(sheet);
  if (sequence) properties.sequenceData = *sequence;
  Particles.CreateParticleType(TypeName(spec, number), std::move(properties));
}

}  // namespace

void InstallPresets(std::function<bool()> sceneAbandoned) {
  SceneAbandoned() = std::move(sceneAbandoned);
  tessel::gSDK::SetPresetLoader(&LoadPreset);
}

std::optional<tessel::ParticlePreset> LoadPreset(std::string_view module) {
  constexpr std::string_view kFolder = "gfx.";
  if (!module.starts_with(kFolder)) return std::nullopt;
  const PresetSpec* found = FindPreset(module.substr(kFolder.size()));
  if (!found) return std::nullopt;
  const PresetSpec& spec = *found;

  std::shared_ptr<engine::ImageSheet> sheet;
  std::vector<tessel::AtlasFrame> frames;
  switch (spec.source) {
    case SheetSource::kImage:
      sheet = tessel::TGameItem::LoadImage(spec.image);
      break;
    case SheetSource::kStar: {
      // An unset query counts as not abandoned. The answer is taken at load, so a record keeps its
      // star even if the scene's state changes later.
      const bool abandoned = SceneAbandoned() && SceneAbandoned()();
      sheet = tessel::TGameItem::LoadImage(abandoned ? "gfx/darkstar.png" : "gfx/colorstar.png");
      break;
    }
    case SheetSource::kAnimation: {
      tessel::AtlasSheet atlas = tessel::TGameItem::LoadAnimation(spec.image);
      sheet = std::move(atlas.sheet);
      frames = std::move(atlas.frames);
      break;
    }
  }
  // No sheet means no frames, so a one-per-frame preset then makes no types.
  const int frameCount = sheet ? sheet->frameCount() : 0;
  if (!spec.animationKey.empty()) {
    tessel::gSDK::AddAnimation(spec.animationKey, sheet, frameCount, frames, false);
  }

  // Frames count from 1, so type k of a one-per-frame preset shows frame k.
  const auto still = [&](int frame) {
    return tessel::SpriteSequence{.start = frame, .count = 1, .timeMs = spec.frameTimeMs, .loopCount = 0};
  };
  switch (spec.types) {
    case TypeSet::kOne:
      MakeType(spec, 1, sheet, std::nullopt);
      break;
    case TypeSet::kOnePerFrame:
      for (int k = 1; k <= frameCount; ++k) MakeType(spec, k, sheet, still(k));
      break;
    case TypeSet::kRandomFaces:
      // The same face may come up twice.
      for (int k = 1; k <= spec.typeCount; ++k)
        MakeType(spec, k, sheet, still(engine::Decoration().Integer(frameCount)));
      break;
    case TypeSet::kWholeAtlas:
      MakeType(spec, 1, sheet,
               tessel::SpriteSequence{
                   .start = 1, .count = frameCount, .timeMs = spec.frameTimeMs, .loopCount = 0});
      break;
  }

  // Attach holds the spec by reference, so the preset table must outlive every record. The
  // strike's parameters arrive anew with each call.
  return tessel::ParticlePreset{
      .spriteSheet = sheet,
      .Attach = [&spec](std::string_view id,
                        const tessel::StrikeParams& params) { Attach(spec, id, params); },
  };
}

}  // namespace gfx
