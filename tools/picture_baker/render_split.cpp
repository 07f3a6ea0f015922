/*
 * Answers two questions about a picture's elements: whether a group can be drawn child by child,
 * and whether a child can be cropped. The constructor goes through the picture's definitions once
 * and keeps the CSS class rules and an estimate of how far each filter spreads. Splittable and
 * Croppable then consult those tables together with the text of the element. Where a check is
 * coarse, it leans towards refusing, which costs speed but not pixels.
 */
#include "render_split.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace baker {
namespace {

// Farther than this (in the filter's user units) and a child scaled up a little could spread past the
// crop's margin of 44 design pixels.
constexpr double kCroppableReach = 14;

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The property name must follow the start, a semicolon, a brace or a space, so "fill-opacity:"
// does not count as "opacity:".
bool Affects(const std::string& declarations) {
  static const std::regex effect(R"((^|[;{\s])(opacity|filter|mask|clip-path|mix-blend-mode|isolation)\s*:)");
  return std::regex_search(declarations, effect);
}

// Reads numbers parted by spaces or commas and returns the largest magnitude, or the sum of
// magnitudes. "2 4" gives 4 with largest_abs and 6 without; empty text gives 0.
double Numbers(const char* text, bool largest_abs) {
  std::istringstream in(text);
  double best = 0;
  for (std::string w; std::getline(in >> std::ws, w, ' ');) {
    std::replace(w.begin(), w.end(), ',', ' ');
    std::istringstream part(w);
    for (double v; part >> v;) best = largest_abs ? std::max(best, std::fabs(v)) : best + std::fabs(v);
  }
  return best;
}

}  // namespace

// Keeps a reference, so the picture must outlive this object, and its definitions must be filled
// in before this runs.
RenderSplit::RenderSplit(const Picture& picture) : picture_(picture) {
  static const std::regex rule(R"(\.([\w-]+)\s*\{([^}]*)\})");
  for (const auto& def : picture.defs) {
    pugi::xml_document doc;
    if (!doc.load_string(def.text.c_str())) continue;
    const pugi::xml_node root = doc.document_element();
    const std::string tag = root.name();
    if (tag == "style") {
      const std::string text = root.text().get();
      // A class may have several rules. They are joined, with a semicolon so that the last
      // declaration of one does not run into the next.
      for (std::sregex_iterator it(text.begin(), text.end(), rule), end; it != end; ++it)
        rules_[(*it)[1]] += std::string((*it)[2]) + ";";
    } else if (tag == "filter") {
      // Steps add up, since one can spread what another has already spread. A blur of 4 with an
      // offset of (2, 1) reaches 12 + 3 = 15, just over kCroppableReach.
      double reach = 0;
      for (auto p : root.children()) {
        const std::string name = p.name();
        // A Gaussian has practically faded out at three standard deviations.
        if (name == "feGaussianBlur") reach += 3 * Numbers(p.attribute("stdDeviation").value(), true);
        if (name == "feOffset")
          reach += std::fabs(p.attribute("dx").as_double()) + std::fabs(p.attribute("dy").as_double());
        // The map shifts a pixel by scale times (channel - .5), so by half the scale at most.
        if (name == "feDisplacementMap") reach += p.attribute("scale").as_double() / 2;
        if (name == "feMorphology") reach += Numbers(p.attribute("radius").value(), true);
        if (name == "feDropShadow")
          reach += 3 * Numbers(p.attribute("stdDeviation").value(), true) +
                   std::fabs(p.attribute("dx").as_double()) + std::fabs(p.attribute("dy").as_double());
        // These can paint far from their input, so the huge number rules cropping out.
        if (name == "feImage" || name == "feTile" || name == "feConvolveMatrix") reach += 1e9;
      }
      reach_[root.attribute("id").value()] = reach;
    }
  }
}

bool RenderSplit::Splittable(pugi::xml_node group) const {
  if (std::string(group.name()) != "g") return false;
  // Presence is enough to refuse: even opacity="1" does.
  for (const char* a : {"opacity", "filter", "mask", "clip-path", "style", "mix-blend-mode", "isolation"})
    if (group.attribute(a)) return false;
  for (const auto& cls : Words(group.attribute("class").value()))
    if (auto it = rules_.find(cls); it != rules_.end() && Affects(it->second)) return false;
  int children = 0;
  std::set<std::string> ids;
  for (auto child : group.children()) {
    if (child.type() != pugi::node_element) continue;
    static const std::set<std::string> kDefinitions = {
        "defs", "style",  "linearGradient", "radialGradient", "pattern", "filter",  "clipPath",
        "mask", "marker", "symbol",         "title",          "desc",    "metadata"};
    if (kDefinitions.count(child.name())) return false;
    ++children;
  }
  if (children < 2) return false;
  std::ostringstream out;
  group.print(out, "", pugi::format_raw);
  const std::string text = out.str();
  // Blending mixes a child with its siblings, and a reference inside the group ties two children.
  if (text.find("mix-blend-mode") != std::string::npos) return false;
  // A plain substring search: a class name that turns up in other text also refuses the group,
  // which is harmless.
  for (const auto& [cls, declarations] : rules_)
    if (declarations.find("mix-blend-mode") != std::string::npos && text.find(cls) != std::string::npos)
      return false;
  // The predicate returns false throughout, so find_node serves as a walk over all descendants.
  group.find_node([&](pugi::xml_node n) {
    if (const char* id = n.attribute("id").value(); *id && n != group) ids.insert(id);
    return false;
  });
  static const std::regex ref(R"((?:href="#|url\(\s*['"]?#)([^"')\s]+))");
  for (std::sregex_iterator it(text.begin(), text.end(), ref), end; it != end; ++it)
    if (ids.count((*it)[1])) return false;
  return true;
}

bool RenderSplit::Croppable(const Fragment& child) const {
  // What the child draws: its own text and every definition it pulls in.
  std::vector<const std::string*> texts = {&child.text};
  // Definitions already visited, by index, so that references in a circle come to an end.
  std::set<std::size_t> seen;
  std::vector<std::string> todo = child.refs;
  while (!todo.empty()) {
    const std::string id = todo.back();
    todo.pop_back();
    const auto it = picture_.def_of.find(id);
    if (it == picture_.def_of.end() || !seen.insert(it->second).second) continue;
    texts.push_back(&picture_.defs[it->second].text);
    for (const auto& r : picture_.defs[it->second].refs) todo.push_back(r);
  }
  static const std::regex cls(R"(class="([^"]*)\")"), url(R"(url\(\s*['"]?#([^)'"\s]+))");
  // Ids of gradients, masks and the like are not in reach_ and so count as near.
  auto far = [&](const std::string& filter) {
    const auto it = reach_.find(filter);
    return it != reach_.end() && it->second > kCroppableReach;
  };
  for (const std::string* text : texts) {
    for (std::sregex_iterator it(text->begin(), text->end(), url), end; it != end; ++it)
      if (far((*it)[1])) return false;
    // A filter can also come from a class, so the declarations of the classes used are searched as
    // well.
    for (std::sregex_iterator it(text->begin(), text->end(), cls), end; it != end; ++it)
      for (const auto& word : Words((*it)[1]))
        if (auto rule = rules_.find(word); rule != rules_.end())
          for (std::sregex_iterator f(rule->second.begin(), rule->second.end(), url); f != end; ++f)
            if (far((*f)[1])) return false;
  }
  return true;
}

}  // namespace baker
