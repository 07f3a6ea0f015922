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

// The task label: the string of "task_" + the current task's name, empty for a task without one. Scenes
// without the panel have no label and nothing happens.
void SetTaskLabel(std::string_view taskName);

}  // namespace ui
