// Creating a scenario as an author would, from outside: the headless tool
// in an empty folder, judged by its final screen and the files it leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/headless_fixture.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

/// The top menu's "2", slot "A", by hand, three floors, no PIN.
constexpr const char* kCreateA = "key 2\nkey A\nkey 1\nkey 3\nline \n";

test::ToolRun headless(const std::filesystem::path& dir, const std::string& script) {
  const std::filesystem::path scriptFile = dir / ".script";
  std::ofstream(scriptFile) << script;
  return test::headlessInProcess("--dir '" + dir.string() + "' --script '" + scriptFile.string() + "'");
}

int lines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int n = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) n += bytes[i] == '\r' && bytes[i + 1] == '\n';
  return n;
}

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EditorEndToEnd, AScenarioMadeByHandHasItsFilesAndOpensTheMainMenu) {
  test::TempFolder folder;
  const test::ToolRun run = headless(folder.path(), kCreateA);
  EXPECT_NE(run.out.find("         シナリオ A\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("                           どれを変更しますか ?\n"), std::string::npos);
  EXPECT_NE(run.out.find(" 7                     テストプレイ（ＳＡＶＥはしない）\n"), std::string::npos);
  EXPECT_EQ(lines(folder.path() / "A-S2.DAT"), 31067);
  EXPECT_EQ(lines(folder.path() / "A-C2.DAT"), 4033);
  for (const char* floor : {"A-1F2.DAT", "A-2F2.DAT", "A-3F2.DAT"}) EXPECT_EQ(lines(folder.path() / floor), 3487);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "A-4F2.DAT"));
}

TEST(EditorEndToEnd, TheSaveRewritesTheSystemAndUserFilesAndTheEndMenuEndsTheProgram) {
  test::TempFolder made;
  headless(made.path(), kCreateA);
  test::TempFolder folder;
  const test::ToolRun run = headless(folder.path(), std::string(kCreateA) + "key 1\nkey 0\nkey 7\nkey 4\n");
  EXPECT_NE(run.out.find("--- end: exit"), std::string::npos) << run.out;
  EXPECT_NE(bytesOf(folder.path() / "A-S2.DAT"), bytesOf(made.path() / "A-S2.DAT"));
  EXPECT_NE(bytesOf(folder.path() / "A-C2.DAT"), bytesOf(made.path() / "A-C2.DAT"));
  EXPECT_EQ(bytesOf(folder.path() / "A-2F2.DAT"), bytesOf(made.path() / "A-2F2.DAT"));
}

}  // namespace
}  // namespace tarno
