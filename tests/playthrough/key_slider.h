#pragma once

// How a player sorts the key cabinet by sliding keys onto the empty hook: the top three rows one after
// another, then the last two rows column by column, the last six hooks together. Each stage looks only at
// the keys it is placing and the empty hook, so its search stays small, and together they always finish an
// arrangement that sliding can solve.

#include <array>
#include <vector>

namespace playthrough {

// Hooks 1..25, row by row; the entry of a hook is its key's number, or -1 for the empty hook.
using KeyHooks = std::array<int, 25>;

// The hooks to click, one slide each, that bring key k onto hook k and leave hook 19 empty. Throws when the
// arrangement cannot be solved by sliding.
std::vector<int> SlideKeysHome(const KeyHooks& hooks);

}  // namespace playthrough
