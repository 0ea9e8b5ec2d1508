// A monster's melee through its turn: the attack line, the report, the
// damage, a miss, the critical hit, the riders with the target's saving
// rolls and items, the level drain and the corrosion of equipment.

#include <gtest/gtest.h>

#include "data/fields/items.hpp"
#include "data/fields/classes_races.hpp"
#include "turn_fixture.hpp"

namespace tarno::battle::test {
namespace {

constexpr int kMeleeAtSlot1 = 10;
constexpr int kArmourItem = 300;
constexpr int kWeaponItem = 301;

/// The dragon of the melee check: one blow of 3 dice of 1 side
/// plus 4, level 40 (so that every blow lands under bounds 5-100).
struct Melee : TurnFixture {
  Melee() : TurnFixture(kMeleeAtSlot1) {
    data::Tables& t = tables();
    t.MonsterTable(0, 1) = 101;
    t.MonsterTable(0, 2) = 4003;
    t.MonsterTable(0, 3) = 4;
    for (int f : {5, 7, 10, 24}) t.MonsterTable(0, f) = 0;
    t.SystemSettings(38) = 1;
    for (int s : {75, 78, 85, 89}) t.SystemSettings(s) = 0;
    t.SystemSettings(79) = 500;
  }
  /// Item `item` of kind `kind` worn in slot `slot` of the target.
  void wear(int item, int kind, int slot = 1, int state = 1) {
    data::Tables& t = tables();
    for (int field = 0; field < 31; ++field) t.ItemTable(item, field) = 0;
    for (int field = 20; field < 26; ++field) t.MonsterTable(item - 1, field) = 0;
    t.ItemTable(item, 0) = 5000 + kind;
    t.CharacterTable(row(), adv::field::kFirstItemSlot + slot - 1) = 10000 + 1000 * state + item;
  }
  std::string at(int column, int row) { return r.at(column, row); }
};

// blow, three dice, the two critical gates, four rider rolls
const std::vector<float> kLandedBlow{0.5f, 0.1f, 0.1f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

TEST(MonsterMelee, ALandedBlowIsReportedAndTakenFromTheHitPoints) {
  Melee f;
  std::vector<float> draws = kLandedBlow;
  draws.push_back(0.5f);  // the crisis-avoidance roll before the status riders
  f.act(draws);
  EXPECT_EQ(f.at(24, 8), "ドラゴン は " + f.name() + " を");
  EXPECT_EQ(f.at(26, 10), " 1  回攻撃して");
  EXPECT_EQ(f.at(28, 12), " 7  のダメージを与えた");
  EXPECT_EQ(f.character(adv::field::kHitPoints), 43);
  EXPECT_EQ(f.at(55, 16).substr(0, 4), "  43");
}

TEST(MonsterMelee, AMissedBlowShowsTheMiss) {
  Melee f;
  f.tables().MonsterTable(0, 2) = 3;     // level 0
  f.tables().SystemSettings(89) = 46;   // -45
  f.act({0.9f});
  EXPECT_EQ(f.at(26, 10), " 1  回攻撃して");
  EXPECT_EQ(f.at(30, 12), "はずれた !");
  EXPECT_EQ(f.character(adv::field::kHitPoints), 50);
}

TEST(MonsterMelee, SealedSpecialAttacksRollNoRidersAndNoCriticalHit) {
  Melee f;
  f.tables().MonsterTable(0, 5) = 10000;
  ba::setMemberState(f.tables(), 0, 0, ba::member::kSeals, 10);
  f.act({0.5f, 0.1f, 0.1f, 0.1f, 0.5f});  // the blow, the dice, the crisis roll
  EXPECT_EQ(f.character(adv::field::kCondition), 1);
  EXPECT_EQ(f.character(adv::field::kHitPoints), 43);
}

TEST(MonsterMelee, ACriticalHitKillsUnlessAnItemStopsIt) {
  Melee f;
  f.tables().MonsterTable(0, 2) = 5003;  // level 50
  f.tables().MonsterTable(0, 8) = 10100;
  // blow, dice, level gate, saving roll, second saving roll, armour roll
  f.act({0.5f, 0.1f, 0.1f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(f.at(24, 10), "攻撃して致命傷を与えた");
  EXPECT_EQ(f.at(24, 14), f.name() + " は死んだ");
  EXPECT_EQ(f.character(adv::field::kCondition), adv::condition::kDead);
  EXPECT_EQ(f.character(adv::field::kHitPoints), 0);

  Melee guarded;
  guarded.tables().MonsterTable(0, 2) = 5003;
  guarded.tables().MonsterTable(0, 8) = 10100;
  guarded.wear(kArmourItem, data::items::kArmour);
  guarded.tables().ItemTable(kArmourItem, 22) = 10000;  // stops every critical hit
  // ... the item's draw, four rider rolls, one saving roll per rider for the one item, crisis
  guarded.act({0.5f, 0.1f, 0.1f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.99f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
               0.5f});
  EXPECT_EQ(guarded.character(adv::field::kHitPoints), 43);
}

TEST(MonsterMelee, StatusRidersFollowEachOtherOnAFitTarget) {
  Melee f;
  data::Tables& t = f.tables();
  t.MonsterTable(0, 5) = 10000;
  t.MonsterTable(0, 7) = 10000;
  t.MonsterTable(0, 10) = 1000;
  ba::setSlotValue(t, 0, 11, 0);
  ba::setSlotValue(t, 0, 16, 0);
  std::vector<float> draws = kLandedBlow;
  draws.push_back(0.5f);
  f.act(draws);
  EXPECT_EQ(f.character(adv::field::kCondition), 11101);
  EXPECT_EQ(f.at(24, 14), f.name() + " は石化した");
  EXPECT_EQ(ba::slotValue(t, 0, ba::slot::kCommand), 0);
}

TEST(MonsterMelee, ALuckWithoutAnEntryAvoidsNothing) {
  for (int luck : {0, 41}) {
    Melee f;
    data::Tables& t = f.tables();
    t.MonsterTable(0, 5) = 10000;
    adv::setAbility(t, f.row(), 7, luck);
    t.ItemTable(79 + luck, 30) = 100;  // the rows beside the table's 40 belong to other tables
    ba::setSlotValue(t, 0, 11, 0);
    ba::setSlotValue(t, 0, 16, 0);
    std::vector<float> draws = kLandedBlow;
    draws.push_back(0.5f);
    f.act(draws);
    EXPECT_EQ(f.character(adv::field::kCondition), 1001) << luck;
  }
}

TEST(MonsterMelee, ASavingRollIsMadePerOccupiedItemSlotAndNoneWithoutItems) {
  struct Case {
    const char* what;
    bool item;
    std::vector<float> tail;  // after the rider rolls
    int condition;
  };
  const std::vector<Case> cases{
      {"no items: no saving roll", false, {0.5f}, 1001},
      {"one item: its saving roll succeeds", true, {0.1f, 0.5f}, 1},
  };
  for (const Case& c : cases) {
    Melee f;
    data::Tables& t = f.tables();
    t.MonsterTable(0, 5) = 10000;
    if (c.item) f.wear(kArmourItem, data::items::kArmour);
    f.r.readyParty(1);  // a saving target of 1 saves in 19 of 20
    ba::setSlotValue(t, 0, 11, 0);
    ba::setSlotValue(t, 0, 16, 0);
    std::vector<float> draws = kLandedBlow;
    draws.insert(draws.end(), c.tail.begin(), c.tail.end());
    // the item's saving rolls against paralysis and petrification
    if (c.item) draws.insert(draws.end() - 1, {0.1f, 0.1f});
    f.act(draws);
    EXPECT_EQ(f.character(adv::field::kCondition), c.condition) << c.what;
  }
}

TEST(MonsterMelee, ADrainOfMoreLevelsThanTheTargetHasLosesIt) {
  Melee f;
  data::Tables& t = f.tables();
  t.MonsterTable(0, 10) = 500;
  adv::setLevel(t, f.row(), 3);
  ba::setSlotValue(t, 0, 16, 0);
  std::vector<float> draws = kLandedBlow;
  draws.push_back(0.5f);  // the crisis roll before the drain
  f.act(draws);
  EXPECT_EQ(f.at(24, 14), f.name() + " は消失した !");
  EXPECT_EQ(f.character(adv::field::kCondition), adv::condition::kLost);
  EXPECT_EQ(f.character(adv::field::kHitPoints), 0);
  EXPECT_EQ(adv::level(t, f.row()), 0);
  EXPECT_TRUE(f.state.drained[0]);
}

TEST(MonsterMelee, ADrainLowersTheLevelAndTheMaximumOnceAPhase) {
  Melee f;
  data::Tables& t = f.tables();
  t.MonsterTable(0, 10) = 200;
  adv::setLevel(t, f.row(), 8);
  data::classes::setHpIncreaseDie(t, adv::classRow(t, f.row()), 8);
  t.SystemSettings(71) = 0;
  ba::setSlotValue(t, 0, 16, 0);
  std::vector<float> draws = kLandedBlow;
  draws.insert(draws.end(), {0.5f, 0.5f, 0.5f});  // crisis before the drain, the HP die, crisis before the riders
  f.act(draws);
  EXPECT_EQ(adv::level(t, f.row()), 6);
  EXPECT_EQ(ba::slotValue(t, 0, ba::slot::kPendingDrain), 2);
  EXPECT_EQ(f.character(adv::field::kMaxHitPoints), 46);  // the die rolled 4
  EXPECT_EQ(f.character(adv::field::kHitPoints), 39);
  ASSERT_EQ(f.recounts.size(), 1u);
  EXPECT_EQ(f.recounts[0], (std::array<double, 3>{double(f.row()), 6, 1}));

  // A second drain in the same monster phase takes nothing and rolls no crisis avoidance for it.
  std::vector<float> again = kLandedBlow;
  again.push_back(0.5f);
  f.act(again);
  EXPECT_EQ(adv::level(t, f.row()), 6);
  EXPECT_EQ(f.character(adv::field::kHitPoints), 32);
}

TEST(MonsterMelee, AFallenTargetIsStruckButItsHitPointsStayAtZero) {
  Melee f;
  data::Tables& t = f.tables();
  t.CharacterTable(f.row(), adv::field::kCondition) = adv::condition::kDead;
  t.CharacterTable(f.row(), adv::field::kHitPoints) = 0;
  f.act(kLandedBlow);
  EXPECT_EQ(f.character(adv::field::kHitPoints), 0);
  EXPECT_EQ(f.at(24, 14), "");
}

TEST(MonsterMelee, LandedBlowsBreakBodyArmourAndTheRefitKeepsTheBattlesChanges) {
  Melee f;
  data::Tables& t = f.tables();
  t.MonsterTable(0, 24) = 10000;  // on a hit, every time
  f.wear(kArmourItem, data::items::kArmour);
  t.ItemTable(kArmourItem, 0) = 4701;  // armour of 3 points
  f.r.readyParty();
  ASSERT_EQ(t.PartySlotStats(0, 9), 7);
  t.PartySlotStats(0, 9) = 5;  // a spell of this battle lowered it by 2
  std::vector<float> draws = kLandedBlow;
  // the item's saving rolls (three), crisis, corrosion chance, crisis
  draws.insert(draws.end(), {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  f.act(draws);
  EXPECT_EQ(f.at(26, 14), "そして防具が破損した");
  EXPECT_EQ(t.CharacterTable(f.row(), adv::field::kFirstItemSlot), 10001);
  EXPECT_EQ(t.PartySlotStats(0, 9), 8);
}

TEST(MonsterMelee, MissedBlowsBreakTheWeaponThatParriedThem) {
  Melee f;
  data::Tables& t = f.tables();
  t.MonsterTable(0, 2) = 3;
  t.SystemSettings(89) = 46;
  t.MonsterTable(0, 24) = 20000;
  f.wear(kWeaponItem, data::items::kWeapon);
  f.act({0.9f, 0.5f, 0.5f});  // the blow, the corrosion chance, crisis
  EXPECT_EQ(f.at(26, 14), "しかし武器が破損した");
  EXPECT_EQ(t.CharacterTable(f.row(), adv::field::kFirstItemSlot), 10001);
}

}  // namespace
}  // namespace tarno::battle::test
