/*
 * Merges tables recursively: dst keeps keys that src lacks, and src wins unless both values are
 * tables.
 */
#include "tessel/base/extends_table.h"

namespace tessel::table {

Table& merge(Table& dst, const Table& src) {
  for (const auto& [key, value] : src) {
    Value& into = dst[key];
    if (into.IsTable() && value.IsTable()) {
      merge(into.MakeTable(), value.AsTable());
    } else {
      into = value;
    }
  }
  return dst;
}

}  // namespace tessel::table
