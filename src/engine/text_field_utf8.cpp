/*
 * Walks and filters UTF-8 text held as bytes. The boundary functions look only at continuation
 * bytes and do not validate, so they suit text that is already well formed, such as what Sanitized
 * returns. Sanitized decodes one character at a time with SequenceLength and drops those that
 * IsControl matches.
 */
#include "engine/text_field_utf8.h"

namespace engine::utf8 {
namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length of the well-formed character at the start of the text, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, char32_t& code) {
  // The text must not be empty, since its first byte is read before any size check.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  // Bytes 0x80 to 0xC1 end in the 0 below: continuation bytes cannot lead, and 0xC0 and 0xC1 could
  // only begin overlong forms of ASCII.
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

}  // namespace

std::size_t PreviousBoundary(std::string_view text, std::size_t offset) {
  if (offset == 0) return 0;
  // Stepping back first makes an offset already on a boundary move to the character before.
  --offset;
  while (offset > 0 && IsContinuation(static_cast<unsigned char>(text[offset]))) --offset;
  return offset;
}

std::size_t NextBoundary(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  ++offset;
  while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) ++offset;
  return offset;
}

std::size_t BoundaryAtOrBefore(std::string_view text, std::size_t offset) {
  while (offset > 0 && offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) {
    --offset;
  }
  return offset;
}

std::string Sanitized(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = SequenceLength(text, code);
    // For E2 82 41 this drops E2, then 82, and keeps the "A".
    if (length == 0) {
      text.remove_prefix(1);  // a broken byte: drop it and look again from the next
      continue;
    }
    if (!IsControl(code)) out.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace engine::utf8
