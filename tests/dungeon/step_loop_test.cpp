// One arrival on a square, setting by setting: the explored marks, the
// spinner, the swamp, the dispatch of the event codes, the room guards and
// the grace counter.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "square_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::SquareRig;
namespace fl = data::floor;
namespace pb = data::pb;

TEST(StepLoop, TheExploredMarkSetsTheDigitOfTheCurrentFloor) {
  struct Case {
    int floor;
    double before, after;
    int group;
  };
  // One group holds five floors, one decimal digit each. Floor 30 is in group (30 - 1) / 5 = 5 at
  // digit 29 % 5 = 4, so 10000 is added and 11 becomes 10011. A digit already set stays 1, as
  // floor 1 shows.
  const std::vector<Case> cases{{5, 1011, 11011, 0}, {3, 1011, 1111, 0}, {1, 1011, 1011, 0}, {30, 11, 10011, 5}};
  for (const Case& c : cases) {
    SquareRig r(Script{}, [](FloorBuilder&) {}, c.floor, c.floor);
    r.t.ExploredMarks(5, 5, c.group) = c.before;
    r.walkOn();
    EXPECT_EQ(r.t.ExploredMarks(5, 5, c.group), c.after) << c.floor;
  }
}

TEST(StepLoop, MonsterSquaresAndAlarmsStartTheirBattles) {
  struct Case {
    int code;
    std::vector<int> kinds;
  };
  // Kind 4 is the square's own monster and kind 3 an alarm or random one. The rig sets the
  // encounter frequency to 0, so no wandering battle adds to these lists, and the event is in the
  // first setting alone, so it fires once.
  const std::vector<Case> cases{{fl::kMonsterOnEntry, {4}}, {fl::kMonsterReappearing, {4}}, {fl::kMonsterOnce, {4}},
                                {fl::kAlarm, {3}},          {fl::kRandomMonster, {3}},       {fl::kFountain, {}},
                                {fl::kMonsterWithItem, {4}}, {fl::kMonsterWithoutItem, {}}, {fl::kMessage, {}},             {fl::kPlainFloor, {}}};
  for (const Case& c : cases) {
    SquareRig r(Script{}, c.code, {1, 0, 0, 0});
    r.walkOn();
    EXPECT_EQ(r.kinds, c.kinds) << c.code;
  }
}

TEST(StepLoop, WithoutMonstersAtAllMonsterSquaresDoNothing) {
  SquareRig r(Script{}, fl::kMonsterOnEntry, {1, 0, 0, 0});
  // The value -2 silences even monsters placed on a square; -1, used further down, is tested
  // against room guards.
  r.t.SystemSettings(1) = -2;
  r.walkOn();
  EXPECT_TRUE(r.kinds.empty());
}

TEST(StepLoop, TheOneTimeMonsterLooksAtItsFloorsFlag) {
  struct Case {
    int floor, row, field;
  };
  // Each field holds the flags of twenty floors, one roster row per floor: floor 20 is row 19 of
  // field 10, and floor 21 starts again at row 0 of field 11.
  for (const Case& c : std::vector<Case>{{20, 19, 10}, {21, 0, 11}}) {
    SquareRig gone(Script{}, [](FloorBuilder& b) { b.event(5, 5, fl::kMonsterOnce, {1, 0, 0, 0}); }, c.floor, c.floor);
    // The flag is 10000 on top of the value the field already carries for that adventurer, so it
    // must be added and not assigned.
    gone.t.CharacterTable(c.row, c.field) = gone.t.CharacterTable(c.row, c.field) + 10000;
    gone.walkOn();
    EXPECT_TRUE(gone.kinds.empty()) << c.floor;
  }
}

TEST(StepLoop, RoomGuardsWaitForTheGraceCounterToRunOut) {
  // Key "8" steps north from (5, 5) to (5, 6). The first arrival uses up the counter of 1, and the
  // second meets the guards.
  SquareRig r(Script().key("8"), [](FloorBuilder& b) {
    b.room(5, 5);
    b.room(5, 6);
  });
  r.t.ParameterBlock(pb::kEncounterGrace) = 1;
  r.walkOn();
  EXPECT_EQ(r.kinds, (std::vector<int>{3, 3}));  // not on (5, 5); on (5, 6) once per setting
  EXPECT_EQ(r.t.PartyState(10), 506);
  // The rig's frequency of 0 stops wandering monsters but not room guards; it takes -1 to stop
  // those.
  SquareRig frequencyZero(Script{}, [](FloorBuilder& b) { b.room(5, 5); });
  frequencyZero.walkOn();
  EXPECT_FALSE(frequencyZero.kinds.empty());
  SquareRig mapOnly(Script{}, [](FloorBuilder& b) { b.room(5, 5); });
  mapOnly.t.SystemSettings(1) = -1;
  mapOnly.walkOn();
  EXPECT_TRUE(mapOnly.kinds.empty());
}

TEST(StepLoop, ASpinnerTurnsOnlyAPartyOnFoot) {
  int turned = 0;
  // A spin may end on the facing it began with, so no single seed has to turn the party; one turn
  // among the eight is enough. The flying party gets the same seeds and must keep 100 every time.
  for (int seed = 1; seed <= 8; ++seed) {
    SquareRig r(Script{}, fl::kRotatingFloor);
    r.random = Random(seed);
    r.walkOn();
    turned += r.t.PartyState(9) != 100;
    SquareRig flying(Script{}, fl::kRotatingFloor);
    flying.random = Random(seed);
    flying.t.PartyState(16) = 3;
    flying.walkOn();
    EXPECT_EQ(flying.t.PartyState(9), 100);
  }
  EXPECT_GT(turned, 0);
}

TEST(StepLoop, TheSwampSpeaksOncePerArrivalAndSetting) {
  SquareRig r(Script{}, fl::kSwamp);
  r.walkOn();
  EXPECT_TRUE(r.shows(36, 9, "泥沼だ !"));
  // The first key answers the message and "6" turns the party on the spot. Turning is no new
  // arrival, so the mark stays set and the swamp keeps quiet.
  SquareRig twice(Script().key("x").key("6"), fl::kSwamp);
  twice.walkOn();
  EXPECT_EQ(twice.t.ParameterBlock(pb::kFirstOneTimeMark), 1);
  EXPECT_FALSE(twice.rowHas(9, "泥沼だ"));
  SquareRig flying(Script{}, fl::kSwamp);
  flying.t.PartyState(16) = 5;
  flying.walkOn();
  EXPECT_EQ(flying.t.ParameterBlock(pb::kFirstOneTimeMark), 0);
}

TEST(StepLoop, AnAntiMagicSquareSealsTheFloorOnlyWithParameterZero) {
  for (int p : {0, 1}) {
    SquareRig r(Script{}, fl::kAntiMagic, {p, 0, 0, 0});
    r.walkOn();
    EXPECT_EQ(r.t.FloorSettings(0), p == 0 ? 1 : 0);
  }
}

TEST(StepLoop, AFormatOneScenarioRunsOnlyTheFirstSetting) {
  // The alarm is put in the second setting alone, so a battle proves that this setting was run.
  // The rig's default is format 2, which the second rig relies on.
  SquareRig r(Script{}, [](FloorBuilder& b) { b.event(5, 5, fl::kAlarm, {}, fl::kSecondSetting); });
  r.t.ParameterBlock(pb::kScenarioFormat) = 1;
  r.walkOn();
  EXPECT_TRUE(r.kinds.empty());
  SquareRig two(Script{}, [](FloorBuilder& b) { b.event(5, 5, fl::kAlarm, {}, fl::kSecondSetting); });
  two.walkOn();
  EXPECT_EQ(two.kinds, std::vector<int>{3});
}

TEST(StepLoop, RandomEncountersFollowTheFrequency) {
  SquareRig always(Script{}, [](FloorBuilder&) {});
  // This frequency makes the encounter certain whatever the random draw. The kind then tells the
  // place: 1 in the open and 2 in a room already beaten, whose guards, kind 3, no longer appear.
  always.t.SystemSettings(1) = 600;
  always.walkOn();
  EXPECT_EQ(always.kinds, (std::vector<int>{1, 1}));  // once per setting
  SquareRig room(Script{}, [](FloorBuilder& b) { b.room(5, 5, data::floor::RoomMark::kBeatenRoom); });
  room.t.SystemSettings(1) = 600;
  room.walkOn();
  EXPECT_EQ(room.kinds, (std::vector<int>{2, 2}));
}

}  // namespace
}  // namespace tarno::dungeon
