// The battle blessings cast by ベル (row 1, slot 2) or カイ: what each adds
// to the battle values, the initiative and the ward, and its lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "../spell_rig.hpp"

namespace tarno::magic::test {
namespace {

namespace settings = data::settings;

constexpr int kBell = 1;
// Two numberings meet in these tests: PartySlotStats takes the slot from 0, while memberCasts
// takes a roster row. ベル has the value 1 in both.
constexpr int kBellsSlot = 1;  // from 0

double slotField(const SpellRig& s, int field) { return s.t.PartySlotStats(kBellsSlot, field); }

using Fields = std::vector<double>;
/// Fields 0-34 of the slot (from 0), which move with its member.
Fields fieldsOf(const SpellRig& s, int slot) {
  // The values are copied out, so a snapshot taken before the cast still holds the old numbers
  // when it is compared with the slot afterwards.
  Fields fields;
  for (int f = 0; f < party::kMemberFields; ++f) fields.push_back(s.t.PartySlotStats(slot, f));
  return fields;
}

TEST(Blessings, AnAbilityRaiseIsToldWithItsAmount) {
  SpellRig s;
  // The name has to be set before the cast, because the line is built from it: 体力 followed by 度が
  // and the amount 3.
  data::terms::setAbilityName(s.t, 1, "体力"_sj);
  s.spell(kHoly, sp::holy::kRaisePartyAbility, 1, 3, 1);
  s.memberCasts(kHoly, kBell, kBell);
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ベル は まもり を唱えた", "24,10 ベル は 体力度が  3  だけ増加した"}));
  EXPECT_EQ(s.waits(), 2);
}

// A raise also reaches the other ability of its pair (5 with 6, 7 with 8) when that one is
// switched off. The initiative gains twice the raise when ability 5 is among those raised: 4 gives
// 8, so 50 becomes 58. It is added once even when both of the pair rise.
TEST(Blessings, AnAbilityRaiseReachesTheSwitchedOffPartnerAndAgilityTheInitiative) {
  struct Case {
    const char* what;
    int ability, switchedOff;
    std::vector<int> raised;  // abilities whose value and bonus rise by 4
    int initiativeGain;
  };
  const Case cases[] = {
      {"strength in a used pair", 1, 0, {1}, 0},
      {"agility", 5, 0, {5}, 8},
      {"dexterity: no initiative", 6, 0, {6}, 0},
      {"dexterity while agility is off", 6, 5, {5, 6}, 8},
      {"agility while dexterity is off: the initiative once", 5, 6, {5, 6}, 8},
      {"luck while charm is off", 7, 8, {7, 8}, 0},
  };
  for (const Case& c : cases) {
    SpellRig s;
    if (c.switchedOff != 0) settings::setAbilityUsed(s.t, c.switchedOff, false);
    ba::setPartyInitiative(s.t, kBellsSlot, 50);
    s.spell(kMagic, sp::magic::kRaisePartyAbility, 1, 4, c.ability);
    const Fields before = fieldsOf(s, kBellsSlot);
    s.memberCasts(kMagic, kBell, kBell);
    // All eight abilities are checked, so a raise landing on a wrong one fails too. The value is
    // compared with the snapshot, while the bonus, kept in eight fields in ability order, is
    // expected to be exactly 4 or 0.
    for (int a = 1; a <= 8; ++a) {
      const bool up = std::find(c.raised.begin(), c.raised.end(), a) != c.raised.end();
      EXPECT_EQ(slotField(s, ba::slot::ability(a)) - before[ba::slot::ability(a)], up ? 4 : 0) << c.what << " " << a;
      EXPECT_EQ(slotField(s, ba::slot::kFirstSpellRaise + a - 1), up ? 4 : 0) << c.what << " " << a;
    }
    EXPECT_EQ(ba::partyInitiative(s.t, kBellsSlot), 50 + c.initiativeGain) << c.what;
  }
}

TEST(Blessings, AnAbilityOutsideOneToEightDoesNothingBeyondTheAnnouncement) {
  for (int ability : {0, 9, 14}) {
    SpellRig s;
    s.spell(kHoly, sp::holy::kRaisePartyAbility, 3, 3, ability);
    // Comparing the whole slot also catches a write to some other field of it, which an ability
    // number outside 1 to 8 could cause if it were used as an index.
    const Fields before = fieldsOf(s, 0);
    s.memberCasts(kHoly, kBell, kBell);
    EXPECT_EQ(s.printed(), std::vector<std::string>{"24,8 ベル は まもり を唱えた"}) << ability;
    EXPECT_EQ(fieldsOf(s, 0), before) << ability;
  }
}

TEST(Blessings, TheHitRateAndTheWeaponsReachEveryoneInTurn) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kRaiseHitRate, 3, 10, 0);
  s.memberCasts(kHoly, kBell, kBell);
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ベル は まもり を唱えた", "24,10 アレン は攻撃の命中率が増した",
                                                   "24,10 ベル は攻撃の命中率が増した", "24,10 カイ は攻撃の命中率が増した"}));
  EXPECT_EQ(s.waits(), 4);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(s.t.PartySlotStats(slot, ba::slot::kHitBonus), 10);

  // A second rig keeps the two spells apart. This one has range 1 and is aimed at row 2, so カイ
  // gains the 10 and slot 0 has to stay at 0.
  SpellRig weapons;
  weapons.spell(kMagic, sp::magic::kStrengthenWeapons, 1, 10, 0);
  weapons.memberCasts(kMagic, 2, 2);
  EXPECT_EQ(weapons.printed().back(), "24,10 カイ は攻撃ダメージが増した");
  EXPECT_EQ(weapons.t.PartySlotStats(2, ba::slot::kDamageBonus), 10);
  EXPECT_EQ(weapons.t.PartySlotStats(0, ba::slot::kDamageBonus), 0);
}

// The cases fit one reading of the stored number: add 20, and take off 100 if that passes 100. So
// 0 gives 20, 10 gives 30, 80 gives 100 and 81 gives 1. The result is added to the ward already
// there and capped: 70 + 70 stops at 100, while 5 + 30 stays 35.
TEST(Blessings, TheWardIsDecodedAndHeldToAHundred) {
  struct Case {
    int stored, before, after;
  };
  for (const Case& c : {Case{0, 0, 20}, Case{81, 0, 1}, Case{80, 0, 100}, Case{50, 70, 100}, Case{10, 5, 35}}) {
    SpellRig s;
    s.spell(kMagic, sp::magic::kSpellShield, 1, c.stored, 0);
    s.t.PartySlotStats(2, ba::slot::kSpellResistance) = c.before;
    s.memberCasts(kMagic, 2, 2);
    EXPECT_EQ(s.printed().back(), "24,10 カイ は呪文への抵抗力が増した");
    EXPECT_EQ(s.t.PartySlotStats(2, ba::slot::kSpellResistance), c.after) << c.stored << " " << c.before;
  }
}

}  // namespace
}  // namespace tarno::magic::test
