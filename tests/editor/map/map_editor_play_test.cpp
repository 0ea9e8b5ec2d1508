// The map editor driven from outside as an author meets it: a scenario
// written by the fixture tool, the headless tool's keys in, its screen and
// the scenario's files out (the tools run in the test's process).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/headless_fixture.hpp"
#include "support/played_scenario.hpp"
#include "support/tool_report.hpp"
#include "support/tools_in_process.hpp"

namespace tarno::editor::map {
namespace {

using tarno::test::hasGraphicText;
using tarno::test::Report;
using tarno::test::textAt;

/// "3", "1" open the scenario in slot 1 for editing, "2" the map editor.
constexpr const char* kToTheMapEditor = "key 3\nkey 1\nkey 2\n";
// The default scenario of these tests. One test sets SystemSettings,3 to 0 instead and finds a
// line of the floor settings screen gone.
constexpr const char* kScenario =
    "--floors 3 --set SystemSettings,3=1 --set FloorEntryRules,0,0=0 --set FloorEntryRules,0,1=0";

// A scenario in a folder of its own. Every edit() and play() is a separate run of the program on
// that folder, so only what a run has saved reaches the next one; a script that ends before a save
// leaves the files as they were.
class MapScenario {
 public:
  // dir() may be used here because folder_ is built before the constructor's body runs. A failure
  // is reported with EXPECT, as gtest's ASSERT macros return from the function and cannot stand in
  // a constructor.
  explicit MapScenario(const std::string& options = kScenario) {
    const test::ToolRun run = test::fixtureInProcess("--dir '" + dir() + "' --slot 1 " + options);
    EXPECT_EQ(run.exitCode, 0) << run.out;
  }

  /// The map editor, then `keys` (script lines).
  Report edit(const std::string& keys, const std::string& extra = "") {
    // The prefix leads to the floor choice, so `keys` starts with the floor's number.
    const std::string script = kToTheMapEditor + keys;
    std::ofstream(dir() + "/script.txt") << script;
    return test::reportOf(test::headlessInProcess("--dir '" + dir() + "' " + extra, script).out);
  }

  /// A new run of the program on the folder: the town, then `keys`.
  Report play(const std::string& keys) {
    // Starts at the town instead of the editor and sees the floors as they were last saved.
    return test::reportOf(test::headlessInProcess("--dir '" + dir() + "'", test::kToTheTown + keys).out);
  }

  /// The floors as the map editor reads them back, and whether all were accepted.
  test::ToolRun floors() const {
    return test::floorsInProcess("--dir '" + dir() + "' --slot 1");
  }

  // Reads the whole file in binary mode, so that two states can be compared byte for byte. A file
  // that cannot be opened gives an empty string.
  std::string bytes(const std::string& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string dir() const { return folder_.path().string(); }
  /// The screens `--pauses` kept, for the option `pausesOption()` gives.
  std::string pauses() const { return bytes("pauses.txt"); }
  // The path is quoted for the tool's option line, and it is the same file pauses() reads.
  std::string pausesOption() const { return "--pauses '" + dir() + "/pauses.txt'"; }
  std::filesystem::path path(const std::string& name) const { return folder_.path() / name; }

 private:
  test::TempFolder folder_;
};

// Compares whole lines: a listing line that merely begins with the wanted text does not count.
bool hasLine(const std::string& out, const std::string& line) {
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    if (l == line) return true;
  }
  return false;
}

// The large numbers stand 96 apart: 1 at x 120, 3 at x 312, so a fourth would stand at 408. The
// key '4' and the click at x 400 both try that missing floor, and the choice must still be on the
// screen afterwards.
TEST(MapEditorPlay, TheFloorChoiceShowsTheScenariosFloorsOnly) {
  MapScenario s;
  const Report r = s.edit("key 4\nclick 400 150\n");
  EXPECT_TRUE(textAt(r, 17, 5, "地下何階を変更しますか ?"));
  EXPECT_TRUE(textAt(r, 46, 5, "0    ＭＥＮＵに戻る"));
  EXPECT_TRUE(textAt(r, 27, 22, "全ＭＡＰを自動作成する"));
  EXPECT_TRUE(textAt(r, 17, 23, "(従来の ＭＡＰ ＤＡＴＡ はすべて削除されます)"));
  EXPECT_TRUE(hasGraphicText(r, "150 22 2x2 13 ＭＡＰ　ＥＤＩＴＯＲ"));
  EXPECT_TRUE(hasGraphicText(r, "80 144 1x1 13 1"));
  EXPECT_TRUE(hasGraphicText(r, "120 135 2x2 13 1"));
  EXPECT_TRUE(hasGraphicText(r, "312 135 2x2 13 3"));
  EXPECT_FALSE(hasGraphicText(r, "368 144 1x1 13 4"));

  const Report back = s.edit("key 0\n");
  EXPECT_TRUE(textAt(back, 27, 8, "どれを変更しますか ?"));
}

// Three runs, each going further: to the menu of modes, into the wall mode, and through a change
// to its save. The first two save nothing, so the third still starts from the untouched floor.
TEST(MapEditorPlay, AWallSavedRewritesOnlyTheFloor) {
  MapScenario s;
  // Taken before any edit, to show that saving a wall writes neither of these files.
  const std::string system = s.bytes("1-S2.DAT"), user = s.bytes("1-C2.DAT");
  const Report modes = s.edit("key 1\n");
  EXPECT_TRUE(textAt(modes, 55, 4, "どれにしますか ?"));
  EXPECT_TRUE(textAt(modes, 56, 8, "1  壁の変更"));
  EXPECT_TRUE(textAt(modes, 56, 14, "3  部屋の変更"));
  EXPECT_TRUE(textAt(modes, 0, 0, "地下 1階"));
  EXPECT_TRUE(textAt(modes, 2, 22, " 0 1 2 3 4 5 6 7 8 910111213141516171819"));

  const Report walls = s.edit("key 1\nkey 1\nkey 2\n");
  EXPECT_TRUE(textAt(walls, 50, 0, "何も無い（左を修正）   (Z Key)"));
  EXPECT_TRUE(textAt(walls, 50, 21, "通行自由の透明壁(下)   (L Key)"));
  EXPECT_TRUE(textAt(walls, 6, 1, "- 変更箇所(カーソルキー・マウスで移動)"));
  EXPECT_TRUE(hasGraphicText(walls, "400 414 1x1 13 ３Ｄ表示の確認         (P Key)"));
  EXPECT_TRUE(textAt(walls, 9, 0, "19  0"));

  // The click falls on square (2, 2), whose inside begins at x 16 * 2 + 20 = 52 and y 18 * (21 -
  // 2) = 342. 'e' sets the wall there, 'q' leaves the mode and the last '1' saves.
  const Report saved = s.edit("key 1\nkey 1\nkey 6\nkey 6\nclick 56 350\nkey e\nkey q\nkey 1\n");
  EXPECT_TRUE(textAt(saved, 32, 5, "どうしますか ?"));
  EXPECT_EQ(s.bytes("1-S2.DAT"), system);
  EXPECT_EQ(s.bytes("1-C2.DAT"), user);
  // A line of the listing is floor, x, y and the eight layers: here floor 1, square (2, 2), with 4
  // in layer 1, the west edge.
  EXPECT_TRUE(hasLine(s.floors().out, "1 2 2 0 4 0 0 0 0 0 0"));
}

// The view opens facing north and '6' turns it to the east. The line for 'm' names what the key
// would do next, so it changes to the opposite once the darkness is shown.
TEST(MapEditorPlay, ThePreviewTurnsAndShowsTheDarkness) {
  MapScenario s;
  const Report open = s.edit("key 1\nkey 1\nkey p\n");
  EXPECT_TRUE(textAt(open, 54, 2, "北 を向いています"));
  EXPECT_TRUE(textAt(open, 51, 4, "暗闇を表示する        (M Key)"));
  EXPECT_TRUE(textAt(open, 48, 18, "前に進む    ↑ Key  or  ８ Key"));
  const Report turned = s.edit("key 1\nkey 1\nkey p\nkey 6\nkey m\n");
  EXPECT_TRUE(textAt(turned, 54, 2, "東 を向いています"));
  EXPECT_TRUE(textAt(turned, 51, 4, "暗闇を表示しない      (M Key)"));
}

// The settings are reached through '3' in the menu after 'q'. They are looked at, then left with
// '2', which changes no file, then changed and confirmed, which does change the scenario's system
// file.
TEST(MapEditorPlay, TheFloorsSettingsAreChangedAndSavedWithTheScenario) {
  MapScenario s;
  const Report screen = s.edit("key 1\nkey 1\nkey q\nkey 3\nkey 4\n");
  EXPECT_TRUE(textAt(screen, 29, 0, "地下 1 階"));
  EXPECT_TRUE(textAt(screen, 9, 3, "この階ではすべての魔法が使えない"));
  EXPECT_TRUE(textAt(screen, 52, 3, "Ｙｅｓ"));
  EXPECT_TRUE(textAt(screen, 64, 9, "6   設定変更"));
  EXPECT_TRUE(textAt(screen, 29, 15, "制限はどれにしますか ?"));

  // Read after the first run, which stopped at an open question, and compared after both of the
  // next two.
  const std::string system = s.bytes("1-S2.DAT");
  const Report left = s.edit("key 1\nkey 1\nkey q\nkey 3\nkey 2\n");
  EXPECT_TRUE(textAt(left, 32, 5, "どうしますか ?"));
  EXPECT_EQ(s.bytes("1-S2.DAT"), system);

  // The same way in as for the first screen, then '1' to choose the restriction and '1' to
  // confirm. The listing's second setting becomes 1.
  const Report saved = s.edit("key 1\nkey 1\nkey q\nkey 3\nkey 4\nkey 1\nkey 1\n");
  EXPECT_TRUE(textAt(saved, 32, 5, "どうしますか ?"));
  EXPECT_TRUE(hasLine(s.floors().out, "1 settings 1 1 0 0"));
  EXPECT_NE(s.bytes("1-S2.DAT"), system);

  // With this setting at 0 the line is missing from row 9, and its key '6' is ignored: the closing
  // question still waits.
  MapScenario plain("--floors 3 --set SystemSettings,3=0");
  const Report without = plain.edit("key 1\nkey 1\nkey q\nkey 6\n");
  EXPECT_EQ(without.rows.at(9), "");
  EXPECT_TRUE(textAt(without, 23, 13, "以上の設定でよろしいですか ?"));
}

// One key replaces all floors and returns to the floor choice. The two scenario files must stay
// byte for byte the same while floor 3 must differ.
TEST(MapEditorPlay, EveryFloorIsMadeAnewAndTheScenarioFilesStay) {
  MapScenario s;
  const std::string system = s.bytes("1-S2.DAT"), user = s.bytes("1-C2.DAT"), floor3 = s.bytes("1-3F2.DAT");
  const Report r = s.edit("key $\n");
  EXPECT_TRUE(textAt(r, 17, 5, "地下何階を変更しますか ?"));
  EXPECT_EQ(s.bytes("1-S2.DAT"), system);
  EXPECT_EQ(s.bytes("1-C2.DAT"), user);
  EXPECT_NE(s.bytes("1-3F2.DAT"), floor3);
  // Exit code 0 tells that the reader accepted every new floor.
  const test::ToolRun floors = s.floors();
  EXPECT_EQ(floors.exitCode, 0);
  std::istringstream in(floors.out);
  bool upStairs = false;
  for (int f, x, y, v0; in >> f;) {
    std::string rest;
    // Up stairs are 7 in the low two digits of layer 0, whatever the hundreds hold: 107 % 100 = 7.
    if (in >> x >> y >> v0 && f == 1) upStairs = upStairs || v0 % 100 == 7;
    std::getline(in.ignore(0), rest);
    in.clear();
  }
  EXPECT_TRUE(upStairs);
}

// A floor file that is not there can be created from the editor, while a file that belongs to
// another floor is turned down. The runs build on each other: 'n' must leave the file missing for
// the 'y' run to be asked again.
TEST(MapEditorPlay, AMissingFloorIsOfferedAndAForeignOneRefused) {
  MapScenario s;
  std::filesystem::remove(s.path("1-2F2.DAT"));
  const Report offer = s.edit("key 2\n");
  EXPECT_TRUE(textAt(offer, 20, 8, "ＭＡＰ ＤＡＴＡ がありません"));
  EXPECT_TRUE(textAt(offer, 21, 12, "ＭＡＰ ＤＡＴＡ を作成しますか ?"));
  const Report no = s.edit("key 2\nkey n\n");
  EXPECT_TRUE(textAt(no, 17, 5, "地下何階を変更しますか ?"));
  EXPECT_FALSE(std::filesystem::exists(s.path("1-2F2.DAT")));
  const Report yes = s.edit("key 2\nkey y\n");
  EXPECT_TRUE(textAt(yes, 0, 0, "地下 2階"));
  EXPECT_TRUE(textAt(yes, 55, 4, "どれにしますか ?"));
  EXPECT_TRUE(std::filesystem::exists(s.path("1-2F2.DAT")));

  // Floor 3 under floor 2's name. Overwriting has to be allowed, as the run before has just
  // created the file.
  std::filesystem::copy_file(s.path("1-3F2.DAT"), s.path("1-2F2.DAT"), std::filesystem::copy_options::overwrite_existing);
  const Report refused = s.edit("key 2\n", s.pausesOption());
  EXPECT_TRUE(textAt(refused, 17, 5, "地下何階を変更しますか ?"));
  EXPECT_NE(s.pauses().find("--- pause 1000"), std::string::npos);
  // The message stands only during a pause and the floor choice is back by the end of the run, so
  // it is looked for in the kept screens instead of the final one.
  EXPECT_NE(s.pauses().find("                             ＤＡＴＡが違います"), std::string::npos);
}

// 'r' marks square (0, 0), whose '+' shows at column 3 of row 21. In the saved line layers 1 and 2
// hold the walls of that corner square and layer 3 the room mark.
TEST(MapEditorPlay, RoomsAreMarkedAndSaved) {
  MapScenario s;
  const Report rooms = s.edit("key 1\nkey 3\nkey r\n");
  EXPECT_TRUE(textAt(rooms, 49, 1, "- 変更箇所"));
  EXPECT_TRUE(textAt(rooms, 47, 6, "+  部屋                   (R Key)"));
  EXPECT_TRUE(textAt(rooms, 49, 12, "部屋に初めて入ると必ず"));
  EXPECT_TRUE(textAt(rooms, 3, 21, "+"));
  s.edit("key 1\nkey 3\nkey r\nkey q\nkey 1\n");
  EXPECT_TRUE(hasLine(s.floors().out, "1 0 0 0 1 1 1 0 0 0 0"));
}

// Leaving floor 1 by 'q' is refused when its up stairs are gone, from the wall mode and from the
// room mode alike.
TEST(MapEditorPlay, FloorOneWithoutUpStairsIsNotLeft) {
  // The second scenario puts a 7 into the square's other setting, which does not help: the message
  // asks for the stairs in setting 1.
  for (const char* stairs : {"--event 1,1,1,0,0", "--event 1,1,1,0,0 --event 1,1,1,1,7"}) {
    for (const char* mode : {"key 1\n", "key 3\n"}) {
      MapScenario s(std::string("--floors 3 --set SystemSettings,3=1 ") + stairs);
      const Report r = s.edit(std::string("key 1\n") + mode + "key q\n");
      EXPECT_TRUE(textAt(r, 19, 11, "地下１階では必ず登り階段を設定して下さい")) << stairs << mode;
      EXPECT_TRUE(textAt(r, 21, 13, "（「設定１」のほうで設定して下さい）"));
      EXPECT_TRUE(textAt(r, 31, 17, "Click Left Button"));
      // A further key closes the message and opens the floor-event mode, where stairs can be
      // placed, instead of the mode that was being left.
      const Report on = s.edit(std::string("key 1\n") + mode + "key q\nkey x\n");
      EXPECT_TRUE(textAt(on, 47, 0, "   単なる床               (Z Key)"));
    }
  }
  // The rule holds for floor 1 only: floor 2 with the same square emptied is left as usual.
  MapScenario second("--floors 3 --set SystemSettings,3=1 --event 2,1,1,0,0");
  EXPECT_TRUE(textAt(second.edit("key 2\nkey 1\nkey q\n"), 29, 0, "地下 2 階"));
}

// The option names which write fails and with which error. After 73 the message waits for a key
// and the write is tried again; after 67 the program ends.
TEST(MapEditorPlay, ADiskErrorAtASaveIsRepeatedAndAFullDiskEndsTheRun) {
  MapScenario s;
  const std::string floor1 = s.bytes("1-1F2.DAT");
  const Report protectedDisk = s.edit("key 1\nkey 1\nkey q\nkey 1\n", "--fail-write 1:73");
  EXPECT_TRUE(textAt(protectedDisk, 24, 15, "Hit Any Key"));
  // The message starts at column 63, where eight wide characters fill columns 63 to 78. The ninth
  // needs two columns, so the text goes on in the next row.
  EXPECT_TRUE(textAt(protectedDisk, 63, 15, "ＤＩＳＫが書き込"));
  EXPECT_TRUE(textAt(protectedDisk, 0, 16, "み禁止です"));
  // The first run ended at the message without saving, so the same failure can be met again. This
  // time a key follows, the write is repeated and succeeds.
  const Report repeated = s.edit("key 1\nkey 1\nkey q\nkey 1\nkey x\n", "--fail-write 1:73");
  EXPECT_TRUE(textAt(repeated, 32, 5, "どうしますか ?"));
  EXPECT_NE(s.bytes("1-1F2.DAT"), floor1);

  // Here the second write fails, in the save from the settings screen. After the key the floors
  // must still read back whole, with the setting stored.
  MapScenario scenario;
  scenario.edit("key 1\nkey 1\nkey q\nkey 3\nkey 1\nkey x\n", "--fail-write 2:73");
  const test::ToolRun floors = scenario.floors();
  EXPECT_EQ(floors.exitCode, 0);
  EXPECT_TRUE(hasLine(floors.out, "1 settings 1 0 0 0"));

  MapScenario full;
  const std::string before = full.bytes("1-1F2.DAT");
  const Report ended = full.edit("key 1\nkey 1\nkey q\nkey 1\n", "--fail-write 1:67 " + full.pausesOption());
  // The run ends by itself, not because its keys ran out, and the floor file keeps its old
  // contents.
  EXPECT_EQ(ended.end, "exit");
  EXPECT_EQ(full.bytes("1-1F2.DAT"), before);
  // The screen is gone by then, so the message is read from the kept pauses, where 63 blanks stand
  // for its column.
  EXPECT_NE(full.pauses().find(std::string(63, ' ') + "ＤＩＳＫにスペー"), std::string::npos);
}

/// The scenario of the floor-event mode's walk-through: three adventurers in
/// the party, messages kept until a key.
constexpr const char* kEventScenario =
    "--adventurers 3 --party 3 --floors 3 --set SystemSettings,1=0 --set ParameterBlock,22=10000";

// The whole way of an event: placed on the map, saved, read back by the reader and met by a party
// that walks onto it.
TEST(MapEditorPlay, AnEventPlacedAndSavedIsReadAndMetInTheDungeon) {
  MapScenario s(kEventScenario);
  const Report mode = s.edit("key 1\nkey 2\n");
  EXPECT_TRUE(textAt(mode, 47, 0, "   単なる床               (Z Key)"));
  EXPECT_TRUE(textAt(mode, 47, 22, "N  泥沼                   (N Key)"));
  EXPECT_TRUE(hasGraphicText(mode, "376 414 1x1 13 R  岩　                   (R Key)"));
  EXPECT_TRUE(textAt(mode, 1, 23, "修正終了(SAVE) (Q Key) 他の項目の変更 (O Key)"));
  EXPECT_TRUE(hasGraphicText(mode, "36 360 1x1 13 U"));

  // The click at (43, 350) is square (1, 2): x from 16 + 20 = 36, y from 18 * 19 = 342. The run
  // stops before the save, so the next one repeats the same keys on the same files and adds 'q'
  // and '1'.
  const Report pit = s.edit("key 1\nkey 2\nclick 43 350\nkey p\nkey 1\nkey 3\n");
  EXPECT_TRUE(textAt(pit, 10, 1, "落とし穴    重ね合わせ時も"));
  const Report saved = s.edit("key 1\nkey 2\nclick 43 350\nkey p\nkey 1\nkey 3\nkey q\nkey 1\n");
  EXPECT_TRUE(textAt(saved, 32, 5, "どうしますか ?"));
  // 203 is a 3, the pit, in the low digits and 2 in the hundreds.
  EXPECT_TRUE(hasLine(s.floors().out, "1 1 2 203 0 0 0 0 0 0 0")) << s.floors().out;

  // Entering the dungeon saves the party there: the second run starts
  // from the roster as it was.
  const std::string roster = s.bytes("1-C2.DAT");
  const Report ahead = s.play("key 7\nkey 0\nkey 0\nkey n\n");
  EXPECT_TRUE(hasGraphicText(ahead, "315 310 2x2 13 ?"));
  // The stream is a temporary and closes at the end of the statement, so the roster is complete on
  // the disk before the next run opens it.
  std::ofstream(s.path("1-C2.DAT"), std::ios::binary) << roster;
  EXPECT_TRUE(textAt(s.play(test::kOneStepIntoTheDungeon), 34, 9, "落とし穴だ !"));
}

// The first run stops with the message typed but not saved and looks at its line; the second
// repeats the keys and saves.
TEST(MapEditorPlay, AMessageTypedAndSavedIsShownInTheDungeon) {
  MapScenario s(kEventScenario);
  const std::string placed = "key 1\nkey 2\nclick 43 350\nkey c\nkey 1\nkey 1\nline ようこそ\nkey 1\nkey 1\n";
  const Report line = s.edit(placed);
  EXPECT_TRUE(textAt(line, 2, 1, "ようこそ"));
  EXPECT_TRUE(textAt(line, 31, 1, "全方向"));
  s.edit(placed + "key q\nkey 1\n");
  // The text is listed as its Shift_JIS bytes: four characters of two bytes each, then 20 blanks,
  // which fill it up to 28.
  std::string text = "1 text 0 130 230 130 164 130 177 130 187";
  for (int i = 0; i < 20; ++i) text += " 32";
  EXPECT_TRUE(hasLine(s.floors().out, text)) << s.floors().out;
  // Layer 0 holds 119 at square (1, 2): 19 in the low digits and 1 in the hundreds.
  EXPECT_TRUE(hasLine(s.floors().out, "1 1 2 119 0 0 0 0 0 0 0")) << s.floors().out;
  EXPECT_TRUE(textAt(s.play(test::kOneStepIntoTheDungeon), 36, 9, "ようこそ"));
}

// The stored text is empty, so the screen does not offer RETURN as a way to leave it unchanged.
// Pressing it all the same stores a text of blanks.
TEST(MapEditorPlay, ATextStoredEmptyTakesReturnAsTwentyEightBlanks) {
  MapScenario s(std::string(kEventScenario) + " --carve map");
  // The up stairs stand on (0, 0): the text goes into its second setting.
  const std::string asked = "key 1\nkey 2\nclick 358 300\nkey c\nkey 1\nkey 1\n";
  const Report hint = s.edit(asked);
  EXPECT_TRUE(textAt(hint, 49, 17, "メッセージの内容は何ですか ?"));
  EXPECT_FALSE(textAt(hint, 49, 20, "変更しない時は Hit Return Key"));
  s.edit(asked + "key ENTER\nkey 1\nkey 1\nkey q\nkey 1\n");
  std::string text = "1 text 0";
  // As many blanks as a typed message is filled up to, so the entry has the full length and no
  // other character.
  for (int i = 0; i < 28; ++i) text += " 32";
  EXPECT_TRUE(hasLine(s.floors().out, text)) << s.floors().out;
}

}  // namespace
}  // namespace tarno::editor::map
