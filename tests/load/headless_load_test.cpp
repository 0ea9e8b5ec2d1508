// A scenario written by tarno-fixture, loaded for play through the headless
// tool: the list of missing floors on the screen where the load waits, and
// the load going on past that wait into the town.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_fixture.hpp"

namespace tarno {
namespace {

std::string runTool(const std::string& command) {
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  ::pclose(pipe);
  return out;
}

struct HeadlessLoad : ::testing::Test {
  test::TempFolder game;
  test::TempFolder work;

  void SetUp() override {
    const std::string fixture = std::string(TARNO_TOOLS_DIR) + "/tarno-fixture --dir '" + game.path().string() +
                                "' --slot 1 --adventurers 3 --party 2 --floors 3";
    ASSERT_EQ(runTool(fixture), "");
  }
  /// The screen at the end of `script` after the play key and the slot key.
  std::string play(const std::string& script) {
    const std::filesystem::path file = work.path() / "script.txt";
    std::ofstream(file) << "key 1\nkey 1\n" << script;
    return runTool(std::string(TARNO_TOOLS_DIR) + "/tarno-headless --dir '" + game.path().string() + "' --script '" +
                   file.string() + "'");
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
