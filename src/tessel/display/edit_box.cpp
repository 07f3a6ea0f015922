/*
 * Builds a text field from its description and registers it, so that the gSDK calls can reach it
 * later by name. Those calls share FindField, which logs the operation and gives null when the
 * name is unknown or belongs to another kind of object; the setters then do nothing.
 */
#include "tessel/display/edit_box.h"

#include "engine/log.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item_fonts.h"

namespace tessel {
namespace {

engine::TextField* FindField(std::string_view operation, std::string_view name) {
  engine::DisplayObject* object = gSDK::GetObject(name);
  if (object && object->kind() == engine::DisplayObject::Kind::kTextField) {
    return static_cast<engine::TextField*>(object);
  }
  engine::Log("{}: Unknown edit box name '{}'", operation, name);
  return nullptr;
}

}  // namespace

float FittedFontSize(const std::string& fontFile, float size, float fieldHeight) {
  engine::Text probe;  // an empty text is one line tall
  probe.SetFont(fontFile, size);
  const float lineHeight = probe.height();
  return lineHeight > 0 && fieldHeight > 0 ? size * fieldHeight / lineHeight : size;
}

std::unique_ptr<engine::DisplayObject> EditBox(const EditBoxDesc& desc) {
  if (desc.name.empty()) engine::Fatal("EditBox without name");
  auto field = std::make_unique<engine::TextField>(desc.w, desc.h);
  field->x = desc.x;
  field->y = desc.y;
  field->listener = desc.listener;
  const std::string file = FontFile(desc.text.font);
  field->SetFont(file, FittedFontSize(file, desc.text.size, desc.h));
  field->SetTextColor(desc.text.color);
  engine::SetKeyboardFocus(field.get());
  field->name = desc.name;
  // The registry is handed a plain pointer; ownership goes to the caller with the return value.
  gSDK::AddObject(desc.name, field.get());
  return field;
}

namespace gSDK {

void SetEditBoxText(std::string_view name, std::string_view text) {
  if (engine::TextField* field = FindField("SetEditBoxText", name)) field->SetText(text);
}

std::string GetEditBoxText(std::string_view name) {
  const engine::TextField* field = FindField("GetEditBoxText", name);
  return field ? field->text() : std::string();
}

void SetEditBoxFocus(std::string_view name) {
  if (engine::TextField* field = FindField("SetEditBoxFocus", name)) engine::SetKeyboardFocus(field);
}

}  // namespace gSDK
}  // namespace tessel
