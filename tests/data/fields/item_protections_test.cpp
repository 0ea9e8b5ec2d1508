/*
 * Checks how an item's protection values are packed into ItemTable cells and, for some of them,
 * into a MonsterTable row, by decoding known numbers and by comparing cells before and after a
 * setter runs. A cell such as 12575 splits into a leading digit, a hundreds pair and a units pair,
 * here 1, 25 and 75, which can belong to unrelated properties. Many percentages are stored
 * shifted, so a zero pair reads as 100, 50 or 40 and not as no chance. Setters must rewrite their
 * own digits alone.
 */
#include "data/fields/item_protections.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "cell_writes.hpp"
#include "core/error.hpp"
#include "data/fields/monsters.hpp"
#include "tables_fixture.hpp"

namespace tarno::data::items {
namespace {

using testing::CellRead;
using testing::CellWrite;
using testing::expectCellsRead;
using testing::expectOnlyCellWritten;
using testing::expectOnlyCellsWritten;

class ItemProtectionFields : public testing::TablesTest {
 protected:
  // ItemTable is indexed by the item number and MonsterTable by the number less 1, so 1 is the
  // lowest item that has both rows.
  static constexpr int kItem = 1;
};

// Three shifts are in use. Breath, attack and corrosion chances are 100 less the stored pair;
// breath reduction and spell nullification add 50 to it; the spell damage change and the two
// general nullify chances add 40. Sums above 100 lose 100, so a stored 0 is the starting point of
// each scale.
TEST_F(ItemProtectionFields, StoredZerosAreTheMiddleValues) {
  EXPECT_EQ(fireBreathChance(t, kItem), 100);
  EXPECT_EQ(petrificationAttackNullifyChance(t, kItem), 100);
  EXPECT_EQ(breathReduction(t, kItem), 50);
  EXPECT_EQ(spellNullificationChance(t, kItem), 50);
  EXPECT_EQ(paralysisNullifyChance(t, kItem), 40);
  EXPECT_EQ(spellDamageChange(t, kItem, SpellElement::cold), 40);
  EXPECT_EQ(corrosionEscapeChance(t, kItem), 100);
  EXPECT_EQ(criticalFrequency(t, kItem), 2);
  EXPECT_EQ(criticalLevel(t, kItem), 2);
}

TEST_F(ItemProtectionFields, DecodesEveryGroup) {
  // Each row gives a name, the column, the stored cell, the reader and the expected result. In
  // column 17, 12575 yields 100 - 75 = 25 for fire breath and 50 + 25 = 75 for spell
  // nullification. In column 23, 17530 yields 40 + 75 - 100 = 15 as the damage change, with the
  // leading 1 marking an increase. Exactly 100 is kept, as 40 + 60 shows in column 25, while 61
  // wraps to 1. Column 7 is different: drain, spell, poison and cold each have one digit, from the
  // ten-thousands down to the tens.
  const std::vector<CellRead> cases{
      {"fire switch", 15, 15000, [](const Tables& t) { return fireProtection(t, kItem); }, 1},
      {"cold switch", 7, 10017, [](const Tables& t) { return coldProtection(t, kItem); }, 1},
      {"poison switch", 7, 10117, [](const Tables& t) { return poisonProtection(t, kItem); }, 1},
      {"spell switch", 7, 11007, [](const Tables& t) { return spellNullification(t, kItem); }, 1},
      {"drain switch", 7, 10007, [](const Tables& t) { return drainProtection(t, kItem); }, 1},
      {"petrification switch", 8, 10111, [](const Tables& t) { return petrificationProtection(t, kItem); }, 1},
      {"paralysis switch", 21, 10000, [](const Tables& t) { return paralysisProtection(t, kItem); }, 1},
      {"critical switch", 22, 10000, [](const Tables& t) { return criticalHitProtection(t, kItem); }, 1},
      {"corrosion switch", 19, 10000, [](const Tables& t) { return corrosionProtection(t, kItem); }, 1},
      {"fire breath", 17, 12575, [](const Tables& t) { return fireBreathChance(t, kItem); }, 25},
      {"spell nullification", 17, 12575, [](const Tables& t) { return spellNullificationChance(t, kItem); }, 75},
      {"poison breath", 18, 9901, [](const Tables& t) { return poisonBreathChance(t, kItem); }, 99},
      {"cold breath", 18, 9901, [](const Tables& t) { return coldBreathChance(t, kItem); }, 1},
      {"drain breath", 19, 5050, [](const Tables& t) { return drainBreathChance(t, kItem); }, 50},
      {"petrification breath", 19, 9050, [](const Tables& t) { return petrificationBreathChance(t, kItem); }, 10},
      {"poison attack", 20, 27010, [](const Tables& t) { return poisonAttackNullifyChance(t, kItem); }, 90},
      {"breath reduction", 20, 27010, [](const Tables& t) { return breathReduction(t, kItem); }, 20},
      {"petrification scope", 20, 27010, [](const Tables& t) { return petrificationScope(t, kItem); }, kGazeOnly},
      {"drain attack", 21, 3040, [](const Tables& t) { return drainAttackNullifyChance(t, kItem); }, 60},
      {"petrification attack", 21, 3040, [](const Tables& t) { return petrificationAttackNullifyChance(t, kItem); },
       70},
      {"critical attack", 22, 8020, [](const Tables& t) { return criticalHitNullifyChance(t, kItem); }, 80},
      {"paralysis attack", 22, 8020, [](const Tables& t) { return paralysisAttackNullifyChance(t, kItem); }, 20},
      {"fire spell chance", 23, 17530,
       [](const Tables& t) { return spellDamageChangeChance(t, kItem, SpellElement::fire); }, 70},
      {"fire spell increase", 23, 17530,
       [](const Tables& t) { return spellDamageChange(t, kItem, SpellElement::fire); }, 15},
      {"fire spell is increase", 23, 17530,
       [](const Tables& t) { return spellDamageIncreases(t, kItem, SpellElement::fire); }, 1},
      {"cold spell reduction", 24, 6000,
       [](const Tables& t) { return spellDamageChange(t, kItem, SpellElement::cold); }, 100},
      {"paralysis nullify", 25, 16160, [](const Tables& t) { return paralysisNullifyChance(t, kItem); }, 100},
      {"petrification nullify", 25, 16160, [](const Tables& t) { return petrificationNullifyChance(t, kItem); }, 1},
      {"paralysis scope", 25, 16160, [](const Tables& t) { return paralysisScope(t, kItem); }, kSpellsOnly},
      {"gives criticals", 6, 15050, [](const Tables& t) { return givesCriticalHits(t, kItem); }, 1},
  };
  expectCellsRead(t, &Tables::ItemTable, kItem, cases);
}

TEST_F(ItemProtectionFields, CriticalFrequencyChoices) {
  struct Case {
    int choice;
    double bitA;
    double bitB;
    int level;
  };
  // The choice is spread over the leading digits of columns 17 and 18, and the level is not in the
  // same order as the choice: choices 1 to 4 give levels 3, 2, 4 and 1. Both digits 0 mean choice
  // 2, which is what a blank item has.
  const std::vector<Case> cases{{1, 0, 10000, 3}, {2, 0, 0, 2}, {3, 10000, 0, 4}, {4, 10000, 10000, 1}};
  for (const Case& c : cases) {
    // The 1234 stands for the chances that share these cells. Both leading digits must be written
    // for each choice, including the zeros, because the previous choice may have set them.
    t.ItemTable(kItem, 17) = 1234;
    t.ItemTable(kItem, 18) = 1234;
    setCriticalFrequency(t, kItem, c.choice);
    EXPECT_EQ(double(t.ItemTable(kItem, 17)), c.bitA + 1234) << c.choice;
    EXPECT_EQ(double(t.ItemTable(kItem, 18)), c.bitB + 1234) << c.choice;
    EXPECT_EQ(criticalFrequency(t, kItem), c.choice);
    EXPECT_EQ(criticalLevel(t, kItem), c.level) << c.choice;
  }
  // Only four combinations of two binary digits exist, so a fifth choice is refused instead of
  // being stored as another one.
  EXPECT_THROW(setCriticalFrequency(t, kItem, 5), RuntimeError);
}

// The nullified spell of item i is in monster row i - 1. Item 0 would need row -1 and throws,
// while the last item still has a row.
TEST_F(ItemProtectionFields, ItemZeroHasNoMonsterRow) {
  EXPECT_THROW(nullifiedSpell(t, 0), RuntimeError);
  EXPECT_EQ(nullifiedSpell(t, kItemCount), 0);  // monster row 359
}

// Starting cells are mostly 19999, so digits that a setter disturbs by mistake show up.
TEST(ItemProtectionWriters, KeepEveryOtherDigit) {
  constexpr int i = 200;
  // The two numbers are the cell before and after the call, and the shifts run backwards here.
  // Breath chance 25 is stored as 75, giving 17599; a petrification breath chance of 91 is stored
  // as 09, giving 10999. Spell nullification 10 becomes 10 + 50 = 60, damage change 20 becomes 20
  // + 60 = 80, and petrification nullify 37 becomes 97. A stored 99 already means 1, so setting
  // poison breath to 1 leaves 19999 as it was.
  const std::vector<CellWrite> cases{
      {"fire switch", 15, 5000, 15000, [](Tables& t) { setFireProtection(t, i, true); }},
      {"cold switch", 7, 11117, 11107, [](Tables& t) { setColdProtection(t, i, false); }},
      {"poison switch", 7, 11017, 11117, [](Tables& t) { setPoisonProtection(t, i, true); }},
      {"spell switch", 7, 11117, 10117, [](Tables& t) { setSpellNullification(t, i, false); }},
      {"drain switch", 7, 11117, 1117, [](Tables& t) { setDrainProtection(t, i, false); }},
      {"petrification switch", 8, 9111, 19111, [](Tables& t) { setPetrificationProtection(t, i, true); }},
      {"paralysis switch", 21, 9999, 19999, [](Tables& t) { setParalysisProtection(t, i, true); }},
      {"critical switch", 22, 9999, 19999, [](Tables& t) { setCriticalHitProtection(t, i, true); }},
      {"corrosion switch", 19, 19999, 9999, [](Tables& t) { setCorrosionProtection(t, i, false); }},
      {"fire breath", 17, 19999, 19900, [](Tables& t) { setFireBreathChance(t, i, 100); }},
      {"poison breath", 18, 19999, 19999, [](Tables& t) { setPoisonBreathChance(t, i, 1); }},
      {"cold breath", 18, 19999, 17599, [](Tables& t) { setColdBreathChance(t, i, 25); }},
      {"drain breath", 19, 19999, 19950, [](Tables& t) { setDrainBreathChance(t, i, 50); }},
      {"petrification breath", 19, 19999, 10999, [](Tables& t) { setPetrificationBreathChance(t, i, 91); }},
      {"breath reduction", 20, 19999, 10099, [](Tables& t) { setBreathReduction(t, i, 50); }},
      {"petrification scope", 20, 19999, 29999, [](Tables& t) { setPetrificationScope(t, i, kGazeOnly); }},
      {"poison attack", 20, 19999, 19990, [](Tables& t) { setPoisonAttackNullifyChance(t, i, 10); }},
      {"drain attack", 21, 19999, 19980, [](Tables& t) { setDrainAttackNullifyChance(t, i, 20); }},
      {"petrification attack", 21, 19999, 17099, [](Tables& t) { setPetrificationAttackNullifyChance(t, i, 30); }},
      {"critical attack", 22, 19999, 19960, [](Tables& t) { setCriticalHitNullifyChance(t, i, 40); }},
      {"paralysis attack", 22, 19999, 15099, [](Tables& t) { setParalysisAttackNullifyChance(t, i, 50); }},
      {"spell nullification", 17, 19999, 16099, [](Tables& t) { setSpellNullificationChance(t, i, 10); }},
      {"cold spell chance", 24, 19999, 19999,
       [](Tables& t) { setSpellDamageChangeChance(t, i, SpellElement::cold, 1); }},
      {"fire spell increase 20", 23, 19999, 18099,
       [](Tables& t) { setSpellDamageChange(t, i, SpellElement::fire, 20); }},
      {"fire spell reduction 40", 23, 19999, 10099,
       [](Tables& t) { setSpellDamageChange(t, i, SpellElement::fire, 40); }},
      {"cold spell is reduction", 24, 19999, 9999,
       [](Tables& t) { setSpellDamageIncreases(t, i, SpellElement::cold, false); }},
      {"paralysis nullify", 25, 19999, 19900, [](Tables& t) { setParalysisNullifyChance(t, i, 40); }},
      {"petrification nullify", 25, 19999, 19799, [](Tables& t) { setPetrificationNullifyChance(t, i, 37); }},
      {"paralysis scope", 25, 19999, 9999, [](Tables& t) { setParalysisScope(t, i, kSpellsAndGaze); }},
      {"gives criticals", 6, 9999, 19999, [](Tables& t) { setGivesCriticalHits(t, i, true); }},
  };
  expectOnlyCellsWritten(&Tables::ItemTable, i, 55555, cases);
}

TEST(ItemProtectionWriters, ValuesInTheMonsterRowKeepTheMonstersDigits) {
  // Item 200 writes to row 199. The spell number goes unshifted into the hundreds pair, 80 giving
  // 18099, and the leading digit and units pair stay.
  expectOnlyCellWritten(&Tables::MonsterTable, 199, monsters::field::kItemNullifiedSpell, 55555, 19999, 18099,
                        [](Tables& t) { setNullifiedSpell(t, 200, 80); });
  // The corrosion chance is kept as 100 less the value in the units pair, so 100 is written as 00.
  expectOnlyCellWritten(&Tables::MonsterTable, 199, monsters::field::kItemCorrosion, 55555, 19999, 19900,
                        [](Tables& t) { setCorrosionEscapeChance(t, 200, 100); });
}

}  // namespace
}  // namespace tarno::data::items
