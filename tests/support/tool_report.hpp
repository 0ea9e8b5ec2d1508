/// What the headless tool reports, read back for tests that judge the tools
/// from outside: the final text rows, the graphic texts and how the run
/// ended; and the commands of its media log.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarno::test {

/// The text rows back in CP932, so that a byte offset is a text column, and
/// the graphic-text lines as printed.
struct Report {
  std::vector<std::string> rows;
  std::vector<std::string> graphicText;
  std::string end;
};

Report reportOf(const std::string& out);

/// A text expected at a place of the final screen: `text` from `column` of `row`.
struct PlacedText {
  int column;
  int row;
  std::string text;
};

/// The text of `row` from `column`, as long as `utf8` is, and blank just
/// before it: the text starts exactly there.
testing::AssertionResult textAt(const Report& report, int column, int row, const std::string& utf8);
testing::AssertionResult textAt(const Report& report, const PlacedText& placed);

/// The text of `row` from `column`, as long as `utf8` is, whatever stands
/// before it (a marker, a header's character under a renamed title).
testing::AssertionResult standsAt(const Report& report, int column, int row, const std::string& utf8);
testing::AssertionResult standsAt(const Report& report, const PlacedText& placed);

/// How many rows hold `utf8` anywhere.
int rowsWith(const Report& report, const std::string& utf8);

bool hasGraphicText(const Report& report, const std::string& line);

/// The commands of a media log written by `tarno-headless --media-log`.
std::vector<std::string> mediaCommands(const std::filesystem::path& log);

}  // namespace tarno::test
