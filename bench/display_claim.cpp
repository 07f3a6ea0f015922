/*
 * Remembers one holder and its release callback; a repeat claim changes nothing, another family's
 * runs the old callback before replacing it.
 */
#include "display_claim.h"

#include <string>
#include <utility>

namespace bench {

void ClaimDisplay(std::string_view family, std::function<void()> release) {
  static std::string holder;
  static std::function<void()> releaseHolder;
  if (holder == family) return;
  if (releaseHolder) releaseHolder();
  holder = family;
  releaseHolder = std::move(release);
}

}  // namespace bench
