/*
 * Keeps a line of UTF-8 text with a caret on a character boundary, and shows both as children of a
 * clipping group. Player edits arrive through Insert and HandleKey, change the text and caret, and
 * go on to Changed, which lays out again and then notifies the listener. Setting the text or caret
 * from code only lays out again. A single file-level reference says which field has the keyboard,
 * and SetKeyboardFocus switches it together with the system's text input.
 */
#include "engine/text_field.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/clock.h"
#include "engine/text_field_utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 4;  // between the box's edges and the text
constexpr float kCaretWidth = 2;
constexpr double kBlinkMs = 1000;  // one cycle: shown for the first half

constexpr std::array<std::string_view, 7> kEditingKeys = {"left",       "right",         "home", "end",
                                                          "deleteBack", "deleteForward", "enter"};

ObjectRef<TextField> focus;

void SetSystemTextInput(bool on) {
  // The system's text input belongs to a window; without video there is none to switch.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

TextField::TextField(float width, float height)
    : DisplayObject(Kind::kTextField), width_(width), height_(height), box_(std::make_unique<Group>()) {
  box_->clip = true;
  auto text = std::make_unique<Text>();
  // Anchored at its left edge and vertical middle, so that Relayout can place and scroll it by its
  // left edge alone.
  text->anchorX = 0;
  text->anchorY = 0.5f;
  // The group owns both shapes; the raw pointers stay valid as long as box_ does.
  shown_ = static_cast<Text*>(box_->Insert(std::move(text)));
  caretShape_ = static_cast<RectShape*>(box_->Insert(std::make_unique<RectShape>(kCaretWidth, 0)));
  measure_ = std::make_unique<Text>();
  // A tap gives the field the keyboard.
  touch = [this](const TouchEvent& event) {
    if (event.phase == TouchPhase::kBegan) SetKeyboardFocus(this);
    return true;
  };
  // Has to come last, since it uses the shapes and the measuring text made above.
  SetSize(width, height);
}

TextField::~TextField() {
  // A field destroyed with the focus gives it up silently: its listener hears no "ended".
  if (focus.id() == id()) {
    focus = {};
    SetSystemTextInput(false);
  }
}

void TextField::SetText(std::string_view text) {
  text_ = utf8::Sanitized(text);
  caret_ = text_.size();
  Relayout();
}

void TextField::SetCaret(std::size_t byteOffset) {
  // An offset past the end becomes the end, and one inside a character moves back to its start: in
  // "é", two bytes long, offset 1 becomes 0.
  caret_ = utf8::BoundaryAtOrBefore(text_, std::min(byteOffset, text_.size()));
  blinkStartMs_ = NowMs();
  Relayout();
}

void TextField::SetFont(std::string fontFile, float size) {
  // The measuring text needs the same font, or the caret would drift from the glyphs. It takes its
  // copy before the name is moved away.
  measure_->SetFont(fontFile, size);
  shown_->SetFont(std::move(fontFile), size);
  // The caret's height depends on the font size, so the size is applied again.
  SetSize(width_, height_);
}

const std::string& TextField::fontFile() const {
  return shown_->fontFile();
}

float TextField::fontSize() const {
  return shown_->fontSize();
}

void TextField::SetTextColor(Color color) {
  shown_->fill = color;
  caretShape_->fill = color;
}

Color TextField::textColor() const {
  return shown_->fill;
}

void TextField::Insert(std::string_view utf8) {
  const std::string clean = utf8::Sanitized(utf8);
  if (clean.empty()) return;
  text_.insert(caret_, clean);
  caret_ += clean.size();
  Changed();
}

bool TextField::IsEditingKey(std::string_view keyName) {
  return std::find(kEditingKeys.begin(), kEditingKeys.end(), keyName) != kEditingKeys.end();
}

bool TextField::HandleKey(std::string_view key) {
  if (!IsEditingKey(key)) return false;
  if (key == "enter") {
    Notify(TextFieldPhase::kSubmitted);
  } else if (key == "deleteBack") {
    // At the edge of the text the key still counts as handled, but no "editing" event is sent.
    if (caret_ == 0) return true;
    const std::size_t start = utf8::PreviousBoundary(text_, caret_);
    text_.erase(start, caret_ - start);
    // The caret is set before Changed, because Relayout cuts the text at it.
    caret_ = start;
    Changed();
  } else if (key == "deleteForward") {
    if (caret_ == text_.size()) return true;
    text_.erase(caret_, utf8::NextBoundary(text_, caret_) - caret_);
    Changed();
  } else {
    if (key == "left") caret_ = utf8::PreviousBoundary(text_, caret_);
    if (key == "right") caret_ = utf8::NextBoundary(text_, caret_);
    if (key == "home") caret_ = 0;
    if (key == "end") caret_ = text_.size();
    // Restarting the blink keeps the caret visible while it moves.
    blinkStartMs_ = NowMs();
    Relayout();
  }
  return true;
}

bool TextField::HasFocus() const {
  return KeyboardFocus() == this;
}

void TextField::SetSize(float w, float h) {
  width_ = w;
  height_ = h;
  box_->clipWidth = w;
  box_->clipHeight = h;
  caretShape_->SetSize(kCaretWidth, std::min(h - 2, fontSize() * 1.2f));
  Relayout();
}

void TextField::Changed() {
  blinkStartMs_ = NowMs();
  Relayout();
  // Comes last because the listener may remove the field, after which no member may be touched.
  Notify(TextFieldPhase::kEditing);
}

void TextField::Relayout() {
  shown_->SetText(text_);
  measure_->SetText(text_.substr(0, caret_));
  const float caret_x = measure_->width();
  const float room = std::max(0.f, width_ - 2 * kPadding);
  // Scroll no more than needed to keep the caret in the box, and never past the end of the text.
  scroll_ = std::clamp(scroll_, caret_x - room, caret_x);
  // With room for 100, text 150 wide and the caret at 130, the scroll goes from 0 to 30. If
  // deleting then leaves 120 with the caret at 100, this line lowers it to 20; text shorter than
  // the room gives 0.
  scroll_ = std::max(0.f, std::min(scroll_, shown_->width() - room));
  // Positions in the group count from its centre, so the left edge lies at minus half the width.
  shown_->x = -width_ / 2 + kPadding - scroll_;
  caretShape_->x = shown_->x + caret_x;
}

void TextField::Notify(TextFieldPhase phase) {
  if (!listener) return;
  // Copied: the listener may remove the field.
  const auto call = listener;
  call({phase, text_});
}

void TextField::Draw(Renderer& renderer, const DrawContext& context) const {
  const Bounds bounds = LocalBounds();
  box_->x = (bounds.xMin + bounds.xMax) / 2;
  box_->y = (bounds.yMin + bounds.yMax) / 2;
  // 300 ms after the last restart the caret shows, at 700 ms it is hidden, and at 1000 ms it shows
  // again.
  caretShape_->visible = HasFocus() && std::fmod(NowMs() - blinkStartMs_, kBlinkMs) < kBlinkMs / 2;
  box_->Draw(renderer, {context.toPixels * box_->LocalTransform(), context.alpha});
}

void SetKeyboardFocus(TextField* field) {
  TextField* old = KeyboardFocus();
  if (old == field) return;
  // The focus changes before either listener runs, so KeyboardFocus already names the new field
  // during the old one's "ended". A null field just takes the focus away.
  focus = ObjectRef<TextField>(field);
  SetSystemTextInput(field != nullptr);
  if (old) old->Notify(TextFieldPhase::kEnded);
  if (field) {
    field->blinkStartMs_ = NowMs();
    field->Notify(TextFieldPhase::kBegan);
  }
}

TextField* KeyboardFocus() {
  return focus.get();
}

}  // namespace engine
