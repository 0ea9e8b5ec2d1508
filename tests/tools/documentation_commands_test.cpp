// The commands of the README and the guides, run as a reader runs them: every
// block marked as safe to run, in order, in a fresh folder laid out like a
// checkout after the run command.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"
#include "support/tool_run.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;

/// The line just before a fenced block that a test may run.
constexpr const char* kSafeMark = "<!-- safe to run -->";

struct Block {
  int line;  ///< of its opening fence, from 1
  bool marked;
  std::string text;
};

/// The fenced `sh` blocks of a document.
std::vector<Block> shellBlocks(const fs::path& document) {
  std::ifstream in(document);
  std::vector<Block> blocks;
  std::string previous;
  Block* open = nullptr;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (open) {
      if (line == "```") {
        open = nullptr;
      } else {
        open->text += line + "\n";
      }
    } else if (line == "```sh") {
      open = &blocks.emplace_back(Block{number, previous == kSafeMark, ""});
    }
    previous = line;
  }
  return blocks;
}

/// The commands of a block, a line continued by a backslash joined to the next.
std::vector<std::string> commandsOf(const std::string& text) {
  std::vector<std::string> commands;
  std::string command;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\\') {
      command += line.substr(0, line.size() - 1);
      continue;
    }
    commands.push_back(command + line);
    command.clear();
  }
  return commands;
}

/// A command a test may run: it makes the scenario folder or runs the fixture
/// or the headless tool, and writes nothing outside the folder it runs in.
bool safeToRun(const std::string& command) {
  static const std::regex safe(
      R"(\s*(|#.*|mkdir -p scenarios|(printf '[^']*' \| )?bash scripts/tool\.sh tarno-(fixture|headless) [^;&|<>]*))");
  return std::regex_match(command, safe);
}

/// The README and every guide of docs/.
std::vector<fs::path> documents() {
  std::vector<fs::path> found{fs::path(TARNO_SOURCE_DIR) / "README.md"};
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TARNO_SOURCE_DIR) / "docs")) {
    if (entry.path().extension() == ".md") found.push_back(entry.path());
  }
  return found;
}

std::string where(const fs::path& document, const Block& block) {
  return document.filename().string() + ":" + std::to_string(block.line);
}

TEST(DocumentationCommands, ABlockIsMarkedSafeExactlyWhenEachOfItsCommandsIs) {
  bool anyMarked = false;
  for (const fs::path& document : documents()) {
    for (const Block& block : shellBlocks(document)) {
      bool safe = true;
      for (const std::string& command : commandsOf(block.text)) safe = safe && safeToRun(command);
      EXPECT_EQ(block.marked, safe) << where(document, block) << (safe ? ": mark it " : ": unmark it ") << kSafeMark;
      anyMarked = anyMarked || block.marked;
    }
  }
  EXPECT_TRUE(anyMarked) << "no block is marked " << kSafeMark;
}

TEST(DocumentationCommands, EveryMarkedBlockRunsAsWritten) {
  for (const fs::path& document : documents()) {
    // A checkout after the run command: its scripts, and the tools the
    // scripts find in a build folder.
    test::TempFolder checkout;
    fs::create_directory_symlink(fs::path(TARNO_SOURCE_DIR) / "scripts", checkout.path() / "scripts");
    fs::create_directory(checkout.path() / "build");
    fs::create_directory_symlink(fs::path(TARNO_TOOLS_DIR), checkout.path() / "build" / "test");
    for (const Block& block : shellBlocks(document)) {
      if (!block.marked) continue;
      const fs::path script = checkout.path() / "block.sh";
      std::ofstream(script) << "set -euo pipefail\n" << block.text;
      const test::ToolRun run = test::runCommand("cd '" + checkout.path().string() + "' && bash block.sh 2>&1");
      EXPECT_EQ(run.exitCode, 0) << where(document, block) << "\n" << block.text << run.out;
      EXPECT_EQ(run.out.find("--- end: error"), std::string::npos) << where(document, block) << "\n" << run.out;
    }
  }
}

}  // namespace
}  // namespace tarno
