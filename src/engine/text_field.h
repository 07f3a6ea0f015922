#pragma once

// A single-line editable UTF-8 text with a blinking caret, for the player's name. It shows an
// engine::Text and a caret inside its box, scrolled so that the caret stays in view. The listener hears
// "began" when the field takes the keyboard focus, "editing" when the player changes the text,
// "submitted" on Enter and "ended" when the focus goes elsewhere. Limiting the length is the caller's.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display_object.h"

namespace engine {

enum class TextFieldPhase { kBegan, kEditing, kSubmitted, kEnded };

struct TextFieldEvent {
  TextFieldPhase phase = TextFieldPhase::kBegan;
  std::string text;
};

class TextField final : public DisplayObject {
 public:
  TextField(float width, float height);
  ~TextField() override;

  std::function<void(const TextFieldEvent&)> listener;

  const std::string& text() const { return text_; }
  // Replaces the text and puts the caret at its end; the listener hears nothing.
  void SetText(std::string_view text);
  // The caret as a byte offset that always lies between two characters.
  std::size_t caret() const { return caret_; }
  void SetCaret(std::size_t byteOffset);

  void SetFont(std::string fontFile, float size);
  const std::string& fontFile() const;
  float fontSize() const;
  void SetTextColor(Color color);
  Color textColor() const;

  // The player's edits, as the input layer hands them over. Insert drops control characters and broken
  // UTF-8. HandleKey returns false for keys that are not editing keys: "left", "right", "home", "end",
  // "deleteBack", "deleteForward" and "enter".
  void Insert(std::string_view utf8);
  bool HandleKey(std::string_view keyName);
  static bool IsEditingKey(std::string_view keyName);

  bool HasFocus() const;

  float width() const override { return width_; }
  float height() const override { return height_; }
  void SetSize(float w, float h) override;
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  void Changed();  // after an edit: relayout, restart the blink, tell the listener
  void Relayout();
  void Notify(TextFieldPhase phase);
  friend void SetKeyboardFocus(TextField* field);

  float width_, height_;
  std::string text_;
  std::size_t caret_ = 0;
  float scroll_ = 0;            // how far the text is pushed left to keep the caret in view
  double blinkStartMs_ = 0;     // the caret shows for the first half of every second from here
  std::unique_ptr<Group> box_;  // clips the text and the caret to the field
  Text* shown_;
  RectShape* caretShape_;
  std::unique_ptr<Text> measure_;  // lays out the text before the caret
};

// The field that receives typed text and editing keys, or null. Changing it tells the old field
// "ended" and the new one "began", and switches the system's text input on or off.
void SetKeyboardFocus(TextField* field);
TextField* KeyboardFocus();

}  // namespace engine
