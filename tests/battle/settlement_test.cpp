// After the last round: the experience shared among the living, the drained
// levels settled, the beaten room marked, the chained fight, and what each
// way out leaves for the dungeon.

#include "battle/settlement.hpp"

#include <gtest/gtest.h>

#include "battle_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/encounters.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace fl = data::floor;

// The pool of 100 is divided by the count in state, here 3, and rounded down: 100 / 3 = 33 for
// each, and the 1 left over goes to nobody. The message and the counters must agree on that share.
TEST(Settlement, TheLivingShareThePoolAndTheRemainderIsLost) {
  BattleRig r(Script{}, 4);
  data::Tables& t = *r.tables;
  t.ExperienceWork(1) = 100;
  // Condition 20000 is death. The row stays in the party of four, so its counter remaining at 0
  // shows that the dead are skipped when the shares are paid out.
  t.CharacterTable(3, 0) = 20000;
  for (int row = 0; row < 4; ++row) t.CharacterCounters(row, 0) = 0;
  // Starting 9 below the cap, this member would reach 2000000023 with his 33 points. The counter
  // has to stop at 1999999999 instead.
  t.CharacterCounters(1, 0) = 1999999990;
  BattleState state;
  state.sharerCount = 3;
  awardExperience(r.ctx, state);
  EXPECT_EQ(r.at(26, 11), "それぞれ  33  の経験値を得た");
  EXPECT_EQ(t.CharacterCounters(0, 0), 33);
  EXPECT_EQ(t.CharacterCounters(1, 0), 1999999999);
  EXPECT_EQ(t.CharacterCounters(3, 0), 0);
}

// Closing the battle settles the mark of a drain, not the level: in each case the level stays as
// it was set. A pending 3 is kept, while 1001 is cleared to 0. At level 0 the member is lost, and
// the party's count falls from 1 to 0.
TEST(Settlement, PendingDrainsAreShownAndSettled) {
  struct Case {
    int level, pending;
    int levelAfter, pendingAfter, condition;
  };
  const std::vector<Case> cases{{5, 3, 5, 3, 1}, {5, 1001, 5, 0, 1}, {1, 1, 1, 1, 1}, {0, 1, 0, 1, 30000}};
  for (const Case& c : cases) {
    BattleRig r(Script{}, 1);
    data::Tables& t = *r.tables;
    adv::setLevel(t, 0, c.level);
    t.CharacterCounters(0, 0) = 12345;
    ba::setSlotValue(t, 0, ba::slot::kPendingDrain, c.pending);
    closeBattle(r.ctx);
    EXPECT_EQ(adv::level(t, 0), c.levelAfter) << c.pending;
    // Below level 2 the experience is wiped, so the 12345 points stored above must be gone at
    // levels 1 and 0.
    if (c.level < 2) {
      EXPECT_EQ(t.CharacterCounters(0, 0), 0);
    }
    if (c.condition == 30000) {
      EXPECT_EQ(t.PartyState(0), 0) << "a lost member leaves the party";
    } else {
      EXPECT_EQ(ba::slotValue(t, 0, ba::slot::kPendingDrain), c.pendingAfter) << c.pending;
    }
  }
}

TEST(Settlement, TheBeatenRoomSpreadsThroughOpenEdgesOnly) {
  // Rooms on row y = 0: x 0-4 one room, a door between x 2 and 3; the room
  // also touches x = 19 across the floor's border.
  BattleRig r(Script{});
  data::Tables& t = *r.tables;
  for (int x : {0, 1, 2, 3, 4, 19}) fl::setRoomMark(t, x, 0, fl::RoomMark::kRoom);
  // The west edge of x = 0 is opened as well, so no wall stands between it and x = 19. What keeps
  // 19 unmarked is the floor's border alone.
  for (int x = 0; x < 20; ++x) fl::setWestWall(t, x, 0, fl::kOpen);
  fl::setWestWall(t, 3, 0, fl::kDoor);
  // Starting from the middle of the room makes the mark travel both ways: west to 0, and east to
  // 2, where the door in the west wall of 3 stops it.
  data::party::setX(t, 1);
  data::party::setY(t, 0);
  clearRoom(t);
  for (int x : {0, 1, 2}) EXPECT_EQ(fl::roomMark(t, x, 0), fl::RoomMark::kBeatenRoom) << x;
  for (int x : {3, 4, 19}) EXPECT_EQ(fl::roomMark(t, x, 0), fl::RoomMark::kRoom) << x;
}

// One call to fight runs both battles. The first chest raises the chained-fight flag and reports
// an alarm; the second is reached with state.chained set, lowers the flag and ends the chain.
TEST(Settlement, AChestsAlarmChainsAFightWithinTheSameCall) {
  BattleRig r(Script{});
  data::Tables& t = *r.tables;
  t.MonsterTable(0, 8) = 0;
  t.MonsterTable(0, 9) = 0;
  for (int c = 1; c <= 3; ++c) data::encounters::setLastMonster(t, 1, c, 0);
  std::vector<int> kinds;
  int banners = 0;
  BattleSides sides = standInSides(magic::spellRoutines());
  sides.commands = [](Context&, BattleState&) { return Commands::kGiven; };
  sides.chest = [&](Context&, BattleState& state) {
    kinds.push_back(num::whole(t.ParameterBlock(pb::kBattleKind)));
    if (kinds.size() == 1) {
      t.ParameterBlock(pb::kChainedFight) = 1;
      return ChestOutcome::kAlarm;
    }
    EXPECT_TRUE(state.chained);
    t.ParameterBlock(pb::kChainedFight) = 0;
    // The log is read at the second chest, after both fights have begun, so a banner printed by
    // the chained one would raise the count to 2.
    for (const platform::DrawOp& op : r.screen().drawLog())
      banners += op.kind == platform::DrawOp::Kind::Print && op.text == "モンスター"_sj + "と遭遇した"_sj ? 1 : 0;
    return ChestOutcome::kOpened;
  };
  EXPECT_EQ(r.fight(sides), BattleOutcome::kWon);
  EXPECT_EQ(kinds, (std::vector<int>{34, 33}));
  EXPECT_EQ(banners, 1) << "the chained fight shows no banner of its own";
  EXPECT_EQ(t.ParameterBlock(pb::kChainedFight), 0);
}

TEST(Settlement, EveryWayOutLeavesTheDungeonWhatItNeeds) {
  struct Case {
    const char* what;
    std::function<void(BattleSides&, data::Tables&)> arrange;
    BattleOutcome outcome;
    int spellOrItem;
  };
  // The party dies during an action, so the defeat has to be noticed in the middle of a round.
  const auto killParty = [](BattleSides& s, data::Tables& t) {
    s.act = [&t](Context&, BattleState&, int, int) {
      for (int row = 0; row < 3; ++row) t.CharacterTable(row, 0) = 20000;
    };
  };
  const auto sendToTown = [](BattleSides& s, data::Tables& t) {
    s.act = [&t](Context&, BattleState&, int, int) { t.ParameterBlock(pb::kSpellOrItem) = 2500; };
  };
  const std::vector<Case> cases{
      {"lost", killParty, BattleOutcome::kLost, 0},
      {"ended by a spell", sendToTown, BattleOutcome::kSpellToTown, 2500},
  };
  for (const Case& c : cases) {
    BattleRig r(Script().key("x"));
    // A value of 2000 left from before the fight must not survive a defeat, which ends with 0. In
    // the other case the action overwrites it with 2500, and that number must still be there after
    // the fight.
    r.tables->ParameterBlock(pb::kSpellOrItem) = 2000;
    BattleSides sides = standInSides(magic::spellRoutines());
    c.arrange(sides, *r.tables);
    EXPECT_EQ(r.fight(sides), c.outcome) << c.what;
    EXPECT_EQ(r.tables->ParameterBlock(pb::kSpellOrItem), c.spellOrItem) << c.what;
    EXPECT_EQ(r.tables->ParameterBlock(pb::kChainedFight), 0) << c.what;
    EXPECT_EQ(r.mediaLog().back(), "CLOSE MIDI1") << c.what;
  }
}

}  // namespace
}  // namespace tarno::battle::test
