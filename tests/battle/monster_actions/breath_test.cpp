// A monster's breath on the whole party: its share of the monster's HP, the
// saving roll, the items that resist its element, death and the seal.

#include <gtest/gtest.h>

#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "turn_fixture.hpp"

namespace tarno::battle::test {
namespace {

constexpr int kBreath = 2;

/// A dragon of 40 HP breathing fire at 50 % on the party of three.
struct Breath : TurnFixture {
  Breath() : TurnFixture(kBreath) {
    data::Tables& t = tables();
    t.MonsterTable(0, 9) = 1000;
    t.MonsterTable(0, 31) = 5000;
    ba::setMemberState(t, 0, 0, ba::member::kHitPoints, 40);
  }
  double hp(int slot) { return character(adv::field::kHitPoints, slot); }
  /// A worn fire-resistant item of reduction `percent` in slot `slot` of the member of party slot 1.
  void wearResistant(int item, int slot, int percent) {
    data::Tables& t = tables();
    for (int field = 0; field < 31; ++field) t.ItemTable(item, field) = 0;
    t.ItemTable(item, 0) = 5001;
    data::items::setFireProtection(t, item, true);
    data::items::setFireBreathChance(t, item, 100);
    data::items::setBreathReduction(t, item, percent);
    t.CharacterTable(row(), adv::field::kFirstItemSlot + slot - 1) = 11000 + item;
  }
};

TEST(MonsterBreath, EveryMemberTakesTheSameShareOfTheMonstersHitPoints) {
  Breath f;
  f.act({0.5f, 0.5f, 0.5f});  // one saving roll per fit member
  EXPECT_EQ(f.r.at(24, 8), "ドラゴン はブレスを吐いた");
  EXPECT_EQ(f.r.at(24, 10), f.name(3) + " は  20  のダメージ");
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(f.hp(slot), 30) << slot;
  EXPECT_EQ(f.r.at(55, 16).substr(0, 4), "  30");
}

TEST(MonsterBreath, TheScenariosPowerStandsInForTheMonstersOwn) {
  Breath f;
  f.tables().MonsterTable(0, 31) = 0;
  f.tables().SystemSettings(67) = 50;
  f.act({0.5f, 0.5f, 0.5f});
  EXPECT_EQ(f.hp(1), 30);
}

TEST(MonsterBreath, ASavingRollHalvesItAndOnlyTheBestItemCuts) {
  Breath f;
  f.r.readyParty(1);
  f.wearResistant(300, 1, 30);
  f.wearResistant(301, 2, 70);
  // member 1: its saving roll, one draw per worn item; members 2 and 3: their saving rolls
  f.act({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(f.hp(1), 47);  // 20 halved to 10, cut by 70 % to 3
  EXPECT_EQ(f.hp(2), 40);
}

TEST(MonsterBreath, AMemberWithTooFewHitPointsDiesAndTheDeadArePassedOver) {
  Breath f;
  data::Tables& t = f.tables();
  t.CharacterTable(f.row(1), adv::field::kHitPoints) = 15;
  t.CharacterTable(f.row(2), adv::field::kHitPoints) = 0;
  t.CharacterTable(f.row(2), adv::field::kCondition) = adv::condition::kDead;
  f.act({0.5f, 0.5f});
  EXPECT_EQ(f.hp(1), 0);
  EXPECT_EQ(f.character(adv::field::kCondition, 1), adv::condition::kDead);
  EXPECT_EQ(ba::slotValue(t, 0, ba::slot::kCommand), 0);
  EXPECT_EQ(f.hp(2), 0);
  EXPECT_EQ(f.hp(3), 30);
}

TEST(MonsterBreath, ASealedBreathDoesNothing) {
  Breath f;
  ba::setMemberState(f.tables(), 0, 0, ba::member::kSeals, 100);
  f.act({});
  EXPECT_EQ(f.r.at(24, 11), "しかし封じられているため効果は無かった");
  EXPECT_EQ(f.hp(1), 50);
}

}  // namespace
}  // namespace tarno::battle::test
