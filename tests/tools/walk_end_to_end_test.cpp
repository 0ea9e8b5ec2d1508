// The dungeon walk as a player meets it: a scenario written by the fixture
// tool, played by the headless tool from the town into the dungeon and back,
// and judged by the final screen, the user file and the media commands.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/sjis.hpp"
#include "data/files/editor_readers.hpp"
#include "platform/files.hpp"
#include "data/builtin_words.hpp"
#include "support/held_folders.hpp"
#include "support/pictures.hpp"
#include "support/played_scenario.hpp"

namespace tarno {
namespace {

using test::hasGraphicText;
using test::Report;
using test::textAt;

/// The town's "7", the entry screen's "0" and the camp's "0": the party
/// stands on floor 1's up stairs, asked whether to climb them.
constexpr const char* kIntoTheDungeon = "key 7\nkey 0\nkey 0\n";

// Runs of one test share one folder. A play() that enters the dungeon changes the user file, and
// the next play() starts from that file, so a test that needs the old start calls writeScenario()
// again in between.
class WalkEndToEnd : public testing::Test {
 protected:
  // Gives each test the plain scenario. A test with options of its own writes over it before its
  // first run.
  void SetUp() override { writeScenario(""); }

  /// Writes the scenario afresh, with the fixture tool's `options` added.
  void writeScenario(const std::string& options) { ASSERT_EQ(scenario.write(options), ""); }
  // Nothing is reset here: the run starts from whatever the folder holds. `extra` carries options
  // for the tool itself, such as the media log.
  Report play(const std::string& keys, const std::string& extra = "") { return scenario.play(keys, extra); }
  std::string userFile() const { return scenario.userFile(); }

  /// The party's square and facing as the user file holds them.
  std::pair<double, double> savedPlace() {
    // Reads the scenario back through the editor's own reader instead of picking bytes out of the
    // file. The built-in words have to be in the tables before the startup terms are taken from
    // them, and the terms before the read, which is handed the same tables.
    auto t = std::make_unique<data::Tables>();
    data::setBuiltinWords(*t);
    const data::files::StartupTerms startupTerms = t->TermTable;
    platform::FileSystem fs(test::holdFolder(dir()));
    const data::files::EditorScenario read = data::files::readEditorScenario(fs, *t, "1", 2, startupTerms);
    // EXPECT and not ASSERT, since an ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(read.outcome, data::files::ScenarioRead::Read);
    EXPECT_EQ(data::files::acceptEditorScenario(*t, read.checks, read.pin), data::files::ScenarioCheck::Ready);
    // The second value packs the square as east times 100 plus north: 201 is east 2, north 1.
    return {t->PartyState(9), t->PartyState(10)};
  }

  const std::filesystem::path& dir() const { return scenario.dir(); }
  // One adventurer more than the party holds: the fourth is the one whom the camp's search can
  // find and add.
  test::PlayedScenario scenario{"--floors 3 --adventurers 4 --party 3"};
};

TEST_F(WalkEndToEnd, TheTownsSevenShowsTheEntryScreen) {
  const Report r = play("key 7\n");
  EXPECT_TRUE(textAt(r, 36, 1, "パーティは"));
  EXPECT_TRUE(textAt(r, 27, 7, "Ｄｕｎｇｅｏｎ に入っていきます"));
  EXPECT_TRUE(textAt(r, 1, 17, "７･Ｇ･／　直進する　 ８･Ｆ･↑  前進する　 ９･Ｐ･＊  扉を開く"));
  EXPECT_TRUE(hasGraphicText(r, "146 211 1x1 13 1  表示時間変更  (C)"));
  EXPECT_TRUE(hasGraphicText(r, "328 211 1x1 13 0    ＰＬＡＹ開始    (P)"));
}

TEST_F(WalkEndToEnd, StartingSavesAndShowsTheCampWithItsMusic) {
  std::ofstream(dir() / "1-CITY.MID") << "music";
  const std::string before = userFile();
  const Report r = play("key 7\nkey 0\n", scenario.mediaLogOption());
  // Entering is itself a save, so the file must differ as soon as the camp shows. Other tests rely
  // on this when they take the file after an entry as their reference.
  EXPECT_NE(userFile(), before);
  EXPECT_TRUE(textAt(r, 23, 1, "パーティは休息しています"));
  EXPECT_TRUE(textAt(r, 29, 12, "何をしますか ?"));
  EXPECT_TRUE(hasGraphicText(r, "8 264 1x1 13 0 行動を再開する"));
  // The same label must be drawn twice, at the head of the menu and again at the bottom right.
  EXPECT_TRUE(hasGraphicText(r, "448 408 1x1 13 0 行動を再開する"));
  EXPECT_TRUE(hasGraphicText(r, "8 408 1x1 1 # ＳＡＶＥしないで終了する"));
  const std::vector<std::string> commands = scenario.media();
  const auto camp = std::find(commands.begin(), commands.end(), "OPEN SEQUENCER!1-CAMP.MID ALIAS MIDI1");
  // Has to stop the test here when nothing was found, because the next line reads through the
  // iterator.
  ASSERT_NE(camp, commands.end()) << testing::PrintToString(commands);
  // Index 1 is the command logged directly after the OPEN, so no other command may come between
  // opening and playing.
  EXPECT_EQ(camp[1], "PLAY MIDI1");
}

TEST_F(WalkEndToEnd, ResumingFromTheCampStandsOnTheUpStairs) {
  std::ofstream(dir() / "1-CITY.MID") << "music";
  const Report r = play(kIntoTheDungeon, scenario.mediaLogOption());
  EXPECT_TRUE(textAt(r, 32, 8, "登り階段があります"));
  EXPECT_TRUE(textAt(r, 34, 10, "登りますか ?"));
  EXPECT_TRUE(hasGraphicText(r, "250 215 1x1 13 ＹＥＳ"));
  EXPECT_TRUE(hasGraphicText(r, "350 215 1x1 13 ＮＯ"));
  const std::vector<std::string> commands = scenario.media();
  const auto dungeon = std::find(commands.begin(), commands.end(), "OPEN SEQUENCER!1-DUNGEO.MID ALIAS MIDI1");
  ASSERT_NE(dungeon, commands.end()) << testing::PrintToString(commands);
  // Index -1 is the command directly before the OPEN: the music that was playing must be closed
  // before the next one takes the alias MIDI1. The camp's commands come earlier in the log, so
  // there is an entry to look at.
  EXPECT_EQ(dungeon[-1], "CLOSE MIDI1");
}

TEST_F(WalkEndToEnd, NoStaysAndYesLeadsBackToTheTownWithTheFileAsTheEntryWroteIt) {
  // The scenario isn't written again between the two runs, so the second starts from the file the
  // first one left and enters with key 7 once more.
  const Report no = play(std::string(kIntoTheDungeon) + "key n\n");
  EXPECT_FALSE(textAt(no, 32, 8, "登り階段があります"));
  const std::string entered = userFile();
  const Report yes = play(std::string(kIntoTheDungeon) + "key y\n");
  EXPECT_TRUE(textAt(yes, 31, 2, "どこへ行きますか ?"));
  // Compares the lengths only, not the contents.
  EXPECT_EQ(userFile().size(), entered.size());
}

TEST_F(WalkEndToEnd, SuspendingEndsTheRunAndTheNextRunResumesThere) {
  // North out of the stairs' square, then the camp's suspend.
  const Report suspended = play(std::string(kIntoTheDungeon) + "key n\nkey 6\nkey 8\nkey 1\nkey 6\nkey y\n");
  // "exit" means that the program ended by itself; "script" means that the keys ran out while it
  // was still running.
  EXPECT_EQ(suspended.end, "exit");
  const auto [floorAndFacing, position] = savedPlace();
  // The party enters floor 1 facing north, and key 6 turns it east before key 8 takes the step.
  EXPECT_EQ(floorAndFacing, 101);
  // East 2, north 1: one step east of the stairs at (1, 1).
  EXPECT_EQ(position, 201);
  // A suspended party goes back in through the town's 8, not the 7 of a new entry.
  const Report resumed = play("key 8\nkey 0\nkey 0\n");
  EXPECT_EQ(resumed.end, "script");
  EXPECT_FALSE(textAt(resumed, 23, 1, "パーティは休息しています"));
  // Resuming must leave the saved place as it was, facing included.
  EXPECT_EQ(savedPlace(), (std::pair<double, double>{101, 201}));
}

TEST_F(WalkEndToEnd, QuittingWithoutSavingLeavesTheFileAsTheEntryWroteIt) {
  // This run is played for its save alone; the file it leaves is the reference for the runs below.
  play("key 7\nkey 0\n");
  const std::string entered = userFile();
  // Stops at the question without an answer. The comparison at the end therefore covers both an
  // unanswered and a confirmed quit.
  const Report r = play("key 8\nkey 0\nkey #\n");
  EXPECT_TRUE(textAt(r, 25, 20, "ＳＡＶＥしなくていいですか ?"));
  EXPECT_EQ(play("key 8\nkey 0\nkey #\nkey y\n").end, "exit");
  EXPECT_EQ(userFile(), entered);
}

TEST_F(WalkEndToEnd, DisbandingReturnsToTheTownWithoutAParty) {
  const Report r = play("key 7\nkey 0\nkey 3\nkey y\n");
  EXPECT_TRUE(textAt(r, 31, 2, "どこへ行きますか ?"));
  // Rows 16 to 23 must be blank, as no member is left to list. The row number is added to the
  // message to show which one failed.
  for (int row = 16; row < 24; ++row) EXPECT_EQ(r.rows.at(row), "") << row;
}

/// The map display set to the coordinate line only.
constexpr const char* kCoordinatesOnly = "--set ShopStockInitial,0=5";

// Each case plays its whole path from the town, so a wrong line points to the keys of that case
// and not to something an earlier case left behind.
TEST_F(WalkEndToEnd, TheCoordinateLineFollowsStepsTurnsAndStairs) {
  writeScenario(kCoordinatesOnly);
  // No at the up stairs, two steps north to (1, 3), a turn to the east, then two steps to (3, 3),
  // where the down stairs are.
  const std::string toTheDownStairs = "key n\nkey 8\nkey 8\nkey 6\nkey 8\nkey 8\n";
  // The keys are a std::string so that a case can extend the path above; each line is what row 0
  // must show from column 61 when its keys have run out.
  const struct {
    std::string keys;
    const char* line;
  } cases[] = {
      {"key n\n", " 1階 北 1 東 1 北向"},
      {"key n\nkey 8\nkey 8\n", " 1階 北 3 東 1 北向"},
      {"key n\nkey 8\nkey 8\nkey 6\n", " 1階 北 3 東 1 東向"},
      {toTheDownStairs, " 1階 北 3 東 3 東向"},
      {toTheDownStairs + "key y\n", " 2階 北 2 東 1 東向"},  // the facing is kept
  };
  for (const auto& c : cases) {
    // The play of the case before has saved an entry into this folder; writing afresh gives all
    // cases the same start.
    writeScenario(kCoordinatesOnly);
    const Report r = play(kIntoTheDungeon + c.keys);
    EXPECT_TRUE(textAt(r, 61, 0, c.line)) << c.keys;
  }
  writeScenario(kCoordinatesOnly);
  // The same path with the question left unanswered, so that it is still on the screen.
  const Report stairs = play(kIntoTheDungeon + toTheDownStairs);
  EXPECT_TRUE(textAt(stairs, 32, 8, "下り階段があります"));
  EXPECT_TRUE(textAt(stairs, 34, 10, "下りますか ?"));
}

TEST_F(WalkEndToEnd, AnElevatorMovesToTheChosenFloorOnTheSameSquare) {
  // An event starts with floor, east and north: 1,1,3 is the square two steps north of the up
  // stairs.
  writeScenario(std::string(kCoordinatesOnly) + " --event 1,1,3,0,2,1,3");  // serves floors 1 to 3
  const std::string toTheElevator = std::string(kIntoTheDungeon) + "key n\nkey 8\nkey 8\n";
  const Report asked = play(toTheElevator);
  EXPECT_TRUE(textAt(asked, 29, 8, "エレベーターがあります"));
  EXPECT_TRUE(hasGraphicText(asked, "216 164 1x1 15 どの階へ行きますか ?"));
  writeScenario(std::string(kCoordinatesOnly) + " --event 1,1,3,0,2,1,3");
  // Key 3 picks floor 3. Only the floor changes: the party is still at north 3, east 1, facing
  // north.
  EXPECT_TRUE(textAt(play(toTheElevator + "key 3\n"), 61, 0, " 3階 北 3 東 1 北向"));
}

TEST_F(WalkEndToEnd, ARockSquareSavesAndLeavesTheTownWithoutAParty) {
  // Puts the rock on (1, 2), the first square north of the stairs, so a single step leads into it.
  writeScenario("--event 1,1,2,0,1");
  const std::string intoTheRock = std::string(kIntoTheDungeon) + "key n\nkey 8\n";
  const Report rock = play(intoTheRock);
  EXPECT_TRUE(textAt(rock, 31, 11, "岩の中にいる !!"));
  EXPECT_TRUE(textAt(rock, 31, 13, "ＳＡＶＥします"));
  writeScenario("--event 1,1,2,0,1");
  // Taken after the second writing and before the run, so the difference below is the work of that
  // run alone.
  const std::string before = userFile();
  const Report town = play(intoTheRock + "key 0\n");
  EXPECT_TRUE(userFile() != before);
  EXPECT_TRUE(textAt(town, 31, 2, "どこへ行きますか ?"));
  for (int row = 16; row < 24; ++row) EXPECT_EQ(town.rows.at(row), "") << row;
  // A run without keys shows what the saved file holds: the party must be gone there too, not just
  // on the screen of the run before.
  const Report loadedAgain = play("");
  EXPECT_TRUE(textAt(loadedAgain, 31, 2, "どこへ行きますか ?"));
  for (int row = 16; row < 24; ++row) EXPECT_EQ(loadedAgain.rows.at(row), "") << row;
}

TEST_F(WalkEndToEnd, AFirstFloorWithoutUpStairsIsBadDataAndLeavesTheFileAlone) {
  // Replaces the event on (1, 1), the square of the up stairs where an entry would place the
  // party.
  writeScenario("--event 1,1,1,0,0");
  const std::string before = userFile();
  const Report bad = play("key 7\nkey 0\n");
  EXPECT_TRUE(textAt(bad, 28, 15, "   ＤＡＴＡが違います"));
  writeScenario("--event 1,1,1,0,0");
  // The extra key dismisses the message, and the game goes back to the title and not to the town.
  const Report title = play("key 7\nkey 0\nkey x\n");
  EXPECT_TRUE(hasGraphicText(title, "180 190 2x2 13 シナリオをプレイする"));
  // `before` was read after the first writing, so this also relies on the fixture tool producing
  // the same bytes for the same options.
  EXPECT_EQ(userFile(), before);
}

TEST_F(WalkEndToEnd, TheCampShowsTheMovementHelpAndItsResumeButtonHasAnEdge) {
  const Report help = play("key 7\nkey 0\nkey A\n");
  EXPECT_TRUE(hasGraphicText(help, "36 52 2x2 11 直進する"));
  EXPECT_TRUE(textAt(help, 2, 6, "(Hit 7 or G or T Key)"));
  writeScenario("");
  // The two clicks differ by one pixel: x 17 is just outside the button and leaves the camp
  // standing, x 18 is its first column and resumes the walk.
  const Report outside = play("key 7\nkey 0\nclick 17 256\n");
  EXPECT_TRUE(textAt(outside, 23, 1, "パーティは休息しています"));
  writeScenario("");
  const Report inside = play("key 7\nkey 0\nclick 18 256\n");
  EXPECT_TRUE(textAt(inside, 32, 8, "登り階段があります"));
}

TEST_F(WalkEndToEnd, AMonsterSquareFightsInItsMusicAndTheWalkGoesOnWithTheDungeonsMusic) {
  // A leader group of no members: one round of guarding wins the battle.
  writeScenario("--event 1,1,2,0,10,0 --set MonsterTable,0,8=0 --set MonsterTable,0,9=0");
  std::ofstream(dir() / "1-CITY.MID") << "music";
  // One step north onto the square, then every member guards and the round is confirmed.
  const Report r = play(std::string(kIntoTheDungeon) + "key n\nkey 8\nwait 5000\nkey 5\nkey 5\nkey 5\nkey 1\nwait 3000\n",
                        scenario.mediaLogOption());
  EXPECT_EQ(r.end, "script");
  std::vector<std::string> commands = scenario.media();
  const auto fight = std::find(commands.begin(), commands.end(), "OPEN SEQUENCER!1-FIGHT.MID ALIAS MIDI1");
  ASSERT_NE(fight, commands.end()) << testing::PrintToString(commands);
  // The dungeon's music must be closed directly before the battle's is opened.
  EXPECT_EQ(fight[-1], "CLOSE MIDI1");
  // Searches from the battle's OPEN onward. The dungeon's music was already opened once on entry,
  // and a search from the beginning would find that one and prove nothing.
  const auto after = std::find(fight, commands.end(), "OPEN SEQUENCER!1-DUNGEO.MID ALIAS MIDI1");
  EXPECT_NE(after, commands.end()) << testing::PrintToString(commands);
}

/// One step north from the up stairs, onto the square (1, 2) of floor 1.
const std::string kOntoTheSquare = std::string(kIntoTheDungeon) + "key n\nkey 8\n";
/// The camp of the dungeon entry.
constexpr const char* kIntoTheCamp = "key 7\nkey 0\n";

TEST_F(WalkEndToEnd, ATextSquareShowsItsTextToTheFacingsItNames) {
  // Without a further number the text is shown to a party coming from the south, which faces
  // north.
  writeScenario("--event 1,1,2,0,19,2 --text 1,1,HELLO");
  EXPECT_TRUE(textAt(play(kOntoTheSquare), 37, 9, "HELLO"));
  writeScenario("--event 1,1,2,0,19,2,2 --text 1,1,HELLO");  // shown facing east only
  // The party still faces north here, so a text for the east must stay hidden.
  EXPECT_FALSE(textAt(play(kOntoTheSquare), 37, 9, "HELLO"));
}

TEST_F(WalkEndToEnd, TheRiddlesAnswerMovesThePartyToTheRightOrTheWrongSquare) {
  // The question is text 1, the answer text 2; right to (2, 2), wrong to (4, 4).
  const std::string riddle = std::string(kCoordinatesOnly) + " --event 1,1,2,0,25,22,23,4,4 --text 1,1,WHO? --text 1,2,PQR";
  writeScenario(riddle);
  // Key x puts the question away; only then is the answer asked for.
  EXPECT_TRUE(textAt(play(kOntoTheSquare + "key x\n"), 32, 9, "答は何ですか ?"));
  writeScenario(riddle);
  // The party lands on the square for a right answer and still faces north.
  EXPECT_TRUE(textAt(play(kOntoTheSquare + "key x\nline PQR\n"), 61, 0, " 1階 北 2 東 2 北向"));
  writeScenario(riddle);
  // PQ is only the beginning of PQR and counts as wrong: an answer has to match in full.
  EXPECT_TRUE(textAt(play(kOntoTheSquare + "key x\nline PQ\n"), 61, 0, " 1階 北 4 東 4 北向"));
}

TEST_F(WalkEndToEnd, APictureSquareEndsAtTheWalkAfterAKeyWhateverItsFile) {
  // One and the same end is expected with a good picture, with none and with an unreadable one.
  for (const char* file : {"picture", "missing", "broken"}) {
    writeScenario(std::string(kCoordinatesOnly) + " --event 1,1,2,0,22,10,0,3");
    // writeScenario() isn't relied on to clear the folder, so the picture of an earlier pass is
    // removed here. Removing a file that isn't there is no error.
    std::filesystem::remove(dir() / "AG.BMP");
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address.
    if (file == std::string("picture")) test::writeSmallPicture(dir() / "AG.BMP");
    // Starts with a bitmap's two letters but has no valid header behind them, so the file can be
    // opened and still not be read as a picture.
    if (file == std::string("broken")) std::ofstream(dir() / "AG.BMP", std::ios::binary) << "BM broken";
    // The key after the picture's wait is the walk's: one more step north.
    EXPECT_TRUE(textAt(play(kOntoTheSquare + "key x\nkey 8\n"), 61, 0, " 1階 北 3 東 1 北向")) << file;
  }
}

TEST_F(WalkEndToEnd, AnAltarGivesItsItemForTheWantedOne) {
  // Wanted item 5, given item 6; the first member carries item 5; messages wait for a key.
  const std::string altar = "--event 1,1,2,0,13,0,5,6 --set CharacterTable,0,14=5 --set ParameterBlock,22=10000";
  writeScenario(altar);
  const Report asked = play(kOntoTheSquare);
  EXPECT_TRUE(textAt(asked, 34, 9, "祭壇があります"));
  EXPECT_TRUE(hasGraphicText(asked, "206 190 1x1 15 だれが奉納しますか ?"));
  writeScenario(altar);
  const Report given = play(kOntoTheSquare + "key 1\nkey 1\n");
  EXPECT_TRUE(textAt(given, 34, 9, "アレン は"));
  EXPECT_TRUE(textAt(given, 32, 11, "何かを得た"));
}

TEST_F(WalkEndToEnd, AnHpFountainFillsTheMembersHp) {
  // Cell 5 is the HP limit. It is raised to 9 so that the filled value can be told from the one
  // before.
  const std::string fountain = "--event 1,1,2,0,14,12 --set CharacterTable,0,5=9";
  writeScenario(fountain);
  const Report asked = play(kOntoTheSquare + "key 1\n");
  EXPECT_TRUE(textAt(asked, 34, 9, "泉があります"));
  EXPECT_TRUE(hasGraphicText(asked, "212 190 1x1 15 だれが入りますか ?"));
  EXPECT_TRUE(textAt(asked, 26, 10, "アレン に何かが起こった"));
  writeScenario(fountain);
  // One key more than above, to put the message away. The number left of the slash is the current
  // HP, which must have reached the limit of 9.
  EXPECT_TRUE(textAt(play(kOntoTheSquare + "key 1\nkey x\n"), 55, 16, "   9 /"));
}

TEST_F(WalkEndToEnd, TheCampReordersTheParty) {
  EXPECT_TRUE(textAt(play(std::string(kIntoTheCamp) + "key 2\n"), 19, 1, " 1 番目は誰にしますか ?"));
  writeScenario("");
  // The keys name members by their old places: third, first, second. Row 3 then shows the old
  // third member and row 4 the old first.
  const Report reordered = play(std::string(kIntoTheCamp) + "key 2\nkey 3\nkey 1\nkey 2\n");
  EXPECT_TRUE(textAt(reordered, 13, 3, "カイ"));
  EXPECT_TRUE(textAt(reordered, 13, 4, "アレン"));
  writeScenario("");
  // Key 0 after one choice drops the whole reordering: the first and third members are back on
  // rows 3 and 5.
  const Report cancelled = play(std::string(kIntoTheCamp) + "key 2\nkey 3\nkey 0\n");
  EXPECT_TRUE(textAt(cancelled, 13, 3, "アレン"));
  EXPECT_TRUE(textAt(cancelled, 13, 5, "カイ"));
}

TEST_F(WalkEndToEnd, TheCampFindsAdventurersOrSensesThem) {
  // The fourth adventurer, outside the party, lies on floor 1 at (1, 1).
  const std::string lying = "--set CharacterTable,3,2=1005 --set CharacterTable,3,3=101";
  writeScenario(lying);
  // The three runs go one key further each time: the number found, the question whom to add, and
  // the new member on row 6 as the party's fourth. Each starts from a fresh scenario.
  EXPECT_TRUE(hasGraphicText(play(std::string(kIntoTheCamp) + "key 4\n"), "180 40 2x2 13  1 人見つかりました"));
  writeScenario(lying);
  EXPECT_TRUE(textAt(play(std::string(kIntoTheCamp) + "key 4\nkey 1\n"), 29, 2, "だれを加えますか ?"));
  writeScenario(lying);
  EXPECT_TRUE(textAt(play(std::string(kIntoTheCamp) + "key 4\nkey 1\nkey 1\n"), 13, 6, "ダナ"));
  // 301 is east 3, north 1: the same row as the party but two squares away. Such an adventurer
  // isn't found, only sensed, with the direction.
  writeScenario("--set CharacterTable,3,2=1005 --set CharacterTable,3,3=301 --set ParameterBlock,22=10000");
  EXPECT_TRUE(textAt(play(std::string(kIntoTheCamp) + "key 4\n"), 31, 20, "東に誰かいるようです"));
  // With the fourth adventurer left where the fixture tool puts him, nothing is sensed.
  writeScenario("--set ParameterBlock,22=10000");
  EXPECT_TRUE(textAt(play(std::string(kIntoTheCamp) + "key 4\n"), 27, 20, "誰もいないようです"));
}

}  // namespace
}  // namespace tarno
