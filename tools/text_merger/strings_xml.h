#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text_merger/merge.h"

namespace text_merger {

// A text in the form the game's string reader turns back into it: '&' as "&amp;", '"' as "&quot;" and a line
// break as "&lt;br&gt;". The reader decodes nothing else, so texts hold no '<' or '>'.
std::string EncodeText(std::string_view text);

// The spreadsheet XML of "strings.xml": one Workbook, Worksheet and Table, and a Row per key whose cells each
// hold a Data element with the text, written with nothing around it since the game uses it as it stands.
std::string WriteStringsXml(const std::vector<Row>& rows);

}  // namespace text_merger
