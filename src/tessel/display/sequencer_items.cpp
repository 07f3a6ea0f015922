/*
 * Connects item names to the shared sequencer and turns atlas frame names into numbers. Playing
 * binds the sequence first and marks the item second; stopping keeps the position. The lookups
 * count differently: GetFrameIndex gives an index from 0, while GetFrameIndices gives positions
 * from 1, as a sequence's frames need them.
 */
#include <string>

#include "engine/log.h"
#include "tessel/display/atlas.h"
#include "tessel/display/sdk.h"
#include "tessel/display/sequencer.h"

namespace tessel {

void PlayAnimation(std::string_view item, std::string_view sequence, SequenceCallback onComplete) {
  // prepare leaves the playing mark as it was, so without the play call a paused item would stay
  // on the first frame.
  gSequencer.prepare(item, sequence, std::move(onComplete));
  gSequencer.play(item);
}

void PlayAnimation(std::string_view item, const SequenceDef& definition, SequenceCallback onComplete) {
  gSequencer.add(definition);
  PlayAnimation(item, std::string_view(definition.name), std::move(onComplete));
}

void StopAnimation(std::string_view item) {
  gSequencer.pause(item);
}

std::optional<int> GetFrameIndex(std::string_view animation, std::string_view frame) {
  const AnimationEntry* entry = gSDK::GetAnimation(animation);
  if (!entry) engine::Fatal("GetFrameIndex: " + std::string(animation));
  const auto it = entry->nameIndices.find(std::string(frame));
  if (it == entry->nameIndices.end()) return std::nullopt;
  // nameIndices counts from 1: a frame stored as 3 comes back as 2.
  return it->second - 1;
}

namespace gSDK {
namespace {

template <class Names>
std::vector<int> FramePositions(std::string_view folder, std::string_view prefix, const Names& suffixes) {
  const std::string key = GetGraphicsAsset(folder.empty() ? std::string(prefix)
                                                          : std::string(folder) + "/" + std::string(prefix));
  if (!GetAnimation(key)) LoadAnimation(key, false);
  const AnimationEntry& entry = *GetAnimation(key);
  std::vector<int> positions;
  // The result keeps the order and repeats of the numbers but holds atlas positions: if suffix 3
  // names the atlas's first frame, it adds 1.
  for (const int suffix : suffixes) {
    const std::string name = std::string(prefix) + "_" + std::to_string(suffix);
    if (const auto it = entry.nameIndices.find(name); it != entry.nameIndices.end()) {
      positions.push_back(it->second);
    } else {
      engine::Log("GetFrameIndices: no frame '{}' in '{}'", name, key);
    }
  }
  return positions;
}

}  // namespace

std::vector<int> GetFrameIndices(std::string_view folder, std::span<const int> numbers,
                                 std::string_view prefix) {
  return FramePositions(folder, prefix, numbers);
}

std::vector<int> GetFrameIndices(std::string_view folder, int count, std::string_view prefix) {
  std::vector<int> numbers;
  // A count of 0 or less gives an empty list, though the atlas is still loaded.
  for (int i = 1; i <= count; ++i) numbers.push_back(i);
  return FramePositions(folder, prefix, numbers);
}

bool IsPlayingAnimation(std::string_view item) {
  return gSequencer.isPlaying(item);
}

}  // namespace gSDK

}  // namespace tessel
