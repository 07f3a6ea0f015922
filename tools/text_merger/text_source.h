#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text_merger/languages.h"

namespace text_merger {

// A fault in a source file. The build prints it as "file:line: reason" and stops.
struct SourceError {
  std::string file;
  int line = 0;  // 0 when the fault belongs to no single line
  std::string reason;

  std::string Message() const;
};

// One key with its text in each language, as a writer gave it.
struct Entry {
  std::string key;
  std::string file;
  int line = 0;                                      // the line of "[key]"
  std::array<std::string, kLanguages.size()> texts;  // plain text; line breaks as '\n'
};

struct ParsedFile {
  std::vector<Entry> entries;
  std::vector<SourceError> errors;
};

// Reads the writers' format (see README.md): "[key]" lines, "en: text" lines, indented continuation lines
// and "#" comments. Every fault found is reported; entries with faults are left out.
ParsedFile ParseTexts(std::string_view content, const std::string& file_name);

}  // namespace text_merger
