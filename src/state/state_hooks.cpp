/*
 * Keeps the one shared set of hooks, built on first use.
 */
#include "state/state_hooks.h"

namespace state {

StateHooks& Hooks() {
  static StateHooks hooks;
  return hooks;
}

}  // namespace state
