/*
 * Sorts names by the markers in them and cuts names at the marker; tests run in order, so the
 * first match decides.
 */
#include "item_names.h"

namespace baker {

NameKind KindOfName(const std::string& name) {
  // Starts at 1, so a leading "_ani" does not count.
  if (name.find("_ani", 1) != std::string::npos) return NameKind::kAnimation;
  if (name.starts_with("proxy_")) return NameKind::kProxy;
  if (name.find("_alias") != std::string::npos) return NameKind::kAlias;
  return NameKind::kImage;
}

std::string AnimationOfName(const std::string& name) {
  return name.substr(0, name.find("_ani", 1));
}

std::string AliasTarget(const std::string& name) {
  return name.substr(0, name.find("_alias"));
}

}  // namespace baker
