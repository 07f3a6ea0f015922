// Placeholder bodies until the renderer lands; replaced by the video layer.
#include "engine/display_object.h"
#include "engine/texture.h"

namespace engine {
// Keeps the pixel size and scale exactly as given; nothing here asks SDL for them.
Texture::Texture(SDL_Texture* native, int w, int h, float scale)
    : native_(native), pixelWidth_(w), pixelHeight_(h), scale_(scale) {}
Texture::~Texture() = default;
// Empty, but defined ahead of the constructor and destructor so that the type is complete where
// they are compiled.
struct Text::Layout {};
Text::Text() : DisplayObject(Kind::kText) {}
Text::~Text() = default;
// Only stores the string: no layout is computed, so the reported size does not change.
void Text::SetText(std::string text) {
  text_ = std::move(text);
}
void Text::SetFont(std::string file, float size) {
  fontFile_ = std::move(file), fontSize_ = size;
}
void Text::SetWrap(float w, TextAlign a) {
  wrapWidth_ = w, align_ = a;
}
void Text::SetBoxHeight(float h) {
  boxHeight_ = h;
}
// Zero whatever the text, font or wrap width.
float Text::width() const {
  return 0;
}
float Text::height() const {
  return 0;
}
void Text::Draw(Renderer&, const DrawContext&) const {}
// Children are not visited either.
void Group::Draw(Renderer&, const DrawContext&) const {}
void Image::Draw(Renderer&, const DrawContext&) const {}
void Sprite::Draw(Renderer&, const DrawContext&) const {}
void RectShape::Draw(Renderer&, const DrawContext&) const {}
void CircleShape::Draw(Renderer&, const DrawContext&) const {}
void LineShape::Draw(Renderer&, const DrawContext&) const {}
}  // namespace engine
