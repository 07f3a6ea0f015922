#pragma once

#include <memory>

#include "engine/texture.h"
#include "engine/texture_pixels.h"

namespace engine {

// A Gaussian blur, horizontal then vertical, over `size` pixels (the kernel's full width) with deviation
// `sigma` pixels. Works on premultiplied pixels, so that transparent pixels lend no colour; the picture
// keeps its size and what would spread past its edges is lost.
void GaussianBlur(Pixels& premultiplied, float size, float sigma);

// A blurred copy of a texture of the current renderer; size and sigma are in design pixels.
std::shared_ptr<Texture> BlurTexture(const Texture& texture, float size, float sigma);

}  // namespace engine
