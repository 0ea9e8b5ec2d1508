// Carved scenarios from the outside: tarno-fixture carves the floors as the
// generator or the map editor does, tarno-floors reads them back through the
// map editor's readers, and tarno-headless loads one into the town.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/slots.hpp"
#include "support/carved_floors.hpp"
#include "support/headless_fixture.hpp"
#include "support/played_scenario.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

using test::ToolRun;

/// What tarno-floors printed, floor by floor.
struct FloorsRead {
  // Indexed by floor number less one.
  test::CarvedDungeon floors;
  // One entry for each settings line, in printed order, so a floor without such a line leaves no
  // gap here.
  std::vector<std::vector<int>> settings;
  std::vector<std::vector<int>> texts;  ///< ten a floor
  std::vector<std::string> other;       ///< lines of another form ("3 missing", ...)
};

// Sorts each line by its second word. "2 missing" and "3 refused" go to `other`, and so does
// "scenario missing", since it does not begin with a number. A line with a number in second place
// is a square: floor, x, y, then one value for each layer.
FloorsRead parseFloors(const std::string& out) {
  FloorsRead read;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    int floor = 0;
    std::string second;
    if (!(words >> floor >> second) || floor < 1) {
      read.other.push_back(line);
      continue;
    }
    // Grows for every line that names a floor, even a missing one, so the size is the highest
    // floor number seen and not the count of floors read.
    if (int(read.floors.size()) < floor) read.floors.resize(std::size_t(floor));
    std::vector<int> numbers;
    for (int v; words >> v;) numbers.push_back(v);
    if (second == "settings") {
      read.settings.push_back(numbers);
    } else if (second == "text") {
      // The first number after the word is dropped; only the values behind it are kept.
      read.texts.push_back({numbers.begin() + 1, numbers.end()});
    } else if (second == "missing" || second == "refused") {
      read.other.push_back(line);
    } else {
      const int x = std::stoi(second), y = numbers.at(0);
      for (int layer = 0; layer < data::kFloorLayers; ++layer) {
        // `numbers` begins with y, so the value of layer 0 is at index 1.
        read.floors[std::size_t(floor - 1)].at(x, y, layer) = numbers.at(std::size_t(layer + 1));
      }
    }
  }
  return read;
}

// Both tools work on slot A of one temporary folder, so a test can write floors, alter the files
// and read them back.
class CarvedScenario : public testing::Test {
 protected:
  // The quotes keep a path with blanks one word when the arguments are split; the blank at the end
  // separates the next option.
  std::string dir() const { return "--dir '" + folder.path().string() + "' "; }
  ToolRun fixture(const std::string& options) { return test::fixtureInProcess(dir() + "--slot A " + options); }
  ToolRun floors() { return test::floorsInProcess(dir() + "--slot A"); }
  std::filesystem::path file(int floor) const { return folder.path() / data::floorFileName("A", floor, 2); }

  test::TempFolder folder;
};

struct CarveCase {
  std::string carve;
  int depth;
  // Passed on for the generator only; the map cases leave it 0.
  int difficulty;
  unsigned seed;
};

class CarvedFloorsReadBack : public CarvedScenario, public testing::WithParamInterface<CarveCase> {};

// Checks the written files first as plain lines, then the same floors as tarno-floors reads them
// back.
TEST_P(CarvedFloorsReadBack, AsTheEditorReadsThemAndKeepEveryPromise) {
  const CarveCase c = GetParam();
  const bool generator = c.carve == "generator";
  std::string options = "--floors " + std::to_string(c.depth) + " --seed " + std::to_string(c.seed) + " --carve " + c.carve;
  // The fixture refuses a difficulty together with the map carver, so the option is added for the
  // generator alone.
  if (generator) options += " --difficulty " + std::to_string(c.difficulty);
  const ToolRun written = fixture(options);
  ASSERT_EQ(written.exitCode, 0) << written.out;

  for (int floor = 1; floor <= c.depth; ++floor) {
    std::ifstream in(file(floor), std::ios::binary);
    int lines = 0;
    // The stream is binary and `getline` removes only the newline, so a carriage return stays in
    // `line` and belongs to the comparison.
    for (std::string line; std::getline(in, line); ++lines) ASSERT_NE(line, " 0 \r") << floor;
    EXPECT_EQ(lines, 3487) << floor;
  }
  // With a depth of 2, for example, there must be no file for floor 3.
  if (c.depth < 30) {
    EXPECT_FALSE(std::filesystem::exists(file(c.depth + 1)));
  }

  const ToolRun read = floors();
  ASSERT_EQ(read.exitCode, 0) << read.out.substr(0, 400);
  const FloorsRead back = parseFloors(read.out);
  EXPECT_EQ(back.other, std::vector<std::string>{});
  // Stops here on a wrong count, because the checks below expect one entry per floor.
  ASSERT_EQ(int(back.floors.size()), c.depth);
  EXPECT_EQ(test::dungeonFaults(back.floors, generator ? test::CarvedBy::Generator : test::CarvedBy::MapEditor),
            std::vector<std::string>{});
  ASSERT_EQ(int(back.settings.size()), c.depth);
  for (const std::vector<int>& s : back.settings) EXPECT_EQ(s, std::vector<int>(4, 0));
  ASSERT_EQ(int(back.texts.size()), 10 * c.depth);
  // The carvers differ in the texts they leave: 28 values of 32 from the generator, 28 zeros from
  // the map editor's way.
  for (const std::vector<int>& text : back.texts) EXPECT_EQ(text, std::vector<int>(28, generator ? 32 : 0));
}

INSTANTIATE_TEST_SUITE_P(Tools, CarvedFloorsReadBack,
                         testing::Values(CarveCase{"generator", 30, 9, 1}, CarveCase{"generator", 1, 0, 2},
                                         CarveCase{"generator", 2, 5, 3}, CarveCase{"map", 1, 0, 4},
                                         CarveCase{"map", 2, 0, 5}, CarveCase{"map", 30, 0, 6}),
                         [](const testing::TestParamInfo<CarveCase>& info) {
                           const CarveCase& c = info.param;
                           // Gives names such as "generatorDepth30Difficulty9". The seed is not
                           // part of them, so two cases that differ only in their seed would
                           // clash.
                           return c.carve + "Depth" + std::to_string(c.depth) + "Difficulty" +
                                  std::to_string(c.difficulty);
                         });

TEST_F(CarvedScenario, TheFixtureRefusesBadCombinations) {
  for (const char* options :
       {"--carve generator --format 1", "--carve map --difficulty 3", "--difficulty 3", "--carve maze",
        "--carve generator --difficulty 10", "--carve"}) {
    const ToolRun run = fixture(options);
    EXPECT_EQ(run.exitCode, 2) << options;
    EXPECT_NE(run.out.find("usage:"), std::string::npos) << options;
  }
  // A refused command line must leave nothing behind, not even a part of a scenario.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(CarvedScenario, TarnoFloorsTellsAMissingOrForeignFloorAndAMissingScenario) {
  // Nothing has been written yet, so the folder is still empty.
  ToolRun run = floors();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "scenario missing\n");

  ASSERT_EQ(fixture("--floors 3 --carve map").exitCode, 0);
  std::filesystem::remove(file(2));
  // Floor 3 becomes a copy of floor 1's file, which the reader must refuse under that number. The
  // file exists already, so without the overwrite option the copy would throw.
  std::filesystem::copy_file(file(1), file(3), std::filesystem::copy_options::overwrite_existing);
  run = floors();
  EXPECT_EQ(run.exitCode, 1);
  const FloorsRead back = parseFloors(run.out);
  EXPECT_EQ(back.other, (std::vector<std::string>{"2 missing", "3 refused"}));
  // Only floor 1 is still readable, and its settings are printed although the tool ends with 1.
  EXPECT_EQ(back.settings.size(), 1u);
}

TEST_F(CarvedScenario, ACarvedScenarioWithAPartyLoadsIntoTheTown) {
  // Calls the tool directly because `fixture` would add slot A, while this scenario goes into slot
  // 1.
  const ToolRun written =
      test::fixtureInProcess(dir() + "--slot 1 --floors 5 --adventurers 1 --party 1 --carve generator --difficulty 9");
  ASSERT_EQ(written.exitCode, 0) << written.out;
  const std::filesystem::path script = folder.path() / "script.txt";
  // The unnamed stream closes at the end of the statement, so the script is fully written before
  // the headless tool opens it.
  std::ofstream(script) << test::kToTheTown;
  const ToolRun run = test::headlessInProcess(dir() + "--script '" + script.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("どこへ行きますか ?"), std::string::npos) << run.out;
  // Shows that the run ended because the script was used up.
  EXPECT_NE(run.out.find("--- end: script"), std::string::npos);
}

}  // namespace
}  // namespace tarno
