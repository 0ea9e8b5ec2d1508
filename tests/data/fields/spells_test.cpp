/*
 * Checks how the settings of a spell are packed as groups of decimal digits into the cells of its
 * `SpellTable` row. The decoding tests put a raw number into a cell and read the parts back
 * through the getters. The writer tests go the other way and compare the whole cell, so a setter
 * that disturbs a neighbouring group of digits shows up. Tests on the fixture start from a zeroed
 * `Tables`, so a cell that a test leaves alone counts as 0.
 */
#include "data/fields/spells.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "cell_writes.hpp"
#include "core/error.hpp"
#include "tables_fixture.hpp"

namespace tarno::data::spells {
namespace {

using testing::CellWrite;
using testing::expectOnlyCellsWritten;

class SpellFields : public testing::TablesTest {
 protected:
  static constexpr int kSpell = 120;
};

// 1000 splits into cost digit 0, learning rate 100 and use flag 0; 1001 splits into point cost 1,
// school 0, casters 0 and level 1. The rate of 100 does not put the spell in use while the flag is
// 0.
TEST_F(SpellFields, DecodesTheDefaultSpell) {
  t.SpellTable(kSpell, field::kUseAndLearning) = 1000;
  t.SpellTable(kSpell, field::kLevelAndCost) = 1001;
  EXPECT_FALSE(useFlag(t, kSpell));
  EXPECT_EQ(learningRate(t, kSpell), 100);
  EXPECT_EQ(costCode(t, kSpell), kKeepSpell);
  EXPECT_EQ(level(t, kSpell), 1);
  EXPECT_EQ(casters(t, kSpell), kEveryone);
  EXPECT_EQ(school(t, kSpell), 0);
  EXPECT_EQ(pointCost(t, kSpell), 1);
  EXPECT_FALSE(isInUse(t, kSpell));
}

TEST_F(SpellFields, DecodesPackedFields) {
  // Read from the right: 1 is the use flag, 055 the three digits of the learning rate, 3 the cost
  // code.
  t.SpellTable(kSpell, field::kUseAndLearning) = 30551;
  // Read from the right: 9 is the level, 5 the casters, 3 the school. Everything from the
  // thousands up is the point cost, here 30.
  t.SpellTable(kSpell, field::kLevelAndCost) = 30359;
  EXPECT_TRUE(useFlag(t, kSpell));
  EXPECT_EQ(learningRate(t, kSpell), 55);
  EXPECT_EQ(costCode(t, kSpell), kForgetAndLoseLevel);
  EXPECT_EQ(level(t, kSpell), 9);
  EXPECT_EQ(casters(t, kSpell), kAdventurersAndOtherMonsters);
  EXPECT_EQ(school(t, kSpell), 3);
  EXPECT_EQ(pointCost(t, kSpell), 30);
  t.SpellTable(kSpell, field::kLevelAndCost) = 3;  // an older file: no point cost
  EXPECT_EQ(level(t, kSpell), 3);
  EXPECT_EQ(pointCost(t, kSpell), 0);
}

TEST_F(SpellFields, InUseNeedsTheFlagAndALearningRate) {
  struct Case {
    double field0;
    bool inUse;
  };
  // 11 is flag 1 with rate 1, which is enough. 20001 has the flag, but its 2 belongs to the cost
  // code and its rate is 0.
  const std::vector<Case> cases{{1001, true}, {1000, false}, {1, false}, {11, true}, {20001, false}};
  for (const Case& c : cases) {
    t.SpellTable(kSpell, field::kUseAndLearning) = c.field0;
    EXPECT_EQ(isInUse(t, kSpell), c.inUse) << c.field0;
  }
}

TEST_F(SpellFields, WhoMayCastIt) {
  struct Case {
    int casters;
    bool adventurers, forcedFight, otherFight;
  };
  const std::vector<Case> cases{
      {kEveryone, true, true, true},
      {kAdventurersOnly, true, false, false},
      {kForcedFightMonstersOnly, false, true, false},
      {kOtherMonstersOnly, false, false, true},
      {kAdventurersAndForcedFightMonsters, true, true, false},
      {kAdventurersAndOtherMonsters, true, false, true},
      {kMonstersOnly, false, true, true},
  };
  // Flag 1 and rate 100 put the spell in use, so the answers in the loop depend on the casters
  // code alone.
  t.SpellTable(kSpell, field::kUseAndLearning) = 1001;
  for (const Case& c : cases) {
    setCasters(t, kSpell, c.casters);
    EXPECT_EQ(adventurersMayUse(t, kSpell), c.adventurers) << c.casters;
    EXPECT_EQ(monstersMayCast(t, kSpell, true), c.forcedFight) << c.casters;
    EXPECT_EQ(monstersMayCast(t, kSpell, false), c.otherFight) << c.casters;
  }
  // A spell that is not in use is refused to both sides, even when its casters code allows
  // everyone.
  setLearningRate(t, kSpell, 0);
  setCasters(t, kSpell, kEveryone);
  EXPECT_FALSE(adventurersMayUse(t, kSpell));
  EXPECT_FALSE(monstersMayCast(t, kSpell, true));
}

TEST(SpellNumbers, HolyAndMagicRanges) {
  struct Case {
    int spell;
    bool holy;
  };
  // The cases sit on both sides of each border: 1 to 40 and 81 to 100 are holy, 41 to 80 and 101
  // to 120 are not.
  const std::vector<Case> cases{{1, true},  {40, true},  {41, false},  {80, false},
                                {81, true}, {100, true}, {101, false}, {120, false}};
  for (const Case& c : cases) EXPECT_EQ(isHoly(c.spell), c.holy) << c.spell;
}

TEST_F(SpellFields, Parameters) {
  t.SpellTable(kSpell, field::kEffectKind) = holy::kLight;
  t.SpellTable(kSpell, 3) = 4;
  // Parameter 2 of a light spell holds two numbers: 12150 is range 12 in the thousands and base
  // 150 in the three digits below.
  t.SpellTable(kSpell, 4) = 12150;
  t.SpellTable(kSpell, 5) = 3;
  EXPECT_EQ(effectKind(t, kSpell), holy::kLight);
  EXPECT_EQ(parameter(t, kSpell, 1), 4);
  EXPECT_EQ(parameter(t, kSpell, 3), 3);
  EXPECT_EQ(lightDurationBase(t, kSpell), 150);
  EXPECT_EQ(lightDurationRange(t, kSpell), 12);
  // `kEndlessLight` fills the three base digits with 999 and must leave the range of 12 above them
  // alone.
  setLightDurationBase(t, kSpell, kEndlessLight);
  EXPECT_EQ(parameter(t, kSpell, 2), 12999);
  setLightDurationRange(t, kSpell, 0);
  EXPECT_EQ(parameter(t, kSpell, 2), 999);
  // Parameters count from 1 to 3 and lie in fields 3 to 5; a number outside that range raises an
  // error instead of reaching another field.
  EXPECT_THROW(parameter(t, kSpell, 4), RuntimeError);
  EXPECT_THROW(parameter(t, kSpell, 0), RuntimeError);
}

TEST_F(SpellFields, SpellShieldIsStoredRotated) {
  struct Case {
    int protection;
    int stored;
  };
  // The stored number is the protection plus 80, keeping the last two digits: 55 gives 135, stored
  // as 35. 100 is stored as 80 and has to read back as 100, not 0.
  const std::vector<Case> cases{{10, 90}, {20, 0}, {1, 81}, {19, 99}, {100, 80}, {55, 35}};
  for (const Case& c : cases) {
    setSpellShield(t, kSpell, c.protection);
    EXPECT_EQ(parameter(t, kSpell, 2), c.stored) << c.protection;
    EXPECT_EQ(spellShield(t, kSpell), c.protection) << c.protection;
  }
}

TEST(SpellWriters, KeepEveryOtherDigit) {
  constexpr int s = 80;
  // Each case gives a name, the field, its number before and after, and the setter. Setting the
  // casters turns 30359 into 30369, so only the tens digit moves.
  const std::vector<CellWrite> cases{
      {"use flag", 0, 31001, 31000, [](Tables& t) { setUseFlag(t, s, false); }},
      {"learning rate", 0, 31001, 30551, [](Tables& t) { setLearningRate(t, s, 55); }},
      {"cost code", 0, 31001, 21001, [](Tables& t) { setCostCode(t, s, kForgetSpell); }},
      {"level", 1, 30359, 30351, [](Tables& t) { setLevel(t, s, 1); }},
      {"casters", 1, 30359, 30369, [](Tables& t) { setCasters(t, s, kMonstersOnly); }},
      {"school", 1, 30359, 30059, [](Tables& t) { setSchool(t, s, 0); }},
      {"point cost", 1, 30359, 1359, [](Tables& t) { setPointCost(t, s, 1); }},
      {"effect kind", 2, 7, magic::kSpellShield, [](Tables& t) { setEffectKind(t, s, magic::kSpellShield); }},
      {"parameter 3", 5, 7, 8, [](Tables& t) { setParameter(t, s, 3, kExtremelyLargeCancel); }},
  };
  expectOnlyCellsWritten(&Tables::SpellTable, s, 55555, cases);
}

}  // namespace
}  // namespace tarno::data::spells
