// Whole battles driven as a player would, with the stand-in for the round's
// commands: what the screen shows, the media commands, the ways out and
// what they leave in `ParameterBlock`.

#include "battle/fight.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle_rig.hpp"
#include "data/fields/battle_arrays.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace ba = data::battle;

TEST(Fight, ZeroRunsAwayAndLeavesThePartyOnItsSquare) {
  BattleRig r(Script().key("x").key("0"));
  r.tables->ParameterBlock(pb::kSpellOrItem) = 2500;  // left by an earlier spell
  EXPECT_EQ(r.fight(), BattleOutcome::kFled);
  EXPECT_EQ(r.tables->ParameterBlock(pb::kSpellOrItem), 0);
  EXPECT_EQ(r.tables->ParameterBlock(pb::kChainedFight), 0);
  EXPECT_EQ(data::party::x(*r.tables), kX);
  EXPECT_EQ(data::party::y(*r.tables), kY);
  EXPECT_EQ(data::floor::eventCode(*r.tables, kX, kY, 0), data::floor::kMonsterOnEntry);
}

TEST(Fight, AGroupOfNoMembersIsBeatenAtTheEndOfTheFirstRound) {
  BattleRig r(Script().key("x").key("y"));
  r.tables->MonsterTable(0, 8) = 0;
  r.tables->MonsterTable(0, 9) = 0;
  r.tables->ParameterBlock(pb::kMessageTime) = 10000;
  EXPECT_EQ(r.fight(), BattleOutcome::kWon);
  // The experience message waited for the second key; the exit cleared the screen.
  EXPECT_EQ(r.tables->ParameterBlock(pb::kSpellOrItem), 0);
}

TEST(Fight, TheVictoryMessageSharesThePool) {
  BattleRig r(Script().key("x"));
  r.tables->MonsterTable(0, 8) = 0;
  r.tables->MonsterTable(0, 9) = 0;
  r.tables->ParameterBlock(pb::kMessageTime) = 10000;
  EXPECT_THROW(r.fight(), platform::ProgramEnd);
  EXPECT_EQ(r.at(28, 9), "パーティのメンバーは");
  EXPECT_EQ(r.at(26, 11), "それぞれ  0  の経験値を得た");
}

TEST(Fight, TheFirstRoundListsTheGroupsWithTheirMembersAbleToAct) {
  BattleRig r(Script().key("x"));
  r.tables->MonsterTable(0, 18) = 10000;  // always brings a companion: itself
  EXPECT_THROW(r.fight(), platform::ProgramEnd);
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(r.at(20, row).substr(0, 4), "    ") << "the set-up's group number is gone from row " << row;
    EXPECT_EQ(r.at(24, row).substr(0, 12), "ドラゴン") << row;
    EXPECT_EQ(r.at(44, row), " 3  (行動可能  3 )") << row;
  }
  EXPECT_EQ(r.at(29, 3).find("モンスター"), std::string::npos);
}

}  // namespace
}  // namespace tarno::battle::test
