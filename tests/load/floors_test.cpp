// The floor load into the store, its list of missing and older floors, and
// the floor change that decodes one floor from the store.

#include <filesystem>

#include "core/error_of.hpp"
#include "data/parameter_block.hpp"
#include "load/floor_change.hpp"
#include "load/floor_load.hpp"
#include "load/load_rig.hpp"

namespace tarno::load::test {
namespace {

namespace pe = data::party::element;

// Drives the load and the floor change against files on disk, then reads the results back from the
// run's tables, the draw log and the screen. The load has to come first, because a floor change
// decodes from what the load stored. Keys and clicks are scripted before the call that consumes
// them, and a test that waits for nothing scripts none. Deleting or shortening files between the
// write and the load produces the missing, older and broken floors.
class Floors : public LoadRig {
 protected:
  /// Loads a scenario of `count` floors, waiting at the town's gate.
  void loadFloors(int count) {
    writeScenario({.floors = count});
    shell.rig.device.script().key("x");
    ASSERT_EQ(load(), Outcome::Ready);
  }
  // Sets the target floor before the call, so by the time changeFloor runs the party already
  // counts as being there; the way back exists only in the previous-position elements. The caller
  // number goes through the parameter block, and 1000 selects the dungeon's entry behaviour.
  FloorChange moveTo(int floor, int caller = 1) {
    data::party::setFloor(t(), floor);
    t().ParameterBlock(data::pb::kCharacter) = caller;
    return changeFloor(shell.ctx);
  }
};

TEST_F(Floors, MissingAndOlderFloorsAreListed) {
  writeScenario({.floors = 5});
  // Cuts floor 3 down to the blocks format 1 holds and renames it, which turns it into a valid
  // older file.
  keepLines("1-3F2.DAT", "1-3F.DAT", data::files::linesOf(data::files::kFloorFile, data::files::kFloorFormat1Blocks));
  std::filesystem::remove(path("1-5F2.DAT"));
  shell.rig.device.script().key("x");
  ASSERT_EQ(load(), Outcome::Ready);
  // States are indexed from floor - 1: index 2 is floor 3 in format 1, index 4 is floor 5 without
  // a file.
  EXPECT_EQ(t().FloorFileState(2), Single(1));
  EXPECT_EQ(t().FloorFileState(4), Single(0));
  EXPECT_EQ(t().StoredFloorSettings(4, 4), Single(1));
  EXPECT_EQ(t().StoredFloorSettings(2, 4), Single(0));
  // The row follows the floor number, 7 + floor: floor 3 on row 10, floor 5 on row 12, and floor 1
  // would be on row 8.
  EXPECT_TRUE(printed(4, 10, "地下 3階のＭＡＰデータは旧形式です"));
  EXPECT_TRUE(printed(4, 12, "地下 5階のＭＡＰデータがありません"));
  EXPECT_FALSE(printed(4, 8, "地下 1階のＭＡＰデータがありません"));
  // The format-1 floor keeps its first setting and loses nothing else of it.
  moveTo(3);
  EXPECT_EQ(data::floor::eventCode(t(), 2, 2, data::floor::kFirstSetting), data::floor::kUpStairs);
  EXPECT_EQ(data::floor::eventCode(t(), 3, 4, data::floor::kSecondSetting), 0);
  EXPECT_EQ(t().FloorTexts(7, 1), Single(0));
}

TEST_F(Floors, ListPlacesFloorsInTwoColumnsOf15) {
  EXPECT_EQ(sjis::toUtf8(floorListLine(16, 0)), "地下16階のＭＡＰデータがありません");
  EXPECT_EQ(sjis::toUtf8(floorProgressLine(30)), "ただいま 地下 30 階　ＭＡＰ ＤＡＴＡ 読み込み中");
}

TEST_F(Floors, AShortFormat1FloorIsUnrecoverable) {
  writeScenario({.floors = 2});
  keepLines("1-2F2.DAT", "1-2F.DAT", 500);
  EXPECT_EQ(tarno::test::errorOf([&] { load(); }), error::kPastEnd);
}

TEST_F(Floors, EveryFloorDecodesAsItWasWritten) {
  loadFloors(4);
  for (int f = 1; f <= 4; ++f) {
    EXPECT_EQ(moveTo(f), FloorChange::Entered);
    // Compares the whole map, the settings and the texts with the copy taken when the floor was
    // written; floors starts at index 0, hence f - 1.
    EXPECT_EQ(currentFloor(t()), floors[f - 1]) << f;
    EXPECT_EQ(t().RoomMarks(3, 3), Single(1));
  }
  EXPECT_TRUE(printed(29, 11, "別の階へ移動しています"));
}

TEST_F(Floors, ABeatenRoomComesBackOnTheNextDecode) {
  loadFloors(2);
  moveTo(1);
  // Changes the current floor's map, not the store, so decoding floor 1 again brings the mark back
  // to 1.
  t().FloorMap(3, 3, data::floor::layer::kRoomMark) = 2;
  moveTo(2);
  moveTo(1);
  EXPECT_EQ(t().FloorMap(3, 3, data::floor::layer::kRoomMark), Single(1));
}

TEST_F(Floors, ShortLivedEffectsEndOnAFloorChange) {
  loadFloors(1);
  struct Case {
    double identification, mapView, identificationAfter, mapViewAfter;
  };
  // The first case lies in the range that ends, the second in the range that lasts: 3002 drops to
  // 0 while 3003 stays. Moving to the floor the party is already on is enough to trigger it.
  for (const Case& c : {Case{3002, 2, 0, 0}, Case{3003, 99, 3003, 99}}) {
    t().PartyState(pe::kIdentification) = c.identification;
    t().ParameterBlock(41) = c.mapView;
    moveTo(1);
    EXPECT_EQ(t().PartyState(pe::kIdentification), Single(c.identificationAfter));
    EXPECT_EQ(t().ParameterBlock(41), Single(c.mapViewAfter));
  }
}

TEST_F(Floors, TheTravelSpellShowsTheMessageOnRow18) {
  loadFloors(1);
  t().ParameterBlock(30) = 1;
  moveTo(1);
  EXPECT_TRUE(printed(29, 18, "別の階へ移動しています"));
  // printed looks in the draw log and still finds the message; row reads the screen as it stands
  // now.
  EXPECT_EQ(row(18).find("別"), std::string::npos) << "blanked afterwards";
}

// Starts each test on floor 1 of a loaded scenario whose second floor has no file. The previous
// floor and position get recognisable values, 101 and 305, so a save can be told from the current
// state. The user file is deleted after the load, which needs it, so its presence later proves
// that a save took place.
class MissingFloor : public Floors {
 protected:
  void SetUp() override {
    writeScenario({.floors = 2});
    std::filesystem::remove(path("1-2F2.DAT"));
    shell.rig.device.script().key("x");
    ASSERT_EQ(load(), Outcome::Ready);
    data::party::setFloor(t(), 1);
    data::party::setX(t(), 7);
    t().PartyState(pe::kPreviousFloorAndFacing) = 101;
    t().PartyState(pe::kPreviousPosition) = 305;
    std::filesystem::remove(path("1-C2.DAT"));
  }
};

TEST_F(MissingFloor, NoEndsTheProgramWithoutSaving) {
  shell.rig.device.script().click(298, 350).key("n");
  EXPECT_EQ(moveTo(2), FloorChange::EndProgram);
  EXPECT_NE(row(11).find("移動先のマップデータファイルがありません"), std::string::npos);
  EXPECT_TRUE(shell.rig.device.script().empty()) << "the click between the buttons was ignored";
  EXPECT_FALSE(std::filesystem::exists(path("1-C2.DAT")));
}

TEST_F(MissingFloor, YesSavesThePartyWhereItStoodBefore) {
  shell.rig.device.script().click(250, 350);
  EXPECT_EQ(moveTo(2), FloorChange::EndProgram);
  ASSERT_TRUE(std::filesystem::exists(path("1-C2.DAT")));
  EXPECT_EQ(t().PartyState(pe::kFloorAndFacing), Single(101));
  EXPECT_EQ(t().PartyState(pe::kPosition), Single(305));
}

TEST_F(MissingFloor, TheDungeonsEntryFindsEmptySquares) {
  // Fills the current floor with real content first; otherwise the empty squares after the second
  // move would prove nothing.
  moveTo(1, 1000);
  EXPECT_EQ(moveTo(2, 1000), FloorChange::Entered);
  EXPECT_EQ(currentFloor(t()), currentFloor(*std::make_unique<data::Tables>()));
}

TEST_F(Floors, TestPlayGoesOnWithoutAWait) {
  writeScenario({.floors = 2});
  t().ParameterBlock(data::pb::kTestPlayState) = 1;
  written->PartyState(pe::kFloorAndFacing) = 200;
  Random random(3);
  // Replaces the user file that writeScenario made, so the changed party position is what the load
  // reads.
  data::files::writeUserFile(files(), *written, random, "1");
  // No key is scripted: the load has to finish without the wait that the other tests answer with
  // x.
  EXPECT_EQ(load(), Outcome::Ready);
  EXPECT_EQ(t().ParameterBlock(data::pb::kTestPlayState), Single(2));
}

}  // namespace
}  // namespace tarno::load::test
