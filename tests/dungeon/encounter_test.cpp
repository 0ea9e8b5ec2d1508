// Battles handed to the fight through a scripted fake, and every way the
// walk goes on after them; the random encounter's limits and kinds.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "dungeon/encounter_rules.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;
namespace pb = data::pb;

/// A monster square at (5, 5) on floor 1, the party on it.
struct FightRig : WalkRig {
  // The stored lambda keeps `this`, so a rig must stay where it was built. `ended` is returned by
  // each fight, but `fake` changes the tables in the first one only; a second fight on the same
  // walk would leave them alone.
  explicit FightRig(std::function<void(data::Tables&)> fake, int members = 2, Script s = {},
                    battle::BattleOutcome ended = battle::BattleOutcome::kWon)
      : WalkRig(std::move(s), 2, [](FloorBuilder& b, int) { b.event(5, 5, fl::kMonsterOnEntry, {3, 0, 0, 0}); },
                members) {
    handovers.fight = [this, fake, ended](Context&) {
      // The cells are read before `fake` runs, so they show what the walk handed over and not what
      // the battle left. A later fight overwrites them.
      seenKind = num::whole(t.ParameterBlock(pb::kEncounterKind));
      seenSetting = num::whole(t.ParameterBlock(pb::kSquareSetting));
      seenMoveFlag = num::whole(t.ParameterBlock(pb::kMoveFlag));
      seenSpellCell = num::whole(t.ParameterBlock(pb::kSpellOrItem));
      ++fights;
      if (fights == 1) fake(t);
      return ended;
    };
  }
  int fights = 0;
  // -1 remains when no fight took place, which keeps that apart from a cell that was handed over
  // as 0.
  int seenKind = -1, seenSetting = -1, seenMoveFlag = -1, seenSpellCell = -1;
};

TEST(Encounter, AMonsterSquareHandsAForcedFightOverAndTheWalkGoesOn) {
  FightRig r([](data::Tables&) {});
  // A leftover 2500 would read as a spell to the town after the battle, as a case below shows, so
  // the walk must clear it before handing over.
  r.t.ParameterBlock(pb::kSpellOrItem) = 2500;  // left by an earlier battle
  EXPECT_EQ(r.walkOn(), std::nullopt);
  EXPECT_EQ(r.seenKind, 4);
  EXPECT_EQ(r.seenSetting, 0);
  EXPECT_EQ(r.seenMoveFlag, 1);
  EXPECT_EQ(r.seenSpellCell, 0);
  EXPECT_EQ(r.t.PartyState(10), 505);
  const std::vector<std::string> log = r.mediaLog();
  // Guards the subtractions below: `size()` is unsigned, and with fewer than three entries the
  // index would wrap round.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 3], "CLOSE MIDI1");
  EXPECT_EQ(log[log.size() - 2], "OPEN SEQUENCER!1-DUNGEO.MID ALIAS MIDI1");
}

TEST(Encounter, TheWaysOutOfTheAftermath) {
  struct Case {
    const char* what;
    std::function<void(data::Tables&)> fake;
    std::optional<Outcome> outcome;
    battle::BattleOutcome ended = battle::BattleOutcome::kWon;
  };
  // `ended` and the cells the fake writes have to agree, as they do after a real battle: 2500 goes
  // with `kSpellToTown`. The last two cases reach no outcome, because their script has no key to
  // go on with.
  const std::vector<Case> cases{
      {"fled up the stairs", [](data::Tables& t) { t.ParameterBlock(pb::kNotStepped) = 2; }, Outcome::Town,
       battle::BattleOutcome::kFledToTown},
      {"a spell to the town", [](data::Tables& t) { t.ParameterBlock(pb::kSpellOrItem) = 2500; }, Outcome::Town,
       battle::BattleOutcome::kSpellToTown},
      {"nobody standing",
       [](data::Tables& t) {
         t.CharacterTable(0, 0) = 20000;
         t.CharacterTable(1, 0) = 111;
       },
       std::nullopt},
      {"all asleep", [](data::Tables& t) { t.CharacterTable(0, 0) = t.CharacterTable(1, 0) = 11; }, std::nullopt},
  };
  for (const Case& c : cases) {
    FightRig r(c.fake, 2, {}, c.ended);
    EXPECT_EQ(r.walkOn(), c.outcome) << c.what;
  }
}

TEST(Encounter, SleepersWakeUpToTheFirstWhoCanAct) {
  FightRig r([](data::Tables& t) {
    // The tens digit marks sleep, so waking turns 1011 into 1001. That member can act, the waking
    // stops there, and the second one keeps 11.
    t.CharacterTable(0, 0) = 1011;
    t.CharacterTable(1, 0) = 11;
  });
  r.walkOn();
  EXPECT_EQ(r.t.CharacterTable(0, 0), 1001);
  EXPECT_EQ(r.t.CharacterTable(1, 0), 11);
}

TEST(Encounter, AParalysedSleeperIsWokenButThePartyIsLost) {
  // 111 is paralysis and sleep together. Without the sleep it is still 101, which cannot act, so
  // nobody is left to go on. The "x" passes the wait before the outcome, and the members end as
  // dead, 20000.
  FightRig r([](data::Tables& t) { t.CharacterTable(0, 0) = t.CharacterTable(1, 0) = 111; }, 2,
             Script().key("x"));
  EXPECT_EQ(r.walkOn(), Outcome::TownEmpty);
  EXPECT_EQ(r.t.CharacterTable(0, 0), 20000);
}

TEST(Encounter, ShortEffectsEndWithTheBattleAndLongOnesStay) {
  // A value of 1 ends with the battle. A 2 is still 2 afterwards: the battle does not count it
  // down.
  FightRig r([](data::Tables& t) {
    t.PartyState(16) = 1;
    t.PartyState(17) = 2;
  });
  r.walkOn();
  EXPECT_EQ(r.t.PartyState(16), 0);
  EXPECT_EQ(r.t.PartyState(17), 2);
}

TEST(Encounter, ABattleThatMovesThePartyToAnotherFloorContinuesThere) {
  FightRig r([](data::Tables& t) {
    t.PartyState(9) = 201;
    t.PartyState(10) = 1010;
    // Decodes floor 2, whose index is 1, to match the 201 above; the walk then only has to follow
    // with `currentFloor`. Square 1010 is x 10, y 10, away from the monster square at (5, 5).
    load::decodeStoredFloor(t, 1);
  });
  r.walkOn();
  EXPECT_EQ(r.state.currentFloor, 2);
  EXPECT_EQ(r.t.PartyState(10), 1010);
}

TEST(Encounter, ABattleOfTheFirstSettingIsFollowedByTheSecondSettingsPass) {
  WalkRig r(Script{}, 1, [](FloorBuilder& b, int) {
    b.event(5, 5, fl::kMonsterOnEntry, {3, 0, 0, 0});
    b.event(5, 5, fl::kRandomMonster, {}, fl::kSecondSetting);
  });
  std::vector<int> kinds;
  // A list is kept here because `FightRig` remembers only the latest fight, and the order matters:
  // the forced battle, kind 4, comes before the random monster's, kind 3.
  r.handovers.fight = [&](Context& ctx) {
    kinds.push_back(num::whole(ctx.tables.ParameterBlock(pb::kEncounterKind)));
    return battle::BattleOutcome::kWon;
  };
  r.walkOn();
  EXPECT_EQ(kinds, (std::vector<int>{4, 3}));
}

TEST(Encounter, AnAlarmStartsABattle) {
  // No fight is faked, so the rig's own battle runs up to its first wait and its screen can be
  // checked.
  WalkRig r(Script().key("x"), 1, WalkRig::eventUnderTheParty(fl::kAlarm));
  r.walkOn();
  // The first round waits with its group list.
  EXPECT_TRUE(r.rowHas(1, "行動可能"));
}

TEST(Encounter, RoomsAndCorridorsGiveTheRandomKinds) {
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  t.RoomMarks(1, 1) = 0;
  // 301 makes a room and 300 does not, though neither is zero: the kind depends on the last digits
  // of the mark, not on the mark being set.
  t.RoomMarks(2, 2) = 301;
  t.RoomMarks(3, 3) = 300;
  EXPECT_EQ(randomEncounterKind(t, 1, 1), 1);
  EXPECT_EQ(randomEncounterKind(t, 2, 2), 2);
  EXPECT_EQ(randomEncounterKind(t, 3, 3), 1);
}

TEST(Encounter, TheRandomTestsLimits) {
  // Checked while compiling, so a changed limit stops the build. 530 is the corridor limit used in
  // the draws below.
  static_assert(encounterLimit(true, true) == 490 && encounterLimit(false, true) == 530);
  static_assert(encounterLimit(true, false) == 2490 && encounterLimit(false, false) == 2930);
  // Frequency 10 on floor 1 in a corridor: a draw below 10 / 520 meets monsters.
  EXPECT_TRUE(randomEncounter(9.9 / 520, 530, 1, 10));
  // The comparison is strict: a draw of exactly 10 / 520 meets nobody. For the same reason
  // frequency 0 gives no encounter even with a draw of 0.
  EXPECT_FALSE(randomEncounter(10.0 / 520, 530, 1, 10));
  EXPECT_TRUE(randomEncounter(0.99, 490, 30, 200));
  EXPECT_FALSE(randomEncounter(0, 530, 1, 0));
}

}  // namespace
}  // namespace tarno::dungeon
