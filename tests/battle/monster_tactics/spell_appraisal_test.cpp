// A monster's appraisal of its spells for one plan: which spells it looks
// at, what each is worth, and which becomes the plan's spell.

#include "battle/monster_tactics/spell_appraisal.hpp"
#include "tactics_fixture.hpp"

namespace tarno::battle::test {
namespace {

namespace ba = data::battle;
namespace mon = data::monsters;
namespace sp = data::spells;
namespace settings = data::settings;

// Appraises one member's spells for one plan and checks both results: the value left in the
// round's values and the spell written to the plan. Each test puts a few spells in use, sets the
// monster's levels, capacity and intelligence, and calls appraise(), which clears the old value
// and spell first. The tests go from which spells are looked at, through what each kind is worth,
// to ties and random additions. Spell 1 stands for the holy school and 41 for the magic one.
constexpr int kFire = 41;

struct SpellAppraisal : TacticsTest {
  SpellAppraisal() {
    clearSpells();
    mon::setHolySpellLevel(t, 0, 3);
    mon::setMagicSpellLevel(t, 0, 3);
    r.formGroup(0, 0, 1);
    // One cast at each of levels 1 to 4 in both schools, so capacity never rules out a spell
    // unless a test changes it.
    ba::setMemberState(t, 0, 0, ba::member::kHolyCapacity, 1111);
    ba::setMemberState(t, 0, 0, ba::member::kMagicCapacity, 1111);
    // At intelligence 6 and the fixture's tactics level 3 no random addition is drawn, so a test
    // that gives no draws gets the bare worth of its spells.
    v.intelligence = 6;
    t.ParameterBlock(data::pb::kBattleKind) = 1;
  }
  /// Appraises plan p from a spell value of 0; the plan's spell.
  int appraise(int p = 0, std::vector<float> values = {}) {
    // A spell has to beat the value already standing. A value left from an earlier appraisal would
    // hide a weaker spell, so both the value and the plan's spell start at 0.
    v.spellValue = 0;
    phase.plans.at(0, 0).spell[static_cast<std::size_t>(p)] = 0;
    draws(std::move(values));
    tactics::appraiseSpells(phase, 0, 0, p);
    return phase.plans.at(0, 0).spell[static_cast<std::size_t>(p)];
  }
};

TEST_F(SpellAppraisal, UseRestrictionByEncounter) {
  // restriction digit -> appraised in an ordinary fight, in a monster square's fight
  const bool ordinary[] = {true, false, false, true, false, true, true, true};
  const bool fixed[] = {true, false, true, false, true, false, true, true};
  for (int digit = 0; digit < 8; ++digit) {
    // The digit goes into the tens of the level cell: digit 2 at level 1 is stored as 21. Digits
    // 0, 6 and 7 allow both kinds of fight, 1 neither, 2 and 4 only the monster square's, 3 and 5
    // only the ordinary one.
    spell(kFire, 1, sp::magic::kFire, 1, 6, 1, digit);
    t.ParameterBlock(data::pb::kBattleKind) = 1;
    EXPECT_EQ(appraise() == kFire, ordinary[digit]) << digit;
    t.ParameterBlock(data::pb::kBattleKind) = 4;
    EXPECT_EQ(appraise() == kFire, fixed[digit]) << digit;
  }
}

TEST_F(SpellAppraisal, WhatTheMonsterCanCast) {
  struct Case {
    const char* what;
    int spell, level, capacityField;
    double capacity;
    int pointRule, cost;
    bool appraised;
  };
  // Under point rule 0 the capacity is read by digits: 1101 has a 0 in the tens, so no level-2
  // cast. Under rule 2 it is a sum of points: 5 pays a cost of 5 but not of 6.
  const Case cases[] = {
      {"a level above the monster's", kFire, 4, ba::member::kMagicCapacity, 1111, 0, 0, false},
      {"no cast left at the level", kFire, 2, ba::member::kMagicCapacity, 1101, 0, 0, false},
      {"level 9 from the ten-thousands digit", kFire, 9, ba::member::kMagicCapacity + 1, 10000, 0, 0, true},
      {"level 9 without", kFire, 9, ba::member::kMagicCapacity + 1, 9999, 0, 0, false},
      {"points enough for the cost", kFire, 1, ba::member::kMagicCapacity, 5, 2, 5, true},
      {"points short of the cost", kFire, 1, ba::member::kMagicCapacity, 5, 2, 6, false},
      {"spells past 80 are never appraised", 101, 1, ba::member::kMagicCapacity, 1111, 0, 0, false},
  };
  for (const Case& c : cases) {
    // The monster's own level is raised for the two level-9 cases so that only the capacity digit
    // decides them.
    mon::setMagicSpellLevel(t, 0, c.level == 9 ? 9 : 3);
    // Both fields are emptied first, so the one field a case fills is the member's whole magic
    // capacity.
    ba::setMemberState(t, 0, 0, ba::member::kMagicCapacity, 0);
    ba::setMemberState(t, 0, 0, ba::member::kMagicCapacity + 1, 0);
    ba::setMemberState(t, 0, 0, c.capacityField, c.capacity);
    t.SystemSettings(settings::kSpellSystemCell) = c.pointRule;
    spell(c.spell, c.level, sp::magic::kFire, 1, 6, 1);
    // spell() writes the whole level-and-cost cell, so a cost set before it could be lost.
    sp::setPointCost(t, c.spell, c.cost);
    EXPECT_EQ(appraise() == c.spell, c.appraised) << c.what;
    t.SpellTable(c.spell, sp::field::kUseAndLearning) = 0;
  }
}

TEST_F(SpellAppraisal, WorthByKind) {
  struct Case {
    const char* what;
    int spell, kind, range, first, second, intelligence, targetHp, antiMagic;
    std::vector<float> draws;
    float worth;
    bool found;
  };
  // Three eight-sided dice average 13.5, and 26 is 13 on each of two targets; the drain adds one
  // to that. Silence on a group counts the castable members, here two: 2 x 16 = 32 at intelligence
  // 6 and 2 x 15 = 30 at intelligence 5.
  const std::vector<Case> cases{
      {"holy damage 3d8 on two of three", 1, sp::holy::kDamage, 3, 8, 3, 6, 0, 0, {}, 26, true},
      {"holy damage leaving a rolled HP", 1, sp::holy::kDamage, 3, 99, 6, 6, 0, 0, {}, 100, true},
      {"a sharp monster scorns damage against great HP", 1, sp::holy::kDamage, 3, 8, 3, 8, 400, 0, {}, 1, true},
      {"holy drain counts one more, unmarked", 1, sp::holy::kDrainHitPoints, 3, 8, 3, 6, 0, 0, {}, 27, false},
      {"holy paralysis", 1, sp::holy::kParalyse, 1, 0, 5, 6, 0, 0, {}, 13, true},
      {"group silence on the castable members", 1, sp::holy::kSilence, 3, 0, 5, 6, 0, 0, {0.5f}, 32, true},
      {"group silence already chosen this round", 1, sp::holy::kSilence, 3, 0, 5, 6, 0, 1, {0.2f}, 0, true},
      {"one-target silence", 1, sp::holy::kSilence, 1, 0, 5, 6, 0, 0, {0.5f}, 16, true},
      {"a dull monster's silence", 1, sp::holy::kSilence, 3, 0, 5, 5, 0, 0, {0.5f}, 30, true},
      {"armour lowered for the expedition", 1, sp::holy::kLowerPartyAc, 1, 10, 2, 6, 0, 0, {}, 0, false},
      {"armour lowered for the battle", 1, sp::holy::kLowerPartyAc, 1, 10, 1, 6, 0, 0, {0.5f}, 5, true},
      {"condition change", kFire, sp::magic::kChangeCondition, 3, 1, 50, 6, 0, 0, {}, 25, true},
      {"enemy armour raised", kFire, sp::magic::kRaiseEnemyAc, 3, 4, 9, 6, 0, 0, {0.1f}, 8, true},
      {"enemy armour raised, not this time", kFire, sp::magic::kRaiseEnemyAc, 3, 4, 9, 6, 0, 0, {0.5f}, 0, false},
  };
  ba::setMemberState(t, 0, 0, ba::member::kMagicCapacity, 1111);
  for (const Case& c : cases) {
    spell(c.spell, 1, c.kind, c.range, c.first, c.second);
    v.intelligence = c.intelligence;
    v.targetHp = c.targetHp;
    v.antiMagicCount = c.antiMagic;
    v.castableMembers = 2;
    // appraise() leaves this mark alone, so a true from one case would carry over into the cases
    // that expect false.
    v.spellFound = false;
    std::vector<float> values = c.draws;
    // This draw comes after any the spell itself takes, so it goes at the end of the script.
    if (c.intelligence == 5) values.push_back(0.5f);  // the ordinary monster's last nudge: 0
    const int chosen = appraise(0, values);
    EXPECT_EQ(v.spellValue, c.worth) << c.what;
    EXPECT_EQ(chosen, c.worth > 0 ? c.spell : 0) << c.what;
    // The mark and the chosen spell are separate results: the drain is chosen without the mark,
    // and the repeated group silence sets the mark although its worth of 0 leaves the plan without
    // a spell.
    EXPECT_EQ(v.spellFound, c.found) << c.what;
    // The table changes from spell 1 to spell 41 partway; a spell left in use would compete with
    // the next case's.
    t.SpellTable(c.spell, sp::field::kUseAndLearning) = 0;
  }
}

TEST_F(SpellAppraisal, ASleeperWhoNeverWakesIsWorthMoreToASharpMonster) {
  settings::setSleepRecovery(t, 0);
  spell(kFire, 1, sp::magic::kChangeCondition, 3, 1, 50);
  v.intelligence = 8;
  appraise();
  // The same spell is worth 25 in the table above, at intelligence 6.
  EXPECT_EQ(v.spellValue, 40);
}

TEST_F(SpellAppraisal, EqualWorthsKeepTheLowerSpellAndEarlierPlansSpellsAreSkipped) {
  spell(kFire, 1, sp::magic::kFire, 1, 6, 1);
  spell(kFire + 1, 1, sp::magic::kFire, 1, 6, 1);
  EXPECT_EQ(appraise(0), kFire);
  tactics::MemberPlans& plans = phase.plans.at(0, 0);
  // Plan 0 is entered as a cast of spell 41, so plan 1 passes over it and takes 42, which lost the
  // tie before.
  plans.code[0] = ba::actionCode(ba::kActionSpell, 1);
  plans.spell[0] = kFire;
  EXPECT_EQ(appraise(1), kFire + 1);
}

TEST_F(SpellAppraisal, RandomAdditionsCanChooseAWorthlessSpell) {
  spell(1, 1, sp::holy::kLowerPartyAc, 1, 10, 2);  // worth 0 by its kind
  v.intelligence = 3;
  state.tactics = 5;
  // Each draw of 0.5 adds 10. The sum of 20 beats the starting 0, so a spell with no worth of its
  // own still becomes the plan's.
  EXPECT_EQ(appraise(0, {0.5f, 0.5f}), 1);
  EXPECT_EQ(v.spellValue, 20);  // 10 for tactics 5, 10 for intelligence 3
}

TEST_F(SpellAppraisal, AnOrdinaryMonstersValueMovesWithoutASpell) {
  v.intelligence = 5;
  EXPECT_EQ(appraise(0, {0.0f}), 0);
  // The last nudge applies even when no spell is in use: a draw of 0.0 takes 1 off, where 0.5
  // changes nothing.
  EXPECT_EQ(v.spellValue, -1);
}

}  // namespace
}  // namespace tarno::battle::test
