// The party's actions at their turns: the attack's lines, a miss, a fallen
// target, a broken weapon; the dispel; the action phase's order and
// countdown; and the escape attempt with its ways out.

#include "battle/action_phase.hpp"
#include "battle/command_menu.hpp"
#include "battle/attack.hpp"
#include "battle/dispel.hpp"
#include "battle/escape.hpp"

#include <gtest/gtest.h>

#include "command_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "party/slots.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace ba = data::battle;
namespace fl = data::floor;

/// A fighter in slot 1 aiming at member 0 of group 0, every roll but 100 hitting.
struct AttackRig : CommandRig {
  // `size` is the number of monsters in the single group; the party has three members.
  explicit AttackRig(int size = 1) : CommandRig(Script{}, 3, 1, size) {
    data::Tables& t = *tables;
    t.SystemSettings(79) = 594;
    t.SystemSettings(77) = 10;
    t.MonsterTable(0, 23) = 10000;  // no critical hits
    ba::setSlotValue(t, 0, ba::slot::kCommand, 1);
    ba::setSlotValue(t, 0, ba::slot::kTarget, 0);
    // One hit point lets any damaging hit fell the target. A test that needs it to survive raises
    // this after construction.
    ba::setMemberState(t, 0, 0, ba::member::kHitPoints, 1);
  }
};

// Follows one kill through the lines on screen and then the tables. The experience sum is cleared
// first, so the expected 50 comes from this kill alone; it is 30000 more than the -29950 stored
// for the monster.
TEST(PartyAttack, FellsAOneHitPointMonster) {
  AttackRig r;
  data::Tables& t = *r.tables;
  t.ExperienceWork(1) = 0;
  t.MonsterTable(0, 0) = -29950;
  attack(r.ctx, r.state, 0);
  EXPECT_EQ(r.at(24, 8), "アレン は ドラゴン を");
  EXPECT_EQ(r.at(26, 10), " 1  回攻撃して");
  EXPECT_TRUE(r.at(28, 12).ends_with("のダメージを与えた")) << r.at(28, 12);
  // `std::stoi` skips leading blanks and stops at the first character that is no digit, so it
  // reads the damage off the front of the line. It throws if no number stands there.
  EXPECT_GE(std::stoi(r.at(28, 12)), 1);
  EXPECT_EQ(r.at(26, 14), "ドラゴン は倒れた");
  EXPECT_EQ(t.CharacterTable(0, 7), 1);
  EXPECT_EQ(t.ExperienceWork(1).value(), 50);
  EXPECT_EQ(ba::groupSize(t, 0), 0);
  EXPECT_EQ(ba::groupStartMonster(t, 0) % 100, 1);
  // `command` counts slots from 1, while `setSlotValue` and `attack` count slot rows from 0: this
  // is the member of row 0.
  EXPECT_EQ(r.command(1), 0);
}

// Armour value 0 must override the hit roll that the rig otherwise lets succeed. The untouched hit
// point shows that no damage was dealt behind the message.
TEST(PartyAttack, AMonsterOfArmourValueZeroIsNeverHit) {
  AttackRig r;
  r.tables->MonsterTable(0, 3) = 0;
  attack(r.ctx, r.state, 0);
  EXPECT_EQ(r.at(30, 12), "はずれた !");
  EXPECT_EQ(ba::memberState(*r.tables, 0, 0, ba::member::kHitPoints), 1);
}

// The target is already down when the turn comes. Unlike a finished attack, which sets the command
// to 0, this one leaves it at 1.
TEST(PartyAttack, AFallenTargetEndsItSilentlyAndKeepsTheCommand) {
  AttackRig r;
  ba::setMemberState(*r.tables, 0, 0, ba::member::kHitPoints, 0);
  attack(r.ctx, r.state, 0);
  EXPECT_EQ(r.at(0, 8), "");
  EXPECT_EQ(r.command(1), 1);
}

// A breaking weapon changes the member's derived values in mid-battle. The test holds that an
// armour change made by a spell outlives this.
TEST(PartyAttack, ACorrodingMonsterBreaksAWeaponAndTheBattlesArmourChangeStays) {
  AttackRig r(2);
  data::Tables& t = *r.tables;
  constexpr int kSword = 5;
  data::items::setKind(t, kSword, 0);
  t.ItemTable(kSword, 4) = 101;  // one die of one face
  // The item's row is added to 11000, giving 11005 here; after the break the field is expected to
  // hold 10001.
  t.CharacterTable(0, 14) = 11000 + kSword;
  // Enough hit points for the target to outlast the sword's single point per die.
  ba::setMemberState(t, 0, 0, ba::member::kHitPoints, 50);
  // Works the sword into the slot stats. It has to run before `rebuilt` is read and lowered, or
  // the spell's change would be measured from old values.
  party::rebuildSlotStats(t);
  t.MonsterTable(0, 25) = 10000;  // corrodes at every damaging attack
  const double rebuilt = t.PartySlotStats(0, 9);
  t.PartySlotStats(0, 9) = rebuilt - 2;  // a spell lowered the armour class
  attack(r.ctx, r.state, 0);
  EXPECT_EQ(r.at(26, 14), "しかし武器が破損した");
  EXPECT_EQ(t.CharacterTable(0, 14), 10001);
  EXPECT_EQ(t.PartySlotStats(0, data::battle::slot::kWeapon), 0);
  // Compares field 9 with field 35 rather than with `rebuilt`, since losing the sword may move the
  // base value itself; only the difference of -2 must survive.
  EXPECT_EQ(t.PartySlotStats(0, 9), t.PartySlotStats(0, 35) - 2);
}

/// "ベル" at level 12 turning group 0 of three undead members.
struct DispelRig : CommandRig {
  DispelRig() : CommandRig(Script{}, 3, 1, 3) {
    data::Tables& t = *tables;
    t.CharacterTable(1, 2) = 12;
    // 9101 makes the monster one that can be dispelled. `NoEffect` replaces it with 101, which its
    // label calls type 0.
    t.MonsterTable(0, 1) = 9101;
    t.SystemSettings(53) = 1;
    // "ベル" stands in slot 2, so row 1 holds the command and `dispel` is called with 1.
    ba::setSlotValue(t, 1, ba::slot::kCommand, 3);
    ba::setSlotValue(t, 1, ba::slot::kTarget, 0);
  }
};

// All three members go in one dispel: the count on screen is 3, the group is left with 0 and the
// command is used up.
TEST(Dispel, LaysAnIdentifiedUndeadGroupToRest) {
  DispelRig r;
  r.tables->ClassTable(1, 12) = 5000;  // a level-20 experience far above 200,000: certain success
  data::adventurers::setClassRow(*r.tables, 1, 1);
  dispel(r.ctx, 1);
  EXPECT_EQ(r.at(24, 8), "ベル は");
  EXPECT_EQ(r.at(26, 10), "ドラゴン の 解呪を行った");
  EXPECT_EQ(r.at(26, 12), " 3  匹の ドラゴン の呪いを解いた");
  EXPECT_EQ(ba::groupSize(*r.tables, 0), 0);
  EXPECT_EQ(r.command(2), 0);
}

// Every case starts from the rig that can succeed and spoils one condition, so the message can be
// put down to that condition alone.
TEST(Dispel, NoEffect) {
  struct Case {
    const char* what;
    std::function<void(data::Tables&)> set;
  };
  const std::vector<Case> cases{
      {"a monster of type 0", [](data::Tables& t) { t.MonsterTable(0, 1) = 101; }},
      {"a group under its unidentified name", [](data::Tables& t) { ba::setNameColumn(t, 0, ba::kUnidentifiedName); }},
      {"a group whose members fell", [](data::Tables& t) { ba::setGroupSize(t, 0, 0); }},
  };
  for (const Case& c : cases) {
    DispelRig r;
    // Runs after the rig's constructor, so the case's value replaces the rig's.
    c.set(*r.tables);
    dispel(r.ctx, 1);
    EXPECT_EQ(r.at(30, 12), "しかし　効果は無かった") << c.what;
  }
}

// The member's 300 would come before the monster's 120, but the failed escape bars the party. The
// blank attack line shows that it did nothing, and the countdown still has to reach 0.
TEST(ActionPhase, AfterAFailedEscapeOnlyTheMonstersActAndTheCountdownEnds) {
  CommandRig r(Script{});
  data::Tables& t = *r.tables;
  ba::setSlotValue(t, 0, ba::slot::kCommand, 1);
  ba::setPartyInitiative(t, 0, 300);
  ba::setMemberInitiative(t, 0, 0, 120);
  r.state.escapeFailed = true;
  std::vector<std::pair<int, int>> acted;
  BattleSides sides = standInSides(magic::spellRoutines());
  // Records zero-based groups, so group 0 appears as 0 here and not as side 1, as it does in the
  // turns of `nextTurn`.
  sides.act = [&](Context&, BattleState&, int g, int m) { acted.emplace_back(g, m); };
  runActionPhase(r.ctx, r.state, sides);
  EXPECT_EQ(acted, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(r.at(24, 8), "");
  EXPECT_EQ(r.at(60, 6), " 0");
}

TEST(ActionPhase, AMemberFightsAtItsTurn) {
  CommandRig r(Script{});
  data::Tables& t = *r.tables;
  t.SystemSettings(79) = 594;
  ba::setSlotValue(t, 0, ba::slot::kCommand, 1);
  ba::setPartyInitiative(t, 0, 200);
  r.state.inMire = 0;
  runActionPhase(r.ctx, r.state, standInSides(magic::spellRoutines()));
  EXPECT_EQ(r.at(24, 8), "アレン は ドラゴン を");
  EXPECT_EQ(r.command(1), 0);
}

// The first actor's item takes the party out of the battle. The phase must stop there: the monster
// due at 120 is never called, and the member due at 200 keeps its command 1 and prints no attack
// line.
TEST(ActionPhase, AWayOutEndsThePhaseBeforeALaterActor) {
  for (const int way : {pb::way_out::kSentToTown, pb::way_out::kMoved}) {
    CommandRig r(Script{});
    data::Tables& t = *r.tables;
    t.SystemSettings(79) = 594;
    t.CharacterTable(0, 14) = 0;
    ba::setSlotValue(t, 0, ba::slot::kCommand, 10 + 4);  // アレン uses the item of slot 1
    ba::setSlotValue(t, 0, ba::slot::kSpell, 7);
    ba::setSlotValue(t, 1, ba::slot::kCommand, 1);  // ベル would fight later
    ba::setPartyInitiative(t, 0, 300);
    ba::setPartyInitiative(t, 1, 200);
    ba::setMemberInitiative(t, 0, 0, 120);
    r.state.inMire = 0;
    std::vector<std::pair<int, int>> acted;
    BattleSides sides = standInSides(magic::spellRoutines());
    sides.act = [&](Context&, BattleState&, int g, int m) { acted.emplace_back(g, m); };
    // Stands in for a spell that leads out: the phase learns of it through the value left in
    // `kSpellOrItem`, so it has to look there after the cast.
    sides.spells.cast = [way](Context& ctx) { ctx.tables.ParameterBlock(pb::kSpellOrItem) = way; };
    runActionPhase(r.ctx, r.state, sides);
    EXPECT_TRUE(acted.empty()) << way;
    EXPECT_EQ(r.command(2), 1) << way;
    EXPECT_EQ(r.at(24, 8), "") << way;
  }
}

/// A member taken out of the party in mid-round (a cure's close putting out
/// the lost, a miracle taking its caster): every member casts, and the
/// cast of `closer` (a roster row) takes roster row `leaver` out.
struct CloseUp {
  const char* what;
  std::vector<int> initiative;  ///< per starting slot row
  // At the start roster row and slot row are the same number, 0 to 3; they drift apart once a
  // member has left.
  int closer;
  int leaver;
  std::vector<int> order;  ///< the roster rows that cast, in turn
};

// When a member leaves, those behind move up a slot, so a turn tied to a slot number could be
// given twice or lost. In the first case rows 1 and 0 cast at 100 and 50, then row 2 casts at 30
// and takes row 1 out. Row 2 now stands in slot row 1 and row 3 in slot row 2, yet row 3 must
// still get its turn at 10 and row 2 no second one.
TEST(ActionPhase, AMemberActsAtMostOnceWhenThePartyClosesUp) {
  const std::vector<CloseUp> cases{
      {"the lost member before the caster, having acted", {50, 100, 30, 10}, 2, 1, {1, 0, 2, 3}},
      {"the lost member before the caster, not yet acted", {50, 20, 60, 10}, 2, 1, {2, 0, 3}},
      {"the lost member behind the caster, having acted", {20, 40, 90, 30}, 1, 2, {2, 1, 3, 0}},
      {"the lost member behind the caster", {25, 40, 30, 20}, 1, 2, {1, 0, 3}},
      {"the caster himself", {30, 60, 70, 20}, 1, 1, {2, 1, 0, 3}},
      {"the front member, the last to act", {5, 40, 30, 20}, 3, 0, {1, 2, 3}},
  };
  for (const CloseUp& c : cases) {
    CommandRig r(Script{}, 4);
    data::Tables& t = *r.tables;
    for (int slotRow = 0; slotRow < 4; ++slotRow) {
      ba::setSlotValue(t, slotRow, ba::slot::kCommand, command::kSpell);
      ba::setSlotValue(t, slotRow, ba::slot::kSpell, 7);
      ba::setPartyInitiative(t, slotRow, c.initiative[static_cast<std::size_t>(slotRow)]);
    }
    std::vector<int> order;
    BattleSides sides = standInSides(magic::spellRoutines());
    // Paying does nothing, so no member's cast depends on what it can afford.
    sides.spells.pay = [](Context&) {};
    sides.spells.cast = [&](Context& ctx) {
      data::Tables& tables = ctx.tables;
      // The element packs two numbers, with the caster's roster row in the hundreds: 203 gives 2.
      // Roster rows do not change when the party closes up, so the recorded order stays
      // comparable.
      const int caster = num::whole(tables.ParameterBlock(pb::kCasterAndTarget)) / 100;
      order.push_back(caster);
      if (caster != c.closer) return;
      tables.CharacterTable(c.leaver, data::adventurers::field::kCondition) = data::adventurers::condition::kLost;
      // Dereferences the result of `slotOfRow`, so the leaver must still hold a slot. That is true
      // at the closer's first cast, which is expected to be its only one.
      party::leaveParty(tables, *party::slotOfRow(tables, c.leaver));
    };
    runActionPhase(r.ctx, r.state, sides);
    EXPECT_EQ(order, c.order) << c.what;
    // Walks the slots that remain, three after the departure. A command still standing would mean
    // that a member had missed its turn or that the wrong slot had been cleared.
    for (int slot = 1; slot <= party::memberCount(t); ++slot) EXPECT_EQ(r.command(slot), command::kNone) << c.what << ", slot " << slot;
  }
}

/// The party on floor 1 at (1, 2), one monster group, the escape's base rate 100 %.
struct EscapeRig : CommandRig {
  EscapeRig() : CommandRig(Script{}) {
    data::Tables& t = *tables;
    // 500 stands for the base rate of 100 %; the case for 0 % sets 600.
    t.SystemSettings(56) = 500;
    state.floor = 1;
    state.x = kX;
    state.y = kY;
    for (int row = 0; row < 3; ++row) ba::setSlotValue(t, row, ba::slot::kCommand, 6);
  }
};

// An escape succeeds or fails first, and only a success may move the party. It goes back to the
// previous place if that lies on the same floor and the fight is not a chained one; otherwise it
// escapes but stays on the battle square. `at` therefore checks the place separately from the
// outcome.
TEST(Escape, WaysOut) {
  struct Case {
    const char* what;
    std::function<void(data::Tables&, BattleState&)> set;
    Commands outcome;
    data::party::Place at;
  };
  const data::party::Place battleSquare{1, 0, kX, kY};
  const std::vector<Case> cases{
      {"back to the square before", [](data::Tables& t, BattleState&) { data::party::setPreviousPlace(t, {1, 0, 1, 1}); },
       Commands::kEscaped, {1, 0, 1, 1}},
      {"a last move from another floor stays",
       [](data::Tables& t, BattleState&) { data::party::setPreviousPlace(t, {2, 0, 1, 1}); }, Commands::kEscaped, battleSquare},
      {"a last move from the town stays", [](data::Tables& t, BattleState&) { data::party::setPreviousPlace(t, {0, 0, 0, 0}); },
       Commands::kEscaped, battleSquare},
      {"a chained fight stays",
       [](data::Tables& t, BattleState&) {
         data::party::setPreviousPlace(t, {1, 0, 1, 1});
         t.ParameterBlock(data::pb::kChainedFight) = 1;
       },
       Commands::kEscaped, battleSquare},
      {"monsters that cannot be fled", [](data::Tables& t, BattleState&) { t.MonsterTable(0, 15) = 11500; },
       Commands::kEscapeFailed, battleSquare},
      {"a no-escape square", [](data::Tables& t, BattleState&) { fl::placeEvent(t, kX, kY, 1, fl::kNoEscape); },
       Commands::kEscapeFailed, battleSquare},
      {"an unnoticed party escapes a no-escape square",
       [](data::Tables& t, BattleState& s) {
         fl::placeEvent(t, kX, kY, 1, fl::kNoEscape);
         // Being unnoticed outweighs the square's ban on escape, so this case differs from the one
         // before it in outcome as well as in place.
         s.surprise = Surprise::kByParty;
         data::party::setPreviousPlace(t, {1, 0, 1, 1});
       },
       Commands::kEscaped, {1, 0, 1, 1}},
      {"a base rate of 0 %", [](data::Tables& t, BattleState&) { t.SystemSettings(56) = 600; }, Commands::kEscapeFailed,
       battleSquare},
  };
  for (const Case& c : cases) {
    EscapeRig r;
    data::Tables& t = *r.tables;
    data::party::setPlace(t, battleSquare);
    // Comes after the common place is set, so a case can alter any part of the starting state.
    c.set(t, r.state);
    EXPECT_EQ(attemptEscape(r.ctx, r.state), c.outcome) << c.what;
    EXPECT_EQ(data::party::place(t), c.at) << c.what;
    // A failed attempt must leave the flag that gives the action phase to the monsters, and clear
    // the commands.
    if (c.outcome == Commands::kEscapeFailed) {
      EXPECT_TRUE(r.state.escapeFailed) << c.what;
      EXPECT_EQ(r.command(1), 0) << c.what;
    }
  }
}

// The same stairs are tried with both values. With 1 the party flees to town and the value becomes
// 2; with 0 it is an ordinary escape and the value stays 0.
TEST(Escape, UpTheStairsOfFloorOneBeforeAnyStepLeadsToTheTown) {
  for (const int notStepped : {1, 0}) {
    EscapeRig r;
    data::Tables& t = *r.tables;
    data::party::setPlace(t, {1, 0, kX, kY});
    fl::placeEvent(t, kX, kY, 0, fl::kUpStairs);
    t.ParameterBlock(data::pb::kNotStepped) = notStepped;
    EXPECT_EQ(attemptEscape(r.ctx, r.state), notStepped == 1 ? Commands::kFledToTown : Commands::kEscaped);
    EXPECT_EQ(t.ParameterBlock(data::pb::kNotStepped), notStepped == 1 ? 2 : 0);
  }
}

// With the base rate at 100 %, a failure can come only from finding no side to step through. A
// hidden door counts as closed here.
TEST(Escape, ARandomStepNeedsAnOpenSide) {
  EscapeRig r;
  data::Tables& t = *r.tables;
  t.SystemSettings(81) = 1;
  data::party::setPlace(t, {1, 0, kX, kY});
  fl::setWestWall(t, kX, kY, fl::kWall);
  fl::setSouthWall(t, kX, kY, fl::kHiddenDoor);
  // A square stores only its west and south edges, so its east side is the west wall of x + 1 and
  // its north side the south wall of y + 1. These two calls close the last two sides.
  fl::setWestWall(t, kX + 1, kY, fl::kWall);
  fl::setSouthWall(t, kX, kY + 1, fl::kWall);
  EXPECT_EQ(attemptEscape(r.ctx, r.state), Commands::kEscapeFailed);
}

}  // namespace
}  // namespace tarno::battle::test
