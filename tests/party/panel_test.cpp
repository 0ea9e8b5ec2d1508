// The party panel and the facility roster: what each member's line holds and
// where.

#include "party/panel.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "party_fixture.hpp"
#include "platform/surface.hpp"
#include "party/rosters.hpp"

namespace tarno::party {
namespace {

using test::PartyScreenFixture;

// Draws the panel for a single member and returns the line of slot 1, screen row 16. Identity 205
// selects class 5, hence the class name set below. A floorAndFacing of 0 is the town.
std::string panelLine(double condition, double floorAndFacing, int regeneration = 0) {
  PartyScreenFixture f;
  f.member(1, 0, "アレン", 205, 3);
  f.t.CharacterTable(0, 0) = condition;
  f.t.CharacterTable(0, 4) = 7;
  f.t.CharacterTable(0, 5) = 25;
  f.t.CharacterTable(0, 8) = 2;
  f.t.PartySlotStats(0, 33) = regeneration;
  f.t.PartyState(9) = floorAndFacing;
  f.t.ParameterBlock(15) = 15;
  f.t.ClassNames(5) = sjis::fromUtf8("侍");
  f.t.SystemSettings(3) = 1;
  drawPartyPanel(f.screen(), f.t);
  // The panel has to leave the pen in colour 6, whatever it drew before.
  EXPECT_EQ(f.screen().colour(), 6);
  // The screen hands out UTF-8, where a wide character takes three bytes and two columns; back in
  // CP932 a byte index is a column again.
  return sjis::fromUtf8(f.row(16));
}

/// From column `from` on, as UTF-8 (in CP932 a byte is a column).
std::string columns(const std::string& cp932, std::size_t from, std::size_t count = std::string::npos) {
  // substr throws when it starts past the end, and a trimmed line can end before the column asked
  // for.
  return from < cp932.size() ? sjis::toUtf8(cp932.substr(from, count)) : "";
}

TEST(PartyPanel, PrintsEachPieceAtItsColumn) {
  const std::string line = panelLine(1, 0);
  EXPECT_EQ(columns(line, 13, 6), "アレン");
  EXPECT_EQ(columns(line, 31, 2), "Ｎ");
  EXPECT_EQ(columns(line, 35, 2), "侍");
  EXPECT_EQ(columns(line, 49), " 8       7 / 25");
}

TEST(PartyPanel, ShowsTheConditionOnlyOnAFloor) {
  struct Case {
    double condition;
    std::string from68;
  };
  // The digits add up their words: 1101 prints two of them. The minus sign of poison gives way to
  // a blank when 11001 also reports petrification, and 11 prints nothing at all.
  const std::vector<Case> cases{
      {1, " 正常"},          {1101, "-毒  麻痺"}, {11001, " 毒  石化"}, {11, ""},
      {20000, " 死亡"},      {25000, " 霊魂"},    {30000, " 消失"},     {1001, "-毒"},
  };
  for (const Case& c : cases) {
    std::string line = panelLine(c.condition, 105);
    // Without its trailing blanks, a line with no condition ends at the maximum HP in column 63,
    // so columns() gives "" from 68 on.
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(columns(line, 68), c.from68) << c.condition;
  }
  // In the town the poison mark in column 54 remains, but nothing follows the HP.
  std::string town = panelLine(1001, 0);
  EXPECT_EQ(columns(town, 54, 1), "-");
  EXPECT_EQ(town.find_last_not_of(' '), 63u);
  EXPECT_EQ(columns(panelLine(1, 0, 3), 54, 1), "+");
}

TEST(FacilityRoster, NumbersTheMembersAndBoxesTheirNames) {
  // Roster rows 3 and 7 make sure that the numbers printed are those of the slots, 1 and 2, not
  // those of the rows.
  PartyScreenFixture f;
  f.member(1, 3, "ベル");
  f.member(2, 7, "カイ");
  drawFacilityRoster(f.screen(), f.t);
  EXPECT_EQ(f.row(8).substr(8, 2), " 1");
  EXPECT_EQ(f.row(10).substr(8, 2), " 2");
  EXPECT_EQ(sjis::toUtf8(sjis::fromUtf8(f.row(10)).substr(13, 4)), "カイ");
  std::vector<std::string> boxes;
  // The log also holds other drawing, so only the boxes are kept. Members stand two text rows
  // apart, which is 36 dots from one box to the next (139 to 175).
  for (const platform::DrawOp& op : f.screen().drawLog()) {
    if (op.kind == platform::DrawOp::Kind::Box) boxes.push_back(std::to_string(op.y1) + "-" + std::to_string(op.y2));
  }
  EXPECT_EQ(boxes, (std::vector<std::string>{"139-166", "175-202"}));
}

}  // namespace
}  // namespace tarno::party
