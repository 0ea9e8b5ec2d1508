// The equipping rule over its whole domain: each restriction by its codes,
// the member's identity and the penalty bit, each switched off by its
// scenario cell; the class bar; the holding powers; the weight test.

#include "party/equipping_rules.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "party_fixture.hpp"

namespace tarno::party {
namespace {

namespace items = data::items;
namespace settings = data::settings;

// Races, alignments and sexes all start in use, with cell 2 reading the other way round from cells
// 3 and 34: 0 means that races exist. A test then switches off only the restriction it examines.
// The member is roster row 0 and the item under test is number 5.
struct RulesFixture : test::PartyFixture {
  RulesFixture() {
    member(1, 0);
    item(5, {.kind = items::kWeapon});
    t.SystemSettings(2) = 0;
    t.SystemSettings(3) = 1;
    t.SystemSettings(34) = 1;
  }
  // Packs the identity into decimal places and overwrites the whole cell: sex 1, race 3, alignment
  // 1 and class 0 give 13100. Race and alignment must stay single digits and the class below 100,
  // or they would spill into the next place.
  void identity(int sex, int race, int alignment, int cls) {
    t.CharacterTable(0, 1) = sex * 10000 + race * 1000 + alignment * 100 + cls;
  }
  // The restrictions are worked out anew from the tables on each call, so changes made to the
  // fixture beforehand count.
  Restrictions of() { return restrictionsFor(t, 0, 5); }
};

// Alignments start at 1, so the first set is an empty filler that lets the alignment serve as the
// index. For alignment the set bit bars and the clear bit curses, the reverse of sex and race.
TEST(EquippingRules, AlignmentCodesAgainstEachAlignmentAndThePenaltyBit) {
  // Refused: good by 2, 3, 5; neutral by 1, 3, 6; evil by 1, 2, 4; 7-9 by none.
  const std::set<int> refused[] = {{}, {2, 3, 5}, {1, 3, 6}, {1, 2, 4}};
  for (int used = 0; used <= 1; ++used) {
    for (int code = 0; code <= 9; ++code) {
      for (int alignment = 1; alignment <= 3; ++alignment) {
        for (int bit = 0; bit <= 1; ++bit) {
          RulesFixture f;
          f.t.SystemSettings(3) = used;
          f.identity(0, 0, alignment, 0);
          items::setAlignmentRule(f.t, 5, code);
          items::setPenaltyBits(f.t, 5, bit);
          const bool applies = used == 1 && refused[alignment].contains(code);
          const Penalty want = !applies ? Penalty::kNone : bit == 1 ? Penalty::kBar : Penalty::kCurse;
          EXPECT_EQ(f.of().alignment(), want) << "used " << used << " code " << code << " alignment " << alignment
                                              << " bit " << bit;
          // The alignment's code and bit must not leak into the other two restrictions, which have
          // no rule set here.
          EXPECT_EQ(f.of().sex(), Penalty::kNone);
          EXPECT_EQ(f.of().race(), Penalty::kNone);
        }
      }
    }
  }
}

// Code 1 refuses sex 1 and code 2 refuses sex 0, while code 0 refuses neither. The penalty bit has
// the value 2 here; set, it curses, and clear, it bars.
TEST(EquippingRules, SexCodesAgainstEachSexAndThePenaltyBit) {
  for (int used = 0; used <= 1; ++used) {
    for (int code = 0; code <= 2; ++code) {
      for (int sex = 0; sex <= 1; ++sex) {
        for (int bit = 0; bit <= 1; ++bit) {
          RulesFixture f;
          f.t.SystemSettings(34) = used;
          f.identity(sex, 0, 2, 0);
          items::setSexRule(f.t, 5, code);
          items::setPenaltyBits(f.t, 5, 2 * bit);
          const bool applies = used == 1 && ((code == 1 && sex == 1) || (code == 2 && sex == 0));
          const Penalty want = !applies ? Penalty::kNone : bit == 1 ? Penalty::kCurse : Penalty::kBar;
          EXPECT_EQ(f.of().sex(), want) << "used " << used << " code " << code << " sex " << sex << " bit " << bit;
        }
      }
    }
  }
}

// Bit n of the mask refuses race n, so 0b10100000 refuses races 5 and 7. The shift binds tighter
// than the bitwise and, so the expression tests that single bit. The penalty bit has the value 4.
TEST(EquippingRules, RaceMasksAgainstEachRaceAndThePenaltyBit) {
  for (int noRaces = 0; noRaces <= 1; ++noRaces) {
    for (int mask : {0, 1, 0b10100000, 255}) {
      for (int race = 0; race <= 7; ++race) {
        for (int bit = 0; bit <= 1; ++bit) {
          RulesFixture f;
          f.t.SystemSettings(2) = noRaces;
          f.identity(0, race, 2, 0);
          items::setRaceMask(f.t, 5, mask);
          items::setPenaltyBits(f.t, 5, 4 * bit);
          const bool applies = noRaces == 0 && (mask >> race & 1) != 0;
          const Penalty want = !applies ? Penalty::kNone : bit == 1 ? Penalty::kCurse : Penalty::kBar;
          EXPECT_EQ(f.of().race(), want) << "no races " << noRaces << " mask " << mask << " race " << race;
        }
      }
    }
  }
}

TEST(EquippingRules, TheClassBarReadsTheDigitOfTheMembersClass) {
  for (int cls : {0, 4, 14}) {
    for (int barred : {0, 1}) {
      RulesFixture f;
      f.identity(0, 0, 2, cls);
      items::setClassBarred(f.t, 5, cls, barred == 1);
      items::setClassBarred(f.t, 5, cls == 0 ? 1 : 0, true);  // another class's digit does not count
      EXPECT_EQ(f.of().classBarred, barred == 1) << "class " << cls;
      EXPECT_EQ(f.of().bars(), barred == 1) << "class " << cls;
      // A class bar makes bars() true while anyApplies() stays false, so a caller asking only the
      // latter would miss it.
      EXPECT_FALSE(f.of().anyApplies()) << "the class bar is no restriction that curses or bars by a bit";
    }
  }
}

// The member has sex 1, race 3 and alignment 1, so the three rules refuse together. Only the sex
// bit is set: alignment curses because its bit is clear, sex because its bit is set, and race bars
// because its bit is clear. Hence curses() and bars() are true at once.
TEST(EquippingRules, SummariesOfSeveralRestrictions) {
  RulesFixture f;
  f.identity(1, 3, 1, 0);
  items::setAlignmentRule(f.t, 5, 3);  // evil only: curses (bit clear)
  items::setSexRule(f.t, 5, items::kMenOnly);
  items::setPenaltyBits(f.t, 5, items::kSexPenalty);  // sex curses; race bars
  items::setRaceMask(f.t, 5, 1 << 3);
  const Restrictions r = f.of();
  EXPECT_EQ(r.alignment(), Penalty::kCurse);
  EXPECT_EQ(r.sex(), Penalty::kCurse);
  EXPECT_EQ(r.race(), Penalty::kBar);
  EXPECT_TRUE(r.anyApplies());
  EXPECT_TRUE(r.curses());
  EXPECT_TRUE(r.bars());
}

// The code is the ten-thousands digit of the race's cell, and the 80 below it must not affect the
// result: 30080 has code 3 and gives power 0. Without races the answer is 2, the same as for code
// 0.
TEST(EquippingRules, HoldingPowerByTheRaceCodeUnlessTheScenarioHasNoRaces) {
  const int byCode[] = {2, 3, 4, 0, 1};
  for (int code = 0; code <= 4; ++code) {
    RulesFixture f;
    f.identity(0, 1, 2, 0);
    f.t.RaceTable(1, 10) = code * 10000 + 80;
    EXPECT_EQ(holdingPower(f.t, 0), byCode[code]) << "code " << code;
    f.t.SystemSettings(2) = 1;
    EXPECT_EQ(holdingPower(f.t, 0), 2) << "code " << code << " without races";
  }
}

// The two equipped items weigh 30 + 10 = 40, exactly the limit, so one carried unit more is over
// it. Under the equipped-only rule the carried 50 is not counted. The rule that lowers ability 5
// never reports an overload here, even at a total of 90.
TEST(EquippingRules, TheWeightTestAtTheLimitAndOneAbove) {
  struct Case {
    int weightRule, limitRule, carriedWeight;
    bool over;
  };
  // Ability 1 is 10 and the factor 4: the limit is 40. Slot 1 (on, cursed)
  // weighs 30, slot 2 (on) 10, slot 3 (carried) the case's weight.
  const std::vector<Case> cases{
      {settings::kWeightOfEquipped, settings::kWeightLimitFixed, 50, false},
      {settings::kWeightOfEverything, settings::kWeightLimitFixed, 0, false},
      {settings::kWeightOfEverything, settings::kWeightLimitFixed, 1, true},
      {settings::kWeightOfEverything, settings::kWeightLimitLowersAbility5, 50, false},
      {settings::kWeightUnused, settings::kWeightLimitFixed, 50, false},
  };
  for (const Case& c : cases) {
    RulesFixture f;
    f.item(6, {.kind = items::kArmour, .weight = 30});
    f.item(7, {.kind = items::kWeapon, .weight = 10});
    f.item(8, {.kind = items::kBelonging, .weight = c.carriedWeight});
    f.carry(0, 1, 6, 2);
    f.carry(0, 2, 7, 1);
    f.carry(0, 3, 8, 0);
    settings::setItemWeightRule(f.t, c.weightRule);
    settings::setWeightLimitRule(f.t, c.limitRule);
    settings::setCarryWeightFactor(f.t, 4);
    EXPECT_EQ(overWeightLimit(f.t, 0), c.over) << c.weightRule << " " << c.limitRule << " " << c.carriedWeight;
  }
}

}  // namespace
}  // namespace tarno::party
