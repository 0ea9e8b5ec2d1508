// The start of a monster's turn: who does not act, the cleared message
// area, a sleeper's roll to wake, a target outside the party, and the gaze.

#include <gtest/gtest.h>

#include "data/fields/item_protections.hpp"
#include "data/fields/monsters.hpp"
#include "turn_fixture.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::battle::test {
namespace {

// Runs one monster turn at a time and reads the result from the screen, the member's condition and
// the target's record. The tests follow the turn's order: members unable to act leave first, then
// the message area is cleared, then a sleeper rolls to wake, and only then does a melee or gaze
// look for its target. The tens digit of an action code is the target's slot, the units digit the
// kind of action.
constexpr int kMeleeAtSlot1 = 10;
constexpr int kGazeAtSlot1 = 15;

void markMessageArea(BattleRig& r) { ui::printAt(r.screen(), 12, 10, "MARK"); }

// The mark must survive, because these turns end before the clearing. No draw is scripted either,
// as none of the three gets as far as a roll.
TEST(MonsterTurn, MembersThatCannotActLeaveTheMessageAreaAlone) {
  struct Case {
    const char* what;
    int monster, hp, condition;
  };
  const std::vector<Case> cases{
      {"no group", -1, 30, 0},
      {"a slain member", 0, 0, 0},
      {"a paralysed member", 0, 30, 2},
  };
  for (const Case& c : cases) {
    TurnFixture f(kMeleeAtSlot1);
    ba::setGroupMonster(f.tables(), 0, c.monster);
    ba::setMemberState(f.tables(), 0, 0, ba::member::kHitPoints, c.hp);
    ba::setMemberState(f.tables(), 0, 0, ba::member::kCondition, c.condition);
    markMessageArea(f.r);
    f.act({});
    EXPECT_EQ(f.r.at(12, 10), "MARK") << c.what;
  }
}

TEST(MonsterTurn, AMeleeAtNoSlotOfThePartyEndsAfterTheClearing) {
  // Slots 0 and 4 both lie outside the party of three. The position at 24, 8 is where a gaze
  // starts its announcement, so blank text there shows that no action was announced.
  for (int code : {0, 40}) {
    TurnFixture f(code);
    markMessageArea(f.r);
    f.act({});
    EXPECT_EQ(f.r.at(12, 10), "") << code;
    EXPECT_EQ(f.r.at(24, 8), "") << code;
  }
}

// Degrees 0 and 9 override the formula: level 200 would otherwise give degree 0 far more than 100
// %, and degree 9 at level 0 only 90 %. The draw must be strictly below the chance, so 0.59 wakes
// at 60 % and 0.6 does not.
TEST(MonsterTurn, ASleeperOnlyRollsToWakeByItsDegree) {
  struct Case {
    int degree, level;
    float draw;
    int condition;
  };
  const std::vector<Case> cases{
      {0, 200, 0.0f, 1},   // never by itself
      {9, 0, 0.99f, 0},    // always
      {4, 10, 0.59f, 0},   // 2 × 10 + 10 × 4 = 60 %
      {4, 10, 0.6f, 1},
  };
  for (const Case& c : cases) {
    TurnFixture f(kMeleeAtSlot1);
    data::monsters::setWaking(f.tables(), 0, c.degree);
    data::monsters::setLevel(f.tables(), 0, c.level);
    ba::setMemberState(f.tables(), 0, 0, ba::member::kCondition, 1);
    markMessageArea(f.r);
    // Degrees 0 and 9 use up their draw too; act reports a scripted draw left over.
    f.act({c.draw});
    EXPECT_EQ(ba::memberState(f.tables(), 0, 0, ba::member::kCondition), c.condition) << c.degree << " " << c.draw;
    EXPECT_EQ(f.r.at(12, 10), "");
    // Waking takes the whole turn: even a monster that has just woken strikes no blow.
    EXPECT_EQ(f.character(adv::field::kHitPoints), 50);
  }
}

struct Gaze : TurnFixture {
  explicit Gaze(int kind) : TurnFixture(kGazeAtSlot1) {
    tables().MonsterTable(0, 4) = 10000 * kind + 500;
    // A standing command is needed here, or the tests could not see the gaze take it away.
    ba::setSlotValue(tables(), 0, ba::slot::kCommand, 1);
  }
};

// Each kind sets one digit of the condition and keeps the others: kind 1 the tens (101 becomes
// 111), kind 2 the ten-thousands (1001 becomes 11001), kind 3 the hundreds (11 becomes 111).
TEST(MonsterGaze, TheGazeDisablesItsTargetByItsKind) {
  struct Case {
    int kind, before, after;
    std::vector<float> draws;  // luck, then the saving roll for stone and paralysis
  };
  const std::vector<Case> cases{
      {1, 1, 11, {0.5f}},
      {1, 101, 111, {0.5f}},
      {2, 1001, 11001, {0.5f, 0.5f}},
      {3, 11, 111, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    Gaze f(c.kind);
    f.tables().CharacterTable(f.row(), adv::field::kCondition) = c.before;
    f.act(c.draws);
    EXPECT_EQ(f.r.at(24, 8), "ドラゴン は " + f.name() + " を");
    EXPECT_EQ(f.r.at(24, 10), "睨みつけた");
    EXPECT_EQ(f.r.at(24, 12), f.name() + " は動けなくなった") << c.kind;
    EXPECT_EQ(f.character(adv::field::kCondition), c.after) << c.kind;
    EXPECT_EQ(ba::slotValue(f.tables(), 0, ba::slot::kCommand), 0);
  }
}

// A sealed gaze and a stoned target end the gaze before the luck draw, so their scripts are empty.
// The other two rows fail only at the last draw listed.
TEST(MonsterGaze, WhatStopsAGazeStillTakesTheTargetsCommand) {
  struct Case {
    const char* what;
    int kind, seals, condition, saveTarget;
    bool item;
    std::vector<float> draws;
  };
  const std::vector<Case> cases{
      {"a sealed gaze", 1, 1000, 1, 19, false, {}},
      {"a stoned target", 1, 0, 10001, 19, false, {}},
      {"a saving roll", 2, 0, 1, 1, false, {0.5f, 0.5f}},
      {"an item of 40 %", 3, 0, 1, 19, true, {0.5f, 0.5f, 0.39f}},
  };
  for (const Case& c : cases) {
    Gaze f(c.kind);
    data::Tables& t = f.tables();
    f.r.readyParty(c.saveTarget);
    // readyParty rebuilds the slot values, so the command has to be given after it.
    ba::setSlotValue(t, 0, ba::slot::kCommand, 1);
    ba::setMemberState(t, 0, 0, ba::member::kSeals, c.seals);
    t.CharacterTable(f.row(), adv::field::kCondition) = c.condition;
    if (c.item) {
      // With its fields at zero the item keeps the stored chance 0, which reads as 40 %; the draw
      // of 0.39 falls just below it.
      for (int field = 0; field < 31; ++field) t.ItemTable(300, field) = 0;
      data::items::setParalysisProtection(t, 300, true);
      t.CharacterTable(f.row(), adv::field::kFirstItemSlot) = 11300;
    }
    f.act(c.draws);
    EXPECT_EQ(f.r.at(30, 12), "しかし　効果は無かった") << c.what;
    EXPECT_EQ(f.character(adv::field::kCondition), c.condition) << c.what;
    EXPECT_EQ(ba::slotValue(t, 0, ba::slot::kCommand), 0) << c.what;
  }
}

}  // namespace
}  // namespace tarno::battle::test
