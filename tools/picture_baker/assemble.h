#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compose.h"
#include "plane.h"
#include "source.h"

namespace baker {

// The colour of every shadow (a plum, never grey).
inline constexpr std::array<float, 3> kShade{.07f, .03f, .06f};
// The colour of an item's cast shadow as the game lays it.
inline constexpr std::array<float, 3> kShadowColour{kShade[0] * .6f, kShade[1] * .6f, kShade[2] * .6f};
// Alpha below which a finished item is trimmed away.
inline constexpr float kTrimAlpha = .015f;

// An item between composing and cutting: straight colour over its box of the canvas.
struct ItemState {
  const Layer* layer = nullptr;
  std::string name;
  Box box;
  Rgba colour;
  Plane shadow;
  bool whole = false;
};

// An item after the finish, ready to be cut.
struct FinishedItem {
  Rgba sprite;     // straight colour and alpha as the game lays them, over the item's box
  Plane coverage;  // the item's wobbled alpha: its silhouette, for trimming and outlines
  Plane shadow;    // wobbled shadow alpha, or empty
};

bool Opaque(const Plane& alpha);

// Cuts the finished background and items into the game's pictures and lays out the layout list:
// the background first, then every shadow, then the items in document order.
class Assembler {
 public:
  Assembler(const Picture& picture, const BakeSettings& settings) : picture_(picture), settings_(settings) {}

  BakedPicture& Result() { return result_; }

  void Background(const Rgba& finished);

  void Item(const Layer& layer, const std::vector<const ItemState*>& states,
            const std::vector<FinishedItem*>& done);

  void Animation(const Layer& layer, const ItemState& first, const std::vector<FinishedItem*>& frames);

  void Proxy(const Layer& layer) { main_.push_back({layer.name, 0, 0, 100}); }

  void Instance(const Layer& layer);

  void Finish();

 private:
  void Add(const std::string& file, const Box& box, Rgba pixels, int scale, bool jpeg);

  void Place(const std::string& name, const Box& box, int opacity, std::vector<LayoutItem>& list);

  const Picture& picture_;
  const BakeSettings& settings_;
  BakedPicture result_;
  std::vector<LayoutItem> main_, shadows_;
  std::vector<std::pair<const Layer*, std::size_t>> instances_;
  std::map<std::string, Box> positions_;
  std::set<std::string> animations_;
};

}  // namespace baker
