// The roster and character editors as an author meets them from outside: a
// fixture scenario opened by the headless tool, edited, saved and opened
// again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_fixture.hpp"
#include "support/tool_report.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::Report;
using test::textAt;

/// A fixture of six adventurers in slot 1.
void fixtureOfSix(const fs::path& dir) {
  // A failed ASSERT returns from this helper only, so the calling test is marked failed but still
  // goes on to play its scripts.
  ASSERT_EQ(test::fixtureInProcess("--dir '" + dir.string() + "' --slot 1 --adventurers 6 --party 6 --floors 3").exitCode,
            0);
}

// Each call is a separate run of the tool that starts from the files in the folder, so it sees an
// earlier call's edits only where that call's script saved them.
Report headless(const fs::path& dir, const std::string& script) {
  const fs::path scriptFile = dir / ".script";
  // The temporary stream is closed at the end of this statement, which puts the whole script on
  // disk before the tool opens it.
  std::ofstream(scriptFile) << script;
  return test::reportOf(
      test::headlessInProcess("--dir '" + dir.string() + "' --script '" + scriptFile.string() + "'").out);
}

/// Opens slot 1 for modifying and enters the roster.
const std::string kRoster = "key 3\nkey 1\nkey 5\n";
/// Saves from the main menu and opens slot 1 again.
const std::string kSaveAndReopen = "key 7\nkey 1\nkey 3\nkey 1\n";

TEST(RosterEndToEnd, ThePartysPositionIsKeptBySaving) {
  test::TempFolder dir;
  fixtureOfSix(dir.path());
  const Report roster = headless(dir.path(), kRoster);
  EXPECT_TRUE(textAt(roster, 27, 1, "誰を変更しますか ?"));
  EXPECT_TRUE(textAt(roster, 33, 22, "未登録"));
  EXPECT_TRUE(textAt(roster, 54, 8, "L   パーティの位置"));

  const Report town = headless(dir.path(), kRoster + "key L\n");
  EXPECT_TRUE(textAt(town, 53, 1, "現在は街にいます"));

  // The typed 3, 5 and 7 must come back as floor 3, 5 north and 7 east. They are read after the
  // reopening, so they come from the saved files.
  const Report moved = headless(dir.path(), kRoster + "key L\nkey 3\nkey 5\nkey 7\nkey 0\n" + kSaveAndReopen + "key 5\nkey L\n");
  EXPECT_TRUE(textAt(moved, 50, 1, "現在は  地下 3 階"));
  EXPECT_TRUE(textAt(moved, 58, 2, "北に 5"));
  EXPECT_TRUE(textAt(moved, 58, 3, "東に 7   です"));
}

TEST(RosterEndToEnd, ExperienceTypedInTheCharacterEditorIsKeptBySaving) {
  test::TempFolder dir;
  fixtureOfSix(dir.path());
  // The experience is saved before the reopening; the gold typed afterwards is 1000000000, one
  // more than the highest value allowed, and is left unsaved.
  const Report r = headless(dir.path(), kRoster + "key 1\nkey I\nline 1999999999\nkey 0\nkey 0\n" + kSaveAndReopen +
                                            "key 5\nkey 1\nkey J\nline 1000000000\n");
  EXPECT_TRUE(textAt(r, 17, 0, "Character  No.  1"));
  EXPECT_TRUE(textAt(r, 41, 1, "経験値　    1999999999"));
  EXPECT_TRUE(textAt(r, 23, 23, "0 - 999999999"));  // gold beyond the range: asked again
}

TEST(RosterEndToEnd, AnAbilityIsClickedOnTheGridAndAnItemOnItsList) {
  test::TempFolder dir;
  fixtureOfSix(dir.path());
  const Report grid = headless(dir.path(), kRoster + "key 1\nclick 50 185\nclick 448 210\nkey 5\n");
  EXPECT_TRUE(textAt(grid, 19, 5, "能力値をいくつにしますか ?"));
  EXPECT_TRUE(test::hasGraphicText(grid, "448 205 1x1 13  12"));
  // One pixel decides here: after the click at x 448 the question was still on screen, while x 449
  // takes the 12 drawn from x 448.
  const Report ability = headless(dir.path(), kRoster + "key 1\nclick 50 185\nclick 449 210\n");
  EXPECT_TRUE(textAt(ability, 13, 10, "12"));

  const Report page = headless(dir.path(), kRoster + "key 1\nclick 350 110\n");
  EXPECT_TRUE(test::hasGraphicText(page, "10 0 1x1 15  1"));
  EXPECT_TRUE(test::hasGraphicText(page, "28 0 1x1 13 Broken Ite"));
  // The last click, at (30, 5), falls on the name drawn from (28, 0). The list cuts that name to
  // ten characters, but the chosen item is shown with its full name.
  const Report item = headless(dir.path(), kRoster + "key 1\nclick 350 110\nclick 600 400\nclick 600 400\nclick 600 400\nclick 30 5\n");
  EXPECT_TRUE(textAt(item, 54, 6, "Broken Item"));
}

}  // namespace
}  // namespace tarno
