// The town hub driven as a player would, on tables filled in-process: its
// menu with and without a party, refusals, the music and its fallbacks,
// saving and ending, and the way out of the facilities.

#include "data/parameter_block.hpp"
#include "shell/town_hub.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/error_of.hpp"
#include "data/builtin_words.hpp"
#include "data/files/scenario_files.hpp"
#include "editor/new_scenario.hpp"
#include "editor/sample_roster.hpp"
#include "platform/headless/script.hpp"
#include "shell/facility_exit.hpp"
#include "party_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;
using platform::ProgramEnd;
using platform::Script;
namespace pb = data::pb;

// Each rig is one session. hub() plays the script until a step leaves the town or the input runs
// out, and the checks then read the screen, tables, media log and folder that the run left behind.
struct TownRig : test::PartyRig {
  using PartyRig::PartyRig;
  Handovers handovers;
  /// Runs the hub; the step it leaves for, or Ended when the script ran out.
  Step hub() {
    // Only ProgramEnd becomes a step. Any other exception, such as the write error of a failed
    // save, passes through to the test.
    try {
      return townHub(ctx, state, handovers.town, handovers.training);
    } catch (const ProgramEnd&) {
      return Step::Ended;
    }
  }
  std::vector<std::string> mediaLog() {
    std::vector<std::string> log;
    for (const auto& e : rig.platform.media().log()) log.push_back(e.command);
    return log;
  }
  /// The colour of the grid cell at (column, row).
  int colourAt(int column, int row) { return screen().cell(column, row).colour; }
  // Binary mode gives the bytes as they are on disk. A file that cannot be opened reads as an
  // empty string, so a test that expects "\n" also proves that the file is there.
  std::string fileText(const std::string& name) {
    std::ifstream in(rig.folder.path() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST(TownHub, WithoutAPartyShowsTheEntriesWithTheirTextsAndColours) {
  // With no input at all the hub draws its menu and ends when it waits for a key or click, so the
  // checks see the untouched menu.
  TownRig r(Script{});
  EXPECT_EQ(r.hub(), Step::Ended);
  EXPECT_NE(r.row(0).find("TOWN TEST"), std::string::npos);
  EXPECT_EQ(r.colourAt(34, 0), 5);
  EXPECT_NE(r.row(2).find("どこへ行きますか ?"), std::string::npos);
  struct Case {
    int column, row;
    std::string text;
    int colour;
  };
  const std::vector<Case> cases{
      {2, 4, "1   居酒屋", 2}, {2, 6, "2   商店", 2},  {2, 8, "3   宿屋", 2},     {2, 10, "4   神殿", 2},
      {2, 12, "5   宮殿", 2},  {39, 4, "6   冒険者ギルド", 6}, {39, 6, "7   地下迷宮に入る", 2},
      {39, 8, "8   迷宮内でＳＡＶＥしたところから再開", 2},   {39, 10, "9   ＳＡＶＥしてプログラムを終了する", 6},
  };
  // Rows 4 to 10 hold a left and a right entry, so the text is searched for in the whole row,
  // while the colour is read at the entry's own column: in row 4, column 2 has colour 2 and column
  // 39 has colour 6.
  for (const Case& c : cases) {
    EXPECT_NE(r.row(c.row).find(c.text), std::string::npos) << c.text;
    EXPECT_EQ(r.colourAt(c.column, c.row), c.colour) << c.text;
  }
  const std::vector<std::string> texts = r.graphicTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "312 216 1x1 1 #   ＳＡＶＥしないで終了する"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "104 246 1x1 13 ｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 9 Key｣"),
            texts.end());
  // The guild's box and no box for the refused entries.
  int boxes = 0;
  for (const platform::DrawOp& op : r.screen().drawLog()) {
    if (op.kind == platform::DrawOp::Kind::Box && op.colour == 15) ++boxes;
  }
  EXPECT_EQ(boxes, 2);  // entries 6 and 9
}

// The generation of a hub that got no input is the yardstick. An equal number after all the
// refused keys and clicks means that none of them drew anything, not even the same menu again.
TEST(TownHub, RefusedEntriesCauseNoRedraw) {
  TownRig still(Script{});
  still.hub();
  // The clicks at (29, 80) and (627, 80) are at the height of the one at (313, 80) that opens the
  // guild in a later test, and must still do nothing.
  TownRig r(Script().key("2").key("7").key("8").key("0").key("x").click(100, 99).click(29, 80).click(627, 80));
  EXPECT_EQ(r.hub(), Step::Ended);
  EXPECT_EQ(r.screen().generation(), still.screen().generation());
}

TEST(TownHub, WithOneMemberThePanelRowShowsNameClassAcHpAndLevel) {
  TownRig r(Script{}, 1, 1);
  // Columns 4 and 5 are the current and the highest hit points and column 2 is the level. Three
  // different values show up a swapped field: they must appear as "7 / 12" and "3".
  r.tables->CharacterTable(0, 4) = 7;
  r.tables->CharacterTable(0, 5) = 12;
  r.tables->CharacterTable(0, 2) = 3;
  r.hub();
  // Back in Shift_JIS a full-width character takes two bytes, as it takes two columns on the
  // screen, so the offsets below are screen columns. In the UTF-8 text of row() they would shift
  // with every Japanese character before them.
  const std::string line = sjis::fromUtf8(r.row(16));
  EXPECT_EQ(line.substr(13, r.tables->CharacterNames(0).size()), r.tables->CharacterNames(0));
  EXPECT_EQ(line.substr(35, r.tables->ClassNames(0).size()), r.tables->ClassNames(0));
  EXPECT_EQ(line.substr(49, 4), " 10 ");
  EXPECT_EQ(line.substr(55, 9), "   7 / 12");
  EXPECT_EQ(line.substr(69, 4), "   3");
}

TEST(TownHub, EntryClicksAndKeysLeadWhereTheyShould) {
  struct Case {
    Script script;
    bool testPlay;
    Step step;
  };
  // Step::Ended as the expected step means that the input was ignored and the script ran out in
  // the hub. The click at (500, 40) appears with and without test play to show that the state
  // alone opens the way to the editor.
  std::vector<Case> cases;
  cases.push_back({Script().click(400, 220), false, Step::EndProgram});
  cases.push_back({Script().key("#"), false, Step::EndProgram});
  cases.push_back({Script().click(400, 250), false, Step::Ended});
  cases.push_back({Script().click(500, 40), false, Step::Ended});
  cases.push_back({Script().click(500, 40), true, Step::Editor});
  cases.push_back({Script().key("B"), false, Step::Ended});
  cases.push_back({Script().key("b"), true, Step::Editor});
  for (Case& c : cases) {
    TownRig r(std::move(c.script), 2, 1);
    // The state has to be in the table before hub() runs, as the script is played within that one
    // call.
    r.tables->ParameterBlock(pb::kTestPlayState) = c.testPlay ? 2 : 0;
    EXPECT_EQ(r.hub(), c.step);
  }
}

TEST(TownHub, TheGuildEntryOpensTheTrainingGroundsWithTheirMusicAndTheirWayBack) {
  // The script runs out inside the guild, so the guild's own title is still among the drawn texts.
  // The second rig adds the key "0" to come back, and runs out in the town instead.
  TownRig inside(Script().click(313, 80), 2, 1);
  inside.touch("1-CITY.MID");
  EXPECT_EQ(inside.hub(), Step::Ended);
  const std::vector<std::string> texts = inside.graphicTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "260 10 1x1 13 冒険者ギルド"), texts.end());
  const std::vector<std::string> opened = inside.mediaLog();
  EXPECT_TRUE(std::any_of(opened.begin(), opened.end(), [](const std::string& e) { return e.find("-GUILD.") != std::string::npos; }));

  TownRig back(Script().key("6").key("0"), 2, 1);
  back.touch("1-CITY.MID");
  EXPECT_EQ(back.hub(), Step::Ended);
  EXPECT_NE(back.row(2).find("どこへ行きますか ?"), std::string::npos);
  const std::vector<std::string> log = back.mediaLog();
  // The search for a CLOSE starts at the guild's own command. From the start of the log it would
  // also be met by the CLOSE of the town's music on the way in.
  const auto guild = std::find_if(log.begin(), log.end(), [](const std::string& e) { return e.find("-GUILD.") != std::string::npos; });
  ASSERT_NE(guild, log.end());
  EXPECT_NE(std::find_if(guild, log.end(), [](const std::string& e) { return e.starts_with("CLOSE"); }), log.end());
}

TEST(TownHub, TheFacilitiesAreHandedOverAndLeadBackToTheTown) {
  struct Case {
    std::string key;
    std::string music;
  };
  const std::vector<Case> cases{{"1", "-PUB."}, {"2", "-SHOP."}, {"3", "-HOTEL."}, {"4", "-GOD."}, {"5", "-CASTLE."}};
  // A new rig for each facility keeps one visit's log and tables out of the next. The key "0"
  // leaves the facility, and the question in row 2 shows that the town was drawn again.
  for (const Case& c : cases) {
    Script script = Script().key(c.key);
    // The castle greets first: a key, then NO after the judgement of a party of one.
    if (c.key == "5") script.key("x");
    TownRig r(std::move(script.key("0")), 2, 1);
    r.touch("1-CITY.MID");
    EXPECT_EQ(r.hub(), Step::Ended);
    const std::vector<std::string> log = r.mediaLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& e) { return e.find(c.music) != std::string::npos; }))
        << c.key;
    EXPECT_NE(r.row(2).find("どこへ行きますか ?"), std::string::npos) << c.key;
  }
}

TEST(TownHub, ANewDescentAgesTheMembersOutsideTestPlay) {
  TownRig r(Script().key("7"), 1, 1);
  // The entry of 10 days moves the count in column 6 from -32000 to -31990. Key 7, refused in the
  // menu without a party, leaves the hub here because there is a member to send.
  r.tables->CharacterTable(0, 6) = -32000;
  r.tables->TreasureRankTable(0, 8) = 80;  // code 8: 10 days
  EXPECT_EQ(r.hub(), Step::DungeonNewDescent);
  EXPECT_EQ(r.tables->CharacterTable(0, 6), -31990);
  EXPECT_EQ(r.tables->PartyState(9), 100);
}

TEST(TownHub, TheMusicFallsBackAndIsClosedOnLeaving) {
  struct Case {
    std::vector<std::string> files;
    int format;
    std::vector<std::string> log;
    int formatAfter, musicOff;
  };
  // Formats 0, 1 and 2 play MIDI, WAVE and MP3. If the chosen format has no file, the hub goes
  // over to WAVE and stores 1 as the format. With no WAVE file either, it also sets the music-off
  // flag, and the CLOSE on leaving is still sent: that is the third case.
  const std::vector<Case> cases{
      {{"1-CITY.MID"}, 0, {"OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}, 0, 0},
      {{"1-CITY.WAV"}, 0, {"OPEN 1-CITY.WAV ALIAS WAVE1", "PLAY WAVE1", "CLOSE WAVE1"}, 1, 0},
      {{}, 0, {"CLOSE WAVE1"}, 1, 1},
      {{"1-CITY.WAV"}, 2, {"OPEN 1-CITY.WAV ALIAS WAVE1", "PLAY WAVE1", "CLOSE WAVE1"}, 1, 0},
      {{"1-CITY.MP3"}, 2, {"OPEN 1-CITY.MP3 ALIAS MP31", "PLAY MP31", "CLOSE MP31"}, 2, 0},
  };
  for (const Case& c : cases) {
    TownRig r(Script().key("#"));
    for (const std::string& f : c.files) r.touch(f);
    r.tables->ParameterBlock(pb::kSoundFormat) = c.format;
    r.hub();
    // The logs are compared whole, so an OPEN tried on an absent file or a second CLOSE would fail
    // the case too.
    EXPECT_EQ(r.mediaLog(), c.log);
    EXPECT_EQ(r.tables->ParameterBlock(pb::kSoundFormat), c.formatAfter);
    EXPECT_EQ(r.tables->ParameterBlock(pb::kMusicOff), c.musicOff);
  }
}

TEST(TownHub, SaveAndEndRewritesTheUserFileAndAFailedSaveIsAnErrorThatKeepsTheOldOne) {
  TownRig r(Script().key("9"), 2, 2);
  // The old file is only one short line, so a size above 1000 bytes can come only from the new
  // save.
  r.rig.files.openOutput("1-C2.DAT");
  r.rig.files.writeLine("OLD");
  r.rig.files.close();
  EXPECT_EQ(r.hub(), Step::EndProgram);
  EXPECT_GT(r.fileText("1-C2.DAT").size(), 1000u);

  // Ending with "#" must not save: the file still holds the single newline that touch() left in
  // it.
  TownRig quit(Script().key("#"), 2, 2);
  quit.touch("1-C2.DAT");
  EXPECT_EQ(quit.hub(), Step::EndProgram);
  EXPECT_EQ(quit.fileText("1-C2.DAT"), "\n");

  TownRig failing(Script().key("9"), 2, 2);
  failing.touch("1-C2.DAT");
  // The very first write fails. The error must reach the caller, the file must be closed again,
  // and the old contents must still be there, so the save may not have emptied the old file
  // beforehand.
  failing.rig.files.failNthWrite(1);
  EXPECT_EQ(test::errorOf([&] { failing.hub(); }), error::kWriteFailed);
  EXPECT_FALSE(failing.rig.files.isOpen());
  EXPECT_EQ(failing.fileText("1-C2.DAT"), "\n");
}

TEST(TownHub, AFacilityLeftThroughItsChooserIsClosedOnceAndTheDangerTargetsAreRecounted) {
  TownRig r(Script().key("3").key("0"), 2, 2);
  r.touch("1-CITY.MID");
  // The value -99 is a mark: if it is still there after the visit, the targets were not counted
  // again.
  r.tables->ResistanceTargets(0, 0) = -99;
  EXPECT_EQ(r.hub(), Step::Ended);
  const std::vector<std::string> log = r.mediaLog();
  // The exact count matters: a third CLOSE would mean that both the inn and the hub had closed the
  // inn's music.
  EXPECT_EQ(std::count(log.begin(), log.end(), "CLOSE MIDI1"), 2) << "the town's, then the inn's";
  EXPECT_NE(r.tables->ResistanceTargets(0, 0), -99);
  EXPECT_NE(r.row(2).find("どこへ行きますか ?"), std::string::npos);
}

}  // namespace
}  // namespace tarno::shell
