/*
 * Finds filters whose turbulence can be replaced by noise computed beforehand, and points the
 * elements that use them at copies of their own. Definitions are learned first, as filter
 * templates with placeholders in braces and as class rules. Layers are then rewritten against what
 * was learned, so a definition that comes later has no effect on a layer already done. A filter
 * that does not qualify is not recorded, and references to it stay as they are.
 */
#include "noise_plan.h"

#include <cmath>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

namespace baker {
namespace {

std::string Print(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Ids come back in the order of the list, which is the order the filters apply: "url(#a)
// url('#b')" gives a, b.
std::vector<std::string> Urls(const std::string& list) {
  static const std::regex url(R"(url\(\s*['"]?#([^)'"\s]+)['"]?\s*\))");
  std::vector<std::string> ids;
  for (std::sregex_iterator it(list.begin(), list.end(), url), end; it != end; ++it) ids.push_back((*it)[1]);
  return ids;
}

// A turbulence that a computed noise can stand for: no stitching, no subregion, a whole seed.
std::optional<TurbulenceSpec> Computable(pugi::xml_node turbulence) {
  // An attribute's mere presence rules the turbulence out, whatever its value.
  for (const char* a : {"x", "y", "width", "height"})
    if (turbulence.attribute(a)) return std::nullopt;
  if (std::string(turbulence.attribute("stitchTiles").value()) == "stitch") return std::nullopt;
  TurbulenceSpec spec;
  spec.fractal = std::string(turbulence.attribute("type").value()) == "fractalNoise";
  std::istringstream frequency(turbulence.attribute("baseFrequency").value());
  // ".02 .1" sets both frequencies, ".02" uses .02 for both, and a missing attribute gives 0 for
  // both.
  if (!(frequency >> spec.frequency_x)) spec.frequency_x = 0;
  if (!(frequency >> spec.frequency_y)) spec.frequency_y = spec.frequency_x;
  spec.octaves = turbulence.attribute("numOctaves").as_int(1);
  const double seed = turbulence.attribute("seed").as_double(0);
  if (seed != std::floor(seed)) return std::nullopt;
  spec.seed = int(seed);
  return spec;
}

bool Linear(pugi::xml_node n) {
  return std::string(n.attribute("color-interpolation-filters").value()) == "linearRGB";
}

// A length of a filter region: a fraction, or a percentage of the bounding box.
std::optional<double> Fraction(pugi::xml_attribute a, double fallback) {
  // "-10%" gives -.1 and ".2" gives .2, while "10px" gives nothing, because text is left over
  // after the number.
  if (!a) return fallback;
  std::string v = a.value();
  const bool percent = !v.empty() && v.back() == '%';
  if (percent) v.pop_back();
  char* end = nullptr;
  const double d = std::strtod(v.c_str(), &end);
  if (end == v.c_str() || *end) return std::nullopt;
  return percent ? d / 100 : d;
}

}  // namespace

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
    text.replace(at, what.size(), with);
}

// Works all or nothing: the filter is stored in the last line, so each earlier return leaves it
// unknown and its elements untouched.
void NoisePlan::Learn(pugi::xml_node def) {
  const std::string tag = def.name();
  if (tag == "style") {
    // Matches a class rule whose one declaration is a filter, such as ".a{filter:url(#x)}"; with a
    // semicolon after the value it does not match. A later rule for the same class replaces the
    // earlier one.
    static const std::regex rule(R"(\.([\w-]+)\s*\{\s*filter\s*:\s*([^;}]*)\})");
    const std::string text = def.text().get();
    for (std::sregex_iterator it(text.begin(), text.end(), rule), end; it != end; ++it)
      classes_[(*it)[1]] = Urls((*it)[2]);
    return;
  }
  if (tag != "filter" || Linear(def) || !*def.attribute("id").value()) return;
  if (std::string(def.attribute("primitiveUnits").value()) == "objectBoundingBox") return;
  NoiseFilter filter;
  filter.user_space = std::string(def.attribute("filterUnits").value()) == "userSpaceOnUse";
  // A missing length falls back to the standard filter region, 10% beyond the box on each side.
  const auto x = Fraction(def.attribute("x"), -.1), y = Fraction(def.attribute("y"), -.1);
  const auto w = Fraction(def.attribute("width"), 1.2), h = Fraction(def.attribute("height"), 1.2);
  if (!x || !y || !w || !h) return;
  // Those fallbacks are fractions of a box and mean nothing as user space coordinates, so here all
  // four lengths must be written out.
  if (filter.user_space &&
      !(def.attribute("x") && def.attribute("y") && def.attribute("width") && def.attribute("height")))
    return;
  filter.x = *x, filter.y = *y, filter.w = *w, filter.h = *h;
  // The changes are made on a copy, so the picture's own definition survives, also when a later
  // primitive makes this return.
  pugi::xml_document copy;
  pugi::xml_node twin = copy.append_copy(def);
  twin.attribute("id").set_value("{id}");
  for (auto primitive : twin.children()) {
    if (Linear(primitive)) return;
    if (std::string(primitive.name()) != "feTurbulence") continue;
    const auto spec = Computable(primitive);
    // One turbulence that cannot be computed gives up the whole filter.
    if (!spec) return;
    // The computed noise in its place, laid over exactly the rectangle it was computed for.
    const std::string result = primitive.attribute("result").value();
    // The result name was saved above because the loop below wipes the attributes, and later
    // primitives refer to it.
    primitive.set_name("feImage");
    while (primitive.first_attribute()) primitive.remove_attribute(primitive.first_attribute());
    // The number is taken before the noise is added below, so the first turbulence gets {image:0}
    // and the number is its position in noises.
    primitive.append_attribute("href") = ("{image:" + std::to_string(filter.noises.size()) + "}").c_str();
    // A second character tells "width" and "height" from "x" and "y"; the first character then
    // picks the placeholder.
    for (const char* a : {"x", "y", "width", "height"})
      primitive.append_attribute(a) = a[1] ? (a[0] == 'w' ? "{w}" : "{h}") : (a[0] == 'x' ? "{x}" : "{y}");
    // Stretches the image to fill the rectangle instead of keeping its proportions.
    primitive.append_attribute("preserveAspectRatio") = "none";
    if (!result.empty()) primitive.append_attribute("result") = result.c_str();
    filter.noises.push_back(*spec);
  }
  // A filter without turbulence gains nothing from a copy.
  if (filter.noises.empty()) return;
  filter.text = Print(twin);
  filters_[def.attribute("id").value()] = std::move(filter);
}

// Changes the layer in place and returns the rewritten elements, parents before their children.
// The caller's counter runs on, so tags stay unique across layers that share it.
std::vector<NoisyElement> NoisePlan::Rewrite(pugi::xml_node layer, int& tags) const {
  std::vector<NoisyElement> out;
  std::function<void(pugi::xml_node)> visit = [&](pugi::xml_node e) {
    // Only what is drawn in canvas space: nothing moved, and nothing drawn elsewhere.
    if (e.attribute("transform")) return;
    const std::string tag = e.name();
    if (tag == "pattern" || tag == "mask" || tag == "clipPath" || tag == "marker" || tag == "symbol" ||
        tag == "defs")
      return;
    std::vector<std::string> list;
    const std::string style = e.attribute("style").value();
    // An inline style that mentions a filter leaves the list empty: the element stays as it is,
    // but its children are still visited.
    if (style.find("filter") == std::string::npos) {
      if (auto f = e.attribute("filter")) list = Urls(f.value());
      // A class rule overrides the filter attribute, as style sheets do over presentation
      // attributes.
      int rules = 0;
      for (const auto& word : Words(e.attribute("class").value()))
        if (auto it = classes_.find(word); it != classes_.end()) list = it->second, ++rules;
      if (rules > 1) list.clear();  // which rule wins is the cascade's business: leave it to librsvg
    }
    std::vector<std::string> noisy;
    for (const auto& id : list)
      if (filters_.count(id)) noisy.push_back(id);
    std::vector<pugi::xml_node> children;
    for (auto child : e.children())
      if (child.type() == pugi::node_element) children.push_back(child);
    if (!noisy.empty()) {
      NoisyElement element;
      element.tag = "n" + std::to_string(tags++);
      // Printed before the style below is changed and before the children are visited, so it holds
      // the element with its original filter references.
      element.alone.text = Print(e);
      element.filters = noisy;
      std::string twin;
      // With the list "a b", only a known and the tag n3, this gives "url(#a--n3) url(#b) "; plain
      // filters keep their place in the chain.
      for (const auto& id : list)
        twin += "url(#" + id + (filters_.count(id) ? "--" + element.tag : "") + ") ";
      // An inline style wins over both a class rule and the attribute, so neither has to be
      // removed.
      const std::string joined = (style.empty() ? "" : style + ";") + "filter:" + twin;
      if (auto s = e.attribute("style"))
        s.set_value(joined.c_str());
      else
        e.append_attribute("style") = joined.c_str();
      out.push_back(std::move(element));
    }
    // Children are visited even below a rewritten element, so noisy elements may nest, each with a
    // tag of its own.
    for (auto child : children) visit(child);
  };
  visit(layer);
  return out;
}

}  // namespace baker
