// The README's two walkthroughs, played key by key as a reader plays them.
// The keys come from the README itself: in a numbered step a quoted key is
// pressed (of a choice such as "1"-"9", or of "0" or "N", the first), Enter
// is the Enter key, `text` is typed and (x 60, y 26) is a click on that
// point; the steps the README gives in words are named below with their
// keys. A walkthrough whose keys drift from the program fails here. The
// tool hands a key over only when the program waits for one, and its
// pauses take no real time, so the steps need no waits of their own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "support/temp_folder.hpp"
#include "support/tool_report.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::Report;

/// The random draws of every run: the adventurer's bonus points and a walk
/// that meets no wandering monster are those of this seed.
constexpr const char* kSeed = "--seed 1";

/// A step the README gives in words, and the keys a reader presses for it.
struct WordedStep {
  std::string words;
  std::string script;
};

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int n = 0; n < times; ++n) all += text;
  return all;
}

const std::vector<WordedStep>& wordedSteps() {
  static const std::vector<WordedStep> steps{
      // "1" in the training grounds: the name アキラ, good, the one race, the
      // bonus points (seven with these draws; a key past them does nothing)
      // on the first ability, then the first class.
      {"create an adventurer", "key 1\ntype アキラ\nkey ENTER\nkey 1\nkey 1\n" + repeated("key 1\n", 10) + "key 0\nkey 1\n"},
      // "1" in the pub and the first adventurer waiting.
      {"form a party", "key 1\nkey 1\n"},
  };
  return steps;
}

/// The numbered steps of the README's section `title`, each on one line.
std::vector<std::string> stepsOf(const std::string& title) {
  static const std::regex numbered(R"(\d+\. (.*))");
  std::ifstream in(fs::path(TARNO_SOURCE_DIR) / "README.md");
  std::vector<std::string> steps;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (line.starts_with("## ")) {
      inSection = line == "## " + title;
    } else if (inSection && std::regex_match(line, m, numbered)) {
      steps.push_back(m[1]);
    } else if (inSection && !steps.empty() && line.starts_with("   ")) {
      steps.back() += " " + line.substr(line.find_first_not_of(' '));
    }
  }
  return steps;
}

/// The tool's script for one step: its keys, typed texts, clicks and worded
/// steps in the order they are written.
std::string scriptOf(const std::string& step) {
  std::string pattern =
      R"re("([!-~])"(?:-"[!-~]")?(?: or "[!-~]"(?:-"[!-~]")?)*|\b(Enter)\b|`([^`]+)`|\(x (\d+), y (\d+)\))re";
  for (const WordedStep& worded : wordedSteps()) pattern += "|(" + worded.words + ")";
  const std::regex token(pattern);
  std::string script;
  for (std::sregex_iterator it(step.begin(), step.end(), token), end; it != end; ++it) {
    const std::smatch& m = *it;
    if (m[1].matched) script += "key " + m[1].str() + "\n";
    if (m[2].matched) script += "key ENTER\n";
    if (m[3].matched) script += "type " + m[3].str() + "\n";
    if (m[4].matched) script += "click " + m[4].str() + " " + m[5].str() + "\n";
    for (std::size_t k = 0; k < wordedSteps().size(); ++k) {
      if (m[6 + k].matched) script += wordedSteps()[k].script;
    }
  }
  return script;
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The text rows, for a failure's message.
std::string shown(const Report& report) {
  std::string rows;
  for (const std::string& row : report.rows) rows += sjis::toUtf8(row) + "\n";
  return rows;
}

/// A walkthrough of the README, played in a folder of its own.
class Walkthrough {
 public:
  explicit Walkthrough(const std::string& title) : steps_(stepsOf(title)) {}

  std::size_t steps() const { return steps_.size(); }

  /// The final screen after the first `count` steps, played afresh in a
  /// new folder; the screens of its pauses are kept in `pauses()`.
  Report play(std::size_t count) {
    std::string script;
    for (std::size_t n = 0; n < count && n < steps_.size(); ++n) script += scriptOf(steps_[n]);
    folder_ = std::make_unique<test::TempFolder>();
    const std::string options = "--dir '" + dir() + "' " + kSeed + " --pauses '" + dir() + "/pauses.txt'";
    return test::reportOf(test::headlessInProcess(options, script).out);
  }

  /// The folder of the last play.
  std::string dir() const { return folder_->path().string(); }
  std::string pauses() const { return bytesOf(folder_->path() / "pauses.txt"); }

 private:
  std::vector<std::string> steps_;
  std::unique_ptr<test::TempFolder> folder_;
};

/// Whether a pause of `ms` kept a screen that holds `utf8`, in a file that
/// `--pauses` wrote.
bool pausedOn(const std::string& pauses, int ms, const std::string& utf8) {
  const std::string head = "--- pause " + std::to_string(ms) + "\n";
  for (std::size_t at = pauses.find(head); at != std::string::npos; at = pauses.find(head, at + 1)) {
    const std::size_t next = pauses.find("--- pause ", at + head.size());
    if (pauses.substr(at, next - at).find(utf8) != std::string::npos) return true;
  }
  return false;
}

bool hasLine(const std::string& out, const std::string& line) {
  return out.starts_with(line + "\n") || out.find("\n" + line + "\n") != std::string::npos;
}

TEST(ReadmeWalkthroughs, TheKeysOfEveryStepAreRead) {
  for (const char* title : {"A first game", "A first scenario of your own"}) {
    const std::vector<std::string> steps = stepsOf(title);
    ASSERT_FALSE(steps.empty()) << title;
    for (const std::string& step : steps) EXPECT_FALSE(scriptOf(step).empty()) << title << ": " << step;
  }
  for (const WordedStep& worded : wordedSteps()) {
    EXPECT_NE(bytesOf(fs::path(TARNO_SOURCE_DIR) / "README.md").find(worded.words), std::string::npos) << worded.words;
  }
}

TEST(ReadmeWalkthroughs, TheGeneratedScenarioReachesTheTownAndTheDungeon) {
  Walkthrough game("A first game");
  ASSERT_EQ(game.steps(), 6u) << "the checks below follow the README's steps";

  // Step 5: the scenario loaded and the town's menu.
  const Report town = game.play(5);
  EXPECT_EQ(test::rowsWith(town, "どこへ行きますか ?"), 1) << shown(town);
  EXPECT_EQ(test::rowsWith(town, "地下迷宮に入る"), 1);

  // Step 6: walking on floor 1, the party of six below the view and no
  // question left.
  const Report walk = game.play(6);
  EXPECT_EQ(walk.end, "script");
  EXPECT_EQ(test::rowsWith(walk, "正常"), 6) << shown(walk);
  EXPECT_EQ(test::rowsWith(walk, "?"), 0);
}

TEST(ReadmeWalkthroughs, TheScenarioMadeByHandPlaysToTheChestOfTheAuthorsItem) {
  Walkthrough own("A first scenario of your own");
  ASSERT_EQ(own.steps(), 13u) << "the checks below follow the README's steps";

  // Step 11: one step north of the stairs, in the test play, the message.
  const Report message = own.play(11);
  EXPECT_TRUE(test::textAt(message, 0, 0, "テストプレイ")) << shown(message);
  EXPECT_EQ(test::rowsWith(message, "ようこそ"), 1);

  // Step 12: through the door the monster, by the name the party sees.
  const Report met = own.play(12);
  EXPECT_EQ(test::rowsWith(met, "人影"), 1) << shown(met);
  EXPECT_EQ(test::rowsWith(met, "アキラ は どうしますか ?"), 1);

  // Step 13: the chest gives the item by its unidentified name, and the
  // message stays for the time the pub's "6" set, 36: 1.8 s.
  EXPECT_EQ(own.play(13).end, "script");
  const std::string pauses = own.pauses();
  EXPECT_TRUE(pausedOn(pauses, 1800, "剣 を手にいれた")) << pauses;
  EXPECT_TRUE(pausedOn(pauses, 1800, "アキラは"));

  // What the editor saved: the floor as the map editor reads it back ...
  const test::ToolRun floors = test::floorsInProcess("--dir '" + own.dir() + "' --slot 1");
  EXPECT_EQ(floors.exitCode, 0) << floors.out;
  for (const char* square : {
           "1 0 0 7 0 0 0 0 0 0 0",      // the stairs up to the town
           "1 1 0 0 1 0 0 0 0 0 0",      // the wall on the west edge
           "1 0 1 119 0 0 0 0 0 0 0",    // the message of text 1, every facing, always
           "1 1 1 10 202 0 0 0 0 0 0",   // monster row 0 met on entry, prize item 2; the door
       }) {
    EXPECT_TRUE(hasLine(floors.out, square)) << square << "\n" << floors.out;
  }
  EXPECT_TRUE(hasLine(floors.out, "1 text 0 130 230 130 164 130 177 130 187" + repeated(" 32", 20)))  // ようこそ
      << floors.out;

  // ... and the item and the monster as the editor opens them again.
  const Report item = test::reportOf(test::headlessInProcess("--dir '" + own.dir() + "'", "key 3\nkey 1\nkey 4\nclick 60 26\n").out);
  EXPECT_EQ(test::rowsWith(item, "5 名称        銀の剣"), 1) << shown(item);
  EXPECT_EQ(test::rowsWith(item, "6 不確定名    剣 "), 1);
  EXPECT_EQ(test::rowsWith(item, "N 初期在庫  　 無限"), 1);
  const Report monster = test::reportOf(test::headlessInProcess("--dir '" + own.dir() + "'", "key 3\nkey 1\nkey 3\nclick 60 8\n").out);
  EXPECT_EQ(test::rowsWith(monster, "5 名称　　　　  オーク"), 1) << shown(monster);
  EXPECT_EQ(test::rowsWith(monster, "6 不確定名　　　人影"), 1);
  EXPECT_EQ(test::rowsWith(monster, "* 友好化する　　No"), 1);
}

}  // namespace
}  // namespace tarno
