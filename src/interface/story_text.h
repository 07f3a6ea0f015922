#pragma once

// Two labels of the panel that belong to the frame of every scene: the story text under the panel
// ("story_text") and the task label ("task_description").

#include <string>
#include <string_view>

#include "tessel/base/value.h"

namespace ui {

// The string key of the story text shown, empty for none.
inline std::string gStoryText;

// Shows "story_text" with the string of the key, its "%1%" filled by arg. In a light scene the joy icon
// of the tool ring fades in with it.
void ShowStoryText(std::string_view key, const tessel::Value& arg = {});
// The label again from gStoryText and arg; empty without a key.
void SetStoryText(const tessel::Value& arg = {});
// Forgets the key and empties the label; the item stays as visible as it was.
void ClearStoryText();
// Hides the item; the key stays.
void HideStoryText();

// The story text's box on the panel, over the inventory between the character's ring and the pause button:
// its centre, its width and its font's size.
inline constexpr float kStoryTextX = 660, kStoryTextY = 57, kStoryTextWidth = 496, kStoryTextSize = 19;
// Narrows the story text to the panel's x from `left` to `right` in a smaller face, for a scene whose rules
// must leave the inventory's first slots in view; RestoreStoryTextSpan gives it its whole box again.
void SetStoryTextSpan(float left, float right, float size);
// The span for a game whose tools lie in the inventory's first three slots: the panel right of them.
void SetStoryTextBesideTools();
void RestoreStoryTextSpan();

// The task label: the string of "task_" + the current task's name, empty for a task without one. Scenes
// without the panel have no label and nothing happens.
void SetTaskLabel(std::string_view taskName);

}  // namespace ui
