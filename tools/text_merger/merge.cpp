/*
 * Builds the table in one pass over the parsed files, putting the row of language codes first and
 * collecting faults beside the rows instead of stopping at one.
 */
#include "text_merger/merge.h"

#include <fmt/format.h>

#include <map>

namespace text_merger {

MergedTexts MergeTexts(const std::vector<ParsedFile>& files) {
  MergedTexts merged;
  merged.rows.push_back(
      {.key = std::string(kLanguageCodesKey), .texts = {kLanguages.begin(), kLanguages.end()}});
  // Points at the entries inside the caller's files, which stay unchanged during the call. The
  // first entry keeps its row; a repeat adds only an error that names both places.
  std::map<std::string, const Entry*, std::less<>> first_given;
  for (const ParsedFile& file : files) {
    merged.errors.insert(merged.errors.end(), file.errors.begin(), file.errors.end());
    for (const Entry& entry : file.entries) {
      const auto [previous, fresh] = first_given.try_emplace(entry.key, &entry);
      if (!fresh) {
        merged.errors.push_back({entry.file, entry.line,
                                 fmt::format("key \"{}\" is given twice (first at {}:{})", entry.key,
                                             previous->second->file, previous->second->line)});
        continue;
      }
      merged.rows.push_back({.key = entry.key, .texts = {entry.texts.begin(), entry.texts.end()}});
    }
  }
  if (!first_given.contains(kLanguageNamesKey)) {
    merged.errors.push_back({"strings.xml", 0,
                             fmt::format("no text file gives \"[{}]\", the names that the language chooser "
                                         "shows",
                                         kLanguageNamesKey)});
  }
  return merged;
}

}  // namespace text_merger
