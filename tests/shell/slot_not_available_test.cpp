// A slot whose system file stands but is not read, beside a whole scenario,
// as a player meets it through the headless tool. Slot 1's system file is a
// link that another user made to slot 2's, which this program does not
// follow: the slot is shown as not available, neither empty nor playable,
// neither choice takes it, and slot 2 plays.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/temp_folder.hpp"
#include "support/tool_report.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* what;
  std::string keys;
  std::vector<test::PlacedText> lines;
  std::vector<std::string> graphicTexts;
  std::vector<test::PlacedText> absent = {};
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class ASlotNotAvailable : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (const std::string why = test::whyNoAnotherUser(); !why.empty()) GTEST_SKIP() << why;
    const test::ToolRun run = test::fixtureInto(dir(), "--slot 2 --adventurers 2 --party 1 --floors 2");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    platform::shared::link("2-S2.DAT", dir() / "1-S2.DAT", test::secondUser());
  }

  const fs::path& dir() const { return folder_.path(); }

 private:
  test::TempFolder folder_;
};

TEST_P(ASlotNotAvailable, IsNeitherEmptyNorPlayableAndTheRestOfTheFolderPlays) {
  const Case& c = GetParam();
  const test::ToolRun run = test::headlessInProcess("--dir '" + dir().string() + "'", c.keys);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  // Standard error's one line, which says why slot 1 is left out, comes
  // before the screen.
  const std::string why = "tarno-headless: " + (dir() / "1-S2.DAT").string() + " is a link this program does not follow";
  ASSERT_TRUE(run.out.starts_with(why)) << run.out;
  const test::Report r = test::reportOf(run.out.substr(run.out.find('\n') + 1));
  EXPECT_EQ(r.end, "script");
  for (const test::PlacedText& line : c.lines) EXPECT_TRUE(test::textAt(r, line));
  for (const std::string& text : c.graphicTexts) EXPECT_TRUE(test::hasGraphicText(r, text)) << text << '\n' << run.out;
  for (const test::PlacedText& line : c.absent) EXPECT_FALSE(test::standsAt(r, line));
  // Nothing was made in slot 1's place.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir() / "1-S2.DAT")));
  EXPECT_FALSE(fs::exists(dir() / "1-C2.DAT"));
}

// Slot 1 stands at the grid's top left, slot 2 beside it; a graphic text is
// "X Y HxV COLOUR TEXT": colour 2 is that of what is not offered, 13 an
// open slot's, 4 an empty or used one's.
INSTANTIATE_TEST_SUITE_P(
    Slots, ASlotNotAvailable,
    testing::Values(
        Case{"the scenario choice shows slot 1 not available, with no format, and slot 2 playable",
             "key 1\n",
             {{30, 7, "プレイするシナリオは ?"}, {18, 13, "2"}},
             {"47 207 4x2 2 1", "111 207 4x2 13 2", "175 207 4x2 4 3"},
             {{10, 13, "2"}}},
        Case{"choosing slot 1 does nothing", "key 1\nkey 1\n", {{30, 7, "プレイするシナリオは ?"}}, {"47 207 4x2 2 1"}},
        Case{"slot 2 plays", "key 1\nkey 1\nkey 2\nwait 3000\nkey 1\nwait 500\n", {{31, 2, "どこへ行きますか ?"}}, {}},
        Case{"the new scenario's grid shows slot 1 not available and does not take it",
             "key 2\nkey 1\n",
             {{30, 9, "作成するシナリオは ?"}},
             {"50 200 4x2 2 1", "114 200 4x2 4 2", "178 200 4x2 13 3"}}));

/// Slot 1's system file is a whole copy of slot 2's, and its user file this
/// user's own link to slot 2's, in a folder every user may write, where no
/// link is followed: the pair is left out with the line, as a link at its
/// system file leaves it.
TEST(ASlotWhoseUserFileIsALinkNotFollowed, IsNotAvailable) {
  test::TempFolder folder;
  const fs::path dir = folder.path();
  const test::ToolRun made = test::fixtureInto(dir, "--slot 2 --adventurers 2 --party 1 --floors 2");
  ASSERT_EQ(made.exitCode, 0) << made.out;
  fs::copy_file(dir / "2-S2.DAT", dir / "1-S2.DAT");
  fs::create_symlink("2-C2.DAT", dir / "1-C2.DAT");
  fs::permissions(dir, fs::perms::all);
  const test::ToolRun run = test::headlessInProcess("--dir '" + dir.string() + "'", "key 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  const std::string why = "tarno-headless: " + (dir / "1-C2.DAT").string() + " is a link this program does not follow";
  ASSERT_TRUE(run.out.starts_with(why)) << run.out;
  const test::Report r = test::reportOf(run.out.substr(run.out.find('\n') + 1));
  EXPECT_TRUE(test::hasGraphicText(r, "47 207 4x2 2 1")) << run.out;
  EXPECT_TRUE(test::hasGraphicText(r, "111 207 4x2 13 2")) << run.out;
}

}  // namespace
}  // namespace tarno
