/*
 * Keeps one table from face names to font files and answers each lookup with a file, falling back
 * to the regular system face.
 */
#include "tessel/display/text_item_fonts.h"

#include <map>
#include <set>

#include "engine/log.h"

namespace tessel {
namespace {

// Built on first use, so a face can be entered at any point of start-up.
std::map<std::string, std::string, std::less<>>& Faces() {
  static std::map<std::string, std::string, std::less<>> faces{
      {std::string(kSystemFont), "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"},
      {std::string(kSystemFontBold), "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"},
  };
  return faces;
}

}  // namespace

void SetFontFile(std::string_view face, std::string file) {
  Faces().insert_or_assign(std::string(face), std::move(file));
}

std::string FontFile(const std::optional<std::string>& face) {
  auto& faces = Faces();
  if (face) {
    if (const auto it = faces.find(*face); it != faces.end()) return it->second;
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(*face).second) engine::Log("Unknown font face '{}'", *face);
  }
  // Needs no end check: the entry is there from the start, and faces are replaced but never
  // removed.
  return faces.find(kSystemFont)->second;
}

}  // namespace tessel
