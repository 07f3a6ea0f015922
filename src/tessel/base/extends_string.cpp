/*
 * Small scans over borrowed text that allocate nothing; only crop looks at UTF-8 structure, the
 * others compare plain bytes.
 */
#include "tessel/base/extends_string.h"

namespace tessel::string {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string_view trim(std::string_view s) {
  std::size_t begin = 0, end = s.size();
  while (begin < end && IsSpace(s[begin])) ++begin;
  while (end > begin && IsSpace(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

bool startswith(std::string_view s, std::string_view prefix) {
  return s.starts_with(prefix);
}

bool endswith(std::string_view s, std::string_view suffix) {
  return s.ends_with(suffix);
}

std::string_view crop(std::string_view s, std::size_t n) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuationByte(s[i])) continue;
    // The cut falls where the next character starts, so a multi-byte character is never split:
    // "aéb" with n = 2 gives its first three bytes.
    if (characters == n) return s.substr(0, i);
    ++characters;
  }
  return s;
}

std::size_t csub(std::string_view s, std::string_view sub) {
  // An empty sub would match at the same position again and again, and the loop below would not
  // end.
  if (sub.empty()) return 0;
  std::size_t count = 0;
  for (auto at = s.find(sub); at != std::string_view::npos; at = s.find(sub, at + sub.size())) ++count;
  return count;
}

}  // namespace tessel::string
