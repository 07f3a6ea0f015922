#pragma once

// The language chooser "chooselanguage_dialog": the options dialog's second page, one radio button per
// column of the string table under the names of its "languagename" row, and an OK button that applies
// the choice. It lives inside the options dialog, which alone opens it.

#include <memory>

#include "engine/display_object.h"

namespace ui::language_chooser {

// Built hidden, with a button for each language name of the string table.
std::unique_ptr<engine::DisplayObject> Build();
// Hidden, its backdrop dark, the current language selected.
void Init();
// Shows or hides it at once. Over the open options dialog its own backdrop stays clear; otherwise it
// fades in over the screen.
void Open(bool flag);
bool IsOpen();
// The column selected, counted from 1; -1 before the first Init.
int Selected();

}  // namespace ui::language_chooser
