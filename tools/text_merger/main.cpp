// Merges the writers' text files into the game's "strings.xml"; any fault stops the build.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "text_merger/merge.h"
#include "text_merger/strings_xml.h"
#include "text_merger/text_source.h"

namespace fs = std::filesystem;

namespace {

// Shortens a path for messages: with root "/a", "/a/b/c.txt" becomes "b/c.txt", while "/d/c.txt"
// would become "../d/c.txt" and is shown in full instead.
std::string ShownName(const fs::path& file, const fs::path& root) {
  if (root.empty()) return file.string();
  const fs::path relative = file.lexically_relative(root);
  return relative.empty() || relative.native().starts_with("..") ? file.string() : relative.string();
}

// Writes to a neighbouring ".partial" file and renames it over the target, so a half-written table
// never stands under the final name.
bool WriteWhole(const fs::path& path, const std::string& content) {
  std::error_code error;
  // This error is not looked at: if the folder is missing, opening the file below fails and the
  // flush reports it.
  fs::create_directories(path.parent_path(), error);
  const fs::path temporary = path.string() + ".partial";
  {
    // The inner scope closes the file before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    // Flushed by hand because the destructor would swallow a write error, such as a full disk.
    if (!out.flush()) return false;
  }
  fs::rename(temporary, path, error);
  return !error;
}

int MergeFromCommandLine(int argc, char** argv) {
  CLI::App app{"Merges text files into strings.xml"};
  fs::path output;
  fs::path root;
  std::vector<fs::path> sources;
  app.add_option("--output", output, "the strings.xml to write")->required();
  app.add_option("--root", root, "folder that file names in messages are relative to");
  app.add_option("sources", sources, "text files, in the order their rows are written")->required();
  // This macro returns from the function with CLI11's exit code on bad arguments, and also after
  // printing the help.
  CLI11_PARSE(app, argc, argv);

  std::vector<text_merger::ParsedFile> parsed;
  for (const fs::path& source : sources) {
    // Read as binary so that the parser gets the bytes unchanged; it deals with "\r\n" itself.
    std::ifstream in(source, std::ios::binary);
    const std::string name = ShownName(source, root);
    if (!in) {
      std::cerr << fmt::format("{}: cannot be read\n", name);
      return 1;
    }
    std::ostringstream content;
    content << in.rdbuf();
    parsed.push_back(text_merger::ParseTexts(content.str(), name));
  }
  // Merging waits until each file is parsed, so one run reports the text faults of all of them
  // together.
  const text_merger::MergedTexts merged = text_merger::MergeTexts(parsed);
  if (!merged.errors.empty()) {
    for (const auto& error : merged.errors) std::cerr << error.Message() << '\n';
    std::error_code ignored;
    fs::remove(output, ignored);  // so that the game never starts on an outdated table
    return 1;
  }
  if (!WriteWhole(output, text_merger::WriteStringsXml(merged.rows))) {
    std::cerr << fmt::format("{}: cannot be written\n", output.string());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Turns an exception into a message and exit code 1, so the build sees an ordinary failure.
  try {
    return MergeFromCommandLine(argc, argv);
  } catch (const std::exception& fault) {
    std::cerr << "text_merger: " << fault.what() << '\n';
    return 1;
  }
}
