/*
 * Turns atlas XML into frame lists and caches them by file name. ParseAnimation reads the text,
 * builds the XML tree and stores the result; GetFramesByPrefix searches that cached list, and
 * LoadAnimation passes a cut sheet on to the animation registry.
 */
#include <charconv>
#include <regex>

#include "engine/log.h"
#include "tessel/base/text_files.h"
#include "tessel/base/xml.h"
#include "tessel/display/atlas.h"
#include "tessel/display/images.h"

namespace tessel::gSDK {
namespace {

std::map<std::string, ParsedAtlas, std::less<>>& Cache() {
  static std::map<std::string, ParsedAtlas, std::less<>> cache;
  return cache;
}

// An attribute as a number of pixels; 0 when it is missing or not a number.
float Pixels(const xml::Element& frame, std::string_view attribute) {
  const std::string* text = frame.Attribute(attribute);
  float value = 0;
  // from_chars leaves the value at 0 when it fails, and stops at the first character that does not
  // fit: "12px" gives 12.
  if (text) std::from_chars(text->data(), text->data() + text->size(), value);
  return value;
}

}  // namespace

const std::map<std::string, ParsedAtlas, std::less<>>& AnimationXMLCache() {
  return Cache();
}

void ForgetParsedAnimations() {
  Cache().clear();
}

const ParsedAtlas* ParseAnimation(std::string_view file) {
  auto& cache = Cache();
  // Map nodes do not move, so the returned pointer survives later insertions, until
  // ForgetParsedAnimations clears the cache.
  if (const auto it = cache.find(file); it != cache.end()) return &it->second;
  const xml::Element root = xml::collect(ReadTextFile(file));
  const xml::Element* atlas = xml::find_node(&root, "TextureAtlas");
  // A missing file ends here too, since its empty text yields a root without children. Failures
  // are not cached, so the next call reads the file again.
  if (!atlas) {
    engine::Log("ParseAnimation: no texture atlas in '{}'", file);
    return nullptr;
  }
  ParsedAtlas parsed;
  for (const xml::Node& node : atlas->children) {
    const xml::Element* frame = node.element();
    // Text runs take no frame number, while an element without a name still does, which keeps
    // positions in step with the elements.
    if (!frame) continue;
    const std::string* name = frame->Attribute("name");
    parsed.frames.push_back({.name = name ? *name : std::string(),
                             .x = Pixels(*frame, "x"),
                             .y = Pixels(*frame, "y"),
                             .width = Pixels(*frame, "width"),
                             .height = Pixels(*frame, "height")});
  }
  return &cache.emplace(std::string(file), std::move(parsed)).first->second;
}

void LoadAnimation(std::string_view key, bool persistant) {
  const AtlasSheet atlas = TGameItem::LoadAnimation(key);
  AddAnimation(key, atlas.sheet, static_cast<int>(atlas.frames.size()), atlas.frames, persistant);
}

std::vector<int> GetFramesByPrefix(std::string_view atlasFile, std::string_view pattern) {
  std::vector<int> positions;
  const ParsedAtlas* atlas = ParseAnimation(atlasFile);
  if (!atlas) return positions;
  std::regex expression;
  try {
    // The constructor throws on a malformed pattern, so it is caught here and the caller gets an
    // empty list.
    expression = std::regex(pattern.begin(), pattern.end());
  } catch (const std::regex_error&) {
    engine::Log("GetFramesByPrefix: bad pattern '{}'", pattern);
    return positions;
  }
  for (std::size_t i = 0; i < atlas->frames.size(); ++i) {
    // The match may lie anywhere in the name, so a true prefix needs "^": for idle, walk1, walk2
    // the pattern "^walk" gives 2 and 3.
    if (std::regex_search(atlas->frames[i].name, expression)) positions.push_back(static_cast<int>(i + 1));
  }
  return positions;
}

}  // namespace tessel::gSDK
