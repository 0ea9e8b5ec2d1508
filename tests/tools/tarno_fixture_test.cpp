// The fixture tool as the tests and people run it: options in, a scenario's
// files in the folder out, readable by the editor's readers in both formats.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/layout.hpp"
#include "platform/files.hpp"
#include "support/headless_fixture.hpp"
#include "support/held_folders.hpp"
#include "support/played_scenario.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

using namespace tarno::literals;
namespace files = data::files;

// Result of running the built program, with its error output alone. The tests that stay in this
// process use test::ToolRun instead, which has the text in out.
struct ToolRun {
  int exitCode;
  std::string err;
};

// Runs the built tool through the shell, so values in options that hold spaces or other special
// characters need their own quotes.
ToolRun runFixture(const std::string& options) {
  // The order of the redirections matters: standard error is first pointed at the pipe, then
  // standard output is dropped. The other way round, both would go to /dev/null and err would stay
  // empty.
  const std::string command = std::string(TARNO_TOOLS_DIR) + "/tarno-fixture " + options + " 2>&1 >/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string err;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) err.append(buffer.data(), n);
  // The pipe has been read to its end by now, so the tool cannot be stuck on a full pipe while
  // pclose waits for it. The result is a wait status, from which WEXITSTATUS takes the exit code.
  const int status = ::pclose(pipe);
  return {WEXITSTATUS(status), err};
}

// Ends in a space so that further options can be appended directly; the quotes keep a path with
// spaces in one piece.
std::string dirOption(const test::TempFolder& folder) { return "--dir '" + folder.path().string() + "' "; }

// A set makes the comparison independent of the order in which the directory lists its entries,
// and one file too many fails a test just as a missing one does.
std::set<std::string> filesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Counts CR LF pairs, so a bare LF or an unfinished last line adds nothing. The file is opened in
// binary to keep both bytes as they were written.
int linesIn(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  int lines = 0;
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  return lines;
}

// The line count with every block of the layout present, as format 2 has it; the format 1 test
// passes a smaller number of leading blocks instead.
int fullLines(std::span<const files::Block> layout) { return files::linesOf(layout, layout.size()); }

// With no other options the tool writes format 2 and a single floor. The 2 before the extension
// marks the format in each file name.
TEST(TarnoFixture, WritesFormatTwoFilesWholeByDefault) {
  test::TempFolder folder;
  const ToolRun run = runFixture(dirOption(folder) + "--slot 1");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(filesIn(folder.path()), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT", "1-1F2.DAT"}));
  EXPECT_EQ(linesIn(folder.path() / "1-S2.DAT"), fullLines(files::kSystemFile));
  EXPECT_EQ(linesIn(folder.path() / "1-C2.DAT"), fullLines(files::kUserFile));
  EXPECT_EQ(linesIn(folder.path() / "1-1F2.DAT"), fullLines(files::kFloorFile));
}

// Floor numbers in file names are hexadecimal: floors 10 to 15 are A to F, and floor 16 is 10.
// B-10F.DAT is therefore the sixteenth floor, which is why sixteen are asked for.
TEST(TarnoFixture, WritesFormatOneFilesAsTheLeadingBlocks) {
  test::TempFolder folder;
  const ToolRun run = runFixture(dirOption(folder) + "--slot B --format 1 --floors 16 --adventurers 2");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::set<std::string> expected{"B-S.DAT", "B-C.DAT"};
  for (const char* floor : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "10"}) {
    expected.insert(std::string("B-") + floor + "F.DAT");
  }
  EXPECT_EQ(filesIn(folder.path()), expected);
  EXPECT_EQ(linesIn(folder.path() / "B-S.DAT"), files::linesOf(files::kSystemFile, files::kSystemFormat1Blocks));
  EXPECT_EQ(linesIn(folder.path() / "B-C.DAT"), files::linesOf(files::kUserFile, files::kUserFormat1Blocks));
  EXPECT_EQ(linesIn(folder.path() / "B-10F.DAT"), files::linesOf(files::kFloorFile, files::kFloorFormat1Blocks));
}

TEST(TarnoFixture, BadOptionsGiveTheUsage) {
  test::TempFolder folder;
  const std::string dir = dirOption(folder);
  // Several cases sit just past a limit that another test accepts: 9400 against 9399 for an event
  // parameter, 940000 against 939999 for a whole number. Nine adventurers with a party of nine
  // isolate the party size, since there are enough adventurers to fill it. The fifteen kana of the
  // last text take 30 bytes in Shift-JIS, more than the 28 a floor text has, and the euro sign and
  // the emoji have no Shift-JIS form.
  const std::vector<std::string> cases{
      "--slot 1",
      dir,
      dir + "--slot 0",
      dir + "--slot AB",
      dir + "--slot 1 --format 3",
      dir + "--slot 1 --adventurers 21",
      dir + "--slot 1 --adventurers 2 --party 3",
      dir + "--slot 1 --adventurers 9 --party 9",
      dir + "--slot 1 --floors 0",
      dir + "--slot 1 --floors 31",
      dir + "--slot 1 --seed -1",
      dir + "--slot 1 --floors 2x",
      dir + "--slot 1 --colour red",
      dir + "--slot 1 --floors",
      dir + "--slot 1 --name ''",
      dir + "--slot 1 --name " + std::string(37, 'x'),
      dir + "--slot 1 --name 'a\xF0\x9F\x98\x80'",
      dir + "--slot 1 --set ItemTable,5=1",
      dir + "--slot 1 --set ParameterBlock,23=1",
      dir + "--slot 1 --set 'ItemNames,1,0=€'",
      dir + "--slot 1 --set FloorSettings,0=1",
      dir + "--slot 1 --floors 2 --event 3,1,1,0,7",
      dir + "--slot 1 --format 1 --event 1,1,1,1,7",
      dir + "--slot 1 --event 1,1,1,0,7,1,2,3,4,5",
      // Values the files would not give back exactly.
      dir + "--slot 1 --event 1,1,2,0,8,0,9999,9999",
      dir + "--slot 1 --event 1,1,2,0,8,9400",
      dir + "--slot 1 --set SystemSettings,5=940000",
      dir + "--slot 1 --set MonsterTable,0,7=-940000",
      dir + "--slot 1 --set ItemTable,5,3=2.5",
      dir + "--slot 1 --set CharacterCounters,0,5=2147483000",
      dir + "--slot 1 --set ClassLevelCoefficients,0=123456789",
      dir + "--slot 1 --floors 2 --text 3,0,a",
      dir + "--slot 1 --text 1,0,あいうえおかきくけこさしすせそ",
      dir + "--slot 1 --dir " + folder.path().string(),
  };
  // Each case in this process, through the tool's run; the first also
  // through the built program, whose exit and error output are the run's.
  for (const std::string& options : cases) {
    const test::ToolRun run = test::fixtureInProcess(options);
    EXPECT_EQ(run.exitCode, 2) << options;
    EXPECT_NE(run.out.find("usage: tarno-fixture"), std::string::npos) << options << "\n" << run.out;
  }
  // One case is enough here, to show that the built program passes on the exit code and the usage
  // text of the run tested above.
  const ToolRun program = runFixture(cases.front());
  EXPECT_EQ(program.exitCode, 2);
  EXPECT_NE(program.err.find("usage: tarno-fixture"), std::string::npos) << program.err;
  // A DIR where no folder stands is refused too, in its one line: the
  // command line itself was fine.
  const std::string missing = (folder.path() / "missing").string();
  // The message is compared whole, so usage text added to it would fail the test.
  const test::ToolRun noFolder = test::fixtureInProcess("--dir '" + missing + "' --slot 1");
  EXPECT_EQ(noFolder.exitCode, 2);
  EXPECT_EQ(noFolder.out, "tarno-fixture: " + missing + " is not a folder\n");
  // The cases share this folder, so a single look at the end shows that no refused command line
  // left a file in it.
  EXPECT_TRUE(filesIn(folder.path()).empty());
}

/// Reads the fixture's scenario as the editor would.
std::unique_ptr<data::Tables> readBack(const std::filesystem::path& dir, const std::string& slot, int format) {
  // The checks in this helper are EXPECTs because an ASSERT cannot be used in a function that
  // returns a value. After a failure the tables are still returned, and the caller's own checks
  // run on them.
  auto t = std::make_unique<data::Tables>();
  data::setBuiltinWords(*t);
  // Taken before the read, which replaces entries of TermTable: entry 0 holds the scenario's name
  // afterwards.
  const files::StartupTerms startupTerms = t->TermTable;
  platform::FileSystem fs(test::holdFolder(dir));
  const files::EditorScenario read = files::readEditorScenario(fs, *t, slot, format, startupTerms);
  EXPECT_EQ(read.outcome, files::ScenarioRead::Read);
  // The fixture's scenario has no PIN, so the value read can be handed straight to the acceptance
  // step.
  EXPECT_EQ(read.pin, 0);
  // Reading and accepting are separate steps: the first fills the tables and collects the checks,
  // the second judges them.
  EXPECT_EQ(files::acceptEditorScenario(*t, read.checks, read.pin), files::ScenarioCheck::Ready);
  return t;
}

// The parameter is the file format, 1 or 2.
class TarnoFixtureReadBack : public testing::TestWithParam<int> {};

TEST_P(TarnoFixtureReadBack, TheEditorReadsTheRosterThePartyAndTheFloors) {
  const int format = GetParam();
  test::TempFolder folder;
  // The party is smaller than the roster, so the member count of 4 cannot be confused with the 6
  // adventurers.
  const ToolRun run = runFixture(dirOption(folder) + "--slot 3 --format " + std::to_string(format) +
                                 " --adventurers 6 --party 4 --floors 3 --seed 9");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto t = readBack(folder.path(), "3", format);

  namespace adv = data::adventurers;
  EXPECT_EQ(adv::name(*t, 0), "アレン"_sj);
  EXPECT_EQ(adv::name(*t, 1), "ベル"_sj);
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(double(t->CharacterTable(row, adv::field::kCondition)), adv::condition::kFit) << row;
    EXPECT_FALSE(adv::inDungeon(*t, row)) << row;
    EXPECT_EQ(adv::level(*t, row), 1) << row;
    EXPECT_GE(double(t->CharacterTable(row, adv::field::kHitPoints)), 1) << row;
  }
  // Rows count from 0, so row 6 is the first one after the six adventurers.
  EXPECT_TRUE(adv::isFree(*t, 6));
  EXPECT_EQ(double(t->PartyState(data::party::element::kMemberCount)), 4);
  // Members are stored as roster numbers counted from 1, while table rows count from 0: the first
  // place holds 1 and means row 0.
  for (int m = 0; m < 4; ++m) EXPECT_EQ(double(t->PartyState(data::party::element::kFirstMember + m)), m + 1);
  // Floor 0 stands for the town, where the party of a new scenario waits.
  EXPECT_EQ(data::party::floor(*t), 0);
  // This setting holds the number of floors.
  EXPECT_EQ(double(t->SystemSettings(28)), 3);
  EXPECT_EQ(t->ItemNames(1, 0), "Broken Item");

  namespace fl = data::floor;
  platform::FileSystem fs(test::holdFolder(folder.path()));
  for (int floor = 1; floor <= 3; ++floor) {
    // The floors are read in turn into the same tables, so each read replaces the floor before it.
    // ASSERT stops the test here, as the checks below would otherwise look at the previous floor.
    ASSERT_EQ(files::readEditorFloor(fs, *t, "3", floor), files::FloorRead::Loaded) << floor;
    EXPECT_EQ(fl::eventCode(*t, 1, 1, fl::kFirstSetting), fl::kUpStairs) << floor;
    // The lowest floor has nothing to lead down to, so its square (3, 3) is plain.
    EXPECT_EQ(fl::eventCode(*t, 3, 3, fl::kFirstSetting), floor < 3 ? fl::kDownStairs : fl::kPlainFloor) << floor;
    EXPECT_EQ(fl::westWall(*t, 0, 0), fl::kWall) << floor;
    EXPECT_EQ(fl::westWall(*t, 5, 2), fl::kDoor) << floor;
    EXPECT_EQ(fl::southWall(*t, 2, 5), fl::kHiddenDoor) << floor;
  }
  // The loop left floor 3 in the tables, so floor 2 has to be read again. As the middle floor it
  // has stairs both ways.
  ASSERT_EQ(files::readEditorFloor(fs, *t, "3", 2), files::FloorRead::Loaded);
  // Parameters 1 and 2 are the east and north coordinates of the landing square: (1, 2) is one
  // step north of the up stairs at (1, 1).
  EXPECT_EQ(fl::parameter(*t, 3, 3, fl::kFirstSetting, 1), 1);  // lands beside floor 3's up-stairs
  EXPECT_EQ(fl::parameter(*t, 3, 3, fl::kFirstSetting, 2), 2);
  // Going up lands on (3, 2), one step south of the down stairs at (3, 3).
  EXPECT_EQ(fl::parameter(*t, 1, 1, fl::kFirstSetting, 1), 3);  // lands beside floor 1's down-stairs
  EXPECT_EQ(fl::parameter(*t, 1, 1, fl::kFirstSetting, 2), 2);
  EXPECT_EQ(files::readEditorFloor(fs, *t, "3", 4), files::FloorRead::Missing);
}

// An event option reads floor, east, north, setting, code, then parameters: 2,7,8,0,19,1,3 puts
// code 19 with parameters 1 and 3 on square (7, 8) of floor 2.
TEST_P(TarnoFixtureReadBack, CellsEventsAndTextsAreWrittenAsAsked) {
  const int format = GetParam();
  test::TempFolder folder;
  const ToolRun run = runFixture(
      dirOption(folder) + "--slot 3 --format " + std::to_string(format) +
      " --adventurers 2 --floors 2 --set 'TermTable,0=試練の迷宮' --set ItemTable,5,3=12 --set ItemTable,5,3=14"
      " --set ParameterBlock,22=750 --set ParameterBlock,27=2 --set ParameterBlock,39=1 --set ParameterBlock,40=2"
      " --event 2,7,8,0,19,1,3 --event 1,1,1,0,0 --event 1,1,0,0,1 --text '2,0,北へ進め'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto t = readBack(folder.path(), "3", format);
  EXPECT_EQ(t->TermTable(0), "試練の迷宮"_sj);
  // The same cell is set twice, to 12 and then to 14; the later option wins.
  EXPECT_EQ(double(t->ItemTable(5, 3)), 14);
  // The user's settings stand where the game's save parks them.
  EXPECT_EQ(double(t->ShopStock(0)), 750);
  EXPECT_EQ(double(t->PartyState(data::party::element::kFlying)), 2);
  EXPECT_EQ(data::adventurers::parkedMusicOff(*t), 1);
  EXPECT_EQ(data::adventurers::parkedSoundFormat(*t), 2);

  namespace fl = data::floor;
  platform::FileSystem fs(test::holdFolder(folder.path()));
  ASSERT_EQ(files::readEditorFloor(fs, *t, "3", 1), files::FloorRead::Loaded);
  EXPECT_EQ(fl::eventCode(*t, 1, 1, fl::kFirstSetting), fl::kPlainFloor);  // the fixture's stairs gone
  EXPECT_EQ(fl::eventCode(*t, 1, 0, fl::kFirstSetting), fl::kRock);
  // The event option changes what stands on the square but not its walls.
  EXPECT_EQ(fl::southWall(*t, 1, 0), fl::kWall);  // kept
  ASSERT_EQ(files::readEditorFloor(fs, *t, "3", 2), files::FloorRead::Loaded);
  EXPECT_EQ(fl::eventCode(*t, 7, 8, fl::kFirstSetting), fl::kMessage);
  EXPECT_EQ(fl::parameter(*t, 7, 8, fl::kFirstSetting, 0), 1);
  EXPECT_EQ(fl::parameter(*t, 7, 8, fl::kFirstSetting, 1), 3);
  // Floor texts are padded with spaces to 28 bytes: four characters of two bytes each, then 20
  // spaces.
  EXPECT_EQ(t->FloorTextStrings(0), "北へ進め"_sj + std::string(20, ' '));
  // The option that cleared (1, 1) named floor 1, so floor 2 keeps its own up stairs.
  EXPECT_EQ(fl::eventCode(*t, 1, 1, fl::kFirstSetting), fl::kUpStairs);
}

// The counterpart of the refused values in BadOptionsGiveTheUsage: a limit that moves has to be
// changed in both places.
TEST_P(TarnoFixtureReadBack, TheLargestValuesAcceptedReadBackExactly) {
  const int format = GetParam();
  test::TempFolder folder;
  const ToolRun run = runFixture(dirOption(folder) + "--slot 3 --format " + std::to_string(format) +
                                 " --set ItemTable,5,3=939999 --set ItemTable,5,4=-939999"
                                 " --set ClassLevelCoefficients,1=1.77405 --set ClassLevelCoefficients,2=939.999"
                                 " --set ClassLevelCoefficients,3=-939.999 --set CharacterCounters,0,5=2147423647"
                                 " --set CharacterCounters,0,4=-2147483648 --event 1,1,2,0,8,9399,9399,9399,9399");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto t = readBack(folder.path(), "3", format);
  EXPECT_EQ(double(t->ItemTable(5, 3)), 939999);
  EXPECT_EQ(double(t->ItemTable(5, 4)), -939999);
  // The fractions are compared within a tolerance, while the whole numbers above and below must
  // match exactly.
  EXPECT_NEAR(double(t->ClassLevelCoefficients(1)), 1.77405, 1e-5);
  EXPECT_NEAR(double(t->ClassLevelCoefficients(2)), 939.999, 1e-3);
  EXPECT_NEAR(double(t->ClassLevelCoefficients(3)), -939.999, 1e-3);
  // The counters are not limited alike at both ends: the lowest 32-bit value is accepted, but the
  // upper value used here is 60000 below the highest one, and 2147483000 is refused.
  EXPECT_EQ(t->CharacterCounters(0, 5).value(), 2147423647);
  EXPECT_EQ(t->CharacterCounters(0, 4).value(), -2147483648);
  namespace fl = data::floor;
  platform::FileSystem fs(test::holdFolder(folder.path()));
  ASSERT_EQ(files::readEditorFloor(fs, *t, "3", 1), files::FloorRead::Loaded);
  EXPECT_EQ(fl::eventCode(*t, 1, 2, fl::kFirstSetting), 8);
  // The option gives all the parameters the same value, so the loop needs no table of expected
  // numbers.
  for (int j = 0; j < fl::kParameterCount; ++j) EXPECT_EQ(fl::parameter(*t, 1, 2, fl::kFirstSetting, j), 9399) << j;
}

// The generated names Format1 and Format2 show in the test output which format failed.
INSTANTIATE_TEST_SUITE_P(BothFormats, TarnoFixtureReadBack, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "Format" + std::to_string(info.param); });

TEST(TarnoFixture, NamesTheScenarioItsClassesAndItsRace) {
  struct Case {
    std::string option;
    std::string name;  ///< UTF-8
  };
  // The first case gives no name and so checks the tool's default; the second has a space in it
  // and needs the quotes to reach the tool as one value.
  const std::vector<Case> cases{{"", "見本のシナリオ"}, {"--name '地下の城 2'", "地下の城 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const ToolRun run = runFixture(dirOption(folder) + "--slot 1 " + c.option);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto t = readBack(folder.path(), "1", 2);
    // Table strings are Shift-JIS, the literals here are UTF-8, so the expected text is converted
    // before comparing.
    EXPECT_EQ(t->TermTable(0), sjis::fromUtf8(c.name));
    const std::vector<std::string> classes{"戦士", "僧侶", "魔法使い", "盗賊"};
    for (int row = 0; row < 4; ++row) EXPECT_EQ(t->ClassNames(row), sjis::fromUtf8(classes[row])) << row;
    EXPECT_EQ(t->RaceNames(0), "人間"_sj);
  }
}

TEST(TarnoFixture, TheLoadedScenarioStartsWithTheSettingsSet) {
  test::TempFolder folder;
  // Entry 39 is the music-off setting, the one parkedMusicOff reads back in the test above.
  ASSERT_EQ(runFixture(dirOption(folder) + "--slot 1 --adventurers 1 --party 1 --set ParameterBlock,39=1").exitCode, 0);
  // The town's music file has to exist, so that its absence cannot be the reason why the tool does
  // not open it. Its content does not matter here.
  std::ofstream(folder.path() / "1-CITY.MID") << "music";
  std::ofstream(folder.path() / "script.txt") << test::kToTheTown;
  const std::string log = (folder.path() / "media.log").string();
  const std::string command = std::string(TARNO_TOOLS_DIR) + "/tarno-headless " + dirOption(folder) + "--media-log '" +
                              log + "' --script '" + (folder.path() / "script.txt").string() + "' >/dev/null";
  // The stream that wrote the script was a temporary and is closed by now. A result of 0 means
  // that the shell ran and the tool exited with 0.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(log, std::ios::binary);
  const std::string commands{std::istreambuf_iterator<char>(in), {}};
  // With the music off the town opens no music of its own.
  EXPECT_EQ(commands.find("CITY"), std::string::npos) << commands;
}

// Two scenarios that differ in their seed alone must differ as files yet give the same names and
// settings once read.
TEST(TarnoFixture, TheSeedChangesTheBytesNotTheScenario) {
  test::TempFolder first;
  test::TempFolder second;
  ASSERT_EQ(runFixture(dirOption(first) + "--slot 1 --adventurers 3 --seed 1").exitCode, 0);
  ASSERT_EQ(runFixture(dirOption(second) + "--slot 1 --adventurers 3 --seed 2").exitCode, 0);
  std::ifstream a(first.path() / "1-C2.DAT", std::ios::binary);
  std::ifstream b(second.path() / "1-C2.DAT", std::ios::binary);
  // The raw bytes are compared, before any reader has decoded them.
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
  auto t1 = readBack(first.path(), "1", 2);
  auto t2 = readBack(second.path(), "1", 2);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(t1->CharacterNames(row), t2->CharacterNames(row));
  // One system setting stands for the other file: it too must not depend on the seed.
  EXPECT_EQ(double(t1->SystemSettings(62)), double(t2->SystemSettings(62)));
}

}  // namespace
}  // namespace tarno
