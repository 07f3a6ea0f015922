/*
 * Builds text items and later changes their label, box and alignment by name. The measured size
 * depends on the font, the wrap width and the text, so these are set before width and height are
 * read, and the position is snapped last. TextFields keeps the values from the descriptor beside
 * the engine's text, and the later changes update the width and alignment there too.
 */
#include "tessel/display/text_item.h"

#include <cmath>

#include "engine/log.h"
#include "tessel/base/content_area.h"
#include "tessel/base/drawing_values.h"
#include "tessel/base/extends_math.h"
#include "tessel/base/strings.h"

namespace tessel {
namespace {

engine::TextAlign HorizontalAlign(int flags) {
  const std::string_view horizontal = gSDK::GetAlign(flags).horizontal;
  if (horizontal == "center") return engine::TextAlign::kCenter;
  return horizontal == "right" ? engine::TextAlign::kRight : engine::TextAlign::kLeft;
}

// Only a vertically centred text fits its height to the text; top and bottom both give a box from the top.
bool IsVerticallyCentred(int flags) {
  return gSDK::GetAlign(flags).vertical == "middle";
}

// The kind check makes the cast valid; a registered item of another kind counts as unknown.
engine::Text* FindText(std::string_view name) {
  engine::DisplayObject* object = gSDK::GetObject(name);
  return object && object->kind() == engine::DisplayObject::Kind::kText ? static_cast<engine::Text*>(object)
                                                                        : nullptr;
}

}  // namespace

// A text 101 wide centred on 50 would have its edges at -0.5 and 100.5; at 50.5 they fall on 0 and
// 101.
float PixelSnapOffset(float size) {
  return math::odd(size) ? 0.5f : 0.f;
}

float Resnap(float coordinate, float size) {
  // trunc keeps the sign, so -3.5 has the fraction -0.5, which is why both halves are tested
  // below. Snapping again for the same size changes nothing.
  const float whole = std::trunc(coordinate);
  const float fraction = coordinate - whole;
  if (math::odd(size) && fraction == 0) return coordinate + 0.5f;
  if (!math::odd(size) && (fraction == 0.5f || fraction == -0.5f)) return whole;
  return coordinate;
}

std::unique_ptr<engine::DisplayObject> Text(const TextDesc& desc) {
  if (desc.name.empty()) engine::Fatal("Text without name");
  if (!desc.font.face) engine::Log("Text: Undefined font name in '{}'", desc.name);

  auto text = std::make_unique<engine::Text>();
  text->SetFont(FontFile(desc.font.face), desc.font.size);
  text->SetWrap(desc.w.value_or(gContentArea.width), HorizontalAlign(desc.flags));
  text->SetBoxHeight(IsVerticallyCentred(desc.flags) ? 0 : desc.h.value_or(gContentArea.height));
  text->SetText(desc.label.empty() ? std::string() : gSDK::GetString(desc.label));

  text->x = desc.x + PixelSnapOffset(text->width());
  text->y = desc.y + desc.font.offset + PixelSnapOffset(text->height());
  text->rotation = desc.rotation;
  text->visible = desc.visible;
  text->fill = desc.font.color;
  text->name = desc.name;

  auto fields = std::make_unique<TextFields>();
  // The centre as given, without the snap or the font's offset that text->x and text->y include.
  fields->init_pos_x = desc.x;
  fields->init_pos_y = desc.y;
  fields->w = desc.w;
  fields->h = desc.h;
  fields->color = desc.font.color;
  fields->align = HorizontalAlign(desc.flags);
  text->attachment = std::move(fields);

  gSDK::AddObject(desc.name, text.get());
  return text;
}

void SetLabel(std::string_view name, std::string_view label) {
  engine::Text* text = FindText(name);
  if (!text) {
    engine::Log("SetLabel: Unknown window name '{}'", name);
    return;
  }
  text->SetText(std::string(label));
  // Starts from the present position, not the initial one, so a text that has been moved stays
  // where it is.
  text->x = Resnap(text->x, text->width());
  text->y = Resnap(text->y, text->height());
}

void SetTextBox(std::string_view name, float x, float y, float width, float size) {
  engine::Text* text = FindText(name);
  if (!text) {
    engine::Log("SetTextBox: Unknown window name '{}'", name);
    return;
  }
  text->SetFont(text->fontFile(), size);
  text->SetWrap(width, text->align());
  if (auto* fields = FieldsAs<TextFields>(*text)) fields->w = width;
  // Resnap leaves an x already on a half pixel alone for an odd width, where adding
  // PixelSnapOffset would push it on to a whole one.
  text->x = Resnap(x, text->width());
  text->y = Resnap(y, text->height());
}

void SetAlignment(std::string_view name, int flags) {
  engine::Text* text = FindText(name);
  if (!text) {
    engine::Log("SetAlignment: Unknown window name '{}'", name);
    return;
  }
  // SetWrap takes width and alignment together, so the present width is passed back in.
  text->SetWrap(text->wrapWidth(), HorizontalAlign(flags));
  if (auto* fields = FieldsAs<TextFields>(*text)) fields->align = HorizontalAlign(flags);
}

}  // namespace tessel
