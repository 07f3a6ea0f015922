/*
 * Sorts a typed name into accepted, empty or in use.
 */
#include "scenes/menu/name_check.h"

#include "tessel/base/extends_string.h"

namespace scenes::menu {

std::string_view NameCheck::MessageKey() const {
  switch (verdict) {
    case Verdict::kEmpty:
      return "pleaseenteraname";
    case Verdict::kInUse:
      return "nameinuse";
    case Verdict::kAccepted:
      break;
  }
  return "";
}

NameCheck CheckName(std::string_view typed, const std::function<bool(std::string_view)>& inUse) {
  // Twelve spaces followed by "Ann" are cut to the spaces alone, trimmed to nothing and refused as
  // empty.
  const std::string name(tessel::string::trim(tessel::string::crop(typed, kNameLength)));
  if (name.empty()) return {.verdict = NameCheck::Verdict::kEmpty, .name = name};
  // The comparison is exact: "Player" skips the lookup, "player" does not.
  if (name != "Player" && inUse(name)) return {.verdict = NameCheck::Verdict::kInUse, .name = name};
  return {.verdict = NameCheck::Verdict::kAccepted, .name = name};
}

}  // namespace scenes::menu
