#pragma once

// The standard steps' players, by the step names of the task builders: the intro pause and other
// housekeeping ("callback"), story texts ("click_to_continue"), the searches ("find_all_items"), the reward
// dialog ("useful_item"), conversations ("interaction") and cut scenes' shots; after the last step, the
// scene's open passage.
// Each makes one move per call.

#include <string_view>

namespace playthrough {

class Harness;

// False when no standard player knows the task.
bool PlayStandardTask(Harness& harness, std::string_view task);

// One pick of the word-list search: the first object still to find whose word is listed, after opening
// or closing the close-up it needs. The first call of each search checks its layout.
void PlayWordSearch(Harness& harness);
void PlayTypeSearch(Harness& harness);
// One member of the match set under way, else of the first set still to find.
void PlayMatchSearch(Harness& harness);
// A cut scene plays its shots on their time; with --skip its skip-all button ends it.
void WatchCutscene(Harness& harness);
// Leaves the scene by its first open passage; waits while none is open.
void TakeOpenPassage(Harness& harness);

}  // namespace playthrough
