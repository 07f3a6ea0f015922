#pragma once

// The open fonts, one per file and pixel size, kept for the whole run. Inside the engine only.

#include <SDL_ttf.h>

#include <string>

namespace engine {

// The face that stands in for a font file that cannot be opened.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";

// The font of a file at a size in pixels. A file that cannot be opened is logged once and replaced by the
// default face, as is an empty file name; without the default face the game cannot show text, which is
// fatal.
TTF_Font* OpenFont(const std::string& file, int pixelSize);

// The pixel size at which a design size is opened.
int FontPixelSize(float size);

}  // namespace engine
