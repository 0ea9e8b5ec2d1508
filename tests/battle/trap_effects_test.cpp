// What each kind of chest trap does once it has gone off, with the
// scripted random source: the Parts' examples kind by kind.

#include "battle/chest/trap_effects.hpp"

#include <gtest/gtest.h>

#include "battle_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "platform/program_end.hpp"
#include "party/slot_stats.hpp"

namespace tarno::battle::test {
namespace {

using namespace chest;
using platform::Script;
namespace adv = data::adventurers;
namespace rules = data::settings;

/// A party of `members` on floor 1, each fit with 50 HP, class 0, neutral,
/// battle luck 0, saving-throw targets 10, no trap settings.
struct Trapped : BattleRig {
  // The rig is built first and then overwritten, so each test starts from these values whatever
  // the rig put there. The message time of 0 lets texts pass without waiting.
  explicit Trapped(int members = 1, Script script = {}) : BattleRig(std::move(script), members) {
    data::Tables& t = *tables;
    for (int row = 0; row < members; ++row) {
      t.CharacterTable(row, 0) = 1;
      t.CharacterTable(row, 4) = 50;
      adv::setClassRow(t, row, 0);
      adv::setAlignment(t, row, 2);
      for (int k = 0; k < 5; ++k) t.ResistanceTargets(row, k) = 10;
      t.PartySlotStats(row, data::battle::slot::kFirstAbility + 6) = 0;
    }
    t.SystemSettings(84) = 0;
    t.SystemSettings(88) = 0;
    t.ParameterBlock(pb::kAbilityScale) = 20;
    t.ParameterBlock(pb::kMessageTime) = 0;
  }
  data::Tables& t() { return *tables; }
  TrapAfter fire(int kind, std::vector<float> draws, int floor = 1, int victim = 1) {
    // Drawing more numbers than the script holds fails the test, and the check below catches any
    // left over. The lists in the tests therefore fix the exact number and order of draws. The
    // victim is a party slot counted from 1.
    random.script(std::move(draws), Random::PastScript::Fail);
    const TrapAfter after = fireTrap(ctx, kind, victim, floor);
    EXPECT_EQ(random.scriptedUsed(), random.scriptedCount()) << "kind " << kind << " makes every draw it is given";
    return after;
  }
  int condition(int row) { return num::whole(t().CharacterTable(row, 0)); }
};

// Each kind has a decimal place of its own in cell 84 or 88. The digit is added to the kind's
// default, and the sum runs round from 9 to 1. The strengths default to 5, so 4 gives 9, 5 gives 1
// and 9 gives 5 again. The class sets start from 3, 4 and 1 for kinds 6, 7 and 8, so 6000 gives
// kind 6 the value 9 and 7000 gives 1.
TEST(TrapEffects, TheSettingsReadTheirDigitsAsTheTablesSay) {
  struct Case {
    int cell, stored, kind;
    bool classSet;
    int value;
  };
  const std::vector<Case> cases{
      {84, 0, 1, false, 5},       {84, 4, 1, false, 9},      {84, 5, 1, false, 1},      {84, 9, 1, false, 5},
      {84, 30, 2, false, 8},      {84, 600, 4, false, 2},    {84, 0, 6, true, 3},       {84, 6000, 6, true, 9},
      {84, 7000, 6, true, 1},     {84, 0, 7, true, 4},       {84, 50000, 7, true, 9},   {84, 60000, 7, true, 1},
      {84, 0, 8, true, 1},        {84, 300000, 8, true, 4},  {88, 0, 10, false, 5},     {88, 40, 10, false, 9},
      {88, 100, 11, false, 6},    {88, 5000, 12, false, 1},  {88, 20000, 13, false, 7},
  };
  for (const Case& c : cases) {
    Trapped r;
    r.t().SystemSettings(c.cell) = c.stored;
    const int v = c.classSet ? rules::chestTrapClassSet(r.t(), c.kind) : rules::chestTrapStrength(r.t(), c.kind);
    EXPECT_EQ(v, c.value) << "cell " << c.cell << " = " << c.stored << ", kind " << c.kind;
  }
}

TEST(TrapEffects, PoisonAndDamageStrikeTheOneWhoTried) {
  Trapped r(2);
  r.t().CharacterTable(1, 0) = 1001;
  // Victim 2 is row 1, already poisoned. An empty script means that poison makes no throw.
  r.fire(0, {}, 1, 2);
  EXPECT_EQ(r.condition(1), 1001) << "poison leaves a poisoned member as he was";
  r.fire(0, {});
  EXPECT_EQ(r.condition(0), 1001);

  Trapped d(1);
  d.t().SystemSettings(84) = 4;  // strength 9: dice of 12
  d.t().CharacterTable(0, 4) = 8;
  // The draw 0.5 on a die of 12 gives 6 + 1 = 7, which leaves 1 of the 8 points. The next draw,
  // 0.0, gives the least damage, 1, and that is just enough to kill.
  d.fire(1, {0.5f});  // 7 damage on floor 1
  EXPECT_EQ(d.t().CharacterTable(0, 4), 1) << "1 HP left lives";
  d.fire(1, {0.0f});
  EXPECT_EQ(d.condition(0), 20000);
  EXPECT_EQ(d.t().CharacterTable(0, 4), 0);
  EXPECT_EQ(d.at(24, 10), sjis::toUtf8(adv::name(d.t(), 0)) + " は死んだ") << "the death is told";
}

TEST(TrapEffects, FallingRocksStrikeAllButTheDeadWithOneTotal) {
  Trapped r(3);
  r.t().SystemSettings(84) = 70;  // strength 3: dice of 2
  r.t().CharacterTable(1, 0) = 20000;
  r.t().CharacterTable(2, 0) = 10001;
  // Floor 3 means three dice, rolled once for the whole party. Separate rolls for each member
  // would ask for more than these three draws and fail.
  r.fire(2, {0.0f, 0.99f, 0.5f}, 3);  // 1 + 2 + 2 = 5
  EXPECT_EQ(r.t().CharacterTable(0, 4), 45);
  EXPECT_EQ(r.t().CharacterTable(1, 4), 50) << "the dead are passed over";
  EXPECT_EQ(r.t().CharacterTable(2, 4), 45) << "a stoned member is struck";
}

// A draw is multiplied by 20 and held against the target. Two draws serve three members, because
// the stoned one makes no throw.
TEST(TrapEffects, PoisonGasSparesThoseWhoMakeTheirThrow) {
  Trapped r(3);
  r.t().CharacterTable(2, 0) = 10001;
  r.fire(3, {0.6f, 0.4f});  // 12 above the target 10: escapes; 8: poisoned
  EXPECT_EQ(r.condition(0), 1);
  EXPECT_EQ(r.condition(1), 1001);
  EXPECT_EQ(r.condition(2), 10001) << "the stoned are passed over";
}

TEST(TrapEffects, TheBombsBadFailuresGrowTheDiceForEveryoneAfter) {
  Trapped r(3);
  r.t().SystemSettings(84) = 100;  // strength 6
  // Member 1 avoids (25 > 20); member 2 fails badly (200 < 297): dice of 9;
  // member 3 fails, not badly: still dice of 9.
  r.fire(4, {0.2f, 0.3f, 0.99f, 0.0f, 0.3f, 0.5f, 0.99f});
  EXPECT_EQ(r.t().CharacterTable(0, 4), 50);
  EXPECT_EQ(r.t().CharacterTable(1, 4), 49);
  EXPECT_EQ(r.t().CharacterTable(2, 4), 41);
}

// The alarm works through two results: the value returned to the caller and the chained-fight
// flag. Another kind must leave both alone, which the second rig shows.
TEST(TrapEffects, TheAlarmCallsMonstersAndTouchesNobody) {
  Trapped r(1);
  EXPECT_EQ(r.fire(5, {}), TrapAfter::kAlarm);
  EXPECT_EQ(r.t().ParameterBlock(pb::kChainedFight), 1);
  Trapped other(1);
  EXPECT_EQ(other.fire(0, {}), TrapAfter::kOpen);
  EXPECT_EQ(other.t().ParameterBlock(pb::kChainedFight), 0);
}

TEST(TrapEffects, SpellUsersAreParalysedOrStonedByClass) {
  struct Case {
    const char* what;
    int kind, stored, cls, target;
    float draw;
    int condition;
  };
  // The throw is made when 20 − the transformation target is above the draw × 20.
  const std::vector<Case> cases{
      {"kind 6's own class, throw failed: stone", 6, 0, 2, 10, 0.6f, 10001},
      {"kind 6's own class, throw made: paralysis", 6, 0, 2, 10, 0.4f, 101},
      {"kind 6 at choice 9: its own class is only paralysed", 6, 6000, 2, 10, 0.6f, 101},
      {"kind 6 at choice 1 strikes class 14", 6, 7000, 14, 10, 0.6f, 101},
      {"kind 6 at choice 3 passes over class 14", 6, 0, 14, 10, 0.6f, 1},
      {"kind 7 at choice 4 strikes class 7", 7, 0, 7, 10, 0.6f, 101},
      {"kind 7's own class with target 1 saves on 0.9", 7, 0, 1, 1, 0.9f, 101},
  };
  for (const Case& c : cases) {
    Trapped r(1);
    r.t().SystemSettings(84) = c.stored;
    adv::setClassRow(r.t(), 0, c.cls);
    r.t().ResistanceTargets(0, 2) = c.target;
    const bool struck = c.condition != 1;
    // Whoever is struck makes one throw, even where it cannot change the result. A member outside
    // the class set makes none, so the empty script would fail on any draw.
    r.fire(c.kind, struck ? std::vector<float>{c.draw} : std::vector<float>{});
    EXPECT_EQ(r.condition(0), c.condition) << c.what;
  }
}

TEST(TrapEffects, ParalysisStrikesTheOneWhoTriedOrAClassSet) {
  struct Case {
    int before, after;
  };
  // Paralysis adds 100 to a fit or a sleeping member, so 11 becomes 111 and he stays asleep as
  // well. A member who is poisoned or already paralysed is left as he was.
  for (const Case c : std::vector<Case>{{1, 101}, {11, 111}, {1001, 1001}, {101, 101}}) {
    Trapped r(1);
    r.t().CharacterTable(0, 0) = c.before;
    r.fire(8, {});
    EXPECT_EQ(r.condition(0), c.after) << c.before;
  }
  Trapped r(4);
  r.t().SystemSettings(84) = 300000;  // choice 4: classes 0 and 6
  // The one who tried is row 0, of class 2. Once a class set is chosen it replaces him as the
  // target, so he goes free while rows 1 and 2 are struck.
  const std::array<int, 4> classes{2, 0, 6, 1};
  for (int row = 0; row < 4; ++row) adv::setClassRow(r.t(), row, classes[row]);
  r.fire(8, {});
  EXPECT_EQ(r.condition(0), 1);
  EXPECT_EQ(r.condition(1), 101);
  EXPECT_EQ(r.condition(2), 101);
  EXPECT_EQ(r.condition(3), 1);
}

TEST(TrapEffects, TheTeleportGoesTowardFloorOneToAFloorThatAdmitsTheParty) {
  {
    Trapped r(1);
    data::party::setFacing(r.t(), 2);
    // The two draws are the new x and y on a side of 20: 0.5 gives 10 and 0.25 gives 5, stored
    // together as 1005. Floor and facing are packed the same way, so 102 is floor 1, facing 2.
    // Cells 14 and 15 must hold the same pair as 9 and 10.
    r.fire(9, {0.5f, 0.25f});
    EXPECT_EQ(r.t().PartyState(9), 102) << "floor 1 keeps the party and its facing";
    EXPECT_EQ(r.t().PartyState(10), 1005);
    EXPECT_EQ(r.t().PartyState(15), 1005);
    EXPECT_EQ(r.t().PartyState(14), 102);
  }
  Trapped r(2);
  adv::setAlignment(r.t(), 1, 1);
  // The rows of this table count floors from 0, so 4, 3 and 2 stand for floors 5, 4 and 3. The
  // search begins with the party's own floor and goes down. One neutral member is enough to close
  // floor 3, although the other is good, so the party lands on floor 2.
  r.t().FloorEntryRules(4, 0) = 1;
  r.t().FloorEntryRules(3, 0) = 1;
  r.t().FloorEntryRules(2, 1) = 1;  // good only; member 1 is neutral
  data::party::setFloor(r.t(), 5);
  r.fire(9, {0.0f, 0.0f}, 5);
  EXPECT_EQ(data::party::floor(r.t()), 2);
  EXPECT_EQ(r.t().PartyState(10), 0);
}

TEST(TrapEffects, ATeleportToAFloorWithoutDataEndsTheProgram) {
  Trapped r(1, Script().key("n"));
  r.t().FloorEntryRules(2, 0) = 1;      // floor 3 refuses a teleport
  r.t().StoredFloorSettings(1, 4) = 1;  // floor 2 had no file
  data::party::setFloor(r.t(), 3);
  // No draws are allowed, so the program has to end before a place on the new floor is drawn.
  r.random.script({}, Random::PastScript::Fail);
  try {
    fireTrap(r.ctx, 9, 1, 3);
    // Returning from the trap at all is the failure here, and an end for any reason other than
    // Ended is one too.
    ADD_FAILURE() << "the run goes on";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.why, platform::ProgramEnd::Why::Ended);
  }
}

TEST(TrapEffects, ItemsAreLostOneAfterAnother) {
  Trapped r(1);
  rules::setItemSlots(r.t(), 8);
  // All ten slots are emptied, beyond the eight in use, so that no item of the rig's own can move
  // up into the row.
  for (int slot = 1; slot <= 10; ++slot) adv::setItemNumber(r.t(), 0, slot, 0);
  adv::setItemNumber(r.t(), 0, 1, 11);
  adv::setItemNumber(r.t(), 0, 2, 12);
  adv::setItemNumber(r.t(), 0, 3, 13);
  // Luck test failed; slot 2; not empty; not equipped; no second loss.
  r.fire(10, {0.5f, 0.13f, 0.5f, 0.9f, 0.5f});
  EXPECT_EQ(adv::itemNumber(r.t(), 0, 1), 11);
  EXPECT_EQ(adv::itemNumber(r.t(), 0, 2), 13);
  EXPECT_EQ(adv::itemNumber(r.t(), 0, 3), 0);
}

TEST(TrapEffects, SpellPointsYearsAndAbilities) {
  {
    Trapped r(1);
    // Each digit is a count of its own and loses 1 unless it is 0 already: 1203 becomes 0102, read
    // as 102. Subtracting from the whole number would borrow across the digits.
    r.t().CharacterCounters(0, 2) = 1203;
    r.t().CharacterCounters(0, 4) = 0;
    r.fire(11, {0.5f, 0.5f});  // luck test failed; no second drain (7.5 ≥ 5)
    EXPECT_EQ(r.t().CharacterCounters(0, 2), 102);
    EXPECT_EQ(r.t().CharacterCounters(0, 4), 0);
  }
  {
    Trapped r(1);
    const int before = num::whole(r.t().CharacterTable(0, 6));
    // A draw just under 1 gives the full 5 years at the default strength of 5, and each year adds
    // 169 to the cell.
    r.fire(12, {0.5f, 0.999f});
    EXPECT_EQ(num::whole(r.t().CharacterTable(0, 6)) - before, 5 * 169);
  }
  struct Case {
    int field, before;
    bool high;
    int after;
  };
  // Two abilities share a cell, so lowering the upper one takes 100 and the lower one takes 1. A
  // pair at 0 stays: 1500 must not become 1499, and the 10000 in 10012 is a mark and no part of
  // the upper ability.
  const std::vector<Case> cases{
      {12, 1512, true, 1412},
      {12, 1512, false, 1511},
      {12, 1500, false, 1500},    // a pair at 0 does not borrow
      {10, 10012, true, 10012},   // nor eat the one-time mark
  };
  for (const Case& c : cases) {
    Trapped r(1);
    for (int a = 1; a <= 8; ++a) rules::setAbilityUsed(r.t(), a, true);
    r.t().CharacterTable(0, c.field) = c.before;
    // Slot 1; the field; the pair; no second loss (6 ≥ 5).
    r.fire(13, {0.0f, (c.field - 10 + 0.5f) / 4, c.high ? 0.75f : 0.25f, 0.5f});
    EXPECT_EQ(r.t().CharacterTable(0, c.field), c.after) << c.before;
  }
}

TEST(TrapEffects, OneMemberBecomesASpiritUnlessTheThrowSparesHim) {
  struct Case {
    int target;
    float draw;
    int condition;
  };
  // Here the throw is out of 100, not 20: it spares the member when 20 less his target is above
  // the draw times 100. With target 1, 19 is above 18 but not above 20. With target 20 nothing is
  // left, so even a draw of 0 fails.
  for (const Case c : std::vector<Case>{{20, 0.0f, 25000}, {1, 0.18f, 1}, {1, 0.2f, 25000}}) {
    Trapped r(1);
    r.t().ResistanceTargets(0, 2) = c.target;
    r.fire(14, {0.0f, c.draw});
    EXPECT_EQ(r.condition(0), c.condition) << c.target << " " << c.draw;
  }
}

}  // namespace
}  // namespace tarno::battle::test
