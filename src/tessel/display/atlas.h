#pragma once

// Texture atlases and the animation registry. An atlas is an XML list of named frame rectangles beside
// its picture; it is parsed once per run and cut into an image sheet at most once per scene, and every
// sprite of that atlas shares the sheet.

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/texture.h"

namespace tessel {

// One frame of a parsed atlas, in whole pixels of the atlas picture as written.
struct AtlasFrame {
  std::string name;
  float x = 0, y = 0, width = 0, height = 0;
};

struct ParsedAtlas {
  std::vector<AtlasFrame> frames;  // in document order: frame i of the sheet is the i-th
};

struct AnimationEntry {
  std::shared_ptr<engine::ImageSheet> sheet;
  int frames = 0;
  std::unordered_map<std::string, int> nameIndices;  // frame name to frame number, from 1
  bool persistant = false;                           // survives ReleaseAnimations
};

// An atlas picture cut into its frames, with the frames as parsed.
struct AtlasSheet {
  std::shared_ptr<engine::ImageSheet> sheet;
  std::vector<AtlasFrame> frames;
};

namespace gSDK {

// Parsed atlases by file name; filled by ParseAnimation and kept for the whole run.
const std::map<std::string, ParsedAtlas, std::less<>>& AnimationXMLCache();

// Forgets every atlas read so far, parsed or registered, persistent ones too: for a run whose resource
// files change under it (a test).
void ForgetParsedAnimations();
void ForgetAnimations();

// The atlas of an XML file in the resource directory, from the cache after the first call. Each child of
// the first top-level TextureAtlas element is one frame. A file that is missing or holds no atlas gives
// nothing and is logged.
const ParsedAtlas* ParseAnimation(std::string_view file);

// Registers an entry. A missing key prints "Unnamed animation", a taken one "Dublicate animation: " + key;
// either way nothing changes. Frame names map to their positions; a repeated name keeps the later one.
void AddAnimation(std::string_view key, std::shared_ptr<engine::ImageSheet> sheet, int count,
                  std::span<const AtlasFrame> frames, bool persistant);
// The entry, or null.
const AnimationEntry* GetAnimation(std::string_view key);
// Loads the atlas `key` (key + ".xml" and key + ".png") and registers it under the key.
void LoadAnimation(std::string_view key, bool persistant);
// The entries registered.
std::size_t CountAnimations();
// Drops every entry that is not persistent. Sprites that show its sheet keep showing it.
void ReleaseAnimations();

// Positions (from 1) of the frames of a parsed atlas file whose names contain a match of the regular
// expression; a bad expression is logged and matches nothing.
std::vector<int> GetFramesByPrefix(std::string_view atlasFile, std::string_view pattern);
// The frame number of an image of an atlas entry: its name, or its name without the extension.
std::optional<int> GetAtlasSubTexture(const AnimationEntry& entry, std::string_view image);

}  // namespace gSDK

}  // namespace tessel
