#include "tessel/display/text_item_label.h"

namespace tessel {

// Until the string table is in, a key shows as itself, so that a missing text is plain to see.
std::string LocalisedLabel(std::string_view key) {
  if (key.starts_with('#')) key.remove_prefix(1);
  return std::string(key);
}

}  // namespace tessel
