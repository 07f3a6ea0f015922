#pragma once

// The look and sound of the moments that recur in every scene: an object is picked (it swells and fades
// away), comes back or shows up, a hint marks an object or a close-up, a sparkle marks something to use
// or to look into, a cell of the word list or the inventory flashes. Tweens of the framework and particle
// presets struck at items; every function takes item names. The ids returned are emitter ids, empty for
// no effect.

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace ui {

// The item swells to 1.3 and fades out over 0.7 s, then hides; its shadow (name + "_shadow") does the
// same over 0.4 s. The item comes to the front of its parent. Unless silent, the win sound of the world.
void PickItemEffect(std::string_view item, bool silent = false);
// The pick effect without a sound.
void SelectItemEffect(std::string_view item);
// Shown, fading in from nothing over 0.5 s.
void AppearItemEffect(std::string_view item);
// Back at scale 1 where it was built, then fading in.
void UnPickItemEffect(std::string_view item);

// The hint of the search modes over the item, or over the zoom window that holds it (whose hover frame
// then pulses), above every scene item. Nothing for an absent item.
std::string HintItemEffect(std::string_view item, std::string_view window = {});
void HintPassageEffect(std::string_view item);
// The coin scene's hint: a sparkle round the spot of the scene over which its moving lens shows the
// coin. Gives the emitter's id.
std::string HintFountainCoins(engine::Point spot);

// Sparkles just in front of the item.
std::string QuestItemEffect(std::string_view item);
std::string EnlargeEffect(std::string_view item);
std::string DarkItemEffect(std::string_view item);
std::string MatchItemEffect(std::string_view item);
void HighlightPassageEffect(std::string_view item);

// Flashes of a cell of the word list (slot 1..6) or of an inventory slot.
std::string ISpyWordListEffect(int slot);
std::string PSpyListEffect(int slot);

// Starts or stops the emitter; an empty id (a target without a sparkle yet) is ignored.
void EnableGFXEffect(std::string_view id, bool flag);

}  // namespace ui
