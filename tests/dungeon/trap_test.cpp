// Trap squares: one member's blow or poison by the rules, and the square as
// the player meets it (the words, the HP column, a death, a party that
// falls whole).

#include <gtest/gtest.h>

#include "data/fields/ability_modifiers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "dungeon/trap_rules.hpp"
#include "../party/party_fixture.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;
namespace modifiers = data::modifiers;

/// One member in slot 1 (row 0) with 50 of 50 HP, abilities of 10, battle
/// ability 7 of `agility`; pits take 10 %; the ability scale is 10.
struct TrapFixture : test::PartyFixture {
  explicit TrapFixture(double condition = 1, double hp = 50, int agility = 0) {
    member(1, 0);
    t.CharacterTable(0, 0) = condition;
    t.CharacterTable(0, 4) = hp;
    t.CharacterTable(0, 5) = 50;
    t.PartySlotStats(0, 16) = agility;
    t.ParameterBlock(23) = 10;
    data::settings::setPitDamage(t, 10);
  }
};

TEST(TrapRules, APitTakesItsShareHalvedOnlyForTheFitAndNimble) {
  struct Case {
    const char* what;
    double condition, hp;
    int agility, percent;
    float draw;
    int hpAfter;
    double conditionAfter;
  };
  const std::vector<Case> cases{
      {"full share: 2 x 10 does not beat 0.5 x 60", 1, 50, 10, 10, .5f, 45, 1},
      {"halved: 2 x 10 beats 0.1 x 60", 1, 50, 10, 10, .1f, 48, 1},
      {"a poisoned member never halves", 1001, 50, 10, 10, .1f, 45, 1001},
      {"an asleep member never halves", 11, 50, 10, 10, .1f, 45, 11},
      {"0 % still takes 1", 1, 50, 0, 0, .5f, 49, 1},
      {"the share is bounded by the HP left", 1, 3, 0, 100, .5f, 0, 20000},
      {"1 HP dies even when halved", 1, 1, 10, 10, 0, 0, 20000},
      {"the dead lose nothing and stay as they are", 20000, 0, 0, 10, .5f, 0, 20000},
      {"the stoned take the full share and die", 10000, 3, 10, 10, 0, 0, 20000},
      {"the lost are never killed again", 30000, 2, 0, 10, .5f, 0, 30000},
  };
  for (const Case& c : cases) {
    TrapFixture f(c.condition, c.hp, c.agility);
    data::settings::setPitDamage(f.t, c.percent);
    const TrapBlow blow = hurtMember(f.t, 1, c.draw);
    EXPECT_EQ(blow.hp, c.hpAfter) << c.what;
    EXPECT_EQ(f.t.CharacterTable(0, 4), c.hpAfter) << c.what;
    EXPECT_EQ(f.t.CharacterTable(0, 0), c.conditionAfter) << c.what;
    EXPECT_EQ(blow.died, c.conditionAfter == 20000 && c.condition < 20000) << c.what;
  }
}

TEST(TrapRules, TheTrapModifiersOfAbilities1And5HelpToHalve) {
  TrapFixture f;
  modifiers::setModifier(f.t, modifiers::kAbility1TrapDamage, 10, 20);
  modifiers::setModifier(f.t, modifiers::kAbility5TrapDamage, 10, 15);
  EXPECT_EQ(hurtMember(f.t, 1, .5f).hp, 48);  // 20 + 15 beats 30
}

TEST(TrapRules, AnAbilityScoreWithoutAModifierEntryGivesNothing) {
  TrapFixture f;
  f.t.CharacterTable(0, 10) = 14510;  // ability 1 = 45, beside the floor mark above 10000
  // The row past the trap table's forty entries belongs to another table.
  f.t.MonsterTable(79 + 45, 30) = 20;
  modifiers::setModifier(f.t, modifiers::kAbility5TrapDamage, 10, 15);
  EXPECT_EQ(hurtMember(f.t, 1, .5f).hp, 45);  // 15 alone does not beat 30
}

TEST(TrapRules, PoisonSparesTheQuickAndTheStoned) {
  struct Case {
    double condition;
    float draw;
    double after;
  };
  // Battle abilities 5 and 7 add up to 5; the draw is scaled by 30.
  const std::vector<Case> cases{{1, .5f, 1001}, {1, .1f, 1}, {11, .5f, 1011}, {1001, .5f, 1001}, {10000, .9f, 10000}};
  for (const Case& c : cases) {
    TrapFixture f(c.condition, 50, 3);
    f.t.PartySlotStats(0, 14) = 2;
    poisonMember(f.t, 1, c.draw);
    EXPECT_EQ(f.t.CharacterTable(0, 0), c.after) << c.condition << " " << c.draw;
  }
}

/// A trap `code` at (5, 5) under a party of `members` at `hp` of 50 HP.
struct TrapRig : WalkRig {
  TrapRig(Script s, int code, int members = 2, double hp = 50)
      : WalkRig(std::move(s), 1, eventUnderTheParty(code), members) {
    for (int row = 0; row < members; ++row) {
      t.CharacterTable(row, 0) = 1;
      t.CharacterTable(row, 4) = hp;
      t.CharacterTable(row, 5) = 50;
    }
    data::settings::setPitDamage(t, 0);
  }
};

TEST(TrapSquare, APitTellsItselfAndTheHpColumnFollowsTheBlow) {
  TrapRig shown(Script{}, fl::kPit);
  shown.walkOn();
  EXPECT_TRUE(shown.shows(34, 9, "落とし穴だ !"));
  TrapRig r(Script().key(" "), fl::kPit);
  r.walkOn();
  EXPECT_TRUE(r.shows(55, 16, "  49"));
  EXPECT_TRUE(r.shows(55, 17, "  49"));
  EXPECT_FALSE(r.rowHas(9, "落とし穴だ"));
}

TEST(TrapSquare, EveryTrapShowsItsWords) {
  struct Case {
    int code;
    const char* words;
  };
  for (const Case& c : std::vector<Case>{{fl::kCaveIn, "  落盤だ !"}, {fl::kPoisonPool, " 毒の池だ !"}, {fl::kPoisonMist, " 毒の霧だ !"}}) {
    TrapRig r(Script{}, c.code);
    r.walkOn();
    EXPECT_TRUE(r.shows(34, 9, c.words)) << c.code;
  }
}

TEST(TrapSquare, APartyOfOneHpMembersDiesWhole) {
  TrapRig r(Script().key(" "), fl::kCaveIn, 2, 1);
  r.walkOn();
  EXPECT_EQ(r.t.CharacterTable(0, 0), 20000);
  EXPECT_EQ(r.t.CharacterTable(1, 0), 20000);
  EXPECT_TRUE(r.shows(29, 11, "全員倒れてしまった !"));
}

TEST(TrapSquare, ALevitatingPartyPassesOverPitsAndPoolsButNotTheRest) {
  struct Case {
    int code;
    bool strikes;
  };
  const std::vector<Case> cases{{fl::kPit, false}, {fl::kPoisonPool, false}, {fl::kCaveIn, true}, {fl::kPoisonMist, true}};
  for (const Case& c : cases) {
    TrapRig r(Script{}, c.code);
    r.t.PartyState(16) = 2;
    r.walkOn();
    EXPECT_EQ(r.rowHas(9, "だ !"), c.strikes) << c.code;
  }
}

}  // namespace
}  // namespace tarno::dungeon
