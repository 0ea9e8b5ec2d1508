// The camp's reordering as a player does it: naming the members position by
// position, taking a choice back, cancelling, and clicks on and beside the
// rows.

#include <gtest/gtest.h>

#include "camp_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::CampRig;
namespace pb = data::pb;

std::vector<int> order(const data::Tables& t) {
  std::vector<int> rows;
  for (int slot = 1; slot <= num::whole(t.PartyState(0)); ++slot) rows.push_back(num::whole(t.PartyState(slot)));
  return rows;
}

/// Marks each slot's row of `PartySlotStats` with its member's roster row,
/// to see the rows move with their members.
void markSlotRows(data::Tables& t) {
  for (int slot = 1; slot <= num::whole(t.PartyState(0)); ++slot) t.PartySlotStats(slot - 1, 0) = t.PartyState(slot) * 10;
}

TEST(CampOrder, ThePromptAndTheListBeforeTheFirstChoice) {
  CampRig r(Script().key("2").key("9"), 3);
  r.t.CharacterTable(1, 0) = 1001;  // poisoned
  r.t.CharacterTable(2, 4) = 12345;
  r.visit();
  EXPECT_TRUE(r.shows(19, 1, " 1 番目は誰にしますか ?"));
  EXPECT_TRUE(r.shows(50, 4, "0   中止"));
  EXPECT_FALSE(r.rowHas(4, "戻る"));  // "9" is no choice at the first position
  EXPECT_TRUE(r.shows(7, 8, " 1 "));
  EXPECT_TRUE(r.shows(12, 8, sjis::toUtf8(r.t.CharacterNames(0))));
  EXPECT_TRUE(r.shows(45, 10, "-"));
  EXPECT_TRUE(r.shows(46, 10, "   1 / 1 "));
  EXPECT_TRUE(r.shows(46, 12, "%12345 / 1"));  // as the party panel prints it: the maximum pushed past the "/"
}

TEST(CampOrder, NamingEveryPositionAppliesTheOrderWithTheSlotRows) {
  CampRig r(Script().key("2").key("2").key("2").key("3").key("1"), 3);
  markSlotRows(r.t);
  r.visit();
  EXPECT_EQ(order(r.t), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(r.t.PartySlotStats(0, 0), 20);
  EXPECT_EQ(r.t.PartySlotStats(2, 0), 10);
  EXPECT_TRUE(r.shows(29, 12, "何をしますか ?"));  // back at the camp
}

TEST(CampOrder, NineTakesTheLastChoiceBackAndZeroCancels) {
  CampRig back(Script().key("2").key("2").key("9").key("3").key("1").key("2"), 3);
  back.visit();
  EXPECT_EQ(order(back.t), (std::vector<int>{3, 1, 2}));
  CampRig shown(Script().key("2").key("2"), 3);
  shown.visit();
  EXPECT_TRUE(shown.shows(65, 4, "9   戻る"));
  EXPECT_TRUE(shown.shows(63, 8, " 1  " + sjis::toUtf8(shown.t.CharacterNames(1))));
  CampRig cancelled(Script().key("2").key("3").key("2").key("0"), 3);
  markSlotRows(cancelled.t);
  cancelled.visit();
  EXPECT_EQ(order(cancelled.t), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(cancelled.t.PartySlotStats(0, 0), 10);
}

TEST(CampOrder, EightMembersLeaveTheEncounterGraceAlone) {
  Script keys = Script().key("2");
  for (const char* k : {"8", "7", "6", "5", "4", "3", "2", "1"}) keys.key(k);
  CampRig r(std::move(keys), 8);
  r.t.ParameterBlock(pb::kEncounterGrace) = 0;
  r.visit();
  EXPECT_EQ(order(r.t), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(r.t.ParameterBlock(pb::kEncounterGrace), 0);
}

TEST(CampOrder, ClicksOnTheRowsCountToTheirOutlines) {
  // Row k's band is y 36k + 103 to 36k + 130 from x 76 to 212.
  CampRig r(Script().key("2").click(75, 139).click(213, 139).click(100, 170).click(212, 175).click(76, 166), 2);
  r.visit();
  EXPECT_EQ(order(r.t), (std::vector<int>{2, 1}));
  CampRig cancel(Script().key("2").click(76, 139).click(484, 100), 2);
  cancel.visit();
  EXPECT_EQ(order(cancel.t), (std::vector<int>{1, 2}));
}

TEST(CampOrder, APartyOfOneCannotReorder) {
  CampRig r(Script().key("2"), 1);
  r.visit();
  EXPECT_EQ(r.colourOf("2 順番を変える       (R)"), 5);
  EXPECT_FALSE(r.rowHas(1, "番目は誰にしますか"));
}

}  // namespace
}  // namespace tarno::dungeon
