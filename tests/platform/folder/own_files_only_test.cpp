// A user's saves are decided by his own files alone: a run that holds no
// lock acts on nothing, even on his own journal while another program saves,
// and another user's unfinished save over his pair is left to its writer.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/files.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/held_folders.hpp"
#include "support/immutable_mark.hpp"
#include "support/temp_folder.hpp"
#include "support/tools_in_process.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;
using shared::contents;

/// A run started while its folder was marked immutable, so without its lock, beside a save of its user's that did not
/// finish, then the mark taken off; another program holding the folder puts that right and saves the pair anew while
/// the run restarts its game (the settle a failed load makes): the settle acts on nothing, and the other program's
/// save stands whole.
TEST(Files, ALocklessRunsRestartLeavesAnotherProgramsSaveAsItStands) {
  test::TempFolder root;
  const fs::path folder = root.path() / "scenarios";
  fs::create_directories(folder);
  ASSERT_EQ(shared::savePair(folder, "old"), "saved");
  ASSERT_EQ(shared::savePair(folder, "torn", shared::kFirstRenamed), "stopped");
  std::optional<test::ImmutableMark> mark(std::in_place, folder);
  if (!mark->marked()) GTEST_SKIP() << "this file system keeps no immutable mark";
  const FolderLock lockless = test::holdFolder(folder);
  mark.reset();
  ASSERT_FALSE(lockless.holds());
  FileSystem run(lockless);

  FileSystem other(test::holdFolder(folder));
  ASSERT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old") << "the other program's start put the torn pair right";
  std::size_t journalsMidway = 0;
  // Once the other save's journal stands and its first new file is in place, the run settles.
  other.atSaveStep(shared::kFirstRenamed, [&] {
    run.recoverInterruptedSaves();
    journalsMidway = shared::journalsIn(folder).size();
  });
  other.holdReplacements();
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
    other.openOutput(name);
    other.write(std::string(name) + " new");
    other.close();
  }
  other.replaceHeld();
  EXPECT_EQ(journalsMidway, 1u) << "the journal of the save under way stood through the settle";
  EXPECT_EQ(contents(folder / "1-S2.DAT") + ", " + contents(folder / "1-C2.DAT"), "1-S2.DAT new, 1-C2.DAT new");
  EXPECT_EQ(shared::listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
}

/// A run started without its lock beside its user's own torn pair, its folder marked immutable: once the mark goes,
/// a settle of the run would tell the journal anew (nothing now stands in the way), but a run tells each journal once.
TEST(Files, ALocklessRunTellsItsJournalOnceWhateverItsLineBecomes) {
  test::TempFolder root;
  const fs::path folder = root.path() / "scenarios";
  fs::create_directories(folder);
  ASSERT_EQ(shared::savePair(folder, "old"), "saved");
  ASSERT_EQ(shared::savePair(folder, "torn", shared::kFirstRenamed), "stopped");
  std::optional<test::ImmutableMark> mark(std::in_place, folder);
  if (!mark->marked()) GTEST_SKIP() << "this file system keeps no immutable mark";
  const FolderLock lockless = test::holdFolder(folder);
  mark.reset();
  ASSERT_EQ(lockless.notes().size(), 1u);
  EXPECT_NE(lockless.notes().front().find(" is marked immutable"), std::string::npos);
  FileSystem run(lockless);
  std::vector<std::string> told;
  run.setNoteSink([&](const std::string& line) { told.push_back(line); });
  run.recoverInterruptedSaves();
  EXPECT_EQ(told, std::vector<std::string>{});
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT torn") << "a run without its lock acts on nothing";
}

/// How far root's save over another user's pair went before it was killed.
struct RootsStop {
  std::string what;
  int step;
  /// Whether the save's new pair stands once root's next start has put it right.
  bool newStands;

  friend void PrintTo(const RootsStop& c, std::ostream* out) { *out << c.what; }
};

class RootsKilledSaveOverHisPair : public testing::TestWithParam<RootsStop> {};

/// Root's save over daemon's pair in daemon's folder, killed at each step: daemon's start says nothing of it,
/// changes nothing at the pair's names and removes nothing root's journal names; root's next start puts the pair
/// right.
TEST_P(RootsKilledSaveOverHisPair, IsLeftToRootsNextStart) {
  const RootsStop& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "his";
  const test::TestUser daemon = test::thirdUser();
  shared::folder(folder, daemon, 0755);
  ASSERT_EQ(shared::savePairAs(daemon, folder, "old"), "saved");
  ASSERT_EQ(shared::savePairAs(shared::user(0), folder, "new", c.step), "stopped");
  const std::vector<fs::path> journals = shared::journalsIn(folder);
  std::set<std::string> named;
  for (const fs::path& journal : journals) {
    named.insert(journal.filename().string());
    for (const RecordedFile& f : shared::recordOf(journal).files) named.insert({f.temporary, f.kept});
  }
  // Every file the journal names as it stands, and which file each of the pair's names holds: his start may drop
  // only a second name of one of his files that no journal names.
  const auto standingOfNamed = [&] {
    std::string all;
    for (const std::string& name : named) {
      if (fs::exists(fs::symlink_status(folder / name))) all += name + ": " + shared::standing(folder / name) + '\n';
    }
    for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
      all += std::string(name) + ": " + std::to_string(shared::identityOf(folder / name).inode) + ", " +
             contents(folder / name) + '\n';
    }
    return all;
  };
  const std::string before = standingOfNamed();

  EXPECT_EQ(shared::startIn(folder, daemon), "runs");
  EXPECT_EQ(standingOfNamed(), before);

  EXPECT_EQ(shared::startIn(folder), "runs");
  const std::string pair = c.newStands ? "new" : "old";
  EXPECT_EQ(contents(folder / "1-S2.DAT") + ", " + contents(folder / "1-C2.DAT"),
            "1-S2.DAT " + pair + ", 1-C2.DAT " + pair);
  EXPECT_TRUE(shared::journalsIn(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(Files, RootsKilledSaveOverHisPair,
                         testing::Values(RootsStop{"first new file written", 1, false},
                                         RootsStop{"both new files written", 2, false},
                                         RootsStop{"first old file kept", 3, false},
                                         RootsStop{"both old files kept", 4, false},
                                         RootsStop{"journal written", shared::kJournalWritten, false},
                                         RootsStop{"first new file in place", shared::kFirstRenamed, false},
                                         RootsStop{"both new files in place", 7, false},
                                         RootsStop{"journal removed", 8, true}),
                         test::NamedByWhat());


/// What another user may leave in a folder he may write, beside the saver's pair: made by `make` in the folder.
struct Left {
  std::string what;
  std::function<void(const fs::path& folder)> make;

  friend void PrintTo(const Left& c, std::ostream* out) { *out << c.what; }
};

constexpr const char* kToken = "0123456789abcdef";

/// A journal that names the saver's pair as his save's and his kept files beside it, as a forger would write it.
std::string forgedJournal(const fs::path& folder) {
  JournalRecord record;
  record.folder = shared::identityOf(folder);
  record.whole = true;
  for (const std::string name : {"1-S2.DAT", "1-C2.DAT"}) {
    const HostEntry file = shared::identityOf(folder / name);
    record.files.push_back({true, name, record.folder, "." + name + ".tmp-" + kToken, file,
                            "." + name + ".old-" + kToken, file});
  }
  return shared::textOf(record);
}

const std::vector<Left>& leftByAnotherUser() {
  const auto file = [](std::string name, mode_t mode = 0644) {
    return [name, mode](const fs::path& folder) { shared::put(folder / name, "", test::secondUser(), mode); };
  };
  const std::string journal = std::string(".paired-save-") + kToken;
  static const std::vector<Left> all{
      {"an unreadable journal", file(journal, 0600)},
      {"an unreadable journal and a kept file",
       [=](const fs::path& f) {
         file(journal, 0600)(f);
         file(std::string(".1-S2.DAT.old-") + kToken, 0600)(f);
       }},
      {"a kept file", file(std::string(".1-S2.DAT.old-") + kToken)},
      {"a far kept file", file(std::string(".1-C2.DAT.far-") + kToken)},
      {"a new file", file(std::string(".1-S2.DAT.tmp-") + kToken)},
      {"an output's hidden file", file(std::string(".1-C2.DAT.out-") + kToken, 0600)},
      {"a forged readable journal",
       [=](const fs::path& f) {
         for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) file("." + std::string(name) + ".old-" + kToken)(f);
         shared::put(f / journal, forgedJournal(f), test::secondUser());
       }},
      {"a FIFO at a journal's name",
       [=](const fs::path& f) {
         ASSERT_EQ(::mkfifo((f / journal).c_str(), 0644), 0);
         ASSERT_EQ(::lchown((f / journal).c_str(), test::secondUser().uid, test::secondUser().group), 0);
       }},
      {"a folder at a journal's name", [=](const fs::path& f) { shared::folder(f / journal, test::secondUser(), 0755); }},
  };
  return all;
}

/// A folder that another user may write too: root's sticky one, or one whose group the saver shares with him.
struct SharedBy {
  std::string what;
  bool sticky;
};

/// Whose pair it is.
struct Saver {
  std::string what;
  test::TestUser user;
};

using Sharing = std::tuple<Left, SharedBy, Saver>;

class WhatAnotherUserLeaves : public testing::TestWithParam<Sharing> {};

/// Whatever another user leaves beside the saver's pair decides nothing for the saver: his start says nothing of it
/// and leaves nothing out, his read, his save and his fixture go, and none of the other user's files is changed or
/// removed.
TEST_P(WhatAnotherUserLeaves, KeepsNoSaveOfTheSaversOut) {
  const auto& [left, sharing, saver] = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), sharing.sticky ? 01777 : 0775);
  if (!sharing.sticky) {
    ASSERT_EQ(::chown(folder.c_str(), 0, test::secondUser().group), 0);
  }
  ASSERT_EQ(shared::savePairAs(saver.user, folder, "old"), "saved");
  left.make(folder);
  if (HasFatalFailure()) return;
  const auto his = [&] {
    std::string all;
    for (const std::string& name : shared::listing(folder)) {
      struct stat st {};
      if (::lstat((folder / name).c_str(), &st) == 0 && st.st_uid == test::secondUser().uid) {
        all += name + ": " + shared::standing(folder / name) + '\n';
      }
    }
    return all;
  };
  const std::string hisBefore = his();
  ASSERT_FALSE(hisBefore.empty());

  EXPECT_EQ(shared::meets(folder, saver.user), "left out:\nruns");
  EXPECT_EQ(test::inAChild([&]() -> std::string {
              if (!test::become(saver.user)) return "not that user";
              FileSystem files(test::holdFolder(folder));
              files.openInput("1-S2.DAT");
              return files.readLine();
            }),
            "1-S2.DAT old");
  EXPECT_EQ(shared::savePairAs(saver.user, folder, "new"), "saved");
  EXPECT_EQ(contents(folder / "1-S2.DAT") + ", " + contents(folder / "1-C2.DAT"), "1-S2.DAT new, 1-C2.DAT new");
  EXPECT_EQ(test::inAChild([&]() -> std::string {
              if (!test::become(saver.user)) return "not that user";
              const test::ToolRun run = test::fixtureInProcess("--dir '" + folder.string() + "' --slot 1");
              return "exit " + std::to_string(run.exitCode) + ": " + run.out;
            }),
            "exit 0: ");
  EXPECT_EQ(his(), hisBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WhatAnotherUserLeaves,
    testing::Combine(testing::ValuesIn(leftByAnotherUser()),
                     testing::Values(SharedBy{"in root's sticky folder", true},
                                     SharedBy{"in a folder of a group they share", false}),
                     testing::Values(Saver{"saved by a third user",
                                           test::TestUser{test::thirdUser().uid, test::thirdUser().group,
                                                          {test::secondUser().group}}},
                                     Saver{"saved by root", shared::user(0)})),
    [](const auto& info) {
      return test::caseName(std::get<0>(info.param).what + " " + std::get<1>(info.param).what + " " +
                            std::get<2>(info.param).what);
    });

}  // namespace
}  // namespace tarno::platform
