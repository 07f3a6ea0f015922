#pragma once

// The single-line text field for the player's name, over the engine's text field. It takes the keyboard
// as soon as it is built; its caller puts it above its dialog and limits the length itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "engine/text_field.h"

namespace tessel {

struct EditBoxText {
  std::optional<std::string> font;  // a face of the font table
  float size = 12;                  // then fitted to the field's height
  engine::Color color;
};

struct EditBoxDesc {
  std::string name;    // required: a field without one stops the program
  float x = 0, y = 0;  // the centre
  float w = 0, h = 0;
  std::function<void(const engine::TextFieldEvent&)> listener;  // began, editing, submitted, ended
  EditBoxText text;
};

std::unique_ptr<engine::DisplayObject> EditBox(const EditBoxDesc& desc);

// The font size whose line is as tall as the field.
float FittedFontSize(const std::string& fontFile, float size, float fieldHeight);

namespace gSDK {

void SetEditBoxText(std::string_view name, std::string_view text);
// The field's text; empty for a name that is no field.
std::string GetEditBoxText(std::string_view name);
void SetEditBoxFocus(std::string_view name);

}  // namespace gSDK
}  // namespace tessel
