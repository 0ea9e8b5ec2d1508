// The facilities' fees: the eighth ability's modifier, the temple's fee,
// the inn's prices and the uncursing's fee, with the damaged tables that
// must neither fail nor pay the customer.

#include "town/fees.hpp"

#include <gtest/gtest.h>


#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "support/fresh_tables.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace mods = data::modifiers;
namespace rules = data::settings;

constexpr int kRow = 3;

// Ability 8 is in use from the start and row 3 has a score of 12, so modifierForScore12 changes
// the very entry that the fee functions look up for this adventurer.
struct Fees : tarno::test::FreshTables {
  Fees() {
    rules::setAbilityUsed(t, 8, true);
    adv::setAbility(t, kRow, 8, 12);
    adv::setLevel(t, kRow, 10);
  }
  void modifierForScore12(int m) { mods::setModifier(t, mods::kAbility8FacilityFees, 12, m); }
};

TEST_F(Fees, TheModifierIsTheEighthAbilitysEntryWhileThatAbilityIsInUse) {
  struct Case {
    int score;
    bool inUse;
    int modifier;
  };
  // Fills every score with a value from -3 to 3 that differs from its neighbours', so a lookup one
  // entry off gives a wrong modifier.
  for (int s = 1; s <= mods::kScores; ++s) mods::setModifier(t, mods::kAbility8FacilityFees, s, s % 7 - 3);
  // Scores 0, 41 and 90 have no entry and must count as 0. Score 12 has the entry 12 % 7 - 3 = 2,
  // which must not be read while the ability is switched off.
  const std::vector<Case> cases{{0, true, 0},  {1, true, 1 % 7 - 3},   {40, true, 40 % 7 - 3},
                                {41, true, 0}, {90, true, 0},          {12, false, 0}};
  for (const Case& c : cases) {
    adv::setAbility(t, kRow, 8, c.score);
    rules::setAbilityUsed(t, 8, c.inUse);
    EXPECT_EQ(feeModifier(t, kRow), c.modifier) << "score " << c.score << " in use " << c.inUse;
  }
}

TEST_F(Fees, TheTemplesFeeAddsTheConditionsPartsAndRoundsHalvesToEven) {
  struct Case {
    int condition, level, poison, paralysis, stone, death, modifier;
    int fee;
  };
  // The cure fees of the marks in the condition are summed, multiplied by the level, then changed
  // by the modifier in percent. For 1101 that is (10 + 15) × 10 = 250, and 1 percent more is
  // 252.5, which goes down to the even 252; 151.5 goes up to the even 152.
  const std::vector<Case> cases{
      {20000, 10, 0, 0, 0, 300, 20, 3000},   // death is never modified
      {1101, 10, 10, 15, 0, 0, 1, 252},      // 252.5
      {1001, 5, 30, 0, 0, 0, 1, 152},        // 151.5
      {11101, 2, 10, 20, 100, 0, 0, 260},    // stone pays the other marks too
      {11, 7, 10, 20, 100, 0, 0, 0},         // sleep alone costs nothing
      {1001, 5, 0, 0, 0, 0, 0, 0},
  };
  // The cases share one set of tables, so each writes all four cure fees and the modifier, or a
  // fee from the case before would leak into the sum.
  for (const Case& c : cases) {
    t.CharacterTable(kRow, adv::field::kCondition) = c.condition;
    adv::setLevel(t, kRow, c.level);
    rules::setCureFee(t, rules::kCurePoison, c.poison);
    rules::setCureFee(t, rules::kCureParalysis, c.paralysis);
    rules::setCureFee(t, rules::kCureStone, c.stone);
    rules::setCureFee(t, rules::kCureDeath, c.death);
    modifierForScore12(c.modifier);
    EXPECT_EQ(templeFee(t, kRow), c.fee) << c.condition;
  }
}

TEST_F(Fees, TheInnsPriceIsCutDown) {
  struct Case {
    int base, modifier, price;
  };
  // The modifier is a percentage on top of 100 and the fraction is dropped: 15 at -10 is 13.5 and
  // gives 13, 15 at 7 is 16.05 and gives 16, and 1 at -20 is 0.8 and gives 0.
  const std::vector<Case> cases{{100, 20, 120}, {15, -10, 13}, {15, 7, 16}, {1, -20, 0}};
  for (const Case& c : cases) {
    rules::setInnPrice(t, 1, c.base);
    modifierForScore12(c.modifier);
    EXPECT_EQ(innPrice(t, kRow, 2), c.price) << c.base << " " << c.modifier;
  }
  // The tables still hold the last case, base 1 with -20. Without the ability the base comes back
  // whole, 1 instead of 0.
  rules::setAbilityUsed(t, 8, false);
  EXPECT_EQ(innPrice(t, kRow, 2), 1);
}

TEST_F(Fees, TheUncursingsFeeMultipliesFirstBelowTwentyMillion) {
  struct Case {
    int price, percent, modifier, fee;
  };
  // The modifier is added to the percentage itself, so 100 at 10 + 5 costs 15. The first two
  // prices stand on either side of the limit; dividing 19,999,999 by 100 first would lose the 99
  // and give 5,999,970.
  const std::vector<Case> cases{
      {19999999, 30, 0, 5999999},  // 19,999,999 × 30 / 100 = 5,999,999.7
      {20000000, 30, 0, 6000000},
      {100, 10, 5, 15},
      {0, 50, 0, 0},
  };
  for (const Case& c : cases) {
    // A price is split over two cells, the last four digits in 14 and the rest in 15: 19,999,999
    // is stored as 9999 and 1999.
    t.ItemTable(5, 14) = c.price % 10000;
    t.ItemTable(5, 15) = c.price / 10000;
    rules::setUncurseFeePercent(t, c.percent);
    modifierForScore12(c.modifier);
    EXPECT_EQ(uncurseFee(t, kRow, 5), c.fee) << c.price;
  }
}

TEST_F(Fees, ARateOrAFactorBelowZeroCostsNothing) {
  // A damaged modifier table: -20 is the least the editor writes.
  modifierForScore12(-150);
  // 10 - 150 leaves a rate of -140 percent, which would hand gold to the customer if it were not
  // held at 0.
  rules::setUncurseFeePercent(t, 10);
  t.ItemTable(5, 14) = 1000;
  EXPECT_EQ(uncurseFee(t, kRow, 5), 0);
  // Here the factor is 100 - 150 = -50 percent, and the same factor applies to the poison fee of
  // 10 × level 10 below.
  rules::setInnPrice(t, 1, 100);
  EXPECT_EQ(innPrice(t, kRow, 2), 0);
  t.CharacterTable(kRow, adv::field::kCondition) = 1001;
  rules::setCureFee(t, rules::kCurePoison, 10);
  EXPECT_EQ(templeFee(t, kRow), 0);
}

}  // namespace
}  // namespace tarno::town
