/*
 * Opens fonts on demand and hands out the same pointer for a repeated file and pixel size.
 * OpenFont passes requests to one static FontLibrary, which starts SDL_ttf at the first request.
 * The library owns the fonts, so callers must not close them.
 */
#include "engine/text_fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

class FontLibrary {
 public:
  ~FontLibrary() {
    // The fonts must close before TTF_Quit; left to the member's own destructor, they would close
    // after it.
    owned_.clear();
    if (initialised_) TTF_Quit();
  }

  TTF_Font* Open(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!initialised_) {
      if (TTF_Init() != 0) Fatal(fmt::format("Cannot start the font renderer: {}", TTF_GetError()));
      initialised_ = true;
    }
    TTF_Font* font = nullptr;
    // Failure is remembered by file, not size, so another size goes straight to the default face.
    if (!failed_.contains(file)) {
      font = TTF_OpenFont(file.c_str(), pixelSize);
      if (font) {
        owned_.emplace_back(font);
      } else {
        Log("Cannot open the font '{}': {}", file, TTF_GetError());
        failed_.insert(file);
      }
    }
    if (!font) {
      // Checked before the recursive call, which for the default file itself would repeat without
      // end.
      if (file == kDefaultFontFile) Fatal(fmt::format("Cannot open the default font '{}'", file));
      font = Open(kDefaultFontFile, pixelSize);
    }
    fonts_.emplace(key, font);
    return font;
  }

 private:
  bool initialised_ = false;
  std::vector<std::unique_ptr<TTF_Font, FontCloser>> owned_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // a failed file maps to the default face
  std::set<std::string> failed_;                            // logged once each
};

}  // namespace

TTF_Font* OpenFont(const std::string& file, int pixelSize) {
  static FontLibrary library;
  return library.Open(file.empty() ? kDefaultFontFile : file, pixelSize);
}

int FontPixelSize(float size) {
  // Halves round away from zero, so 12.5 gives 13, while 0.3 rounds to 0 and is raised to 1.
  return std::max(1, static_cast<int>(std::lround(size)));
}

}  // namespace engine
