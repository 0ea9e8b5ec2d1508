// A scenario written by tarno-fixture, loaded for play through the headless
// tool: the list of missing floors on the screen where the load waits, and
// the load going on past that wait into the town.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_fixture.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

struct HeadlessLoad : ::testing::Test {
  test::TempFolder game;
  test::TempFolder work;

  void SetUp() override {
    ASSERT_EQ(test::fixtureInProcess("--dir '" + game.path().string() + "' --slot 1 --adventurers 3 --party 2 --floors 3").out,
              "");
  }
  /// The screen at the end of `script` after the play key and the slot key.
  std::string play(const std::string& script) {
    const std::filesystem::path file = work.path() / "script.txt";
    std::ofstream(file) << "key 1\nkey 1\n" << script;
    return test::headlessInProcess("--dir '" + game.path().string() + "' --script '" + file.string() + "'").out;
  }
};

TEST_F(HeadlessLoad, TheLoadWaitsUnderTheListOfMissingFloors) {
  std::filesystem::remove(game.path() / "1-2F2.DAT");
  const std::string screen = play("");
  EXPECT_NE(screen.find("地下 2階のＭＡＰデータがありません"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("地下 1階"), std::string::npos) << screen;
}

TEST_F(HeadlessLoad, AKeyAfterTheLoadOpensTheTown) {
  const std::string screen = play("key x\n");
  EXPECT_EQ(screen.find("回復不可能なエラーが発生しました"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("シナリオデータがありません"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("ＭＡＰデータ"), std::string::npos) << "no floor is listed";
  EXPECT_NE(screen.find("--- end: script"), std::string::npos) << screen;
}

}  // namespace
}  // namespace tarno
