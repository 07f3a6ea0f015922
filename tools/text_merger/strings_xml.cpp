/*
 * Renders the merged rows as XML text, passing keys and texts alike through the same escaping.
 */
#include "text_merger/strings_xml.h"

namespace text_merger {

std::string EncodeText(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  // Each source character is replaced once, so the '&' of an inserted entity is not escaped again:
  // "A & B", a line break and "C" become "A &amp; B&lt;br&gt;C".
  for (const char c : text) {
    switch (c) {
      case '&':
        encoded += "&amp;";
        break;
      case '"':
        encoded += "&quot;";
        break;
      case '\n':
        encoded += "&lt;br&gt;";
        break;
      default:
        encoded += c;
    }
  }
  return encoded;
}

std::string WriteStringsXml(const std::vector<Row>& rows) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Workbook>\n"
      " <Worksheet Name=\"Strings\">\n"
      "  <Table>\n";
  for (const Row& row : rows) {
    xml += "   <Row><Cell><Data>" + EncodeText(row.key) + "</Data></Cell>";
    for (const std::string& text : row.texts) xml += "<Cell><Data>" + EncodeText(text) + "</Data></Cell>";
    xml += "</Row>\n";
  }
  xml +=
      "  </Table>\n"
      " </Worksheet>\n"
      "</Workbook>\n";
  return xml;
}

}  // namespace text_merger
