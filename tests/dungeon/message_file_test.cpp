// Message-file squares: the file's name, its page of up to twenty lines cut
// at the row's end, a file that ends early, the report of a missing file,
// and the walk going on after a key.

#include <gtest/gtest.h>

#include <fstream>

#include "data/fields/floor.hpp"
#include "dungeon/square_events.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;

TEST(MessageFile, TheNameIsTheNumberInUpperCaseHexadecimal) {
  EXPECT_EQ(messageFileName(5), "5C.DAT");
  EXPECT_EQ(messageFileName(26), "1AC.DAT");
  EXPECT_EQ(messageFileName(300), "12CC.DAT");
  EXPECT_EQ(messageFileName(0), "0C.DAT");
}

/// A message-file square of number 26 at (5, 5), the party on it; the
/// page is asked for directly, as the text square hands it over.
struct MessageRig : WalkRig {
  explicit MessageRig(Script s)
      : WalkRig(std::move(s), 1, eventUnderTheParty(fl::kMessageFile, {26, 0, 0, 0})) {
    load::decodeStoredFloor(t, 0);
    state.partyX = 5;
    state.partyY = 5;
  }
  void writeFile(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(rig.folder.path() / name, std::ios::binary);
    for (const std::string& l : lines) out << sjis::fromUtf8(l) << "\r\n";
  }
  std::optional<Outcome> showPage() { return run(DungeonStep::MessageFile); }
};

TEST(MessageFile, ShowsTheFirstTwentyLinesFromColumnNine) {
  MessageRig r{Script{}};
  std::vector<std::string> lines;
  for (int i = 1; i <= 21; ++i) lines.push_back("line " + std::to_string(i));
  r.writeFile("1AC.DAT", lines);
  r.showPage();
  EXPECT_TRUE(r.shows(9, 1, "line 1"));
  EXPECT_TRUE(r.shows(9, 20, "line 20"));
  EXPECT_FALSE(r.rowHas(21, "line"));
  EXPECT_EQ(r.state.errorSite, kMessageFileSite);  // still waiting for the key
}

TEST(MessageFile, ALongLineStopsAtTheEndOfItsRow) {
  MessageRig r{Script{}};
  r.writeFile("1ac.dat", {std::string(75, 'A'), "B", std::string(70, 'C') + "あ", "D"});
  r.showPage();
  EXPECT_EQ(r.row(1), std::string(9, ' ') + std::string(71, 'A'));
  EXPECT_TRUE(r.shows(0, 2, std::string(9, ' ') + "B "));
  EXPECT_EQ(r.row(3), std::string(9, ' ') + std::string(70, 'C'));  // the character that would straddle is left out
  EXPECT_TRUE(r.shows(0, 4, std::string(9, ' ') + "D "));
}

TEST(MessageFile, AShortFileShowsWhatItHasAndTheWalkGoesOnAfterAKey) {
  MessageRig r(Script().key("x"));
  r.writeFile("1AC.DAT", {"one", "", "three"});
  r.showPage();
  EXPECT_EQ(r.state.errorSite, 0);
  EXPECT_FALSE(r.rowHas(1, "one"));  // the walk screen is back
  EXPECT_FALSE(r.rig.files.isOpen());
  MessageRig page{Script{}};
  page.writeFile("1AC.DAT", {"one", "", "three"});
  page.showPage();
  EXPECT_TRUE(page.shows(9, 1, "one"));
  EXPECT_TRUE(page.shows(9, 3, "three"));
  EXPECT_FALSE(page.rowHas(4, "three"));
}

TEST(MessageFile, AMissingFileIsReportedOverTheWalkScreen) {
  MessageRig r{Script{}};
  r.showPage();
  EXPECT_TRUE(r.shows(31, 8, "MESSAGE DATA FILE"));
  EXPECT_TRUE(r.shows(36, 10, "1AC.DAT"));
  EXPECT_TRUE(r.shows(35, 12, "NOT FOUND"));
  EXPECT_EQ(r.screen().cell(31, 8).colour, 3);
  MessageRig on(Script().click(10, 10));
  on.showPage();
  EXPECT_FALSE(on.rowHas(8, "MESSAGE DATA FILE"));
  EXPECT_EQ(on.state.errorSite, 0);
}

TEST(MessageFile, AnEmptyFileLeavesOnlyThePrompt) {
  MessageRig r(Script().wait(600));
  r.writeFile("1AC.DAT", {});
  r.showPage();
  for (int row = 0; row <= 21; ++row) EXPECT_EQ(r.row(row), "") << row;
  EXPECT_NE(r.row(22), "");
}

}  // namespace
}  // namespace tarno::dungeon
