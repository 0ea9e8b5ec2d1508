// The town hub as a player meets it: a scenario written by the fixture tool,
// loaded and played by the headless tool in a temporary folder, and judged
// by what the tools leave behind — the final screen, the user file and the
// media commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/layout.hpp"
#include "platform/files.hpp"
#include "party/slot_stats.hpp"
#include "support/headless_fixture.hpp"
#include "support/held_folders.hpp"
#include "support/played_scenario.hpp"
#include "support/tool_report.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace files = data::files;


using test::hasGraphicText;
using test::mediaCommands;
using test::Report;
using test::reportOf;
using test::textAt;
using test::ToolRun;

/// A text row built from words placed at their columns, trailing blanks trimmed.
class RowBuilder {
 public:
  // Columns count CP932 bytes, so a full-width character takes two of them. The text overwrites
  // what stands there instead of shifting the rest, so words may be placed in any sequence, and
  // where two overlap the later one wins. The line keeps its width as long as the text ends by
  // column 80.
  RowBuilder& at(int column, const std::string& cp932) {
    line_.replace(column, cp932.size(), cp932);
    return *this;
  }
  // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0: the result is then
  // the empty string, which is also how the tests expect an empty row to be reported.
  std::string text() const { return line_.substr(0, line_.find_last_not_of(' ') + 1); }

 private:
  std::string line_ = std::string(80, ' ');
};

// 37 in a width of 4 gives two blanks and "37". The min keeps the unsigned subtraction from
// wrapping: a number longer than the width is returned whole, not cut.
std::string rightAligned(int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  return std::string(width - std::min(width, digits.size()), ' ') + digits;
}

/// A sign position, the digits and one blank.
std::string plainNumber(int value) { return (value < 0 ? "-" : " ") + std::to_string(std::abs(value)) + " "; }

// GoogleTest builds a new fixture object for each test, so each one starts with its own empty
// folders. writeScenario() comes first; play() and readBack() then work on the same folder, and
// what one run saves is there for the next.
class TownEndToEnd : public testing::Test {
 protected:
  void writeScenario(int adventurers, int party) {
    const ToolRun run = test::fixtureInto(dir(), "--slot 1 --floors 3 --adventurers " + std::to_string(adventurers) +
                                                     " --party " + std::to_string(party));
    ASSERT_EQ(run.exitCode, 0) << run.out;
  }

  /// Runs the program to the hub, then `keys`; fails the test when the tool does.
  Report play(const std::string& keys, const std::string& extra = "") {
    // The keys are added behind those that lead to the hub, so a test names only what is pressed
    // there, and empty keys leave the run at the hub.
    const std::string script = test::kToTheTown + keys;
    std::ofstream(scratch.path() / "script.txt") << script;
    const ToolRun run = test::headlessInProcess("--dir '" + dir().string() + "' " + extra, script);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    return reportOf(run.out);
  }

  /// The scenario as the editor reads it back from the folder.
  std::unique_ptr<data::Tables> readBack() {
    auto t = std::make_unique<data::Tables>();
    // The built-in words have to be in the tables before startupTerms is taken from TermTable, and
    // it is taken before the read that is given both.
    data::setBuiltinWords(*t);
    const files::StartupTerms startupTerms = t->TermTable;
    // The folder is held by a local object, so the hold ends with this function. A tool run while
    // it lasted would be refused the folder, so play() must not run inside it.
    platform::FileSystem fs(test::holdFolder(dir()));
    const files::EditorScenario read = files::readEditorScenario(fs, *t, "1", 2, startupTerms);
    EXPECT_EQ(read.outcome, files::ScenarioRead::Read);
    EXPECT_EQ(files::acceptEditorScenario(*t, read.checks, read.pin), files::ScenarioCheck::Ready);
    return t;
  }

  // Binary, so that the bytes compare exactly; a file that cannot be opened gives an empty string.
  std::string bytesOf(const std::string& name) {
    std::ifstream in(dir() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void touch(const std::string& name) { std::ofstream(dir() / name) << "music"; }
  const std::filesystem::path& dir() const { return folder.path(); }

  test::TempFolder folder;
  test::TempFolder scratch;  ///< the scripts, outside the scenario's folder
};

TEST_F(TownEndToEnd, WithoutAPartyTheHubShowsItsEntries) {
  writeScenario(6, 0);
  const Report report = play("");
  EXPECT_EQ(report.end, "script");

  // The title is centred on column 38: its seven full-width characters take 14 columns, so it
  // starts at 38 - 7 = 31.
  EXPECT_TRUE(textAt(report, 38 - 14 / 2, 0, "見本のシナリオ")) << "the fixture names its scenario";
  EXPECT_TRUE(textAt(report, 31, 2, "どこへ行きますか ?"));
  struct Entry {
    int column, row;
    std::string text;
  };
  const std::vector<Entry> entries{
      {2, 4, "1   居酒屋"},
      {2, 6, "2   商店"},
      {2, 8, "3   宿屋"},
      {2, 10, "4   神殿"},
      {2, 12, "5   宮殿"},
      {39, 4, "6   冒険者ギルド"},
      {39, 6, "7   地下迷宮に入る"},
      {39, 8, "8   迷宮内でＳＡＶＥしたところから再開"},
      {39, 10, "9   ＳＡＶＥしてプログラムを終了する"},
  };
  for (const Entry& e : entries) EXPECT_TRUE(textAt(report, e.column, e.row, e.text));
  EXPECT_TRUE(hasGraphicText(report, "312 216 1x1 1 #   ＳＡＶＥしないで終了する"));
  EXPECT_TRUE(hasGraphicText(report, "104 246 1x1 13 ｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 9 Key｣"));

  // No panel: neither its rows nor its header.
  for (int row = 16; row < 24; ++row) EXPECT_EQ(report.rows.at(row), "") << row;
  // Only the header's position is compared, so a header of another colour or wording would fail
  // here too.
  for (const std::string& line : report.graphicText) EXPECT_FALSE(line.starts_with("104 268 ")) << line;
}

TEST_F(TownEndToEnd, WithOneAdventurerThePanelRowShowsItAtItsColumns) {
  writeScenario(6, 1);
  const Report report = play("");
  EXPECT_EQ(report.end, "script");

  auto t = readBack();
  // The armour class below is read from PartySlotStats, so the stats are rebuilt from the loaded
  // tables first.
  party::rebuildSlotStats(*t);
  // The party holds adventurers by number from 1, the tables by row from 0: member 1 is row 0.
  const int row = static_cast<int>(t->PartyState(data::party::element::kFirstMember).value()) - 1;
  // One number packs two: the last two digits choose the class, the hundreds digit the alignment.
  // 203 would be class 3 and alignment 2.
  const int identity = static_cast<int>(t->CharacterTable(row, 1).value());
  const int armourClass = static_cast<int>(t->PartySlotStats(0, data::battle::slot::kArmourClass).value() -
                                           t->CharacterTable(row, 8).value());
  RowBuilder expected;
  // The fields meet without gaps where the numbers join: four digits and " /" from column 55 fill
  // 55 to 60, and the next number's sign stands at 61.
  expected.at(13, t->CharacterNames(row))
      .at(35, t->ClassNames(identity % 100))
      .at(49, plainNumber(armourClass))
      .at(55, rightAligned(static_cast<int>(t->CharacterTable(row, 4).value()), 4) + " /")
      .at(61, plainNumber(static_cast<int>(t->CharacterTable(row, 5).value())))
      .at(69, rightAligned(static_cast<int>(t->CharacterTable(row, 2).value()) % 1000, 4));
  if (t->SystemSettings(3) == 1) expected.at(31, t->AlignmentNames(identity / 100 % 10));

  // An empty class name would leave blanks in the expected row, and the comparison below would
  // then say nothing about the class.
  EXPECT_NE(t->ClassNames(identity % 100), "") << "the fixture names its classes";
  // Both sides are turned into UTF-8 so that a failure prints readable text.
  EXPECT_EQ(sjis::toUtf8(report.rows.at(16)), sjis::toUtf8(expected.text()));
  for (int r = 17; r < 24; ++r) EXPECT_EQ(report.rows.at(r), "") << r;
  EXPECT_TRUE(hasGraphicText(report, "104 268 1x1 6 名前　　　　　　　　　クラス　　　　ＡＣ　　　ＨＰ　　　LEVEL"));
}

TEST_F(TownEndToEnd, NineSavesAndEndsAndTheNextLoadHasTheParty) {
  writeScenario(6, 4);
  const std::vector<std::string> panel = [&] {
    const Report before = play("");
    return std::vector<std::string>(before.rows.begin() + 16, before.rows.end());
  }();
  for (int slot = 0; slot < 4; ++slot) EXPECT_NE(panel.at(slot), "") << slot;
  // Taken after the first run, which ends without saving, and before key 9, so the difference
  // checked below comes from the save alone.
  const std::string fixtureBytes = bytesOf("1-C2.DAT");

  EXPECT_EQ(play("key 9\n").end, "exit");
  EXPECT_NE(bytesOf("1-C2.DAT"), fixtureBytes);
  auto t = readBack();
  EXPECT_EQ(double(t->PartyState(data::party::element::kMemberCount)), 4);

  const Report again = play("");
  EXPECT_EQ(std::vector<std::string>(again.rows.begin() + 16, again.rows.end()), panel);
}

TEST_F(TownEndToEnd, ALoadAndASaveKeepEveryAdventurersAbilities) {
  writeScenario(6, 4);
  // Read before the run, since key 9 rewrites the files that the second reading is compared with.
  auto before = readBack();
  for (int ability = 1; ability <= 8; ++ability) {
    EXPECT_EQ(double(before->SystemSettings(data::settings::kFirstAbilityUsedCell + ability - 1)), 1) << ability;
  }
  EXPECT_EQ(play("key 9\n").end, "exit");
  auto after = readBack();
  for (int row = 0; row < 6; ++row) {
    for (int ability = 1; ability <= 8; ++ability) {
      EXPECT_EQ(data::adventurers::ability(*after, row, ability), data::adventurers::ability(*before, row, ability))
          << "adventurer " << row << ", ability " << ability;
    }
  }
}

TEST_F(TownEndToEnd, NineInAReadOnlyFolderShowsTheUnrecoverableErrorAndKeepsTheOldFile) {
  writeScenario(6, 4);
  const std::string fixtureBytes = bytesOf("1-C2.DAT");
  namespace fs = std::filesystem;
  const fs::perms kept = fs::status(dir()).permissions();
  fs::permissions(dir(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const Report report = play("key 9\n");
  // The write bits come back before anything is checked, so the temporary folder can be emptied
  // whatever the checks find.
  fs::permissions(dir(), kept);

  // A successful 9 ends with "exit"; here the program is still running when the script has no more
  // keys.
  EXPECT_EQ(report.end, "script") << "the screen stays until the window is closed";
  EXPECT_TRUE(textAt(report, 26, 10, "回復不可能なエラーが発生しました"));
  EXPECT_TRUE(textAt(report, 28, 12, "ウィンドウを閉じてください"));
  // The blanks on both sides pin the number to columns 31 and 32, so 173 or 730 would not match.
  EXPECT_TRUE(report.rows.at(15).substr(30).starts_with(" 73 ")) << report.rows.at(15);
  EXPECT_EQ(bytesOf("1-C2.DAT"), fixtureBytes);
}

TEST_F(TownEndToEnd, HashEndsWithTheUserFileUntouched) {
  writeScenario(6, 4);
  const std::string fixtureBytes = bytesOf("1-C2.DAT");
  // The end is the same "exit" as for 9, so only the file's bytes tell the two keys apart.
  EXPECT_EQ(play("key #\n").end, "exit");
  EXPECT_EQ(bytesOf("1-C2.DAT"), fixtureBytes);
}

/// The media commands the run sent, in order.
struct MusicCase {
  std::vector<std::string> present;
  std::string open;  ///< empty: no town music at all
  // Expected in the last CLOSE even when no music was opened.
  std::string alias;
};

class TownMusic : public TownEndToEnd, public testing::WithParamInterface<MusicCase> {};

TEST_P(TownMusic, FollowsItsFilesAndNineClosesIt) {
  const MusicCase& c = GetParam();
  writeScenario(6, 1);
  // The files must exist before the run, as the tool chooses the music by what it finds in the
  // folder.
  for (const std::string& name : c.present) touch(name);
  const std::filesystem::path log = dir() / "media.log";
  EXPECT_EQ(play("key 9\n", "--media-log '" + log.string() + "'").end, "exit");

  const std::vector<std::string> commands = mediaCommands(log);
  if (c.open.empty()) {
    EXPECT_TRUE(std::none_of(commands.begin(), commands.end(),
                             [](const std::string& s) { return s.find("CITY") != std::string::npos; }))
        << testing::PrintToString(commands);
  } else {
    const auto open = std::find(commands.begin(), commands.end(), c.open);
    // Both assertions stop the test before open[1] would read past the end of the commands.
    ASSERT_NE(open, commands.end()) << testing::PrintToString(commands);
    ASSERT_NE(open + 1, commands.end());
    EXPECT_EQ(open[1], "PLAY " + c.alias);
  }
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), "CLOSE " + c.alias) << testing::PrintToString(commands);
}

INSTANTIATE_TEST_SUITE_P(
    TownFiles, TownMusic,
    testing::Values(MusicCase{{"1-CITY.MID"}, "OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", "MIDI1"},
                    MusicCase{{"1-CITY.WAV"}, "OPEN 1-CITY.WAV ALIAS WAVE1", "WAVE1"},
                    MusicCase{{"1-CITY.MID", "1-CITY.WAV"}, "OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", "MIDI1"},
                    // Both formats tried, the format left at the last one.
                    MusicCase{{}, "", "WAVE1"}),
    [](const testing::TestParamInfo<MusicCase>& info) {
      // "MidWav" for 1-CITY.MID and 1-CITY.WAV, "NoFile" for neither.
      std::string name;
      // GoogleTest takes only letters, digits and underscores in these names, and each must be
      // unique and not empty, so the file names themselves cannot serve.
      for (const std::string& file : info.param.present) name += file.ends_with(".MID") ? "Mid" : "Wav";
      return name.empty() ? std::string("NoFile") : name;
    });

}  // namespace
}  // namespace tarno
