#include "engine/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

// The end of the UTF-8 character that starts at `i`.
std::size_t NextCharacter(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// The longest head of `word` that fits, but at least one character, so that every line makes progress.
std::size_t FittingHead(std::string_view word, const MeasureText& measure, float wrapWidth) {
  std::size_t fits = NextCharacter(word, 0);
  while (fits < word.size()) {
    const std::size_t end = NextCharacter(word, fits);
    if (measure(word.substr(0, end)) > wrapWidth) break;
    fits = end;
  }
  return fits;
}

// A line that ends where it wraps does not keep the spaces before the break.
std::string WithoutTrailingSpaces(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

void WrapParagraph(std::string_view paragraph, const MeasureText& measure, float wrapWidth,
                   std::vector<std::string>& lines) {
  std::string line;
  bool started = false;  // an empty line can still have begun (with spaces)
  std::size_t from = 0;
  while (from <= paragraph.size()) {
    std::size_t to = paragraph.find(' ', from);
    if (to == std::string_view::npos) to = paragraph.size();
    std::string_view word = paragraph.substr(from, to - from);
    from = to + 1;

    std::string candidate = started ? line + ' ' + std::string(word) : std::string(word);
    if (measure(candidate) <= wrapWidth) {
      line = std::move(candidate);
      started = true;
      continue;
    }
    if (started) {
      lines.push_back(WithoutTrailingSpaces(std::move(line)));
      line.clear();
      started = false;
      if (word.empty()) continue;  // the space where the line broke is not carried over
      if (measure(word) <= wrapWidth) {
        line = word;
        started = true;
        continue;
      }
    }
    // A word wider than a line breaks inside; its tail starts the next line.
    while (true) {
      const std::size_t head = FittingHead(word, measure, wrapWidth);
      if (head >= word.size()) {
        line = word;
        started = true;
        break;
      }
      lines.emplace_back(word.substr(0, head));
      word.remove_prefix(head);
    }
  }
  lines.push_back(std::move(line));
}

}  // namespace

Text::Layout LayOutText(std::string_view text, const MeasureText& measure, float lineHeight, float wrapWidth,
                        TextAlign align, float boxHeight) {
  std::vector<std::string> texts;
  std::size_t from = 0;
  while (true) {
    const std::size_t to = text.find('\n', from);
    const std::string_view paragraph =
        text.substr(from, to == std::string_view::npos ? text.npos : to - from);
    if (wrapWidth > 0) {
      WrapParagraph(paragraph, measure, wrapWidth, texts);
    } else {
      texts.emplace_back(paragraph);
    }
    if (to == std::string_view::npos) break;
    from = to + 1;
  }

  Text::Layout layout;
  layout.lineHeight = lineHeight;
  float widest = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const float width = texts[i].empty() ? 0 : measure(texts[i]);
    widest = std::max(widest, width);
    layout.lines.push_back({std::move(texts[i]), 0, static_cast<float>(i) * lineHeight, width});
  }
  layout.width = wrapWidth > 0 ? wrapWidth : widest;
  layout.height = boxHeight > 0 ? boxHeight : static_cast<float>(layout.lines.size()) * lineHeight;
  const float share = align == TextAlign::kLeft ? 0 : align == TextAlign::kCenter ? 0.5f : 1;
  for (auto& line : layout.lines) line.x = (layout.width - line.width) * share;
  return layout;
}

}  // namespace engine
