/*
 * Checks that a script of random draws is read as floats from 0 up to but not including 1, and
 * that an error names the line it is on.
 */
#include "tools/random_script.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/options.hpp"

namespace tarno::tools {
namespace {

TEST(RandomScript, ReadsNumbersAcrossBlanksLinesAndComments) {
  // The 7 belongs to the comment and is skipped; the last number needs no line end.
  EXPECT_EQ(readRandomScript("0.5 0.25\r\n# a comment 7\n\n  0\t.75 # the fourth\n0.999999"),
            (std::vector<float>{0.5f, 0.25f, 0.0f, 0.75f, 0.999999f}));
  EXPECT_TRUE(readRandomScript("").empty());
}

TEST(RandomScript, RefusesAnythingElseNamingItsLine) {
  struct Case {
    std::string text;
    std::string line;
  };
  for (const Case& c : {Case{"1", "line 1"}, Case{"0.5\n-0.1", "line 2"}, Case{"0.5\n\n0.2x", "line 3"},
                        Case{"0.99999999", "line 1"},  // 1 in single precision
                        Case{"# fine\nnan", "line 2"}, Case{"0.5,0.25", "line 1"}}) {
    // Caught by hand because the message matters too, not just the type of the exception.
    try {
      readRandomScript(c.text);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << c.text << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace tarno::tools
