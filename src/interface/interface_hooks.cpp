/*
 * Keeps one hook table, built on the first call and shared afterwards.
 */
#include "interface/interface_hooks.h"

namespace ui {

InterfaceHooks& Hooks() {
  static InterfaceHooks hooks;
  return hooks;
}

}  // namespace ui
