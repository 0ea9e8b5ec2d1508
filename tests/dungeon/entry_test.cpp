// The way into the dungeon as a player meets it: the entry screen and its
// keys and boxes, the placement on the first up-stairs square with a save,
// the camp visited once, and the data check of a floor without up-stairs.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::Edge;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;

// Without a setting the stairs belong to the square's first setting; the placement test passes the
// second one to show that it counts too.
void stairsAt(FloorBuilder& b, int x, int y, int setting = fl::kFirstSetting) {
  b.event(x, y, fl::kUpStairs, {}, setting);
}

TEST(DungeonEntry, TheEntryScreenShowsTheNameTheKeysAndTheBoxes) {
  WalkRig r(Script{}, 1, [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
  r.t.TermTable(0) = "ABCDEFGHIJ";
  r.run(DungeonStep::Start);
  EXPECT_TRUE(r.shows(36, 1, "パーティは"));
  // Ten letters start at column 35, which is (80 - 10) / 2. The particle after the name does not
  // shift it.
  EXPECT_TRUE(r.shows(35, 4, "ABCDEFGHIJ の"));
  EXPECT_TRUE(r.shows(27, 7, "Ｄｕｎｇｅｏｎ に入っていきます"));
  EXPECT_TRUE(r.shows(1, 17, "７･Ｇ･／　直進する　 ８･Ｆ･↑  前進する　 ９･Ｐ･＊  扉を開く"));
  EXPECT_TRUE(r.drewText("146 211 13 1  表示時間変更  (C)"));
  EXPECT_TRUE(r.drewText("328 211 13 0    ＰＬＡＹ開始    (P)"));
  EXPECT_FALSE(r.rowHas(21, "地図を見る"));
}

TEST(DungeonEntry, TheMapLineAndLetterShowOnlyWhenTheScenarioOffersTheMap) {
  // The four modes stand on both sides of each limit: 0 and 5 hide the map line and its letter, 1
  // and 4 show them.
  for (int mode : {0, 1, 4, 5}) {
    WalkRig r(Script{}, 1, [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
    r.t.ShopStockInitial(0) = mode;
    r.run(DungeonStep::Start);
    const bool offered = mode >= 1 && mode <= 4;
    EXPECT_EQ(r.shows(28, 21, "３･Ｖ  地図を見る"), offered) << mode;
    EXPECT_EQ(r.drewText("600 373 13 V"), offered) << mode;
  }
}

TEST(DungeonEntry, ALongNameStartsNoFurtherLeftThanColumnFour) {
  WalkRig r(Script{}, 1, [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
  // Centred like the short name, 76 letters would start at (80 - 76) / 2 = 2. The four blanks
  // checked below show that they start at 4 instead.
  r.t.TermTable(0) = std::string(76, 'N');
  r.run(DungeonStep::Start);
  EXPECT_TRUE(r.shows(0, 4, "    NNN"));
}

TEST(DungeonEntry, ANewPartyIsPlacedOnTheFirstUpStairsAndSavedBeforeTheCamp) {
  // x first, then y; the second setting counts as well.
  WalkRig r(Script().key("0"), 1, [](FloorBuilder& b, int) {
    // (9, 1) has the smallest y but loses, because the search goes by x first. Of the two stairs
    // at x 4, y 12 comes before y 15, although it lies in the second setting.
    stairsAt(b, 9, 1);
    stairsAt(b, 4, 12, fl::kSecondSetting);
    stairsAt(b, 4, 15);
  });
  r.t.CharacterTable(0, 2) = 3;
  r.run(DungeonStep::Start);
  EXPECT_EQ(r.t.PartyState(10), 412);
  // Floor 1 is added as 1000 to the 3 that was already there, so the old part of the cell survives
  // the placement.
  EXPECT_EQ(r.t.CharacterTable(0, 2), 1003);
  EXPECT_EQ(r.t.CharacterTable(1, 3), 412);
  // The only key is used up by the entry screen, so the script ends at the camp's first wait; a
  // file that exists by then was saved before the camp.
  EXPECT_TRUE(r.fileExists("1-C2.DAT"));
  EXPECT_TRUE(r.rowHas(1, "パーティは休息しています"));
}

TEST(DungeonEntry, KeyOneOpensTheMessageTimeDialogThenStartsWithoutTheEntryScreen) {
  // "3" picks 900 in the dialog. No key is left after it, so a second showing of the entry screen
  // would end the script there and the camp's line would be missing.
  WalkRig r(Script().key("1").key("3"), 1, [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
  r.run(DungeonStep::Start);
  EXPECT_EQ(r.t.ParameterBlock(data::pb::kMessageTime), 900);
  EXPECT_TRUE(r.rowHas(1, "パーティは休息しています"));
}

TEST(DungeonEntry, OtherKeysAndClicksOutsideTheBoxesAreIgnored) {
  WalkRig r(Script().key("x").key("2").click(161, 220).click(489, 220).click(300, 220), 1,
            [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
  r.run(DungeonStep::Start);
  EXPECT_TRUE(r.rowHas(7, "に入っていきます"));
  // A click inside the start box does start, which shows that the clicks above were ignored for
  // their position and not for being clicks.
  WalkRig start(Script().click(344, 190), 1, [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
  start.run(DungeonStep::Start);
  EXPECT_TRUE(start.rowHas(1, "パーティは休息しています"));
}

TEST(DungeonEntry, AFloorWithoutUpStairsShowsTheDataMessageAndGoesToTheTitle) {
  // With no floor builder there are no up-stairs. "0" leaves the entry screen and "x" passes the
  // message. The search fails before the save, so no file is written.
  WalkRig r(Script().key("0").key("x"), 1, nullptr);
  EXPECT_EQ(r.run(DungeonStep::Start), Outcome::Title);
  EXPECT_TRUE(r.shows(28, 15, "   ＤＡＴＡが違います"));
  EXPECT_FALSE(r.fileExists("1-C2.DAT"));
}

TEST(DungeonEntry, AResumeKeepsItsSquareAndIsNotSaved) {
  WalkRig r(Script().key("0"), 1, [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
  // The party stands on (7, 8), away from the stairs at (3, 4). Placing it anew would give 304
  // instead of 708.
  r.placeParty(1, 2, 7, 8);
  r.resume();
  EXPECT_EQ(r.t.PartyState(10), 708);
  EXPECT_FALSE(r.fileExists("1-C2.DAT"));
  EXPECT_TRUE(r.rowHas(1, "パーティは休息しています"));
}

TEST(DungeonEntry, TestPlayHasNoEntryScreenNoPlacementAndNoSave) {
  // The script is empty, yet the camp is reached: an entry screen would have ended it at its own
  // wait.
  WalkRig r(Script{}, 1, [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
  r.t.ParameterBlock(data::pb::kTestPlayState) = 2;
  r.placeParty(1, 0, 0, 0);
  r.run(DungeonStep::Start);
  EXPECT_EQ(r.t.PartyState(10), 0);
  EXPECT_FALSE(r.fileExists("1-C2.DAT"));
  EXPECT_TRUE(r.rowHas(1, "パーティは休息しています"));
}

TEST(DungeonEntry, LevitationAndInvisibilityEndOnEntering) {
  WalkRig r(Script{}, 1, [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
  // Even 5 is cleared on entering, while after a battle a 2 stays. Test play is used here only to
  // get past the entry screen without a key.
  r.t.PartyState(16) = 5;
  r.t.PartyState(17) = 5;
  r.t.ParameterBlock(data::pb::kTestPlayState) = 2;
  r.run(DungeonStep::Start);
  EXPECT_EQ(r.t.PartyState(16), 0);
  EXPECT_EQ(r.t.PartyState(17), 0);
}

TEST(DungeonEntry, ResumingTheCampStartsTheDungeonMusicUnlessMusicIsOff) {
  for (int off : {0, 1}) {
    // The first "0" leaves the entry screen, the second resumes from the camp.
    WalkRig r(Script().key("0").key("0"), 1, [](FloorBuilder& b, int) { stairsAt(b, 3, 4); });
    r.t.ParameterBlock(data::pb::kMusicOff) = off;
    r.resume();
    const std::vector<std::string> on{"OPEN SEQUENCER!1-CAMP.MID ALIAS MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                      "OPEN SEQUENCER!1-DUNGEO.MID ALIAS MIDI1", "PLAY MIDI1"};
    // With music off nothing is opened or played, but one CLOSE is still sent.
    EXPECT_EQ(r.mediaLog(), off ? std::vector<std::string>{"CLOSE MIDI1"} : on);
  }
}

}  // namespace
}  // namespace tarno::dungeon
