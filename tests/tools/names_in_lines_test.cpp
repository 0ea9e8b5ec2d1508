// A name the tools print comes from anywhere: a path typed, a file another
// user made. Whatever bytes it holds, it neither acts on the terminal nor
// forges a line: every line the tools print is their own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/temp_folder.hpp"
#include "support/tool_run.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;

/// A name that would set the terminal's title, ring it, blank its line,
/// go back to the line's start and print a line of the tool's own, then
/// clear the screen through the C1 control CSI, in UTF-8 and as the raw
/// byte a terminal not reading UTF-8 takes, and end on a character cut
/// short.
const std::string kForging =
    "\x1b]0;owned\a\x1b[2K\rtarno-headless: every journal here was put right\n\x7f\xc2\x9b" "2J\x9b" "2J\xe3\x82";
/// The same as every line shows it.
const std::string kForgingShown =
    "\\x1b]0;owned\\x07\\x1b[2K\\x0dtarno-headless: every journal here was put right\\x0a\\x7f\\xc2\\x9b2J"
    "\\x9b2J\\xe3\\x82";

/// A name whose second byte, 0x9D, a terminal that does not read UTF-8 takes
/// for the C1 control that sets its title to "PWNED": "P", Cyrillic En,
/// "0;PWNED", Cyrillic Em.
const std::string kRetitling = "P\xd0\x9d" "0;PWNED\xd0\x9c";
/// The same as a terminal that does not read UTF-8 is shown it.
const std::string kRetitlingInBytes = "P\\xd0\\x9d0;PWNED\\xd0\\x9c";

/// The locale a program is started in, and whether its character set is
/// UTF-8: every variable that names one is cleared first.
struct Locale {
  const char* variables;
  bool utf8;
};
const std::vector<Locale> kLocales{
    {"LC_ALL=C", false},
    {"LC_ALL=C.UTF-8", true},
    // Not installed: its name gives the character set.
    {"LC_ALL=xx_XX.UTF-8", true},
    // The POSIX locale, whose character set is ASCII.
    {"", false},
};
std::string inLocale(const Locale& locale) {
  return std::string("env -u LC_ALL -u LC_CTYPE -u LANG ") + locale.variables + " ";
}

/// Whether `text` holds only lines, each begun by `program`'s name and
/// holding no control byte: none below 0x20, no 0x7F and no 0x9B, the CSI
/// byte, which no other text of these lines holds; nor, where the terminal
/// does not read UTF-8, any byte from 0x80 up.
testing::AssertionResult onlyLinesOf(const std::string& program, const std::string& text, bool utf8 = true) {
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    if (!line.starts_with(program + ": ")) {
      return testing::AssertionFailure() << "a line not its own: " << testing::PrintToString(line);
    }
    for (const char c : line) {
      const unsigned char byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7f || byte == 0x9b || (!utf8 && byte >= 0x80)) {
        return testing::AssertionFailure() << "a control byte in: " << testing::PrintToString(line);
      }
    }
  }
  if (start != text.size()) {
    return testing::AssertionFailure() << "an unended line: " << testing::PrintToString(text.substr(start));
  }
  return testing::AssertionSuccess();
}

/// Each tool's line naming a path typed on its command line: a file given
/// for the folder.
TEST(NamesInLines, APathTypedIsShownEscaped) {
  test::TempFolder folder;
  const fs::path file = folder.path() / ("x" + kForging + "シナリオ");
  std::ofstream(file) << "not a folder";
  const std::string shown = (folder.path() / ("x" + kForgingShown + "シナリオ")).string();
  struct Case {
    const char* program;
    std::function<test::ToolRun(const std::string& arguments)> run;
  };
  const std::vector<Case> cases{
      {"tarno-headless", [](const std::string& a) { return test::headlessInProcess(a); }},
      {"tarno-fixture", [](const std::string& a) { return test::fixtureInProcess(a + " --slot 1"); }},
      {"tarno-floors", [](const std::string& a) { return test::floorsInProcess(a + " --slot 1"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const test::ToolRun run = c.run("--dir '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    // One line, without the usage: the command line was fine.
    EXPECT_EQ(run.out, std::string(c.program) + ": " + shown + " is not a folder\n");
  }
}

/// Each program's line naming a path typed on its command line, in each
/// locale: a name shows as the locale's character set can show it.
TEST(NamesInLines, APathTypedIsShownInTheLocalesCharacterSet) {
  struct Name {
    const char* what;
    std::string name;
    std::string inUtf8;
    std::string inBytes;
    /// Whether every tool is run, not tarno-headless alone: each sets the
    /// character set first thing.
    bool everyTool = false;
  };
  const std::vector<Name> names{
      {"a title set and rung", "\x1b]0;owned\a", "\\x1b]0;owned\\x07", "\\x1b]0;owned\\x07"},
      {"CSI in UTF-8", "\xc2\x9b" "2J", "\\xc2\\x9b2J", "\\xc2\\x9b2J"},
      {"a raw CSI", "\x9b" "2J", "\\x9b2J", "\\x9b2J"},
      {"a character cut short", "\xe3\x82", "\\xe3\\x82", "\\xe3\\x82"},
      {"Cyrillic around a title", kRetitling, kRetitling, kRetitlingInBytes, true},
      {"katakana", "シナ", "シナ", "\\xe3\\x82\\xb7\\xe3\\x83\\x8a"},
      {"the right-to-left override", "a\u202eb", "a\\xe2\\x80\\xaeb", "a\\xe2\\x80\\xaeb"},
  };
  test::TempFolder folder;
  for (const Name& n : names) {
    const fs::path file = folder.path() / ("x" + n.name);
    std::ofstream(file) << "not a folder";
    for (const Locale& locale : kLocales) {
      const std::vector<std::pair<const char*, const char*>> programs{
          {"tarno-headless", ""}, {"tarno-fixture", " --slot 1"}, {"tarno-floors", " --slot 1"}};
      for (const auto& [program, slot] : std::span(programs).first(n.everyTool ? programs.size() : 1)) {
        SCOPED_TRACE(std::string(n.what) + ", " + locale.variables + ", " + program);
        const test::ToolRun run = test::runCommand(inLocale(locale) + "'" + TARNO_TOOLS_DIR + "/" + program +
                                                   "' --dir '" + file.string() + "'" + slot + " 2>&1 >/dev/null");
        EXPECT_EQ(run.exitCode, 2);
        const std::string shown = (folder.path() / ("x" + (locale.utf8 ? n.inUtf8 : n.inBytes))).string();
        EXPECT_TRUE(run.out.starts_with(std::string(program) + ": " + shown + " is not a folder\n"))
            << testing::PrintToString(run.out);
        EXPECT_TRUE(onlyLinesOf(program, run.out.substr(0, run.out.find("usage: ")), locale.utf8));
      }
    }
  }
}

/// The second user's save of a new pair in a sticky folder every user may
/// write, stopped with its journal standing, which they then point at a
/// hidden file of theirs under a forging name: the line their own tool and
/// window give of it at their start names that file escaped, for the
/// character set of the locale they start in; every other user's start
/// says nothing of it.
TEST(NamesInLines, ANameInAUsersOwnJournalIsShownEscaped) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  namespace shared = platform::shared;
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 01777);
  // Each new file written whole, the journal, each in place.
  constexpr int kNewPairInPlace = 5;
  ASSERT_EQ(shared::savePairAs(test::secondUser(), folder, "new", kNewPairInPlace), "stopped");
  const fs::path journal = shared::theJournalIn(folder);
  platform::JournalRecord record = shared::recordOf(journal);
  ASSERT_FALSE(record.files.empty());
  std::string& temporary = record.files.front().temporary;
  const std::string token = temporary.substr(temporary.size() - 16);
  temporary = "." + kRetitling + kForging + ".tmp-" + token;
  ASSERT_EQ(test::inAChild([&]() -> std::string {
              if (!test::becomeAnotherUser()) return "not another user";
              std::ofstream(journal, std::ios::binary | std::ios::trunc) << shared::textOf(record);
              std::ofstream(folder / temporary) << "the other user's bytes";
              return fs::exists(folder / temporary) ? "forged" : "not forged";
            }),
            "forged");
  const fs::path script = root.path() / "script.txt";
  std::ofstream(script) << "key 1\n";
  // The window ends at once with no display to open, after the lines of its
  // start.
  const std::vector<std::pair<std::string, std::string>> programs{
      {"tarno-headless", "'" + std::string(TARNO_TOOLS_DIR) + "/tarno-headless' --dir '" + folder.string() +
                             "' --script '" + script.string() + "'"},
      {"tarno", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none SDL_AUDIODRIVER=none '" +
                    std::string(TARNO_TOOLS_DIR) + "/tarno'"},
  };

  for (const auto& [who, user, itsWriter] :
       {std::tuple{"its writer", test::byAnotherUser(), true}, std::tuple{"root", std::string(), false},
        std::tuple{"a third user", test::commandAs(test::thirdUser()), false}}) {
    for (const auto& [program, command] : programs) {
      for (const Locale& locale : {kLocales[0], kLocales[1]}) {
        SCOPED_TRACE(std::string(who) + ", " + program + ", " + locale.variables);
        const test::ToolRun run = test::runCommand("cd '" + folder.string() + "' && " + user + inLocale(locale) +
                                                   command + " 2>&1 >/dev/null");
        const std::string shown =
            "." + (locale.utf8 ? kRetitling : kRetitlingInBytes) + kForgingShown + ".tmp-" + token;
        EXPECT_EQ(run.out.find(shown) != std::string::npos, itsWriter) << testing::PrintToString(run.out);
        EXPECT_TRUE(onlyLinesOf(program, run.out, locale.utf8));
      }
    }
  }
}

}  // namespace
}  // namespace tarno
