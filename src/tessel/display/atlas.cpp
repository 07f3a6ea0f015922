/*
 * Keeps the run's animation entries in one map that lives inside a function. AddAnimation fills
 * it, GetAnimation hands out pointers into it, and the release functions erase from it, so such a
 * pointer must not be kept across a release. Sheets are held by shared_ptr and outlive their entry
 * while something else holds them.
 */
#include "tessel/display/atlas.h"

#include <utility>

#include "engine/log.h"

namespace tessel::gSDK {
namespace {

std::map<std::string, AnimationEntry, std::less<>>& AnimationsList() {
  static std::map<std::string, AnimationEntry, std::less<>> list;
  return list;
}

}  // namespace

void AddAnimation(std::string_view key, std::shared_ptr<engine::ImageSheet> sheet, int count,
                  std::span<const AtlasFrame> frames, bool persistant) {
  if (key.empty()) {
    engine::Log("Unnamed animation");
    return;
  }
  auto& list = AnimationsList();
  if (list.contains(key)) {
    engine::Log("Dublicate animation: {}", key);
    return;
  }
  AnimationEntry entry{.sheet = std::move(sheet), .frames = count, .persistant = persistant};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Vector index 0 becomes frame number 1.
    entry.nameIndices.insert_or_assign(frames[i].name, static_cast<int>(i + 1));
  }
  list.emplace(std::string(key), std::move(entry));
}

const AnimationEntry* GetAnimation(std::string_view key) {
  const auto& list = AnimationsList();
  const auto it = list.find(key);
  return it == list.end() ? nullptr : &it->second;
}

std::size_t CountAnimations() {
  return AnimationsList().size();
}

void ReleaseAnimations() {
  // Entries without a sheet also stay, whatever their persistant flag.
  std::erase_if(AnimationsList(),
                [](const auto& entry) { return entry.second.sheet && !entry.second.persistant; });
}

void ForgetAnimations() {
  AnimationsList().clear();
  ForgetParsedAnimations();
}

std::optional<int> GetAtlasSubTexture(const AnimationEntry& entry, std::string_view image) {
  // The full name goes first, so a frame whose own name has a dot is found before "hero.png" is
  // cut to "hero".
  if (const auto it = entry.nameIndices.find(std::string(image)); it != entry.nameIndices.end())
    return it->second;
  const auto dot = image.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto it = entry.nameIndices.find(std::string(image.substr(0, dot)));
  return it == entry.nameIndices.end() ? std::nullopt : std::optional<int>(it->second);
}

}  // namespace tessel::gSDK
