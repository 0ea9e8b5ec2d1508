// The README's two walkthroughs, played key by key as a reader plays them,
// and judged by what the README says their steps show. Both come from the
// README itself.
//
// The keys: in a numbered step a quoted key is pressed (of a choice such as
// "1"-"9", or of "0" or "N", the first), Enter is the Enter key, `text` is
// typed and (x 60, y 26) is a click on that point; the steps the README gives
// in words are named below with their keys. The tool hands a key over only
// when the program waits for one, and its pauses take no real time, so the
// steps need no waits of their own.
//
// What a step shows: the Japanese texts after its last colon, quoted or not
// (a text between backticks is typed, not shown), stand on the screen right
// after the step, or on a screen that a pause for the message time kept; the
// message time a step promises ("messages stay 1.8 s, not the new scenario's
// 0 s") is the one the program holds after it and the one the new scenario
// was saved with; and the screens promised in words are named below with
// what they show. Every failure names the README's section and the step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/line_format.hpp"
#include "support/editor_scenario.hpp"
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
      {"create an adventurer",
       "key 1\ntype アキラ\nkey ENTER\nkey 1\nkey 1\n" + repeated("key 1\n", 10) + "key 0\nkey 1\n"},
      // "1" in the pub and the first adventurer waiting.
      {"form a party", "key 1\nkey 1\n"},
  };
  return steps;
}

/// A screen the README promises in words, and what shows it.
struct WordedScreen {
  std::string words;
  std::function<testing::AssertionResult(const Report&)> shows;
};

testing::AssertionResult holds(const Report& report, const std::string& utf8, int rows) {
  if (test::rowsWith(report, utf8) == rows) return testing::AssertionSuccess();
  return testing::AssertionFailure() << rows << " rows with \"" << utf8 << "\" expected, "
                                     << test::rowsWith(report, utf8) << " found";
}

const std::vector<WordedScreen>& wordedScreens() {
  static const std::vector<WordedScreen> screens{
      // The town's menu, with the way into the dungeon.
      {"leads on to the town",
       [](const Report& r) {
         testing::AssertionResult menu = holds(r, "どこへ行きますか ?", 1);
         return menu ? holds(r, "地下迷宮に入る", 1) : menu;
       }},
      // Walking on floor 1: the generator's party of six below the view and
      // no question left.
      {"starts the walk",
       [](const Report& r) {
         testing::AssertionResult party = holds(r, "正常", 6);
         return party ? holds(r, "?", 0) : party;
       }},
      // The town of a test play, with its way back to the editor.
      {"test-plays it", [](const Report& r) { return holds(r, "B  シナリオ編集に戻る", 1); }},
  };
  return screens;
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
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

bool beyondAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

/// The Japanese texts after the step's last colon: quoted, or a run of
/// characters beyond ASCII; a text between backticks is typed, not shown.
std::vector<std::string> shownTexts(const std::string& step) {
  const std::size_t colon = step.rfind(": ");
  if (colon == std::string::npos) return {};
  const std::string tail = step.substr(colon + 2);
  std::vector<std::string> texts;
  for (std::size_t at = 0; at < tail.size();) {
    if (tail[at] == '"' || tail[at] == '`') {
      const std::size_t close = tail.find(tail[at], at + 1);
      if (close == std::string::npos) break;
      const std::string inside = tail.substr(at + 1, close - at - 1);
      if (tail[at] == '"' && std::ranges::any_of(inside, beyondAscii)) texts.push_back(inside);
      at = close + 1;
    } else if (beyondAscii(tail[at])) {
      std::size_t end = at;
      while (end < tail.size() && beyondAscii(tail[end])) ++end;
      texts.push_back(tail.substr(at, end - at));
      at = end;
    } else {
      ++at;
    }
  }
  return texts;
}

/// Seconds that the step's words give after `words`, as in "messages stay 1.8 s".
std::optional<double> secondsAfter(const std::string& step, const std::string& words) {
  std::smatch m;
  if (!std::regex_search(step, m, std::regex(words + R"( (\d+(?:\.\d+)?) s\b)"))) return std::nullopt;
  return std::stod(m[1]);
}

/// The message time as the game counts it, 20 to the second.
int twentieths(double seconds) { return static_cast<int>(std::lround(seconds * 20)); }

/// The keys from the town that open the message time, which shows its value
/// in twentieths of a second: the pub's settings ("4") and their "1".
constexpr const char* kMessageTimeFromTheTown = "key 1\nkey 4\nkey 1\n";

/// The first text typed after `words` in `step` (between backticks).
std::string typedAfter(const std::string& step, const std::string& words) {
  const std::size_t open = step.find('`', step.find(words));
  const std::size_t close = open == std::string::npos ? open : step.find('`', open + 1);
  return close == std::string::npos ? "" : step.substr(open + 1, close - open - 1);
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
  explicit Walkthrough(std::string title) : title_(std::move(title)), steps_(stepsOf(title_)) {}

  std::size_t steps() const { return steps_.size(); }
  /// Step `number`, from 1.
  const std::string& step(std::size_t number) const { return steps_.at(number - 1); }
  /// The first step whose words hold `words`, empty when none does.
  std::string stepWith(const std::string& words) const {
    for (const std::string& s : steps_) {
      if (s.find(words) != std::string::npos) return s;
    }
    return "";
  }

  /// Names the section and a step, to begin a failure's message.
  std::string at(std::size_t number) const { return title_ + ", step " + std::to_string(number) + ": "; }

  /// The final screen after the first `count` steps and the keys of
  /// `probe`, played afresh in a new folder; the screens of its pauses are
  /// kept in `pauses()`.
  Report play(std::size_t count, const std::string& probe = "") {
    playedAll_ = count >= steps_.size() && probe.empty();
    std::string script;
    for (std::size_t n = 0; n < count && n < steps_.size(); ++n) script += scriptOf(steps_[n]);
    folder_ = std::make_unique<test::TempFolder>();
    const std::string options = "--dir '" + dir() + "' " + kSeed + " --pauses '" + dir() + "/pauses.txt'";
    return test::reportOf(test::headlessInProcess(options, script + probe).out);
  }

  /// Whether the last play was every step and nothing more.
  bool playedAll() const { return playedAll_; }
  /// The folder of the last play.
  std::string dir() const { return folder_->path().string(); }
  std::string pauses() const { return bytesOf(folder_->path() / "pauses.txt"); }

 private:
  std::string title_;
  std::vector<std::string> steps_;
  std::unique_ptr<test::TempFolder> folder_;
  bool playedAll_ = false;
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

bool onScreen(const Report& report, const std::string& utf8) {
  if (test::rowsWith(report, utf8) > 0) return true;
  return std::ranges::any_of(report.graphicText,
                             [&](const std::string& line) { return line.find(utf8) != std::string::npos; });
}

bool hasLine(const std::string& out, const std::string& line) {
  return out.starts_with(line + "\n") || out.find("\n" + line + "\n") != std::string::npos;
}

/// Plays the walkthrough to each step whose words say what it shows and
/// checks that right after it.
void checkWhatEveryStepShows(Walkthrough& walk) {
  // The message time the walkthrough set last, in ms; none at first.
  std::optional<int> messageMs;
  for (std::size_t n = 1; n <= walk.steps(); ++n) {
    const std::string& step = walk.step(n);
    const std::vector<std::string> texts = shownTexts(step);
    std::vector<const WordedScreen*> screens;
    for (const WordedScreen& screen : wordedScreens()) {
      if (step.find(screen.words) != std::string::npos) screens.push_back(&screen);
    }
    if (!texts.empty() || !screens.empty()) {
      const Report report = walk.play(n);
      EXPECT_EQ(report.end, "script") << walk.at(n) << "the run should wait for the next key\n" << shown(report);
      for (const std::string& text : texts) {
        const bool kept = messageMs && pausedOn(walk.pauses(), *messageMs, text);
        EXPECT_TRUE(onScreen(report, text) || kept)
            << walk.at(n) << "\"" << text
            << "\" is neither on the screen after the step nor kept for the message time ("
            << (messageMs ? std::to_string(*messageMs) + " ms" : "none set") << ")\n"
            << shown(report);
      }
      for (const WordedScreen* screen : screens) {
        EXPECT_TRUE(screen->shows(report)) << walk.at(n) << "\"" << screen->words << "\"\n" << shown(report);
      }
    }
    if (const std::optional<double> stay = secondsAfter(step, "messages stay")) {
      messageMs = static_cast<int>(std::lround(*stay * 1000));
      const Report settings = walk.play(n, kMessageTimeFromTheTown);
      EXPECT_EQ(test::rowsWith(settings, "(現在 " + data::printedNumber(twentieths(*stay)) + ")"), 1)
          << walk.at(n) << "messages stay " << *stay << " s: the message time, in twentieths of a second\n"
          << shown(settings);
    }
    if (const std::optional<double> start = secondsAfter(step, "the new scenario's")) {
      const std::unique_ptr<data::Tables> saved = test::readBackSlot1(walk.dir());
      // The saved message time counts hundredths of the twentieths.
      EXPECT_EQ(double(saved->ShopStock(data::items::kSavedMessageTimeElement)) / 100, double(twentieths(*start)))
          << walk.at(n) << "the new scenario's " << *start << " s: its user file's message time, in hundredths of "
          << "twentieths of a second";
    }
  }
}

TEST(ReadmeWalkthroughs, TheKeysOfEveryStepAreRead) {
  std::string everyStep;
  for (const char* title : {"A first game", "A first scenario of your own"}) {
    const Walkthrough walk(title);
    ASSERT_GT(walk.steps(), 0u) << title;
    for (std::size_t n = 1; n <= walk.steps(); ++n) {
      EXPECT_FALSE(scriptOf(walk.step(n)).empty()) << walk.at(n) << walk.step(n);
      everyStep += walk.step(n) + "\n";
    }
  }
  for (const WordedStep& worded : wordedSteps())
    EXPECT_NE(everyStep.find(worded.words), std::string::npos) << worded.words;
  for (const WordedScreen& worded : wordedScreens())
    EXPECT_NE(everyStep.find(worded.words), std::string::npos) << worded.words;
}

TEST(ReadmeWalkthroughs, TheGeneratedScenarioShowsWhatItsStepsSay) {
  Walkthrough game("A first game");
  checkWhatEveryStepShows(game);
}

TEST(ReadmeWalkthroughs, TheScenarioMadeByHandShowsWhatItsStepsSayAndKeepsWhatTheyMade) {
  Walkthrough own("A first scenario of your own");
  checkWhatEveryStepShows(own);

  // What the editor saved, after the last step.
  const std::string at = own.at(own.steps()) + "after the walkthrough, ";
  if (!own.playedAll()) own.play(own.steps());
  // The floor as the map editor reads it back ...
  const test::ToolRun floors = test::floorsInProcess("--dir '" + own.dir() + "' --slot 1");
  EXPECT_EQ(floors.exitCode, 0) << at << floors.out;
  for (const char* square : {
           "1 0 0 7 0 0 0 0 0 0 0",     // the stairs up to the town
           "1 1 0 0 1 0 0 0 0 0 0",     // the wall on the west edge
           "1 0 1 119 0 0 0 0 0 0 0",   // the message of text 1, every facing, always
           "1 1 1 10 202 0 0 0 0 0 0",  // monster row 0 met on entry, prize item 2; the door
       }) {
    EXPECT_TRUE(hasLine(floors.out, square)) << at << "the floor lacks " << square << "\n" << floors.out;
  }
  const std::string messageStep = own.stepWith("(the floor's first text)");
  const std::string itemStep = own.stepWith("the item editor");
  const std::string monsterStep = own.stepWith("the monster editor");
  ASSERT_FALSE(messageStep.empty() || itemStep.empty() || monsterStep.empty())
      << at << "the steps that type the floor's first text and open the item and the monster editor";
  std::string text = "1 text 0";
  const std::string message = sjis::fromUtf8(typedAfter(messageStep, "(the floor's first text)"));
  for (const char byte : message + std::string(28 - std::min<std::size_t>(message.size(), 28), ' ')) {
    text += " " + std::to_string(static_cast<unsigned char>(byte));
  }
  EXPECT_TRUE(hasLine(floors.out, text)) << at << "the floor's first text: " << text << "\n" << floors.out;

  // ... and the item and the monster as the editor opens them again.
  const Report item =
      test::reportOf(test::headlessInProcess("--dir '" + own.dir() + "'", "key 3\nkey 1\nkey 4\nclick 60 26\n").out);
  EXPECT_EQ(test::rowsWith(item, "5 名称        " + typedAfter(itemStep, "\"5\"")), 1) << at << "the item's name\n"
                                                                                       << shown(item);
  EXPECT_EQ(test::rowsWith(item, "6 不確定名    " + typedAfter(itemStep, "\"6\"") + " "), 1)
      << at << "its unidentified name";
  EXPECT_EQ(test::rowsWith(item, "N 初期在庫  　 無限"), 1) << at << "its endless stock";
  const Report monster =
      test::reportOf(test::headlessInProcess("--dir '" + own.dir() + "'", "key 3\nkey 1\nkey 3\nclick 60 8\n").out);
  EXPECT_EQ(test::rowsWith(monster, "5 名称　　　　  " + typedAfter(monsterStep, "\"5\"")), 1)
      << at << "the monster's name\n"
      << shown(monster);
  EXPECT_EQ(test::rowsWith(monster, "6 不確定名　　　" + typedAfter(monsterStep, "\"6\"")), 1)
      << at << "its unidentified name";
  EXPECT_EQ(test::rowsWith(monster, "* 友好化する　　No"), 1) << at << "it never asks to negotiate";
}

}  // namespace
}  // namespace tarno
