// A save that stopped with its journal standing, and the host refusing its
// roll-back, meets every kind of save into its slot; and a program that
// started where it could not lock its folder saves there.
//
// The editor's save over slot 1's pair stops with the whole new pair and
// its journal standing: killed after both renames, or its journal's removal
// refused. The host refuses the roll-back from there on: the folder made
// 0555 by its owner, a read-only bind mount, or 1-S2.DAT marked immutable.
// While it does, the slot is closed: each start leaves it out with the
// journal's line, and no save goes into it. Once the refusal is lifted
// during a run that holds its folder's lock, a return to the title settles
// it and the save goes; a run that started without the lock (the folder
// could not be written) acts on nothing, and the slot comes back at the next
// start, where the save goes. The start after it leaves the pair that save
// wrote, and it loads.
//
// The saver's process asks a root process beside it (saver_runs.hpp) to
// set and lift the refusal, and to start another program meanwhile.
//
// A run started without the lock that plays slot 1 while another program
// saves it, or rolls back under it the pair it played, saves nothing over
// the pair that program left.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/error.hpp"
#include "platform/files.hpp"
#include "platform/folder/shared_folder.hpp"
#include "platform/headless/screen_report.hpp"
#include "platform/platform.hpp"
#include "shell/saver_runs.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/immutable_mark.hpp"
#include "support/played_scenario.hpp"
#include "support/temp_folder.hpp"
#include "support/tool_report.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;
namespace shared = platform::shared;
using test::pairIn;

// --- the table ---

/// A kind of save into slot 1, as the player or a tool comes to it.
struct SaveKind {
  std::string what;
  /// The keys from the top menu to slot 1 chosen on the slot grid, and from
  /// there to and through the key that saves; empty for the tool.
  std::string toTheSlot = {};
  std::string toTheSave = {};
  /// Whether its first save makes slot 1's pair anew (the generator takes
  /// only an empty slot); else that save is the editor's over the pair.
  bool newScenario = false;
};

const std::vector<SaveKind>& saveKinds() {
  static const std::vector<SaveKind> kinds{
      // "3" modifies, slot 1; the system editor opened and left, "7" saves.
      {"the editor's save over the slot's pair", "key 3\nkey 1\n", "key 1\nkey 0\nkey 7\n"},
      {"the town's save", "key 1\nkey 1\n", "wait 3000\nkey 1\nwait 500\nkey 9\n"},
      // "2" creates, slot 1, a party of six, one floor, difficulty 0.
      {"the generator's save of a new scenario", "key 2\nkey 1\n", "key 2\nkey 1\nkey 0\n", true},
      {"tarno-fixture writing the slot"},
  };
  return kinds;
}

/// How the host refuses every change of the pair's, its roll-back's too.
enum class Refusal { FolderMode, ReadOnlyMount, ImmutableMark };

struct RefusalKind {
  std::string what;
  Refusal how;
};

/// Where the first save stops.
struct Stop {
  std::string what;
  bool killed;  ///< killed there; else the host refuses from there on, the
                ///< journal's removal first
};

/// Whose folder it is.
struct Place {
  std::string what;
  bool rootsSticky;  ///< root's, of mode 1777; else the saver's own, of mode 0755
  mode_t mode() const { return rootsSticky ? 01777 : 0755; }
};

struct Row {
  std::string what;
  SaveKind kind;
  RefusalKind refusal;
  Stop stop;
  Place place;

  friend void PrintTo(const Row& r, std::ostream* out) { *out << r.what; }
};

const std::vector<Place>& places() {
  static const std::vector<Place> all{{"in the saver's own folder", false}, {"in root's sticky folder", true}};
  return all;
}

std::vector<Row> rows() {
  const std::vector<RefusalKind> refusals{
      {"the folder made 0555", Refusal::FolderMode},
      {"a read-only bind mount", Refusal::ReadOnlyMount},
      {"1-S2.DAT marked immutable", Refusal::ImmutableMark},
  };
  const std::vector<Stop> stops{
      {"killed after both renames", true},
      {"its journal's removal refused", false},
  };
  std::vector<Row> all;
  for (const SaveKind& kind : saveKinds()) {
    for (const RefusalKind& refusal : refusals) {
      for (const Stop& stop : stops) {
        // A mark on a file refuses no removal in its folder.
        if (refusal.how == Refusal::ImmutableMark && !stop.killed) continue;
        for (const Place& place : places()) {
          all.push_back(
              {kind.what + ", " + refusal.what + ", " + stop.what + ", " + place.what, kind, refusal, stop, place});
        }
      }
    }
  }
  return all;
}

// --- the host's refusal, from the root process beside the saver's ---

/// The asks of the saver's process.
constexpr char kRefuse = 'R';
constexpr char kLift = 'L';
constexpr char kAnotherProgram = 'P';

/// The refusal `how` of changes in `dir`, set and lifted at the saver's
/// asks, by root.
class HostRefusal {
 public:
  HostRefusal(Refusal how, const fs::path& dir, mode_t mode) : how_(how), dir_(dir), mode_(mode) {}
  HostRefusal(const HostRefusal&) = delete;
  HostRefusal& operator=(const HostRefusal&) = delete;

  /// Why it cannot be set here, empty where it can: a bind mount needs a
  /// mount namespace of this process's own, made before the saver's.
  std::string whyNot() { return how_ == Refusal::ReadOnlyMount ? test::whyNoMountOfItsOwn(dir_) : ""; }

  /// Sets it (`on`) or lifts it; why it could not.
  std::string set(bool on) {
    switch (how_) {
      case Refusal::FolderMode:
        return ::chmod(dir_.c_str(), on ? 0555 : mode_) == 0 ? "" : "the folder's mode cannot be changed";
      case Refusal::ReadOnlyMount:
        return test::remount(dir_, on);
      case Refusal::ImmutableMark:
        mark_.reset();
        if (on) mark_.emplace(dir_ / test::kSystemFile);
        return !on || mark_->marked() ? "" : "1-S2.DAT cannot be marked immutable";
    }
    return "";
  }

 private:
  Refusal how_;
  fs::path dir_;
  mode_t mode_;
  std::optional<test::ImmutableMark> mark_;
};

/// Why this file system marks no file immutable for this user; empty when it
/// does.
std::string whyNoImmutableMark(const fs::path& dir) {
  const fs::path probe = dir / "probe";
  shared::put(probe, "probe", test::TestUser{});
  const bool marked = test::ImmutableMark(probe).marked();
  fs::remove(probe);
  return marked ? ""
                : "this file system marks no file immutable (chattr +i) for "
                  "root here";
}

// --- what the saver sees ---

constexpr const char* kJournalPrefix = ".paired-save-";

/// Whether `screen`, as the screen report gives it, shows a save's failure:
/// the editor's message that the disk refuses writing, or the error that
/// ends a run.
bool showsAFailedSave(const std::string& screen) {
  return screen.find("ＤＩＳＫ") != std::string::npos || screen.find("回復不可能なエラー") != std::string::npos;
}

/// Whether `screen` is the slot grid with slot 1 not available, drawn in the
/// colour of what is not offered (2), as the grid for a scenario to play or
/// modify, or for a new one, draws it.
bool slot1NotOffered(const std::string& screen) {
  const test::Report r = test::reportOf(screen);
  return test::hasGraphicText(r, "47 207 4x2 2 1") || test::hasGraphicText(r, "50 200 4x2 2 1");
}

/// How tarno-floors ended and its lines, a floor's lines counted.
std::string floorsOver(const fs::path& dir) {
  const test::ToolRun floors = test::floorsInProcess("--dir '" + dir.string() + "' --slot 1");
  std::string lines;
  int floorLines = 0;
  for (std::size_t at = 0; at < floors.out.size();) {
    const std::size_t end = std::min(floors.out.find('\n', at), floors.out.size());
    const std::string line = floors.out.substr(at, end - at);
    if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
      ++floorLines;
    } else {
      lines += line + '\n';
    }
    at = end + 1;
  }
  return "tarno-floors, exit " + std::to_string(floors.exitCode) + ":\n" + lines + std::to_string(floorLines) +
         " lines of floors";
}

/// The first text row that `screen`, as the screen report gives it, shows.
std::string firstRowOf(const std::string& screen) {
  for (std::size_t at = 0; at < screen.size() && screen.compare(at, 3, "---") != 0;) {
    const std::size_t end = std::min(screen.find('\n', at), screen.size());
    const std::size_t text = screen.find_first_not_of(' ', at);
    if (text < end) return screen.substr(text, end - text);
    at = end + 1;
  }
  return "";
}

/// Slot 1 as a start in `dir` meets it here, in this process: the grid and a
/// read of its system file; then tarno-floors over it, its lines.
std::string slot1Met(const fs::path& dir) {
  std::string said = test::slot1AtAStart(dir);
  try {
    platform::FileSystem files(test::holdFolder(dir));
    files.openExisting(test::kSystemFile);
    said += "; its system file reads";
  } catch (const RuntimeError& e) {
    said += "; its system file: error " + std::to_string(e.number());
  }
  return said + '\n' + floorsOver(dir);
}

/// What the saver's process tells the test.
struct Seen {
  std::string outcome;     ///< "ran", or why the runs could not be made
  std::string firstSave;   ///< the pair the first save left
  std::string journal;     ///< the journal it left, by path
  std::string met;         ///< slot 1 as the next start met it, the refusal standing
  std::string refused;     ///< how the save into it ended then
  std::string leftThen;    ///< the pair and hidden files after it
  std::string hiddenThen;  ///< the hidden files before it
  std::string backAtTheTitle;  ///< slot 1 once the refusal was lifted and the run went back to the title
  std::string saveScreen;  ///< the screen or the tool's lines once the refusal
                           ///< was lifted and the save made
  std::string saved;       ///< the pair that save left

  std::string text() const {
    return test::fieldsText({&outcome, &firstSave, &journal, &met, &refused, &leftThen, &hiddenThen, &backAtTheTitle,
                             &saveScreen, &saved});
  }
  static Seen of(const std::string& text) {
    Seen seen;
    test::fieldsOf(text, {&seen.outcome, &seen.firstSave, &seen.journal, &seen.met, &seen.refused, &seen.leftThen,
                          &seen.hiddenThen, &seen.backAtTheTitle, &seen.saveScreen, &seen.saved});
    return seen;
  }
};

std::string hiddenIn(const fs::path& dir) {
  std::string said;
  for (const std::string& name : test::hiddenNamesIn(dir)) said += name + '\n';
  return said;
}

/// The first save of slot 1's pair, the generator's of a new scenario or the
/// editor's over the pair, stopped at `stop`: after both renames, killed
/// there or with the host refusing from there on. Where it was killed, the
/// host refuses once it is.
void theFirstSave(const fs::path& dir, const SaveKind& kind, const Stop& stop, const test::RootBeside& root,
                  std::vector<std::string>& notes) {
  const int kBothRenamed = kind.newScenario ? shared::kFirstNewInPlace + 1 : shared::kFirstRenamed + 1;
  const auto arm = [&](int partsRun, platform::FileSystem& files, platform::Platform&) -> std::optional<std::string> {
    if (partsRun != 1) return std::nullopt;
    if (stop.killed) {
      files.stopSaveAfterStep(kBothRenamed);
    } else {
      files.atSaveStep(kBothRenamed, [&root] { root.ask(kRefuse); });
    }
    return kind.newScenario ? "key 0\n" : "key 7\n";
  };
  try {
    test::runFromAStart(dir, 1, kind.newScenario ? "key 2\nkey 1\nkey 2\nkey 1\n" : "key 3\nkey 1\nkey 1\nkey 0\n", arm,
                        notes);
  } catch (const platform::SaveStopped&) {
  }
  if (stop.killed) root.ask(kRefuse);
}

/// The saver's runs of a row, as the saver's process makes them.
std::string saversRuns(const Row& row, const fs::path& dir, const test::RootBeside& root) {
  Seen seen;
  std::vector<std::string> notes;
  theFirstSave(dir, row.kind, row.stop, root, notes);
  seen.firstSave = pairIn(dir);
  for (const fs::path& journal : shared::journalsIn(dir)) seen.journal += journal.string();
  seen.met = slot1Met(dir);
  seen.hiddenThen = hiddenIn(dir);
  const SaveKind& kind = row.kind;
  if (kind.toTheSlot.empty()) {
    const std::string fixture = "--dir '" + dir.string() + "' --slot 1 --adventurers 3 --party 3 --floors 2 --seed 7";
    const test::ToolRun refused = test::fixtureInProcess(fixture);
    seen.refused = "exit " + std::to_string(refused.exitCode) + ":\n" + refused.out;
    seen.leftThen = pairIn(dir) + '\n' + hiddenIn(dir);
    root.ask(kLift);
    const test::ToolRun made = test::fixtureInProcess(fixture);
    seen.saveScreen = "exit " + std::to_string(made.exitCode) + ":\n" + made.out;
  } else {
    bool shownRefused = false;
    bool backOffered = false;
    const auto next = [&](int partsRun, platform::FileSystem&, platform::Platform& io) -> std::optional<std::string> {
      const std::string screen = platform::screenReport(io.screen());
      if (partsRun == 1) {
        // The slot chosen with the refusal standing: nothing may be saved into
        // it.
        shownRefused = slot1NotOffered(screen);
        seen.refused = shownRefused ? "slot 1 not offered" : "slot 1 taken, on to: " + firstRowOf(screen);
        seen.leftThen = pairIn(dir) + '\n' + hiddenIn(dir);
        root.ask(kLift);
        // Back to the top menu, and to the title by slot 2, whose scenario is
        // missing its user file.
        if (shownRefused) return "key 0\nkey 1\nkey 2\nwait 3000\nkey 1\n" + kind.toTheSlot;
        return kind.toTheSave;
      }
      if (shownRefused && partsRun == 2) {
        backOffered = !slot1NotOffered(screen);
        seen.backAtTheTitle = backOffered ? "slot 1 offered" : "slot 1 not offered";
        return backOffered ? std::optional(kind.toTheSave) : std::nullopt;
      }
      seen.saveScreen = screen;
      return std::nullopt;
    };
    test::runFromAStart(dir, 2, kind.toTheSlot, next, notes);
    if (shownRefused && !backOffered) {
      // The next start settles the slot, and the save goes there.
      const auto save = [&](int partsRun, platform::FileSystem&, platform::Platform& io) -> std::optional<std::string> {
        if (partsRun == 1) return kind.toTheSave;
        seen.saveScreen = platform::screenReport(io.screen());
        return std::nullopt;
      };
      test::runFromAStart(dir, 2, kind.toTheSlot, save, notes);
    }
    if (seen.saveScreen.empty()) seen.saveScreen = "the run ended";
  }
  seen.saved = pairIn(dir);
  seen.outcome = "ran";
  return seen.text();
}

class ASlotItsJournalCloses : public testing::TestWithParam<Row> {};

/// The next start with the refusal standing leaves slot 1 out, with the
/// journal's line, and takes no save into it; with the refusal lifted during
/// the run, the save goes, and the start after it leaves the pair that save
/// wrote, which loads.
TEST_P(ASlotItsJournalCloses, UntilItsRollBackGoesAndThenTheLastSaveSeenStands) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const Row& row = GetParam();
  const test::TestUser saver = test::secondUser();
  test::TempFolder base;
  fs::permissions(base.path(), fs::perms(0755));
  if (row.refusal.how == Refusal::ImmutableMark) {
    if (const std::string why = whyNoImmutableMark(base.path()); !why.empty()) GTEST_SKIP() << why;
  }
  const fs::path dir = base.path() / "slots";
  shared::folder(dir, row.place.rootsSticky ? test::TestUser{} : saver, row.place.mode());
  // Slot 1 the saver's scenario, but where the first save makes it anew;
  // slot 2 a system file alone, whose load goes back to the title.
  for (const char* slot : {"1", "2"}) {
    if (row.kind.newScenario && slot[0] == '1') continue;
    const test::ToolRun fixture =
        test::fixtureInto(dir, std::string("--slot ") + slot + " --adventurers 3 --party 3 --floors 2");
    ASSERT_EQ(fixture.exitCode, 0) << fixture.out;
  }
  fs::remove(dir / "2-C2.DAT");
  for (const std::string& name : shared::listing(dir)) {
    ASSERT_EQ(::lchown((dir / name).c_str(), saver.uid, saver.group), 0) << name;
  }
  const std::string before = pairIn(dir);

  const Seen seen = Seen::of(test::inAChild([&]() -> std::string {
    HostRefusal refusal(row.refusal.how, dir, row.place.mode());
    if (const std::string why = refusal.whyNot(); !why.empty()) return "no refusal here: " + why;
    return test::besideRoot(
        saver, [&](const test::RootBeside& root) { return saversRuns(row, dir, root); },
        [&](char ask) { return refusal.set(ask == kRefuse); });
  }));
  if (seen.outcome.starts_with("no refusal here: ")) GTEST_SKIP() << seen.outcome;
  ASSERT_EQ(seen.outcome, "ran");
  ASSERT_NE(seen.firstSave, before) << "the first save put its new pair in place";
  ASSERT_TRUE(seen.journal.find(kJournalPrefix) != std::string::npos) << "the first save left its journal";

  // The refusal standing: slot 1 is left out, with the journal's line.
  const std::string line = seen.journal + " is a save that did not finish, which could not be put right (";
  EXPECT_TRUE(seen.met.starts_with("slot 1: not available; its system file: error 63\n")) << seen.met;
  EXPECT_TRUE(seen.met.find("\ntarno-floors, exit 1:\n") != std::string::npos) << seen.met;
  EXPECT_TRUE(seen.met.find("tarno-floors: " + line) != std::string::npos &&
              seen.met.find("): 1-S2.DAT and 1-C2.DAT are left out") != std::string::npos)
      << "no line for the journal; slot 1 met as:\n"
      << seen.met;
  EXPECT_TRUE(seen.met.find("tarno-floors: slot 1 is left out, as said above: "
                            "it is neither read nor written") != std::string::npos)
      << seen.met;
  // No save goes into it, and nothing is written.
  if (row.kind.toTheSlot.empty()) {
    EXPECT_TRUE(seen.refused.starts_with("exit 1:\n")) << seen.refused;
    EXPECT_TRUE(seen.refused.find("tarno-fixture: slot 1 is left out, as said above") != std::string::npos)
        << seen.refused;
  } else {
    EXPECT_EQ(seen.refused, "slot 1 not offered");
  }
  EXPECT_EQ(seen.leftThen, seen.firstSave + '\n' + seen.hiddenThen);

  // The refusal lifted: a run without its lock acts on nothing, and slot 1
  // comes back at its return to the title only where it holds it.
  if (!row.kind.toTheSlot.empty()) {
    const bool lockless = row.refusal.how != Refusal::ImmutableMark;
    EXPECT_EQ(seen.backAtTheTitle, lockless ? "slot 1 not offered" : "slot 1 offered");
  }
  // Then the save goes and is seen to.
  EXPECT_FALSE(showsAFailedSave(seen.saveScreen)) << seen.saveScreen;
  if (row.kind.toTheSlot.empty()) {
    EXPECT_TRUE(seen.saveScreen.starts_with("exit 0:\n")) << seen.saveScreen;
  }
  EXPECT_NE(seen.saved, seen.firstSave) << "the save made once the refusal was lifted wrote a pair of its own";
  EXPECT_EQ(test::theNextStart(dir, saver), "slot 1: format 2, loads");
  EXPECT_EQ(pairIn(dir), seen.saved) << "the first save left " << seen.firstSave << "; before it: " << before;
  EXPECT_EQ(shared::journalsIn(dir), std::vector<fs::path>{});
}

INSTANTIATE_TEST_SUITE_P(Saves, ASlotItsJournalCloses, testing::ValuesIn(rows()), test::NamedByWhat());

// --- a save in a folder that could not be locked at the start ---

/// What the saver and the root process beside it saw.
struct Held {
  std::string outcome;     ///< "ran", or why the runs could not be made
  std::string notes;       ///< the start's lines and the file system's, a line each
  std::string saveScreen;  ///< the screen once the save was made
  std::string saved;       ///< the pair then
  std::string another;     ///< how the other program started meanwhile ended
};

class ASaveInAFolderStartedReadOnly : public testing::TestWithParam<Place> {};

/// The saver's program starts in his folder made 0555, without the lock; the
/// folder is made writable, and his editor's save is held between its
/// renames while root's tarno-floors starts there. That program finds the
/// folder in use, and the pair the save was seen to write stands at the next
/// start and loads.
TEST_P(ASaveInAFolderStartedReadOnly, TakesTheLockAndNoOtherProgramUndoesIt) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const Place& place = GetParam();
  const test::TestUser saver = test::secondUser();
  test::TempFolder base;
  fs::permissions(base.path(), fs::perms(0755));
  const fs::path dir = base.path() / "slots";
  shared::folder(dir, place.rootsSticky ? test::TestUser{} : saver, place.mode());
  const test::ToolRun fixture = test::fixtureInto(dir, "--slot 1 --adventurers 3 --party 3 --floors 2");
  ASSERT_EQ(fixture.exitCode, 0) << fixture.out;
  for (const std::string& name : shared::listing(dir)) {
    ASSERT_EQ(::lchown((dir / name).c_str(), saver.uid, saver.group), 0) << name;
  }
  const std::string before = pairIn(dir);
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);

  Held held;
  const std::string said = test::inAChild([&]() -> std::string {
    std::string another;
    const std::string runs = test::besideRoot(
        saver,
        [&](const test::RootBeside& root) {
          Held seen;
          std::vector<std::string> notes;
          const auto next = [&](int partsRun, platform::FileSystem& files,
                                platform::Platform& io) -> std::optional<std::string> {
            if (partsRun == 1) {
              root.ask(kLift);
              files.atSaveStep(shared::kFirstRenamed, [&root] { root.ask(kAnotherProgram); });
              return "key 7\n";
            }
            seen.saveScreen = platform::screenReport(io.screen());
            return std::nullopt;
          };
          test::runFromAStart(dir, 1, "key 3\nkey 1\nkey 1\nkey 0\n", next, notes);
          seen.notes = test::joinedLines(notes);
          seen.saved = pairIn(dir);
          seen.outcome = "ran";
          return test::fieldsText({&seen.outcome, &seen.notes, &seen.saveScreen, &seen.saved});
        },
        [&](char ask) -> std::string {
          if (ask == kLift) return ::chmod(dir.c_str(), place.mode()) == 0 ? "" : "the folder's mode stays";
          another = floorsOver(dir);
          return "";
        });
    return runs + another + '\0';
  });
  test::fieldsOf(said, {&held.outcome, &held.notes, &held.saveScreen, &held.saved, &held.another});
  ASSERT_EQ(held.outcome, "ran");
  EXPECT_TRUE(held.notes.starts_with(dir.string() + " cannot be written (Permission denied): nothing keeps a second "
                                                    "program out of it\n"))
      << held.notes;
  EXPECT_TRUE(held.another.starts_with("tarno-floors, exit 3:\ntarno-floors: " + dir.string() +
                                       " is in use by another program"))
      << held.another;
  EXPECT_FALSE(showsAFailedSave(held.saveScreen)) << held.saveScreen;
  EXPECT_NE(held.saved, before) << "the save wrote a pair of its own";
  EXPECT_EQ(test::theNextStart(dir, saver), "slot 1: format 2, loads");
  EXPECT_EQ(pairIn(dir), held.saved) << "before the save: " << before;
}

INSTANTIATE_TEST_SUITE_P(Saves, ASaveInAFolderStartedReadOnly, testing::ValuesIn(places()), test::NamedByWhat());

// --- a save over a slot another program changed after the run loaded it ---

/// How the first run starts without the lock.
enum class Lockless {
  FolderMode,       ///< the saver's own folder made 0555
  ImmutableFolder,  ///< root's folder marked immutable, root the saver
  GroupShared,      ///< a folder of another user's, its group the saver's too, made 0555
};

/// What changes slot 1 while the first run is held in the town.
enum class Change {
  EditorsSave,  ///< the editor's save over the pair, by the saver
  Fixture,      ///< tarno-fixture writing the slot, by the saver
  HisFloors,    ///< the other user's tarno-floors, whose start rolls back his standing journal
};

struct ChangedRow {
  std::string what;
  Lockless lockless;
  Change change;

  friend void PrintTo(const ChangedRow& r, std::ostream* out) { *out << r.what; }
};

std::vector<ChangedRow> changedRows() {
  return {
      {"the saver's folder made 0555, then his editor's save", Lockless::FolderMode, Change::EditorsSave},
      {"the saver's folder made 0555, then his tarno-fixture", Lockless::FolderMode, Change::Fixture},
      {"root's folder marked immutable, then root's editor's save", Lockless::ImmutableFolder, Change::EditorsSave},
      {"root's folder marked immutable, then root's tarno-fixture", Lockless::ImmutableFolder, Change::Fixture},
      {"another user's pair played with his journal standing, then his tarno-floors", Lockless::GroupShared,
       Change::HisFloors},
  };
}

/// The group that the saver and the other user share in a group's folder.
constexpr gid_t kSharedGroup = 4244;

/// The other user of a group's folder, whose save stopped there.
test::TestUser hisOf() { return {test::secondUser().uid, test::secondUser().group, {kSharedGroup}}; }

test::TestUser playerOf(Lockless lockless) {
  switch (lockless) {
    case Lockless::FolderMode: return test::secondUser();
    case Lockless::ImmutableFolder: return {};
    case Lockless::GroupShared: return {test::thirdUser().uid, test::thirdUser().group, {kSharedGroup}};
  }
  return {};
}

/// The editor's save over slot 1's pair, by `who`, in a process of his own: stopped as if killed after both renames,
/// its journal standing, where `killed`. How it ended.
std::string theEditorsSave(const fs::path& dir, const test::TestUser& who, bool killed) {
  return test::inAChild([&]() -> std::string {
    if (!test::become(who)) return "not that user";
    std::string screen;
    std::vector<std::string> notes;
    const auto next = [&](int partsRun, platform::FileSystem& files,
                          platform::Platform& io) -> std::optional<std::string> {
      if (partsRun == 1 && killed) files.stopSaveAfterStep(shared::kFirstRenamed + 1);
      if (partsRun == 1) return "key 7\n";
      screen = platform::screenReport(io.screen());
      return std::nullopt;
    };
    try {
      test::runFromAStart(dir, 3, "key 3\nkey 1\nkey 1\nkey 0\n", next, notes);
    } catch (const platform::SaveStopped&) {
      return "stopped";
    }
    return showsAFailedSave(screen) ? "the save failed:\n" + screen : "saved";
  });
}

/// What `change` tells of itself, run by `who`.
std::string theChange(Change change, const fs::path& dir, const test::TestUser& who) {
  if (change == Change::EditorsSave) return "the editor's save: " + theEditorsSave(dir, who, false);
  return test::inAChild([&]() -> std::string {
    if (!test::become(who)) return "not that user";
    if (change == Change::HisFloors) return floorsOver(dir);
    const test::ToolRun fixture = test::fixtureInProcess("--dir '" + dir.string() +
                                                         "' --slot 1 --adventurers 3 --party 3 --floors 2 --seed 7");
    return "tarno-fixture, exit " + std::to_string(fixture.exitCode) + ":\n" + fixture.out;
  });
}

class ALocklessRunsSave : public testing::TestWithParam<ChangedRow> {};

/// The saver's run starts where it cannot lock its folder and plays slot 1 to the town; there it is held while the
/// folder is made writable and slot 1 changes under it: another program of his saves it, or the other user's tool
/// rolls back the pair it played. Its town save is refused with error 73 and a line naming the system file, writes
/// nothing, and the next start loads the pair the other program left.
TEST_P(ALocklessRunsSave, IsRefusedOverASlotAnotherProgramChangedSinceItsLoad) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const ChangedRow& row = GetParam();
  const bool group = row.lockless == Lockless::GroupShared;
  const test::TestUser player = playerOf(row.lockless);
  const test::TestUser changer = group ? hisOf() : player;
  const mode_t mode = group ? 0775 : 0755;
  test::TempFolder base;
  fs::permissions(base.path(), fs::perms(0755));
  if (row.lockless == Lockless::ImmutableFolder) {
    if (const std::string why = whyNoImmutableMark(base.path()); !why.empty()) GTEST_SKIP() << why;
  }
  const fs::path dir = base.path() / "slots";
  const test::TestUser owner{changer.uid, group ? kSharedGroup : changer.group, {}};
  shared::folder(dir, owner, mode);
  const test::ToolRun fixture = test::fixtureInto(dir, "--slot 1 --adventurers 3 --party 3 --floors 2");
  ASSERT_EQ(fixture.exitCode, 0) << fixture.out;
  for (const std::string& name : shared::listing(dir)) {
    ASSERT_EQ(::lchown((dir / name).c_str(), owner.uid, owner.group), 0) << name;
    // A group's folder is written with the group's mask, so that each may replace the other's files.
    if (group) {
      ASSERT_EQ(::chmod((dir / name).c_str(), 0664), 0) << name;
    }
  }
  const std::string before = pairIn(dir);
  if (group) {
    ASSERT_EQ(theEditorsSave(dir, changer, true), "stopped");
    ASSERT_EQ(shared::journalsIn(dir).size(), 1u);
  }
  const std::string played = pairIn(dir);

  std::string outcome, notes, screen, change, changed;
  const std::string said = test::inAChild([&]() -> std::string {
    std::optional<test::ImmutableMark> mark;
    if (row.lockless == Lockless::ImmutableFolder) mark.emplace(dir);
    if (mark ? !mark->marked() : ::chmod(dir.c_str(), 0555) != 0) return "the folder cannot be made unwritable";
    std::string told, what;
    const std::string runs = test::besideRoot(
        player,
        [&](const test::RootBeside& root) {
          std::string ran = "ran", heard, shown;
          std::vector<std::string> lines;
          const auto next = [&](int partsRun, platform::FileSystem&,
                                platform::Platform& io) -> std::optional<std::string> {
            if (partsRun == 1) {
              root.ask(kAnotherProgram);
              return "key 9\n";
            }
            shown = platform::screenReport(io.screen());
            return std::nullopt;
          };
          test::runFromAStart(dir, 2, test::kToTheTown, next, lines);
          if (shown.empty()) shown = "the run ended with its save";
          heard = test::joinedLines(lines);
          return test::fieldsText({&ran, &heard, &shown});
        },
        [&](char) -> std::string {
          mark.reset();
          if (::chmod(dir.c_str(), mode) != 0) return "the folder's mode stays";
          told = theChange(row.change, dir, changer);
          what = pairIn(dir);
          return "";
        });
    return runs + test::fieldsText({&told, &what});
  });
  test::fieldsOf(said, {&outcome, &notes, &screen, &change, &changed});
  ASSERT_EQ(outcome, "ran");

  // The other program went, and changed the pair the run played.
  EXPECT_TRUE(change == "the editor's save: saved" || change.starts_with("tarno-fixture, exit 0:\n") ||
              change.starts_with("tarno-floors, exit 0:\n"))
      << change;
  EXPECT_NE(changed, played);
  if (group) {
    EXPECT_EQ(changed, before) << "his start rolled his save back";
  }
  // The town's save is refused, and says why.
  EXPECT_TRUE(showsAFailedSave(screen) && screen.find("73  1010") != std::string::npos) << screen;
  const std::string line = (dir / test::kSystemFile).string() +
                           " was changed by another program after this one loaded it: the save was refused, and what "
                           "stands stays";
  EXPECT_NE(("\n" + notes).find("\n" + line + "\n"), std::string::npos) << notes;
  // What the other program left stands, and loads.
  EXPECT_EQ(pairIn(dir), changed);
  EXPECT_EQ(test::theNextStart(dir, player), "slot 1: format 2, loads");
  EXPECT_EQ(shared::journalsIn(dir), std::vector<fs::path>{});
}

INSTANTIATE_TEST_SUITE_P(Saves, ALocklessRunsSave, testing::ValuesIn(changedRows()), test::NamedByWhat());

}  // namespace
}  // namespace tarno
