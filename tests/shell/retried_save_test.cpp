// A save that the host refused, made again by the same key once the
// refusal is lifted, and the start after it: the generator's and the
// editor's saves of a new scenario, the editor's save over the slot's pair
// and the town's save of the user file, each by root or by nobody in a
// folder of his own, or by nobody in root's sticky folder. The host refuses
// at a rename as a full disk does, once, and the save rolls back; or the
// folder turns read-only there, for root too, so that the roll-back is
// refused as well. Whatever the first save left, the next start must leave
// the pair that the save the user last saw succeed wrote, and offer it.
//
// The program runs in a process of the saver's, its script given in parts:
// where a part runs out, the test arms the refusal, looks at the screen or
// lifts the refusal, and gives the next. The folder turns read-only by a
// bind mount remounted, in a mount namespace of a root process that the
// saver's process asks over a pipe: at the save's step, and once the error
// is on the screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/folder/shared_folder.hpp"
#include "platform/headless/screen_report.hpp"
#include "platform/platform.hpp"
#include "shell/saver_runs.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/played_scenario.hpp"
#include "support/temp_folder.hpp"
#include "support/tool_report.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;
namespace shared = platform::shared;
using test::hiddenNamesIn;
using test::joinedLines;
using test::noMore;
using test::pairIn;
using test::runFromAStart;

// --- what is saved, how the host refuses it, and where ---

/// A kind of save, as the player comes to it.
struct SaveKind {
  std::string what;
  /// Whether the save is in play, where a failed save ends the run; else
  /// in the editor.
  bool inPlay = false;
  /// Whether slot 1 holds a scenario at first (the saver's), or nothing.
  bool onAScenario = false;
  /// A run of its own that saves first; empty where the first save is in
  /// the run under test (the editor's) or there is none (a new scenario).
  std::string firstRun = {};
  /// The keys of the run under test up to the key that saves, and that key.
  std::string toTheSave;
  std::string saveKey;
  /// The keys that save again in the same run once the message is on the
  /// screen; empty where a failed save ends the run (in play).
  std::string again = {};
  /// The run that saves again where the failed one ended the program.
  std::string freshRun;
  /// The steps of its paired save before the first rename (the journal's
  /// step); 0 for the town's save of one file, which has no journal.
  int journalStep = 0;
};

/// Slot 1 modified: the system editor opened and left, so that "7" saves.
constexpr const char* kIntoTheEditor = "key 3\nkey 1\nkey 1\nkey 0\n";
/// The generator's questions: one floor, difficulty 0.
constexpr const char* kGeneratorAnswers = "key 1\nkey 0\n";

const std::vector<SaveKind>& saveKinds() {
  static const std::vector<SaveKind> kinds{
      // The top menu's "2", slot 1, a party of six, then the questions.
      {.what = "the generator's save of a new scenario",
       .inPlay = false,
       .onAScenario = false,
       .toTheSave = "key 2\nkey 1\nkey 2\nkey 1\n",
       .saveKey = "key 0\n",
       .again = std::string("key x\n") + kGeneratorAnswers,
       .freshRun = std::string("key 2\nkey 1\nkey 2\n") + kGeneratorAnswers,
       .journalStep = shared::kFirstNewInPlace - 1},
      // Slot 1 by hand with one floor; the empty PIN saves.
      {.what = "the editor's save of a new scenario",
       .inPlay = false,
       .onAScenario = false,
       .toTheSave = "key 2\nkey 1\nkey 1\nkey 1\n",
       .saveKey = "line\n",
       .again = "key x\n",
       .freshRun = "key 2\nkey 1\nkey 1\nkey 1\nline\n",
       .journalStep = shared::kFirstNewInPlace - 1},
      // Saved once, then modified again from the end menu's "3".
      {.what = "the editor's save over the slot's pair",
       .inPlay = false,
       .onAScenario = true,
       .toTheSave = std::string(kIntoTheEditor) + "key 7\nkey 3\nkey 1\nkey 0\n",
       .saveKey = "key 7\n",
       .again = "key x\n",
       .freshRun = std::string(kIntoTheEditor) + "key 7\n",
       .journalStep = shared::kJournalWritten},
      // "9" saves the party's user file and ends the program.
      {.what = "the town's save",
       .inPlay = true,
       .onAScenario = true,
       .firstRun = std::string(test::kToTheTown) + "key 9\n",
       .toTheSave = test::kToTheTown,
       .saveKey = "key 9\n",
       .freshRun = std::string(test::kToTheTown) + "key 9\n",
       .journalStep = 0},
  };
  return kinds;
}

/// How the host refuses the save under test.
struct Refusal {
  std::string what;
  int rename;     ///< the rename refused, 1 or 2
  bool readOnly;  ///< the folder refuses every change from there on, the roll-back's too
};

/// A folder and who saves in it.
struct Place {
  std::string what;
  bool byNobody;     ///< nobody saves, and the pair is his; else root
  bool rootsSticky;  ///< the folder is root's, of mode 1777; else the saver's, of mode 0755
};

struct Row {
  std::string what;
  SaveKind kind;
  Refusal refusal;
  Place place;

  /// Whether the save under test leaves its pair half new where it stops:
  /// the roll-back of its first rename refused.
  bool leavesThePairTorn() const { return refusal.readOnly && refusal.rename == 2 && kind.journalStep > 0; }

  friend void PrintTo(const Row& r, std::ostream* out) { *out << r.what; }
};

std::vector<Row> rows() {
  const std::vector<Refusal> paired{
      {"a full disk at the first rename", 1, false},
      {"a full disk at the second rename", 2, false},
      {"a read-only folder from the first rename on", 1, true},
      {"a read-only folder from the second rename on", 2, true},
  };
  // The town's save is one file's: one rename, no journal, nothing to roll
  // back but its new file; the folder turns read-only before its key.
  const std::vector<Refusal> single{
      {"a full disk at its rename", 1, false},
      {"a read-only folder", 1, true},
  };
  const std::vector<Place> places{
      {"in root's own folder", false, false},
      {"in nobody's own folder", true, false},
      {"nobody's pair in root's sticky folder", true, true},
  };
  std::vector<Row> all;
  for (const SaveKind& kind : saveKinds()) {
    for (const Refusal& refusal : kind.journalStep == 0 ? single : paired) {
      for (const Place& place : places) {
        all.push_back({kind.what + ", " + refusal.what + ", " + place.what, kind, refusal, place});
      }
    }
  }
  return all;
}

test::TestUser saverOf(const Place& place) { return place.byNobody ? test::secondUser() : test::TestUser{}; }

// --- the saver's runs ---

/// What the saver's process tells the test at its end.
struct Told {
  std::string outcome;      ///< "ran", or why the runs could not be made
  std::string errorScreen;  ///< the screen once the failed save's message stood there
  std::string notes;        ///< the file system's lines by then, a line each
  std::string journals;     ///< the journals standing then, a path a line
  std::string before;       ///< the pair just before the save under test
  std::string savedAgain;   ///< "in the same run" or "in a fresh run"

  std::string text() const {
    return test::fieldsText({&outcome, &errorScreen, &notes, &journals, &before, &savedAgain});
  }
  static Told of(const std::string& text) {
    Told told;
    test::fieldsOf(text,
                   {&told.outcome, &told.errorScreen, &told.notes, &told.journals, &told.before, &told.savedAgain});
    return told;
  }
};

/// The asks of the saver's process to the root process beside it.
constexpr char kRefuse = 'R';
constexpr char kLift = 'L';

/// The saver's runs, as the saver's process makes them: the first save
/// where the kind has one, the save under test with its refusal, and the
/// same key again once the refusal is lifted.
class SaversRuns {
 public:
  SaversRuns(const Row& row, const fs::path& dir, const test::RootBeside& root)
      : row_(row), kind_(row.kind), dir_(dir), root_(root) {}

  /// Makes the runs: what was seen, for the root process.
  std::string make() {
    runs();
    told_.outcome = "ran";
    return told_.text();
  }

 private:
  void runs() {
    std::uint32_t seed = 1;
    if (!kind_.firstRun.empty()) runFromAStart(dir_, seed++, kind_.firstRun, noMore, notes_);
    runFromAStart(
        dir_, seed++, kind_.toTheSave,
        [this](int partsRun, platform::FileSystem& files, platform::Platform& io) {
          return atPartEnd(partsRun, files, io);
        },
        notes_);
    // A run that ended by itself with the folder refusing is lifted too.
    if (armed_ && row_.refusal.readOnly) ask(kLift);
    told_.savedAgain = savedAgain_ ? "in the same run" : "in a fresh run";
    if (!savedAgain_) runFromAStart(dir_, seed++, kind_.freshRun, noMore, notes_);
  }

  std::optional<std::string> atPartEnd(int partsRun, platform::FileSystem& files, platform::Platform& io) {
    if (partsRun == 1) {
      told_.before = pairIn(dir_);
      arm(files);
      // A full disk's message stands for a second before the editor ends.
      io.setPauseObserver([this, &io](int ms) {
        if (armed_ && ms >= 1000) lookAtTheError(io);
      });
      return kind_.saveKey;
    }
    if (partsRun == 2 && armed_) {
      armed_ = false;
      io.setPauseObserver(nullptr);
      lookAtTheError(io);
      if (row_.refusal.readOnly) ask(kLift);
      if (kind_.again.empty()) return std::nullopt;
      savedAgain_ = true;
      return kind_.again;
    }
    return std::nullopt;
  }

  /// The refusal, from the next save on.
  void arm(platform::FileSystem& files) {
    armed_ = true;
    if (!row_.refusal.readOnly) {
      files.failNthRename(row_.refusal.rename);
    } else if (kind_.journalStep == 0) {
      ask(kRefuse);
    } else {
      files.atSaveStep(kind_.journalStep + row_.refusal.rename - 1, [this] { ask(kRefuse); });
    }
  }

  void lookAtTheError(platform::Platform& io) {
    told_.errorScreen = platform::screenReport(io.screen());
    told_.notes = joinedLines(notes_);
    told_.journals.clear();
    for (const fs::path& journal : shared::journalsIn(dir_)) told_.journals += journal.string() + '\n';
  }

  void ask(char what) { root_.ask(what); }

  const Row& row_;
  const SaveKind& kind_;
  const fs::path& dir_;
  const test::RootBeside& root_;
  Told told_;
  std::vector<std::string> notes_;
  bool armed_ = false;
  bool savedAgain_ = false;
};

constexpr const char* kNoMount = "no read-only folder: ";

/// The saver's runs in `dir`, from a root process that remounts the folder
/// read-only and back at the saver's asks: what the saver told.
Told theSaversRuns(const Row& row, const fs::path& dir) {
  return Told::of(test::inAChild([&]() -> std::string {
    if (row.refusal.readOnly) {
      const std::string why = test::whyNoMountOfItsOwn(dir);
      if (!why.empty()) return kNoMount + why;
    }
    return test::besideRoot(
        saverOf(row.place), [&](const test::RootBeside& root) { return SaversRuns(row, dir, root).make(); },
        [&](char ask) { return test::remount(dir, ask == kRefuse); });
  }));
}

/// The message of the failed save: in the editor, a folder that refuses
/// writing waits for a key to save again, and a full disk ends it; in play
/// either ends the run.
std::vector<test::PlacedText> messageOf(const Row& row) {
  // Error 73 for a folder that refuses, 67 for a full disk.
  if (row.kind.inPlay) {
    return {{26, 10, "回復不可能なエラーが発生しました"}, {31, 15, row.refusal.readOnly ? "73  1010" : "67  1010"}};
  }
  // The message runs on from the end of row 15 into row 16.
  if (row.refusal.readOnly) return {{24, 15, "Hit Any Key"}, {63, 15, "ＤＩＳＫが書き込"}, {0, 16, "み禁止です"}};
  return {{63, 15, "ＤＩＳＫにスペー"}, {0, 16, "スがないです"}};
}

class ARetriedSave : public testing::TestWithParam<Row> {};

/// The first save succeeds where the kind has one; the save under test is
/// refused and its message shown; the refusal is lifted and the same key
/// saves again. The next start, by the same user, leaves the pair that
/// save wrote, with no journal or hidden file of either save, and offers
/// the slot as a scenario that loads. Where the first save left the pair
/// torn, the user heard of its journal when the message stood.
TEST_P(ARetriedSave, TheNextStartLeavesThePairTheUserLastSawSaved) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const Row& row = GetParam();
  const test::TestUser saver = saverOf(row.place);
  test::TempFolder base;
  fs::permissions(base.path(), fs::perms(0755));
  const fs::path dir = base.path() / "slots";
  shared::folder(dir, row.place.rootsSticky ? test::TestUser{} : saver, row.place.rootsSticky ? 01777 : 0755);
  if (row.kind.onAScenario) {
    const test::ToolRun fixture = test::fixtureInto(dir, "--slot 1 --adventurers 3 --party 3 --floors 2");
    ASSERT_EQ(fixture.exitCode, 0) << fixture.out;
    for (const std::string& name : shared::listing(dir)) {
      ASSERT_EQ(::lchown((dir / name).c_str(), saver.uid, saver.group), 0) << name;
    }
  }

  const Told told = theSaversRuns(row, dir);
  if (told.outcome.starts_with(kNoMount)) GTEST_SKIP() << told.outcome;
  ASSERT_EQ(told.outcome, "ran");
  const test::Report error = test::reportOf(told.errorScreen);
  for (const test::PlacedText& text : messageOf(row)) EXPECT_TRUE(test::standsAt(error, text)) << told.errorScreen;
  const bool repeats = !row.kind.inPlay && row.refusal.readOnly;
  EXPECT_EQ(told.savedAgain, repeats ? "in the same run" : "in a fresh run");
  if (row.leavesThePairTorn()) {
    // The first new file stood in place and the second did not when the
    // message came.
    if (std::count(told.journals.begin(), told.journals.end(), '\n') != 1) {
      ADD_FAILURE() << "not one journal stood then:\n" << told.journals;
    } else {
      const std::string heard = told.journals.substr(0, told.journals.size() - 1) + " is a save that did not finish";
      EXPECT_TRUE(("\n" + told.notes).find("\n" + heard) != std::string::npos)
          << "no line starts \"" << heard << "\"; the lines by then:\n"
          << told.notes;
    }
  }

  const std::string saved = pairIn(dir);
  EXPECT_NE(saved, told.before) << "the save made again wrote a pair of its own";
  EXPECT_EQ(test::theNextStart(dir, saver), "slot 1: format 2, loads");
  EXPECT_EQ(pairIn(dir), saved) << "before the save under test: " << told.before;
  EXPECT_EQ(hiddenNamesIn(dir), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Saves, ARetriedSave, testing::ValuesIn(rows()), test::NamedByWhat());

}  // namespace
}  // namespace tarno
