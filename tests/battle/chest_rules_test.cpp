// The chest's rules with the scripted random source: the trap drawn, the
// tests of forcing, disarming and inspecting, the judgements, who takes a
// prize, the rank's items and the gold.

#include "battle/chest/chest_rules.hpp"

#include <gtest/gtest.h>

#include "battle_rig.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/treasure.hpp"
#include "party/slot_stats.hpp"

namespace tarno::battle::test {
namespace {

using namespace chest;
using platform::Script;
namespace adv = data::adventurers;
namespace mods = data::modifiers;
namespace rules = data::settings;
namespace tr = data::treasure;
namespace traps = data::chest_traps;

constexpr int kRank = 15;  // rank 16, the first with a chest

/// A draw that makes INT(draw × 16) come out as `kind`.
float kindDraw(int kind) { return (kind + 0.5f) / 16.0f; }

void setBattleAbility(data::Tables& t, int slot, int ability, int v) {
  // Slots and abilities count from 1, the table from 0, hence both subtractions. This writes the
  // battle copy of an ability; adv::setAbility writes the adventurer's stored one, and the rules
  // below differ in which of the two they read.
  t.PartySlotStats(slot - 1, data::battle::slot::kFirstAbility + ability - 1) = v;
}

void noTrapsAdopted(data::Tables& t) {
  for (int k = 0; k < traps::kKindCount; ++k) traps::setInUse(t, k, false);
}

TEST(ChestRules, TheTrapIsDrawnUntilTheRankAndTheScenarioAllowIt) {
  struct Case {
    const char* what;
    bool noTrapAllowed;
    int allowedKind;  // -1 none
    bool adopted;
    std::vector<float> draws;
    int trap;
  };
  // Kinds the row does not allow cost a draw and are drawn again: 15, then 4, then 0 settles on
  // kind 0. The last case can never succeed, so it pins the limit: after 301 draws the chest gets
  // no trap instead of looping for ever.
  const std::vector<Case> cases{
      {"a row that allows only no trap", true, -1, true, {kindDraw(0), kindDraw(15)}, kNoTrap},
      {"field 9 = 10000 allows only kind 0", false, 0, true, {kindDraw(15), kindDraw(4), kindDraw(0)}, 0},
      {"field 11's units digit allows kind 14", false, 14, true, {kindDraw(4), kindDraw(14)}, 14},
      {"an allowed kind the scenario does not adopt", false, 0, false, std::vector<float>(301, kindDraw(0)), kNoTrap},
  };
  for (const Case& c : cases) {
    BattleRig r(Script{}, 1);
    data::Tables& t = *r.tables;
    // The new scenario may have kinds in use, so all are cleared before the one under test is set.
    noTrapsAdopted(t);
    for (int k = 0; k < traps::kKindCount; ++k) tr::setTrapAllowed(t, kRank, k, k == c.allowedKind);
    tr::setNoTrapAllowed(t, kRank, c.noTrapAllowed);
    if (c.allowedKind >= 0) traps::setInUse(t, c.allowedKind, c.adopted);
    // Failing past the script catches a draw too many; the count compared below catches a draw too
    // few. Together they fix the exact number of draws.
    r.random.script(c.draws, Random::PastScript::Fail);
    EXPECT_EQ(chooseTrap(t, r.random, kRank), c.trap) << c.what;
    EXPECT_EQ(r.random.scriptedUsed(), c.draws.size()) << c.what;
  }
}

/// A member of level 10 and class `cls` in slot 1, whose stored abilities
/// and modifiers are neutral unless a test changes them.
struct Member {
  explicit Member(int cls = 3, int level = 10) : r(Script{}, 1), t(*r.tables) {
    adv::setClassRow(t, 0, cls);
    adv::setLevel(t, 0, level);
    adv::setAbility(t, 0, 5, 10);
    adv::setAbility(t, 0, 6, 10);
    adv::setAbility(t, 0, 7, 10);
    // With both skills at 0 for all classes, the rules use their built-in class table. A single
    // digit in any class switches them to the digits, which the tests below do on purpose.
    for (int c = 0; c < 15; ++c) {
      data::classes::setTrapDisarmSkill(t, c, 0);
      data::classes::setTrapIdentifySkill(t, c, 0);
    }
    // Modifiers are zeroed for the whole score range, so a test that sets one entry knows it is
    // the only one at work.
    for (const mods::Table table : mods::kAllTables)
      for (int score = 1; score <= mods::kScores; ++score) mods::setModifier(t, table, score, 0);
    traps::setLevel(t, 1, 1);
    t.SystemSettings(83) = 0;
    rules::setTrapDisarmDifficulty(t, 50);
    rules::setTrapIdentifyDifficulty(t, 50);
    rules::setAbilityUsed(t, 6, false);
  }
  // The rig must stay declared before the reference: members are initialised in declaration order,
  // and t is bound to the rig's tables.
  BattleRig r;
  data::Tables& t;
};

TEST(ChestRules, ForcingOpenStaysQuietOnLevelPlusFiveTimesTheLuckModifierIn1024) {
  struct Case {
    int modifier;
    float draw;
    bool quiet;
  };
  // At level 10 the limit is 10 + 5 × modifier. With modifier 0, 9.5 passes and exactly 10 does
  // not; with -2 the limit is 0, so even a draw of 0 sets the trap off; with 2 it is 20 and 19.5
  // passes.
  const std::vector<Case> cases{{0, 9.5f / 1024, true}, {0, 10.0f / 1024, false}, {-2, 0.0f, false}, {2, 19.5f / 1024, true}};
  for (const Case& c : cases) {
    Member m;
    // Score 10 is the ability 7 that Member stores, so this is the entry the rule looks up.
    mods::setModifier(m.t, mods::kAbility7TrapAvoidance, 10, c.modifier);
    m.r.random.script({c.draw}, Random::PastScript::Fail);
    EXPECT_EQ(staysQuiet(m.t, m.r.random, 0, 1), c.quiet) << c.modifier << " " << c.draw;
  }
  Member m;
  EXPECT_TRUE(staysQuiet(m.t, m.r.random, 0, kNoTrap)) << "no trap, no draw";
}

TEST(ChestRules, TheDisarmScoreOfALevelTenThief) {
  Member m(3);
  EXPECT_EQ(disarmScore(m.t, 0, 1, 1), 4800);
  data::classes::setTrapDisarmSkill(m.t, 14, 1);
  // The digit belongs to class 14 while the member is of class 3 and has 0 there, so the score
  // falls to -200. It is not held at 0.
  EXPECT_EQ(disarmScore(m.t, 0, 1, 1), 1000 - 500 - 700) << "any class's disarm ability switches to the digits";
  // Back to 0, or the digits would stay in force for the checks below.
  data::classes::setTrapDisarmSkill(m.t, 14, 0);
  rules::setAbilityUsed(m.t, 6, true);
  adv::setAbility(m.t, 0, 6, 45);
  EXPECT_EQ(disarmScore(m.t, 0, 1, 1), 4800) << "a dexterity past the modifier table counts 0";
  rules::setTrapDisarmDropHalfPercents(m.t, 2);
  // Floor 5 is four floors below the first, and each takes 2 × 33 = 66: 4800 - 264 = 4536.
  EXPECT_EQ(disarmScore(m.t, 0, 5, 1), 4800 - 4 * 2 * 33);
}

TEST(ChestRules, TheFiringValueAfterAFailedDisarm) {
  Member m;
  rules::setNormalAbilityMaximum(m.t, 20);
  // The battle copy of ability 6 is set to the normal maximum of 20, which gives the value of 10
  // checked next.
  setBattleAbility(m.t, 1, 6, 20);
  EXPECT_EQ(firingValue(m.t, 1), 10);
  // A luck modifier of 10 brings the same value from 10 down to 0.
  mods::setModifier(m.t, mods::kAbility7TrapAvoidance, 10, 10);
  EXPECT_EQ(firingValue(m.t, 1), 0);
}

TEST(ChestRules, TheInspectionsSuccessValue) {
  struct Case {
    const char* what;
    int cls, battleDexterity, identifyDigitOfClass14;
    int value;
  };
  // Two cases end at -1 by different routes: class 1 for want of the skill, the last one by the
  // sum 50 - 51. The value alone does not tell them apart.
  const std::vector<Case> cases{
      {"class 3 by the built-in table, dexterity 8", 3, 8, 0, 479},
      {"dexterity 18 is held at 950", 3, 18, 0, 950},
      {"class 1 has no skill", 1, 8, 0, -1},
      {"a digit of any class switches to the digits", 3, 8, 1, 50 - 51},
  };
  for (const Case& c : cases) {
    Member m(c.cls);
    // The inspection reads the battle copy of dexterity, so changing the stored score would not
    // move these values.
    setBattleAbility(m.t, 1, 6, c.battleDexterity);
    data::classes::setTrapIdentifySkill(m.t, 14, c.identifyDigitOfClass14);
    EXPECT_EQ(inspectionValue(m.t, 1, 1, 1), c.value) << c.what;
  }
  Member m(3);
  setBattleAbility(m.t, 1, 6, 8);
  m.t.SystemSettings(83) = 409;  // level weight 9, floor weight 4
  // The level's weight adds 100 and the floor's takes 80, so 479 becomes 499. With the setting at
  // 0, as Member leaves it, neither term counts.
  EXPECT_EQ(inspectionValue(m.t, 1, 5, 1), 479 + 100 - 80);
}

TEST(ChestRules, TheSetOffValueOfAFailedInspection) {
  struct Case {
    int maximum, dexterity, luckModifier;
    bool dexterityUsed;
    double value;
  };
  // The values fit 95 - 90 × the share of the span reached: 10 of 20 gives 50 and 20 of 20 gives
  // 5. When dexterity is used the span starts at the race's base of 8, so 9 is 1 of 5 steps and
  // gives 95 - 18 = 77. The luck modifier is then taken off, but not below 2: 5 - 10 ends at 2.
  const std::vector<Case> cases{
      {20, 10, 0, false, 50}, {20, 20, 0, false, 5},   {20, 20, 10, false, 2},
      {55, 13, 0, true, 5},   {55, 9, 0, true, 77},    {0, 10, 1, false, 4},  // no span: at its maximum
      {50, 10, 0, false, 5},
  };
  for (const Case& c : cases) {
    Member m;
    rules::setNormalAbilityMaximum(m.t, c.maximum);
    rules::setAbilityUsed(m.t, 6, c.dexterityUsed);
    // The base is fixed at 8 because the new scenario's own value for the race would shift the
    // cases that count from it.
    data::races::setBaseAbility(m.t, adv::race(m.t, 0), 6, 8);
    adv::setAbility(m.t, 0, 6, c.dexterity);
    mods::setModifier(m.t, mods::kAbility7TrapAvoidance, 10, c.luckModifier);
    EXPECT_DOUBLE_EQ(setOffValue(m.t, 0), c.value) << c.maximum << " " << c.dexterity;
  }
}

TEST(ChestRules, AWrongJudgementDependsOnTheClass) {
  struct Case {
    int cls;
    bool kind6, kind7;
    std::optional<int> guess;
  };
  // An empty result means that the class suggests nothing, which differs from a judgement of no
  // trap. A class keeps to its own kind: class 2 guesses 6, and when only 7 is adopted it guesses
  // nothing instead of falling back.
  const std::vector<Case> cases{
      {0, true, true, std::nullopt}, {3, true, true, std::nullopt}, {6, true, true, std::nullopt},
      {2, true, true, 6},            {12, true, false, 6},          {2, false, true, std::nullopt},
      {1, true, true, 7},            {14, false, true, 7},          {8, true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    Member m(c.cls);
    traps::setInUse(m.t, 6, c.kind6);
    traps::setInUse(m.t, 7, c.kind7);
    EXPECT_EQ(classGuess(m.t, 0), c.guess) << c.cls;
  }
}

TEST(ChestRules, TheRandomGuessGivesNoTrapAndEachAdoptedKindEqually) {
  Member m;
  noTrapsAdopted(m.t);
  traps::setInUse(m.t, 0, true);
  traps::setInUse(m.t, 4, true);
  // Four draws serve three guesses: 3 is not adopted and is drawn again as 0, then 4 stands, and
  // 15 means no trap. Drawing again keeps the accepted answers equally likely, at one sixteenth a
  // draw.
  m.r.random.script({kindDraw(3), kindDraw(0), kindDraw(4), kindDraw(15)}, Random::PastScript::Fail);
  EXPECT_EQ(guessTrap(m.t, m.r.random), 0);
  EXPECT_EQ(guessTrap(m.t, m.r.random), 4);
  EXPECT_EQ(guessTrap(m.t, m.r.random), kNoTrap);
}

/// Item 1 weighs 5 and costs 10; item 2 weighs 5 and costs nothing.
struct Prizes : Member {
  Prizes() {
    data::items::setWeight(t, 1, 5);
    data::items::setPrice(t, 1, 10);
    data::items::setWeight(t, 2, 5);
    data::items::setPrice(t, 2, 0);
    // Ten places are emptied although the setting below uses 8, so nothing from the sample
    // adventurer adds weight.
    for (int slot = 1; slot <= 10; ++slot) adv::setItemNumber(t, 0, slot, 0);
    rules::setItemSlots(t, 8);
    rules::setItemWeightRule(t, rules::kWeightOfEverything);
    rules::setWeightLimitRule(t, rules::kWeightLimitFixed);
    rules::setCarryWeightFactor(t, 1);
    // Ability 1 of 10 times the factor 1 gives a limit of 10, which is two items of weight 5. A
    // third would make 15.
    adv::setAbility(t, 0, 1, 10);
  }
};

TEST(ChestRules, WhoTakesAPrize) {
  {
    Prizes p;
    adv::setItemNumber(p.t, 0, 1, 1);
    EXPECT_EQ(findTaker(p.t, 1)->itemSlot, 2) << "a load equal to the limit is carried";
    adv::setItemNumber(p.t, 0, 2, 1);
    EXPECT_FALSE(findTaker(p.t, 1)) << "one more is too heavy";
    rules::setItemWeightRule(p.t, rules::kWeightOfEquipped);
    EXPECT_TRUE(findTaker(p.t, 1)) << "no weight test when only equipped items count";
  }
  {
    // A new set of tables, so the load and the weight rule of the block above do not carry over.
    Prizes p;
    adv::setItemNumber(p.t, 0, 3, 2);
    adv::setItemIdentified(p.t, 0, 3, true);
    EXPECT_FALSE(findTaker(p.t, 2)) << "a free item is not taken twice";
    adv::setItemNumber(p.t, 0, 3, 1);
    EXPECT_EQ(findTaker(p.t, 1)->itemSlot, 1) << "a priced one is";
  }
  Prizes p;
  EXPECT_FALSE(findTaker(p.t, 0)) << "a prize of 0 finds nobody";
  EXPECT_FALSE(findTaker(p.t, 400)) << "nor does one past the item table";
  p.t.CharacterTable(0, 0) = 11;
  // Item 1 would fit the empty pack at weight 5, so the condition alone is what refuses it.
  EXPECT_FALSE(findTaker(p.t, 1)) << "a sleeper takes nothing";
}

TEST(ChestRules, TheItemChancesOfTheRanksLiveWhereTheTableSays) {
  BattleRig r(Script{}, 1);
  data::Tables& t = *r.tables;
  // Chances share cells with other values: 4003 holds 40 in its upper digits, 351 holds 35 above
  // its units digit, and 12034 holds 34 at the bottom and 12 at the top. Rank 15 finds items 2 and
  // 3 in the trap table, rank 30 in its own row. Item 4 lies 15 rows up, so rank 15 reads row 0
  // and rank 30 reads row 15.
  t.TreasureRankTable(15, 7) = 4003;
  t.ChestTrapTable(0, 0) = 351;
  t.ChestTrapTable(0, 1) = 202;
  t.TreasureRankTable(0, 15) = 77;
  t.TreasureRankTable(30, 15) = 12034;
  t.TreasureRankTable(15, 15) = 55;
  struct Case {
    int rank, item, chance;
  };
  const std::vector<Case> cases{{15, 1, 40}, {15, 2, 35}, {15, 3, 20}, {15, 4, 77}, {30, 2, 34}, {30, 3, 12}, {30, 4, 55}};
  for (const Case& c : cases) EXPECT_EQ(tr::itemChance(t, c.rank, c.item), c.chance) << c.rank << " " << c.item;
}

TEST(ChestRules, ARareItemIsDrawnAgainByItsRarity) {
  struct Case {
    const char* what;
    int chance, lowest, monsterLevel;
    std::vector<float> draws;
    std::optional<int> prize;
  };
  // Item 10 has rarity 9, item 11 none; on the deepest floor a monster of
  // level 5 gives X = 27 + 0 + 63 - 0 = 90, one of level 12 X = 88.
  const std::vector<Case> cases{
      {"X above u1 × 90 and u2 × 200 above 1: drawn again", 100, 10, 5, {0.0f, 0.0f, 0.99f, 0.5f, 0.2f}, 11},
      {"u2 × 200 of 1 or less: it stands", 100, 10, 5, {0.0f, 0.0f, 0.99f, 0.004f}, 10},
      {"X not above u1 × 90: it stands", 100, 10, 12, {0.0f, 0.0f, 0.99f, 0.5f}, 10},
      {"the chance fails", 0, 10, 5, {0.5f}, std::nullopt},
      {"a number past the item table is passed over", 100, 358, 5, {0.0f, 0.99f}, std::nullopt},
  };
  for (const Case& c : cases) {
    Member m;
    data::Tables& t = m.t;
    tr::setItemChance(t, kRank, 1, c.chance);
    t.TreasureRankTable(kRank, 8) = c.lowest * 100;
    tr::setItemRange(t, kRank, 1, 5);
    data::items::setRarity(t, 10, 9);
    data::items::setRarity(t, 11, 0);
    // The depth equals the floor passed to the draw below, which makes it the deepest floor that X
    // = 90 and 88 assume.
    rules::setDungeonDepth(t, 5);
    data::monsters::setLevel(t, 0, c.monsterLevel);
    m.r.random.script(c.draws, Random::PastScript::Fail);
    EXPECT_EQ(drawRankItem(t, m.r.random, kRank, 1, 0, 5), c.prize) << c.what;
    EXPECT_EQ(m.r.random.scriptedUsed(), c.draws.size()) << c.what;
  }
}

TEST(ChestRules, TheGold) {
  struct Case {
    const char* what;
    int dice, chance, multiplier, sharers;
    std::vector<float> draws;
    std::int64_t gold;
  };
  // Party size 6 in every case.
  const std::vector<Case> cases{
      {"three dice of 10 at 50 %, counted", 1003, 5005, 1, 1, {0.0f, 0.5f, 0.99f, 0.4f, 0.5f, 0.5f}, (5 + 1 + 6 + 10) * 6},
      {"the dice are thrown though the term fails", 1003, 5005, 1, 1, {0.0f, 0.5f, 0.99f, 0.5f, 0.5f, 0.5f}, 0},
      {"60 among 4", 0, 10010, 1, 4, {0.5f, 0.5f, 0.5f}, 15},
      {"1 to 5 is drawn again as 2 to 5", 0, 10001, 1, 2, {0.5f, 0.5f, 0.5f, 0.0f}, 2},
      {"the multiplier's dice", 0, 10010, 2021, 6, {0.5f, 0.5f, 0.5f, 0.5f, 0.99f}, 10 * (1 + 2 + 2) * 6 / 6},
  };
  for (const Case& c : cases) {
    BattleRig r(Script{}, 1);
    data::Tables& t = *r.tables;
    // Clearing the fields leaves the first term as the sole source of gold, so the expected sums
    // hold whatever the scenario came with.
    for (int f = 0; f <= 6; ++f) t.TreasureRankTable(kRank, f) = 0;
    t.TreasureRankTable(kRank, 0) = c.dice;
    t.TreasureRankTable(kRank, 1) = c.chance;
    t.TreasureRankTable(kRank, 6) = c.multiplier;
    rules::setMaxPartySize(t, 6);
    r.random.script(c.draws, Random::PastScript::Fail);
    EXPECT_EQ(goldShare(t, r.random, kRank, c.sharers), c.gold) << c.what;
    EXPECT_EQ(r.random.scriptedUsed(), c.draws.size()) << c.what;
  }
  BattleRig r(Script{}, 1);
  EXPECT_EQ(goldShare(*r.tables, r.random, kNoRank, 1), 0) << "a rank past the table gives none";
}

TEST(ChestRules, TheRankRowOfTheLeadingMonster) {
  BattleRig r(Script{}, 1);
  data::Tables& t = *r.tables;
  // The starting monster is stored as 100 times its row, so 700 means row 7, the one filled in
  // below.
  data::battle::setGroupStartMonster(t, 0, 700);
  data::monsters::setWanderingTreasureRow(t, 7, 19);
  data::monsters::setRoomTreasureRow(t, 7, 4);
  struct Case {
    int kind, moved, rank;
  };
  // The room's row is used for kind 3 with the move flag set. Kinds 1 and 4 keep the wandering row
  // with the same flag, and kind 3 without it does too.
  const std::vector<Case> cases{{1, 1, 19}, {3, 0, 19}, {3, 1, 4}, {4, 1, 19}};
  for (const Case& c : cases) {
    t.ParameterBlock(pb::kMoveFlag) = c.moved;
    EXPECT_EQ(treasureRankRow(t, c.kind), c.rank) << c.kind << " " << c.moved;
  }
  // Row 60 lies past the rank table, so the result is kNoRank, for which goldShare gives 0, and
  // not an index that would be read.
  data::monsters::setWanderingTreasureRow(t, 7, 60);
  EXPECT_EQ(treasureRankRow(t, 1), kNoRank);
}

}  // namespace
}  // namespace tarno::battle::test
