/*
 * Builds small standalone SVG documents around one piece of a picture. DocumentFor starts from the
 * style sheets and the body's references, follows references between definitions until no new one
 * turns up, and writes just those definitions before the body. ElementDocument looks an element up
 * by id and passes its plain fragment on, with any extra style wrapped as a further definition.
 */
#include "element_document.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace baker {

std::string DocumentFor(const Picture& picture, const Fragment& body, double x, double y, double w, double h,
                        double scale, const std::string& extra_defs) {
  // Style sheets always come along: their rules may name any definition.
  std::vector<char> wanted(picture.defs.size(), 0);
  std::vector<std::size_t> todo;
  // Marked when queued, so each definition is visited once and definitions that refer to each
  // other cannot loop.
  auto want = [&](std::size_t i) {
    if (!wanted[i]) wanted[i] = 1, todo.push_back(i);
  };
  auto follow = [&](const std::vector<std::string>& refs) {
    // A reference with no known definition is skipped without an error.
    for (const auto& r : refs)
      if (auto it = picture.def_of.find(r); it != picture.def_of.end()) want(it->second);
  };
  for (std::size_t i = 0; i < picture.defs.size(); ++i)
    if (picture.defs[i].text.starts_with("<style")) want(i);
  follow(body.refs);
  while (!todo.empty()) {
    const std::size_t i = todo.back();
    todo.pop_back();
    follow(picture.defs[i].refs);
  }
  // The view box is moved by the picture's origin, while the output size is rounded to whole
  // pixels: a width of 10.4 at scale 2 gives 21.
  std::string doc = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "viewBox=\"{} {} {} {}\" width=\"{}\" height=\"{}\" color-interpolation-filters=\"sRGB\"><defs>",
      x + picture.origin_x, y + picture.origin_y, w, h, std::lround(w * scale), std::lround(h * scale));
  // Written in the picture's order, not the order of discovery, because between equal CSS rules
  // the later one wins. Extra definitions follow for the same reason, so an added style can
  // override.
  for (std::size_t i = 0; i < picture.defs.size(); ++i)
    if (wanted[i]) doc += picture.defs[i].text;
  return doc + extra_defs + "</defs>" + body.text + "</svg>";
}

std::string ElementDocument(const Picture& picture, const std::string& element_id, double x, double y,
                            double w, double h, double scale, const std::string& extra_style) {
  const auto element = picture.elements.find(element_id);
  if (element == picture.elements.end())
    throw std::runtime_error("no element '" + element_id + "' to render");
  return DocumentFor(picture, element->second.plain, x, y, w, h, scale,
                     extra_style.empty() ? "" : "<style>" + extra_style + "</style>");
}

}  // namespace baker
