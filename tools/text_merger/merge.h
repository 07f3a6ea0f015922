#pragma once

#include <string>
#include <vector>

#include "text_merger/text_source.h"

namespace text_merger {

// One row of "strings.xml": a key and its texts by column.
struct Row {
  std::string key;
  std::vector<std::string> texts;
};

struct MergedTexts {
  std::vector<Row> rows;  // "__language__" first, then every entry in the order of the files
  std::vector<SourceError> errors;
};

// Joins the parsed files into one table. A key given twice in any files, and a missing "languagename", are
// faults; so are the faults of the files themselves, which come first.
MergedTexts MergeTexts(const std::vector<ParsedFile>& files);

}  // namespace text_merger
