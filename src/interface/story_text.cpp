/*
 * Keeps the story text as a string key and looks the string up again each time the label is set.
 * The argument is not kept, so a caller that refreshes the label must pass it again.
 */
#include "interface/story_text.h"

#include "state/scene_flags.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

constexpr std::string_view kStoryText = "story_text";
constexpr std::string_view kJoyIcon = "joy_icon";
constexpr double kJoyIconSeconds = 0.25;

}  // namespace

void ShowStoryText(std::string_view key, const tessel::Value& arg) {
  tessel::ShowItem(kStoryText);
  // The key must be stored before SetStoryText, which reads it from gStoryText.
  gStoryText = key;
  SetStoryText(arg);
  if (!state::gSceneAbandoned) {
    tessel::gEffects::CancelTransition(kJoyIcon);
    tessel::gEffects::FadeIn(kJoyIcon, kJoyIconSeconds);
  }
}

void SetStoryText(const tessel::Value& arg) {
  // An empty key skips the string lookup and empties the label.
  tessel::SetLabel(kStoryText, gStoryText.empty() ? std::string() : tessel::gSDK::GetString(gStoryText, arg));
}

void ClearStoryText() {
  gStoryText.clear();
  SetStoryText();
}

void HideStoryText() {
  tessel::HideItem(kStoryText);
}

void SetStoryTextSpan(float left, float right, float size) {
  // The text box takes a centre and a width: 654 to 904 becomes centre 779 and width 250.
  tessel::SetTextBox(kStoryText, (left + right) / 2, kStoryTextY, right - left, size);
}

void SetStoryTextBesideTools() {
  constexpr float kLeft = 654, kRight = 904, kSize = 14;
  SetStoryTextSpan(kLeft, kRight, kSize);
}

void RestoreStoryTextSpan() {
  tessel::SetTextBox(kStoryText, kStoryTextX, kStoryTextY, kStoryTextWidth, kStoryTextSize);
}

void SetTaskLabel(std::string_view taskName) {
  constexpr std::string_view kTaskLabel = "task_description";
  if (!tessel::IsItemExists(kTaskLabel)) return;
  // A task named "find" would show the string "task_find".
  tessel::SetLabel(kTaskLabel, taskName.empty() ? std::string()
                                                : tessel::gSDK::GetString("task_" + std::string(taskName)));
}

}  // namespace ui
