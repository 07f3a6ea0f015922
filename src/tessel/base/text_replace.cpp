/*
 * Copies the text in one pass without searching inserted text again: "aaa" with "aa" replaced by
 * "b" gives "ba".
 */
#include "tessel/base/text_replace.h"

namespace tessel {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern would match without advancing, and the loop would never end.
  if (from.empty()) return std::string(text);
  std::string out;
  std::size_t start = 0;
  for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out += to;
    start = at + from.size();
  }
  out.append(text, start);
  return out;
}

}  // namespace tessel
