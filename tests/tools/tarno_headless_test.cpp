// The headless tool as a test or a person runs it: a script in, the final
// screen and how the run ended out.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "support/headless_fixture.hpp"

namespace tarno {
namespace {

struct ToolRun {
  int exitCode;
  std::string out;
};

ToolRun runTool(const std::filesystem::path& dir, const std::string& script, const std::string& extra = "") {
  const std::filesystem::path scriptFile = dir / "script.txt";
  std::ofstream(scriptFile) << script;
  const std::string command = std::string(TARNO_TOOLS_DIR) + "/tarno-headless --dir '" + dir.string() + "' " +
                              extra + " < '" + scriptFile.string() + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  return {WEXITSTATUS(status), out};
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(TarnoHeadless, PrintsTheScreenAndHowTheRunEnded) {
  test::TempFolder folder;
  const ToolRun run = runTool(folder.path(), "key 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_GE(lines.size(), 26u);
  EXPECT_EQ(lines[24], "--- graphic text");
  EXPECT_EQ(lines.back(), "--- end: script");
}

TEST(TarnoHeadless, CloseEndsTheRun) {
  test::TempFolder folder;
  const ToolRun run = runTool(folder.path(), "close\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(linesOf(run.out).back(), "--- end: close");
}

TEST(TarnoHeadless, AMalformedLineIsAnErrorWithItsNumber) {
  test::TempFolder folder;
  const ToolRun run = runTool(folder.path(), "key 1\n# fine\nfly away\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find("line 3"), std::string::npos) << run.out;
}

TEST(TarnoHeadless, ReadsAScriptFileAndWritesTheMediaLog) {
  test::TempFolder folder;
  const std::filesystem::path script = folder.path() / "closing.txt";
  const std::filesystem::path log = folder.path() / "media.log";
  std::ofstream(script) << "close\n";
  // Standard input says "key 1"; the script file must win.
  const ToolRun run = runTool(folder.path(), "key 1\n", "--script '" + script.string() + "' --media-log '" +
                                                            log.string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(linesOf(run.out).back(), "--- end: close");
  EXPECT_TRUE(std::filesystem::exists(log));
}

TEST(TarnoHeadless, WritesThePictureAskedFor) {
  test::TempFolder folder;
  const std::filesystem::path png = folder.path() / "screen.png";
  const ToolRun run = runTool(folder.path(), "key 1\n", "--png '" + png.string() + "' --seed 7");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_GT(std::filesystem::file_size(png), 0u);
}

}  // namespace
}  // namespace tarno
