#pragma once

#include <map>
#include <string>
#include <vector>

#include "source.h"

namespace pugi {
class xml_node;
}

namespace baker {

// Most of what librsvg spends on a picture goes into feTurbulence. For an element drawn in canvas space
// (no transform on it or above it) the noise is a plain function of the canvas position, so the baker
// computes it, only over that element's filter region, and the filter reads it back through feImage:
// the same pixels at a fraction of the cost. This plan finds the filters and elements that allow it.
class NoisePlan {
 public:
  // Learns from one definition: a filter whose noise can be computed, or a style sheet's filter classes.
  void Learn(pugi::xml_node definition);

  const std::map<std::string, NoiseFilter>& Filters() const { return filters_; }

  // Points the layer's elements that are drawn in canvas space at twins of their noise filters
  // (ids "<filter>--<tag>", defined at render time); returns them, with their text as they were.
  // `tags` numbers them through the picture.
  std::vector<NoisyElement> Rewrite(pugi::xml_node layer, int& tags) const;

 private:
  std::map<std::string, NoiseFilter> filters_;
  std::map<std::string, std::vector<std::string>> classes_;  // class -> the filters its rule applies
};

// The twin of a noise filter for one element, its noise images written and placed over `region`
// (user space, whole design pixels): `image(i)` writes noise i and returns its file name.
template <class MakeImage>
std::string TwinFilter(const NoiseFilter& filter, const std::string& id, const Box& region, MakeImage image);

void ReplaceAll(std::string& text, const std::string& what, const std::string& with);

template <class MakeImage>
std::string TwinFilter(const NoiseFilter& filter, const std::string& id, const Box& region, MakeImage image) {
  std::string text = filter.text;
  ReplaceAll(text, "{id}", id);
  for (std::size_t i = 0; i < filter.noises.size(); ++i)
    ReplaceAll(text, "{image:" + std::to_string(i) + "}", image(i));
  ReplaceAll(text, "{x}", std::to_string(region.x));
  ReplaceAll(text, "{y}", std::to_string(region.y));
  ReplaceAll(text, "{w}", std::to_string(region.w));
  ReplaceAll(text, "{h}", std::to_string(region.h));
  return text;
}

}  // namespace baker
