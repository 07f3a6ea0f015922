/*
 * Parses the writers' text format line by line. ParseTexts cuts the content into numbered lines
 * and feeds them to a Parser, which sorts each by its first character and keeps one entry under
 * construction. A new key or the end of the file closes that entry, and only then is it checked
 * for completeness and either stored or dropped. Faults are collected, so parsing goes on after
 * each of them.
 */
#include "text_merger/text_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace text_merger {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Decodes each sequence to its code point as well as checking its shape: E2 82 AC gives 0x20AC and
// passes, while C0 80 gives 0, below the 0x80 that two bytes must reach, and is refused.
bool IsValidUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    // Checked before the loop so that a sequence cut off at the end of the line is not read past
    // it.
    if (at + length > text.size()) return false;
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '-';
}

class Parser {
 public:
  explicit Parser(std::string file) : file_(std::move(file)) {}

  // The order of the tests matters: encoding is checked even in comments and skipped lines, and
  // '#' counts only in the first column, so an indented "# x" is text of a continuation.
  void Line(std::string_view line, int number) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!IsValidUtf8(line)) return Fail(number, "the line is not valid UTF-8");
    if (Trim(line).empty()) {
      open_text_.reset();  // a blank line ends a text; a comment does not
      return;
    }
    if (line.front() == '#') return;
    if (skipping_ && line.front() != '[') return;  // the lines of a key already reported as broken
    if (IsBlank(line.front())) return Continuation(Trim(line), number);
    if (line.front() == '[') return Key(Trim(line), number);
    LanguageLine(line, number);
  }

  // Called once after the last line; no key follows the last entry, so it has to be closed here.
  ParsedFile Finish() {
    CloseEntry();
    return std::move(result_);
  }

 private:
  // A fault inside an entry drops that entry and hides what follows from it (such as a missing text).
  void Fail(int line, std::string reason) {
    result_.errors.push_back({file_, line, std::move(reason)});
    entry_faulty_ = true;
  }

  // Closes the previous entry first, so that its faults are judged by its own flags before these
  // are reset.
  void Key(std::string_view line, int number) {
    CloseEntry();
    // Set before the checks so that each early return leaves the parser skipping; only a
    // well-formed key clears it.
    skipping_ = true;
    if (line.size() < 3 || line.back() != ']') {
      return Fail(number, fmt::format("a key is written \"[key]\", not \"{}\"", line));
    }
    const std::string_view key = line.substr(1, line.size() - 2);
    if (!std::all_of(key.begin(), key.end(), IsKeyCharacter)) {
      return Fail(number, fmt::format("key \"{}\" may hold only letters, digits, '_', '.' and '-'", key));
    }
    if (key == kLanguageCodesKey) {
      return Fail(number, fmt::format("key \"{}\" is written by the merger from its language list", key));
    }
    entry_ = Entry{.key = std::string(key), .file = file_, .line = number};
    given_.fill(false);
    entry_faulty_ = false;
    skipping_ = false;
  }

  void LanguageLine(std::string_view line, int number) {
    // Closed before anything can fail, so that indented lines after a broken language line do not
    // run on into the previous language's text.
    open_text_.reset();
    // Only the first colon divides the line: "en: time: 5" gives the text "time: 5". The code must
    // match exactly, so "en : x" is refused.
    const auto colon = line.find(':');
    const auto column =
        colon == std::string_view::npos ? std::nullopt : LanguageColumn(line.substr(0, colon));
    if (!column) {
      return Fail(number, fmt::format("expected \"[key]\", a language line (\"{}: text\"), an indented "
                                      "continuation or a \"#\" comment",
                                      kLanguages.front()));
    }
    if (!entry_) return Fail(number, "a text before the first \"[key]\"");
    if (given_[*column]) {
      return Fail(number,
                  fmt::format("the {} text of \"{}\" is given twice", kLanguages[*column], entry_->key));
    }
    given_[*column] = true;
    open_text_ = *column;
    Append(Trim(line.substr(colon + 1)), number, /*new_line=*/false);
  }

  void Continuation(std::string_view text, int number) {
    if (!open_text_ || !entry_) {
      return Fail(number, "an indented line continues no text (a blank line or a new key ends a text)");
    }
    // No break is added while the text is empty, so "en:" followed by the indented lines "Hello"
    // and "World" gives "Hello\nWorld" without a leading break.
    Append(text, number, /*new_line=*/!entry_->texts[*open_text_].empty());
  }

  // Needs both an entry and an open text, which the two callers make sure of.
  void Append(std::string_view text, int number, bool new_line) {
    // The game decodes no "&lt;" or "&gt;" in a text, so these two could only ever show as entities.
    if (text.find_first_of("<>") != std::string_view::npos) {
      return Fail(number, "'<' and '>' cannot be shown by the game; leave them out of texts");
    }
    std::string& target = entry_->texts[*open_text_];
    if (new_line) target += '\n';
    target += text;
  }

  void CloseEntry() {
    open_text_.reset();
    if (!entry_) return;
    // Fail sets entry_faulty_, which ends the loop: an entry gets at most one such report, and
    // none if it was already faulty.
    for (std::size_t column = 0; column < kLanguages.size() && !entry_faulty_; ++column) {
      if (!given_[column]) {
        Fail(entry_->line, fmt::format("\"{}\" has no {} text", entry_->key, kLanguages[column]));
      } else if (entry_->texts[column].empty()) {
        Fail(entry_->line, fmt::format("the {} text of \"{}\" is empty", kLanguages[column], entry_->key));
      }
    }
    if (!entry_faulty_) result_.entries.push_back(std::move(*entry_));
    entry_.reset();
  }

  std::string file_;
  ParsedFile result_;
  std::optional<Entry> entry_;
  // Kept apart from the texts to tell a language that was never given from one given without text,
  // and to catch a second line for it.
  std::array<bool, kLanguages.size()> given_{};
  bool entry_faulty_ = false;
  bool skipping_ = false;
  // The column that indented lines add to; empty when there is no text to continue.
  std::optional<std::size_t> open_text_;
};

}  // namespace

std::string SourceError::Message() const {
  if (line == 0) return fmt::format("{}: {}", file, reason);
  return fmt::format("{}:{}: {}", file, line, reason);
}

ParsedFile ParseTexts(std::string_view content, const std::string& file_name) {
  // Left in place, the mark would hide the '[' or '#' that starts the first line.
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);  // a byte-order mark some editors add
  Parser parser(file_name);
  int number = 0;
  while (!content.empty()) {
    const auto end = content.find('\n');
    // Numbers start at 1, as 0 stands for no line. A final '\n' adds no extra line, and a last
    // line without one is still read.
    parser.Line(content.substr(0, end), ++number);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
  }
  return parser.Finish();
}

}  // namespace text_merger
