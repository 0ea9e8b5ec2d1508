// Weakening, annihilation and the magic school's death in a battle: the
// draws each makes and what it writes.

#include <gtest/gtest.h>

#include "data/fields/monsters.hpp"
#include "../spell_rig.hpp"

namespace tarno::magic::test {
namespace {

// Extreme draws for the casts where only the direction of a roll matters; the threshold tests
// write out their exact numbers instead.
constexpr float kLow = 0.0f;
constexpr float kHigh = 0.99f;

// With an evasion of 20 a draw of 0.60 still lands and 0.61 misses, so the limit itself counts as
// a hit. The miss is checked against the whole printed list, because nothing may follow the
// announcement. On the hit, 20 lowered by a spell of 30 stops at 0 and does not go negative.
TEST(Weakening, ALoweredResistanceMissesWithoutAWord) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kLowerSpellResistance, 1, 30, 1);
  ba::setMemberState(s.t, 0, 0, ba::member::kSpellEvasion, 20);
  s.memberCasts(kHoly, 1, 0, {0.61f});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ベル は まもり を唱えた"}));
  SpellRig hit;
  hit.spell(kHoly, sp::holy::kLowerSpellResistance, 1, 30, 1);
  ba::setMemberState(hit.t, 0, 0, ba::member::kSpellEvasion, 20);
  hit.memberCasts(kHoly, 1, 0, {0.6f});
  EXPECT_EQ(ba::memberState(hit.t, 0, 0, ba::member::kSpellEvasion), 0);
  EXPECT_EQ(hit.printed().back(), "24,10 ドラゴン は呪文抵抗力を減らされた");
}

// A resistance of 100 against 400 gives 0.25: the draw 0.24 is below it and resists, while 0.25 is
// not and lets the armour class rise by the spell's 4.
TEST(Weakening, AMonstersArmourSpellIsResistedAgainstFourHundred) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kRaiseEnemyAc, 1, 4, 0);
  ba::setSlotValue(s.t, 0, ba::slot::kSpellResistance, 100);
  s.monsterCasts(kMagic, 1, {0.24f});
  EXPECT_EQ(s.printed().back(), "24,10 アレン は呪文に抵抗した");
  SpellRig raised;
  raised.spell(kMagic, sp::magic::kRaiseEnemyAc, 1, 4, 0);
  ba::setSlotValue(raised.t, 0, ba::slot::kSpellResistance, 100);
  const int before = ba::slotValue(raised.t, 0, ba::slot::kArmourClass);
  raised.monsterCasts(kMagic, 1, {0.25f});
  EXPECT_EQ(ba::slotValue(raised.t, 0, ba::slot::kArmourClass), before + 4);
  EXPECT_EQ(raised.printed().back(), "24,10 アレン はＡＣを上昇させられた");
}

// An evasion of 50 counts as 25 percent, so 0.24 resists and 0.26 vanishes. Unhalved, both draws
// would fall under 0.50 and resist.
TEST(Banishing, TheTypeRuleWeighsTheEvasionAtHalf) {
  struct Case {
    float draw;
    bool vanishes;
  };
  for (const Case& c : {Case{0.26f, true}, Case{0.24f, false}}) {
    SpellRig s;
    s.spell(kMagic, sp::magic::kBanish, 1, 1, 0);
    data::monsters::setType(s.t, 0, 0);
    ba::setMemberState(s.t, 0, 0, ba::member::kSpellEvasion, 50);
    s.memberCasts(kMagic, 2, 0, {c.draw});
    EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kHitPoints) == 0, c.vanishes) << c.draw;
    EXPECT_EQ(s.printed().back(), c.vanishes ? "26,10 ドラゴン は消滅した" : "24,10 ドラゴン は呪文に抵抗した");
  }
}

TEST(Banishing, AMonsterCastingAnnihilationAchievesNothing) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kBanish, 3, 1, 0);
  s.monsterCasts(kMagic);
  EXPECT_EQ(s.printed().back(), "26,10 しかし呪文の効果はなかった");
  EXPECT_EQ(s.waits(), 2);
}

// The spell's 3 equals the monster's type 3, which gives the resisted message with an empty draw
// list. The second cast uses 15, leaves the type alone and empties the group.
TEST(Banishing, DeathSparesItsExemptTypeWithoutADraw) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kKill, 1, 3, 9);
  data::monsters::setType(s.t, 0, 3);
  s.memberCasts(kMagic, 2, 0, {});
  EXPECT_EQ(s.printed().back(), "24,10 ドラゴン は呪文に抵抗した");
  SpellRig falls;
  falls.spell(kMagic, sp::magic::kKill, 1, 15, 9);
  falls.memberCasts(kMagic, 2, 0, {kHigh, kLow});
  EXPECT_EQ(falls.printed().back(), "24,10 ドラゴン は倒れた");
  EXPECT_EQ(ba::groupSize(falls.t, 0), 0);
}

// A knowledge of 99 has no modifier row: it modifies nothing instead of
// reading another table or past the column's end.
TEST(Banishing, AKnowledgeOutsideOneToFortyModifiesNothing) {
  for (int kind : {sp::magic::kKill, sp::magic::kRemoveSpecials}) {
    SpellRig s;
    s.spell(kMagic, kind, 3, kind == sp::magic::kKill ? 15 : 7, 0);
    // Row 2 is the member who casts on the next line, so the odd score belongs to the caster and
    // not to a bystander.
    adv::setAbility(s.t, 2, 3, 99);
    s.memberCasts(kMagic, 2, 0, {kHigh, kLow});
    EXPECT_EQ(s.printed().back(), kind == sp::magic::kKill ? "24,10 ドラゴン は倒れた" : "24,10 ドラゴン は特殊能力を封じられた");
  }
}

}  // namespace
}  // namespace tarno::magic::test
