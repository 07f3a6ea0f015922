#pragma once

// Configuration files: JSON resources such as "platform_config.json" and "autoexec.json".

#include <string_view>

#include "tessel/base/value.h"

namespace tessel {

// The decoded JSON of the resource name + ".json": objects become tables with string keys, arrays lists
// from 1, null nothing. An empty table when the file is missing or does not decode, without a message.
// Nesting deeper than the persistence limit is dropped.
Value context(std::string_view name);

}  // namespace tessel
