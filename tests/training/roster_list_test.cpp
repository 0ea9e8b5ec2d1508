// The roster list: its condition word by the first rule that holds, its row
// keys and clicks, and the stand-in of the adventurer's sheet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/adventurers.hpp"
#include "guild_rig.hpp"
#include "training/roster_words.hpp"

namespace tarno::training::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;

TEST(RosterList, TheConditionWordByTheFirstRuleThatHolds) {
  struct Case {
    int condition, placeAndLevel;
    int word;
  };
  // The order of the rules shows where two of them apply. A place above the town gives 9 whatever
  // the condition, as with 20000 at 3001. The value 1101 holds both a hundred and a thousand and
  // gives 3, so the hundreds are tested before the thousands, which alone give 4.
  const std::vector<Case> cases{
      {20000, 3001, 9}, {1, 1001, 9}, {30000, 1, 8}, {25000, 1, 7}, {20000, 1, 6}, {15000, 1, 5},
      {1101, 1, 3},     {1001, 1, 4}, {101, 1, 3},   {11, 1, 1},    {1, 1, 1},
  };
  // One rig serves all the cases, since both fields are set anew each time and the word is asked
  // for directly, without a run.
  GuildRig r(Script{});
  for (const Case& c : cases) {
    r.t.CharacterTable(0, adv::field::kCondition) = c.condition;
    r.t.CharacterTable(0, adv::field::kPlaceAndLevel) = c.placeAndLevel;
    EXPECT_EQ(rosterConditionWord(r.t, 0), c.word) << c.condition << " " << c.placeAndLevel;
  }
}

/// Where an input on the list of three adventurers leads.
std::string reached(GuildRig& r) {
  if (!r.sheets.empty()) return "sheet";
  if (r.rowHas(0, "キャラクター名")) return "list";
  return "menu";
}

TEST(RosterList, RowKeysAndClicksChooseOnlyTheRowsInUse) {
  struct Case {
    const char* input;
    const char* where;
  };
  // Three adventurers leave keys 4, 9, a, K and L without a row. The lines answer from x 8 to 120
  // and y 18 to 71, which is 18 pixels each: 3 * 18 = 54. The way back answers within x 414 to 498
  // and y 385 to 425.
  const std::vector<Case> cases{
      {"key 3\n", "sheet"},       {"key 4\n", "list"},         {"key 9\n", "list"},       {"key a\n", "list"},
      {"key K\n", "list"},        {"key L\n", "list"},         {"click 8 18\n", "sheet"}, {"click 120 71\n", "sheet"},
      {"click 121 30\n", "list"}, {"click 60 72\n", "list"},   {"key 0\n", "menu"},       {"click 414 385\n", "menu"},
      {"click 498 425\n", "menu"}, {"click 413 400\n", "list"},
  };
  for (const Case& c : cases) {
    GuildRig r(Script::parse(std::string("key 2\n") + c.input));
    r.fillRoster(3);
    r.train();
    EXPECT_EQ(reached(r), c.where) << c.input;
  }
  // Digits 1 to 9 stand for rows 0 to 8 and the letters go on from a for row 9, so k is 9 + 10 =
  // 19, the last row of a full roster.
  GuildRig full(Script::parse("key 2\nkey k\n"));
  full.fillRoster(20);
  full.train();
  EXPECT_EQ(reached(full), "sheet") << "k is row 19";
}

TEST(RosterList, AFreeRowAmongTheRowsInUseHidesNoneAfterIt) {
  GuildRig list(Script::parse("key 2\n"));
  list.fillRoster(20);
  adv::freeRow(list.t, 4);
  list.train();
  for (int row = 0; row < 20; ++row) {
    if (row == 4) continue;
    EXPECT_TRUE(list.textAt(2, row + 1, "A" + std::to_string(row) + " ")) << list.row(row + 1);
  }
  // The free row keeps its line, which stays blank; the list does not close up.
  EXPECT_EQ(list.row(5), "");

  // The line after the free row answers its click.
  GuildRig click(Script::parse("key 2\nclick 60 118\n"));
  click.fillRoster(20);
  adv::freeRow(click.t, 4);
  click.train();
  EXPECT_EQ(click.sheets, std::vector<int>{5});
}

TEST(RosterList, HitPointsPastFourPositionsOverflowAndTheSlashStands) {
  struct Case {
    int hitPoints;
    const char* shown;  // from column 51
  };
  // The field has four positions: 42 is padded and 9999 just fits. 12345 is shown whole with a
  // percent sign before it, and pushes the slash and the maximum to the right.
  const std::vector<Case> cases{{42, "  42 / 50"}, {9999, "9999 / 50"}, {12345, "%12345 / 50"}};
  for (const Case& c : cases) {
    GuildRig r(Script::parse("key 2\n"));
    r.fillRoster(1);
    // The hit points are set after the roster is filled, as filling resets the row.
    r.t.CharacterTable(0, adv::field::kHitPoints) = c.hitPoints;
    r.t.CharacterTable(0, adv::field::kMaxHitPoints) = 50;
    r.train();
    EXPECT_TRUE(r.textAt(51, 1, c.shown)) << c.hitPoints << ": " << r.row(1);
  }
}

TEST(RosterList, TheMenusZeroComesBackToTheList) {
  GuildRig r(Script::parse("key 2\nkey 1\nkey 0\n"));
  r.fillRoster(1);
  r.train();
  // The sheet was drawn once, on the way in. Key 0 goes straight back to the list without drawing
  // it again.
  EXPECT_EQ(r.sheets, std::vector<int>{0});
  EXPECT_TRUE(r.textAt(1, 0, "キャラクター名"));
  EXPECT_TRUE(r.textAt(2, 1, "A0"));
}

}  // namespace
}  // namespace tarno::training::test
