// The party's return to the town: the place cleared, the free cures, and the
// members who are not fit sent out of the party.

#include "party/return_to_town.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "party_fixture.hpp"

namespace tarno::party {
namespace {

using test::PartyFixture;

TEST(ReturnToTown, CuresWhatTheTempleGivesFreeAndSendsTheUnfitOut) {
  struct Case {
    double condition;
    bool poisonFree, paralysisFree;
    double after;
    bool stays;
  };
  // A free poison cure takes the thousands digit away, a free paralysis cure the tens digit; a
  // member stays only if exactly 1 is left. So 1011 with only the poison cure free becomes 11 and
  // still has to leave. Conditions from 10001 up are not cured even when both are free.
  const std::vector<Case> cases{
      {1001, true, false, 1, true},      {1001, false, true, 1001, false}, {11, false, true, 1, true},
      {101, false, false, 101, false},   {1011, true, true, 1, true},      {1011, true, false, 11, false},
      {1011, false, true, 1001, false},  {1011, false, false, 1011, false}, {10001, true, true, 10001, false},
      {20000, true, true, 20000, false}, {25000, true, true, 25000, false}, {30000, true, true, 30000, false},
  };
  for (const Case& c : cases) {
    PartyFixture f;
    // Slot 1 points to roster row 4, so a routine that took the slot number for the row would
    // change the wrong member.
    f.member(1, 4);
    f.t.CharacterTable(4, 0) = c.condition;
    // A cell of 0 makes its cure free; 10050 does not.
    f.t.SystemSettings(20) = c.poisonFree ? 0 : 10050;
    f.t.SystemSettings(21) = c.paralysisFree ? 0 : 10050;
    returnToTown(f.t);
    EXPECT_EQ(f.t.CharacterTable(4, 0), c.after) << c.condition;
    EXPECT_EQ(f.t.PartyState(0), c.stays ? 1 : 0) << c.condition;
  }
}

TEST(ReturnToTown, ClearsThePlaceAndKeepsTheOrderOfThoseWhoStay) {
  PartyFixture f;
  // Slots 2 and 4 leave, so rows 1 and 3 of the party's numbering close up to slots 1 and 2 and
  // the freed slots are set to 0.
  const std::vector<double> conditions{1, 20000, 1, 1011};
  for (int s = 1; s <= 4; ++s) {
    f.member(s, s - 1);
    f.t.CharacterTable(s - 1, 0) = conditions[s - 1];
    f.t.CharacterTable(s - 1, 2) = 3012;
    f.t.CharacterTable(s - 1, 3) = 10203;
    f.t.CharacterTable(s - 1, 8) = 2;
  }
  // Any value but 0 will do here: with 1 in both cells the fourth member is not cured to 1 and
  // goes out.
  f.t.SystemSettings(20) = 1;
  f.t.SystemSettings(21) = 1;
  // Cells 9 to 20 are cleared and 21 is not; filling one cell too many checks the upper end of the
  // range.
  for (int e = 9; e <= 21; ++e) f.t.PartyState(e) = 7;
  f.t.ParameterBlock(41) = 1;
  returnToTown(f.t);
  EXPECT_EQ(f.t.PartyState(0), 2);
  EXPECT_EQ(f.t.PartyState(1), 1);
  EXPECT_EQ(f.t.PartyState(2), 3);
  EXPECT_EQ(f.t.PartyState(3), 0);
  EXPECT_EQ(f.t.PartyState(4), 0);
  // The roster cells are reset for those sent out as well as for those who stay. Cell 2 loses its
  // thousands, 3012 becoming 12, while the level below them is kept.
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(f.t.CharacterTable(row, 2), 12);
    EXPECT_EQ(f.t.CharacterTable(row, 3), 0);
    EXPECT_EQ(f.t.CharacterTable(row, 8), 0);
  }
  for (int e = 9; e <= 20; ++e) EXPECT_EQ(f.t.PartyState(e), 0) << e;
  EXPECT_EQ(f.t.PartyState(21), 7);
  EXPECT_EQ(f.t.ParameterBlock(41), 0);
}

TEST(ReturnToTown, TheLeavingMembersTakeTheirBattleRowsWithThem) {
  // A front member who died after losing levels: the one who moves up must
  // not inherit the record of levels lost (field 21).
  PartyFixture f;
  const std::vector<double> conditions{20000, 1, 1};
  for (int s = 1; s <= 3; ++s) {
    f.member(s, s - 1);
    f.t.CharacterTable(s - 1, 0) = conditions[s - 1];
    // Field 21 belongs to the member and moves along, field 35 belongs to the slot and does not.
    // The different values per slot show which of the two happened.
    f.t.PartySlotStats(s - 1, 21) = 10 * s;
    f.t.PartySlotStats(s - 1, 35) = 100 + s;
  }
  returnToTown(f.t);
  EXPECT_EQ(f.t.PartyState(0), 2);
  EXPECT_EQ(f.t.PartyState(1), 2);
  // The second member's 20 arrives in slot 1 and the third's 30 in slot 2; slot 3, now empty, must
  // read 0 and not keep a copy of 30.
  EXPECT_EQ(f.t.PartySlotStats(0, 21), 20);
  EXPECT_EQ(f.t.PartySlotStats(1, 21), 30);
  EXPECT_EQ(f.t.PartySlotStats(2, 21), 0);
  EXPECT_EQ(f.t.PartySlotStats(0, 35), 101) << "the slot's own fields stay";
}

}  // namespace
}  // namespace tarno::party
