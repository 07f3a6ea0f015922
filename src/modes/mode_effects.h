#pragma once

// The item effects that the modes here strike by default: the pick of a quest item or a paw print, a
// returned item coming back, the sparkle over a quest target, the hints over quest items and passages,
// the glow of an opened passage. Each mode keeps its effect in a replaceable callback; these are the
// defaults. Ids are emitter ids, empty for no effect.

#include <string>
#include <string_view>

namespace modes::effects {

// Swells to 1.3 and fades out over 0.7 s, then hides; its shadow (name + "_shadow") does the same over
// 0.4 s. The item comes to the front of its parent. Unless silent, the win sound of the world.
void PickItemEffect(std::string_view item, bool silent = false);
// Back at scale 1 where it was built, fading in over 0.5 s.
void UnPickItemEffect(std::string_view item);
// The search hint over the item, or over the close-up that holds it (whose hover frame then pulses),
// above every scene item. Nothing for an absent item.
std::string HintItemEffect(std::string_view item, std::string_view window = {});
// The hint over a passage, above every scene item.
void HintPassageEffect(std::string_view item);
// The sparkle just in front of a quest target.
std::string QuestItemEffect(std::string_view item);
// The glow that runs once when a passage opens.
void HighlightPassageEffect(std::string_view item);
// Starts or stops the emitter; an empty id (a target without a sparkle yet) is ignored.
void EnableGFXEffect(std::string_view id, bool flag);

}  // namespace modes::effects
