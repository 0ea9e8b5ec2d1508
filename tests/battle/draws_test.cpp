// The battle's random draws in their order, with a scripted generator that
// fails on any draw beyond those the set-up and the first round make.

#include <gtest/gtest.h>

#include "battle_rig.hpp"
#include "data/fields/battle_arrays.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace ba = data::battle;

TEST(Draws, TheSetUpAndTheFirstRoundDrawInTheirOrder) {
  BattleRig r(Script().key("0"));
  data::Tables& t = *r.tables;
  t.SystemSettings(53) = 0;   // unidentified names in use
  t.SystemSettings(85) = 0;   // monsters' initiative by chance alone
  t.MonsterTable(0, 12) = 0;  // no agility dice
  t.MonsterTable(0, 6) = 0;   // no hit-point dice
  t.PartyState(13) = 0;
  const std::vector<float> draws{
      0.99f, 0.0f, 0.99f, 0.99f,  // 1-4 the identification of groups 0-3 (group 1 stays unknown)
      0.99f,                       // 5 group 0's own identification roll
      0.5f,                        // 6 its one die of no sides: 3 members
      0.0f,                        // 7 the invisible party's draw
      0.99f,                       // 8 no surprise
      0.99f,                       // 9 group 1's companion chance of 0: none
      0.5f, 0.5f, 0.5f,            // 10-12 the party's initiative
      0.25f, 0.5f, 0.75f,          // 13-15 the monsters' initiative
  };
  r.random.script(draws, Random::PastScript::Fail);
  EXPECT_EQ(r.fight(), BattleOutcome::kFled);
  EXPECT_EQ(r.random.scriptedUsed(), draws.size());
  EXPECT_EQ(ba::nameColumn(t, 0), ba::kTrueName);
  EXPECT_EQ(ba::nameColumn(t, 1), ba::kUnidentifiedName);
  EXPECT_EQ(ba::groupMonster(t, 1), ba::kNoGroup);
  EXPECT_EQ(ba::memberInitiative(t, 0, 0), 60);
  EXPECT_EQ(ba::memberInitiative(t, 0, 1), 100);
  EXPECT_EQ(ba::memberInitiative(t, 0, 2), 140);
}

}  // namespace
}  // namespace tarno::battle::test
