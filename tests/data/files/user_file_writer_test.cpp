/*
 * Checks how a game in play is saved to a user file and what comes back from it. The tests take a
 * filled scenario from the fixture, change some cells, call writeUserFile and then look at up to
 * three places: the tables still in play, the files on disk, and a second set of tables loaded
 * from that disk. The save works on the tables it is given, so tests that compare before with
 * after copy the tables first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "data/fields/adventurers.hpp"
#include "data/files/checks.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "scenario_fixture.hpp"

namespace tarno::data::files::test {
namespace {

// The file names below that begin with "3-" belong to kSlot, so a change of slot means changing
// them as well.
class UserFileWriter : public ScenarioFiles {
 protected:
  /// A scenario saved by the editor, then in play: its tables plain.
  std::unique_ptr<Tables> inPlay(int format) {
    auto t = fresh();
    fillScenario(*t, 5);
    // Done before the cells below change, so these files do not hold the new values and only a
    // later writeUserFile can bring them to disk.
    writeScenario(*files, *t, random, kSlot);
    t->ParameterBlock(pb::kScenarioFormat) = format;
    // The settings differ from zero, so one that is lost on its way through the file shows after
    // loading.
    t->ParameterBlock(pb::kMessageTime) = 300;
    t->ParameterBlock(pb::kGroupsWithPictures) = 3;
    t->ParameterBlock(28) = 1;
    t->ParameterBlock(pb::kScreenDisplayMode) = 2;
    t->ParameterBlock(pb::kMusicOff) = 1;
    t->ParameterBlock(pb::kSoundFormat) = 2;
    // These two cells each share their place in the file with a setting. Four-digit values keep
    // their own part readable beside it.
    t->CharacterTable(18, 13) = 4455;
    t->CharacterTable(19, 13) = 6677;
    t->CharacterTable(2, 9) = 12345;
    return t;
  }
  // Gives no value when the files could not be read. That never equals ScenarioCheck::Ready, so a
  // test comparing with it fails instead of going on with half-filled tables.
  std::optional<ScenarioCheck> load(Tables& t) {
    const EditorScenario read = readEditorScenario(*files, t, kSlot, 2, startupTerms());
    if (read.outcome != ScenarioRead::Read) return std::nullopt;
    return acceptEditorScenario(t, read.checks, read.pin);
  }
};

TEST_F(UserFileWriter, Format2SavesEveryBlockWithTheSettingsInTheirCarriers) {
  auto t = inPlay(2);
  auto before = std::make_unique<Tables>(*t);
  writeUserFile(*files, *t, random, kSlot);
  EXPECT_EQ(lines("3-C2.DAT").size(), 4033u);
  EXPECT_EQ(static_cast<double>(t->ShopStock(0)), 300.0);
  // The file gets 213 here, as the load below shows, but the table in play must still hold 0 after
  // the save.
  EXPECT_EQ(static_cast<double>(t->PartyState(16)), 0.0);
  EXPECT_EQ(static_cast<double>(t->CharacterTable(18, 13)), 4455.0);
  // This cell does not return to what it was: inPlay set 12345, and the save leaves 12000 in play.
  EXPECT_EQ(static_cast<double>(t->CharacterTable(2, 9)), 12000.0);
  EXPECT_TRUE(t->CharacterCounters == before->CharacterCounters);
  EXPECT_TRUE(t->ExploredMarks == before->ExploredMarks);

  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  EXPECT_EQ(static_cast<double>(got->PartyState(16)), 213.0);
  // The lower four digits are the cell's own and the ten-thousands digit is a setting: 14455 is
  // 10000 + 4455, and 26677 is 20000 + 6677.
  EXPECT_EQ(static_cast<double>(got->CharacterTable(18, 13)), 14455.0);
  EXPECT_EQ(static_cast<double>(got->CharacterTable(19, 13)), 26677.0);
  EXPECT_EQ(static_cast<double>(got->ShopStock(0)), 300.0);
  EXPECT_TRUE(got->CharacterCounters == t->CharacterCounters);
  EXPECT_TRUE(got->ExploredMarks == t->ExploredMarks);
  EXPECT_TRUE(got->CharacterNames == t->CharacterNames);
}

TEST_F(UserFileWriter, Format1SavesTheFirstSevenBlocksAndKeepsTheRestInMemory) {
  auto t = inPlay(1);
  // Removed so that the check for its absence shows what this save does, not what an earlier write
  // left.
  files->remove("3-C2.DAT");
  auto before = std::make_unique<Tables>(*t);
  writeUserFile(*files, *t, random, kSlot);
  EXPECT_EQ(lines("3-C.DAT").size(), 2283u);
  EXPECT_FALSE(files->exists("3-C2.DAT"));
  for (int row = 0; row < kRosterSize; ++row) {
    // Fields 40 to 54 are not among the blocks saved here, so the values in memory are the ones
    // that count and must survive the save.
    for (int field = 40; field < 55; ++field) EXPECT_TRUE(t->CharacterTable(row, field) == before->CharacterTable(row, field));
  }
  EXPECT_TRUE(t->ShopStock(300) == before->ShopStock(300));
  EXPECT_TRUE(t->PartyState(25) == before->PartyState(25));
}

/// Which user file the game saves: a "-C2.DAT" once read is kept going.
struct Choice {
  int scenarioFormat;
  // Goes into UserFileFormatRead before the save. A 2 is enough by itself to get the "-C2.DAT"
  // name, as the case {1, 2} shows.
  int formatRead;
  const char* file;
};

class UserFileChoice : public UserFileWriter, public ::testing::WithParamInterface<Choice> {};

TEST_P(UserFileChoice, FollowsTheScenarioAndTheFileRead) {
  auto t = inPlay(GetParam().scenarioFormat);
  files->remove("3-C2.DAT");
  t->UserFileFormatRead = GetParam().formatRead;
  writeUserFile(*files, *t, random, kSlot);
  EXPECT_TRUE(files->exists(GetParam().file));
  // Each bool adds 0 or 1, so a sum of 1 means that one of the two files was written and not both.
  EXPECT_EQ(files->exists("3-C.DAT") + files->exists("3-C2.DAT"), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, UserFileChoice,
                         ::testing::Values(Choice{2, 0, "3-C2.DAT"}, Choice{2, 1, "3-C2.DAT"}, Choice{1, 2, "3-C2.DAT"},
                                           Choice{1, 1, "3-C.DAT"}, Choice{1, 0, "3-C.DAT"}),
                         [](const ::testing::TestParamInfo<Choice>& info) {
                           // Gives names such as Scenario2Read0. GoogleTest needs them unique, so
                           // no two cases may share both numbers.
                           return "Scenario" + std::to_string(info.param.scenarioFormat) + "Read" +
                                  std::to_string(info.param.formatRead);
                         });

TEST_F(UserFileWriter, AFailedSaveKeepsTheOldFileAndPlainTables) {
  auto t = inPlay(2);
  const std::string old = bytes("3-C2.DAT");
  auto before = std::make_unique<Tables>(*t);
  // Makes the first rename fail, the step that would put the new file in the place of the old one.
  files->failNthRename(1);
  EXPECT_THROW(writeUserFile(*files, *t, random, kSlot), RuntimeError);
  EXPECT_EQ(bytes("3-C2.DAT"), old);
  EXPECT_TRUE(t->CharacterCounters == before->CharacterCounters);
  // The error must not leave settings behind in their carriers: 213 here or 26677 below would mean
  // the tables still have the form meant for the file.
  EXPECT_EQ(static_cast<double>(t->PartyState(16)), 0.0);
  EXPECT_EQ(static_cast<double>(t->CharacterTable(19, 13)), 6677.0);
}

/// A value in every counter of the roster, and what a save and a load make of it.
struct CounterCase {
  const char* name;
  // Wide enough that kLargest + 1 can be formed without overflow.
  std::int64_t held;
  std::int64_t loaded;
};

class CounterExtremes : public UserFileWriter, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterExtremes, SaveAndLoadBack) {
  auto t = inPlay(2);
  for (Long& c : t->CharacterCounters) c = static_cast<double>(GetParam().held);
  ASSERT_NO_THROW(writeUserFile(*files, *t, random, kSlot));
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  for (int row = 0; row < kRosterSize; ++row) {
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(got->CharacterCounters(row, c).value(), GetParam().loaded) << row << ", " << c;
      // The save caps the counters in play too: one set to kLargest + 1 holds kLargest afterwards,
      // just as in the loaded tables.
      EXPECT_EQ(t->CharacterCounters(row, c).value(), GetParam().loaded) << "kept in play: " << row << ", " << c;
    }
  }
}

constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLargest = adventurers::kLargestCounter;

INSTANTIATE_TEST_SUITE_P(Values, CounterExtremes,
                         ::testing::Values(CounterCase{"Largest", kLargest, kLargest},
                                           CounterCase{"Least", kLeast, kLeast},
                                           CounterCase{"Zero", 0, 0},
                                           CounterCase{"AboveTheLargest", kLargest + 1, kLargest},
                                           CounterCase{"Most32Bit", kMost, kLargest}),
                         [](const ::testing::TestParamInfo<CounterCase>& info) { return info.param.name; });

/// A hand-edited file's counters beyond what a save writes load at the bounds.
TEST_F(UserFileWriter, HandEditedCountersLoadCapped) {
  struct Case {
    std::string stored;
    std::int64_t loaded;
  };
  for (const Case& c : {Case{" 2147483647 ", kLargest}, Case{"-2147483648 ", kLeast}}) {
    auto t = inPlay(2);
    // Far from every other number of the file, so that its lines are the counters'.
    constexpr double kMarker = 2000000000;
    for (Long& counter : t->CharacterCounters) counter = kMarker;
    writeUserFile(*files, *t, random, kSlot);
    std::string edited;
    int counters = 0;
    for (const std::string& line : lines("3-C2.DAT")) {
      // A sign position, ten digits and a blank make 12 characters, so the first non-digit from
      // index 1 on has to be the blank at index 11.
      const bool isWhole = line.size() == 12 && line.find_first_not_of("0123456789", 1) == 11;
      // The save stores a counter as a number above the one held, hence strictly greater than the
      // marker. std::stod skips the leading blank.
      const bool isCounter = isWhole && std::stod(line) > kMarker;
      counters += isCounter;
      edited += (isCounter ? c.stored : line) + "\r\n";
    }
    // Six counters for each roster row. Another count would mean that the search missed some or
    // caught other lines, and the edited file would then test something else.
    ASSERT_EQ(counters, kRosterSize * 6);
    put("3-C2.DAT", edited);
    auto got = fresh();
    ASSERT_EQ(load(*got), ScenarioCheck::Ready) << c.stored;
    for (const Long& counter : got->CharacterCounters) EXPECT_EQ(counter.value(), c.loaded) << c.stored;
  }
}

}  // namespace
}  // namespace tarno::data::files::test
