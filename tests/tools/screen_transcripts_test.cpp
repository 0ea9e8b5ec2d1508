// The screens that stand today, kept byte for byte: each case writes its
// scenarios with the fixture tool, plays a script through the headless tool
// and compares the final screen report and picture with the stored ones in
// tests/data/golden/screens/ (TARNO_UPDATE_GOLDEN=1 rewrites them after an
// intended change).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/golden.hpp"
#include "support/headless_fixture.hpp"
#include "support/played_scenario.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

struct ScreenCase {
  const char* name;
  std::vector<const char*> fixtures;  ///< tarno-fixture arguments after --dir, one scenario each
  const char* script;
};

constexpr const char* kPlainScenario = "--slot 1 --adventurers 6 --party 6 --floors 3";
constexpr const char* kSeriesFirst = "--slot 1 --adventurers 6 --party 3 --floors 2 --series 4321 --series-position 1";
constexpr const char* kSeriesSecond =
    "--slot 2 --adventurers 2 --party 1 --floors 1 --series 4321 --series-position 2 --seed 7";

const ScreenCase kCases[] = {
    {"top_menu", {kPlainScenario}, ""},
    {"scenario_choice", {kPlainScenario}, "key 1\n"},
    {"town_hub", {kPlainScenario}, test::kToTheTown},
    {"series_transfer_choice", {kSeriesFirst, kSeriesSecond}, "key 1\nkey 2\nwait 3000\n"},
    {"series_transfer_town", {kSeriesFirst, kSeriesSecond}, "key 1\nkey 2\nwait 3000\nkey 1\nwait 3000\nkey 1\nwait 500\n"},
};

using test::ToolRun;

class ScreenTranscript : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenTranscript, PrintsTheStoredScreen) {
  const ScreenCase& c = GetParam();
  test::TempFolder folder;
  const std::string dir = "'" + folder.path().string() + "'";
  for (const char* fixture : c.fixtures) {
    ASSERT_EQ(test::fixtureInProcess("--dir " + dir + " " + fixture).exitCode, 0) << fixture;
  }
  const std::filesystem::path script = folder.path() / "script.txt";
  const std::filesystem::path png = folder.path() / "screen.png";
  std::ofstream(script, std::ios::binary) << c.script;
  const ToolRun run =
      test::headlessInProcess("--dir " + dir + " --script '" + script.string() + "' --png '" + png.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  test::expectTextMatchesGolden(run.out, std::string("screens/") + c.name);
  test::expectPngMatchesGolden(png, std::string("screens/") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTranscript, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarno
