// The party's upkeep per step and its clean-up, on the rules' examples.

#include "party/upkeep.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "party_fixture.hpp"
#include "party/slot_stats.hpp"

namespace tarno::party {
namespace {

using test::PartyScreenFixture;

TEST(PartyUpkeep, AppliesPoisonAndItemsByTheRules) {
  struct Case {
    const char* name;
    double condition;
    int maximum, hp, poisonCell;
    std::vector<int> items;  // HP per step of carried, worn items
    double hpAfter, conditionAfter;
  };
  // Below 20 HP poison takes 1. With items on both sides the net counts: 5 - 8 takes 3 from 21 HP,
  // but nothing from 20, a fifth of the maximum. The fifth is tested before the loss, so 21 may
  // end at 18. A drain with no regenerating item has no such stop and kills. The result never
  // exceeds the maximum, which also brings 20 HP down to a maximum of 5.
  const std::vector<Case> cases{
      {"poison below 20 HP", 1001, 100, 19, 0, {}, 18, 1001},
      {"poison at 1 HP kills", 1001, 100, 1, 0, {}, 0, 20000},
      {"10 per cent", 1001, 100, 50, 0, {}, 41, 1001},
      {"100 per cent kills", 1001, 100, 97, 900, {}, 0, 20000},
      {"10 per cent of 37", 1001, 37, 30, 0, {}, 27, 1001},
      {"at least 1", 1001, 5, 20, 0, {}, 5, 1001},
      {"regeneration saves", 1001, 100, 20, 900, {2}, 3, 1001},
      {"net drain stops at a fifth", 1, 100, 21, 0, {5, -8}, 18, 1},
      {"net drain below a fifth", 1, 100, 20, 0, {5, -8}, 20, 1},
      {"drain alone kills", 1, 100, 8, 0, {-8}, 0, 20000},
      {"never above the maximum", 1, 100, 99, 0, {5}, 100, 1},
      {"the dead stay at 0", 20000, 100, 7, 0, {5}, 0, 20000},
  };
  for (const Case& c : cases) {
    PartyScreenFixture f;
    f.member(1, 0);
    f.t.CharacterTable(0, 0) = c.condition;
    f.t.CharacterTable(0, 4) = c.hp;
    f.t.CharacterTable(0, 5) = c.maximum;
    f.t.SystemSettings(74) = c.poisonCell;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      f.item(10 + static_cast<int>(i), {.kind = 5, .hpPerStep = c.items[i]});
      // State 1 is worn. The items go into slots 1, 2 and so on, under numbers from 10 up.
      f.carry(0, static_cast<int>(i) + 1, 10 + static_cast<int>(i), 1);
    }
    partyUpkeep(f.screen(), f.t);
    EXPECT_EQ(f.t.CharacterTable(0, 4), c.hpAfter) << c.name;
    EXPECT_EQ(f.t.CharacterTable(0, 0), c.conditionAfter) << c.name;
  }
}

TEST(PartyUpkeep, TheRuleSaysWhatHappenedAndPrintsNothing) {
  struct Case {
    const char* name;
    double condition;
    int hp;
    std::vector<int> items;
    bool lost, gained, died;
  };
  // Loss and gain are told apart, not netted: poison together with a regenerating item sets both
  // flags. A death is also a loss.
  const std::vector<Case> cases{
      {"nothing", 1, 10, {}, false, false, false},
      {"poison", 1001, 50, {}, true, false, false},
      {"regeneration", 1, 5, {2}, false, true, false},
      {"poison and regeneration", 1001, 50, {2}, true, true, false},
      {"drain to death", 1, 3, {-8}, true, false, true},
  };
  for (const Case& c : cases) {
    PartyScreenFixture f;
    f.member(1, 0);
    f.t.CharacterTable(0, 0) = c.condition;
    f.t.CharacterTable(0, 4) = c.hp;
    f.t.CharacterTable(0, 5) = 100;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      f.item(10 + static_cast<int>(i), {.kind = 5, .hpPerStep = c.items[i]});
      f.carry(0, static_cast<int>(i) + 1, 10 + static_cast<int>(i), 1);
    }
    const MemberUpkeep what = upkeepOf(f.t, 1);
    EXPECT_EQ(what.lost, c.lost) << c.name;
    EXPECT_EQ(what.gained, c.gained) << c.name;
    EXPECT_EQ(what.died, c.died) << c.name;
    // upkeepOf works on the tables alone; only partyUpkeep, which is given the screen, draws.
    EXPECT_EQ(f.row(16).find_first_not_of(' '), std::string::npos) << c.name;
  }
}

TEST(PartyUpkeep, UpdatesTheMarkAndHpColumnsOnlyWhileThePanelShows) {
  PartyScreenFixture f;
  f.member(1, 0);
  f.item(10, {.kind = 5, .hpPerStep = 2});
  f.carry(0, 1, 10, 1);
  f.t.CharacterTable(0, 4) = 5;
  partyUpkeep(f.screen(), f.t);
  // 5 HP and the item's 2 give 7 of the fixture's 10. The mark stands in column 54, with the HP
  // behind it.
  EXPECT_EQ(f.row(16).substr(54), "+   7 / 10");
  // Nobody called markRegeneration here, so the upkeep itself must fill the field that the mark
  // comes from.
  EXPECT_EQ(f.stat(1, data::battle::slot::kRegeneration), 2);

  PartyScreenFixture hidden;
  hidden.member(1, 0);
  // A 2 in this cell means that the panel is not showing, so the upkeep may not write over what is
  // there instead.
  hidden.t.ParameterBlock(31) = 2;
  partyUpkeep(hidden.screen(), hidden.t);
  EXPECT_EQ(hidden.row(16).find_first_not_of(' '), std::string::npos);
}

TEST(PartyCleanUp, PutsTheLostOutTheDeadBehindAndTheAbleInFront) {
  PartyScreenFixture f;
  // The able (1 and 1001) come first, then the sleeper (11), then the dead (20000 and 25000), and
  // each group keeps its former order: 2, 4, 6, then 3, then 1, 5. Poison does not count against a
  // member.
  const std::vector<double> conditions{20000, 1, 11, 1001, 25000, 1};
  for (int s = 1; s <= 6; ++s) {
    f.member(s, s - 1);
    f.t.CharacterTable(s - 1, 0) = conditions[s - 1];
    // Field 0 carries the member's number, so the loop below can check that the battle row went
    // along with him.
    f.t.PartySlotStats(s - 1, 0) = s;
  }
  partyCleanUp(f.screen(), f.t);
  const std::vector<double> order{2, 4, 6, 3, 1, 5};
  for (int s = 1; s <= 6; ++s) {
    EXPECT_EQ(f.t.PartyState(s), order[s - 1]) << s;
    EXPECT_EQ(f.stat(s, 0), order[s - 1]) << s;
  }
  // Slot s is drawn on row 15 + s: the dead member 1, now fifth, is on row 20 and the sleeper, now
  // fourth, on row 19.
  EXPECT_NE(f.row(20).find("死亡"), std::string::npos);
  EXPECT_NE(f.row(19).find("眠り"), std::string::npos);
}

TEST(PartyCleanUp, ALostMemberLeavesTheOrderAndTheBattleKeys) {
  PartyScreenFixture f;
  for (int s = 1; s <= 4; ++s) {
    f.member(s, s - 1);
    f.t.PartySortKey(s - 1) = s;
    f.t.PartySlotStats(s - 1, 0) = s;
  }
  // 30000 is a lost member. He leaves the party, and his level and HP in the roster are set to 0.
  f.t.CharacterTable(1, 0) = 30000;
  f.t.CharacterTable(1, 2) = 2005;
  f.t.ParameterBlock(31) = 5;
  partyCleanUp(f.screen(), f.t);
  EXPECT_EQ(f.t.PartyState(0), 3);
  EXPECT_EQ(f.t.PartyState(2), 3);
  EXPECT_EQ(f.t.PartyState(4), 0);
  EXPECT_EQ(f.stat(4, 0), 0);
  // The battle's keys close up like the slots, 1, 2, 3, 4 becoming 1, 3, 4, 0. A key still naming
  // the lost member would have no one to match in a later restoreMarchingOrder.
  EXPECT_EQ(f.t.PartySortKey(1), 3);
  EXPECT_EQ(f.t.PartySortKey(3), 0);
  EXPECT_EQ(f.t.CharacterTable(1, 2), 0);
  EXPECT_EQ(f.t.CharacterTable(1, 4), 0);
  // The clean-up sets the cell from 5 to 2 and still draws the members' lines itself.
  EXPECT_EQ(f.t.ParameterBlock(31), 2);
  EXPECT_NE(f.row(16).find("M0"), std::string::npos);
}

}  // namespace
}  // namespace tarno::party
