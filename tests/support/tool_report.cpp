/*
 * Splits the headless tool's output into text rows, graphic texts and the end line, and answers
 * questions about them. Expected row texts come in as UTF-8 and are converted to CP932 like the
 * rows, so a double-width character counts as two bytes and two columns. Graphic texts stay as
 * printed and are compared as whole lines.
 */
#include "support/tool_report.hpp"

#include <algorithm>
#include <fstream>

#include "core/sjis.hpp"

namespace tarno::test {

Report reportOf(const std::string& out) {
  Report report;
  std::vector<std::string>* part = &report.rows;
  std::size_t start = 0;
  // Only lines closed by a newline are taken; a remainder without one is dropped.
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = out.substr(start, end - start);
    if (line == "--- graphic text") {
      part = &report.graphicText;
    } else if (line.starts_with("--- end: ")) {
      // The marker is nine characters long, so "--- end: script" leaves "script".
      report.end = line.substr(9);
    } else {
      part->push_back(part == &report.rows ? sjis::fromUtf8(line) : line);
    }
  }
  return report;
}

testing::AssertionResult standsAt(const Report& report, int column, int row, const std::string& utf8) {
  const std::string expected = sjis::fromUtf8(utf8);
  // The 80 blanks let a text be compared past the printed end of a short row, where it fails
  // instead of throwing. A row that was not printed at all still throws from `at`.
  const std::string line = report.rows.at(row) + std::string(80, ' ');
  if (line.compare(column, expected.size(), expected) == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "row " << row << ": \"" << sjis::toUtf8(report.rows.at(row)) << "\" has not \""
                                     << utf8 << "\" at column " << column;
}

testing::AssertionResult standsAt(const Report& report, const PlacedText& placed) {
  return standsAt(report, placed.column, placed.row, placed.text);
}

testing::AssertionResult textAt(const Report& report, int column, int row, const std::string& utf8) {
  testing::AssertionResult stands = standsAt(report, column, row, utf8);
  const std::string line = report.rows.at(row) + std::string(80, ' ');
  // Column 0 has nothing before it, so it is tested before the look at `column - 1`.
  if (!stands || column == 0 || line[column - 1] == ' ') return stands;
  return testing::AssertionFailure() << "row " << row << ": \"" << sjis::toUtf8(report.rows.at(row)) << "\" has \""
                                     << utf8 << "\" at column " << column << " but not after a blank";
}

testing::AssertionResult textAt(const Report& report, const PlacedText& placed) {
  return textAt(report, placed.column, placed.row, placed.text);
}

int rowsWith(const Report& report, const std::string& utf8) {
  const std::string wanted = sjis::fromUtf8(utf8);
  return static_cast<int>(std::count_if(report.rows.begin(), report.rows.end(),
                                        [&](const std::string& row) { return row.find(wanted) != std::string::npos; }));
}

bool hasGraphicText(const Report& report, const std::string& line) {
  return std::find(report.graphicText.begin(), report.graphicText.end(), line) != report.graphicText.end();
}

std::vector<std::string> mediaCommands(const std::filesystem::path& log) {
  std::vector<std::string> commands;
  std::ifstream in(log, std::ios::binary);
  // Keeps what stands before the first tab; a line without a tab is kept whole.
  for (std::string line; std::getline(in, line);) commands.push_back(line.substr(0, line.find('\t')));
  return commands;
}

}  // namespace tarno::test
