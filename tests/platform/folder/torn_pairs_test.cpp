// A pair of files that a save left torn in a folder several users share,
// put right by the next program: root's whoever wrote it, and any user's
// where the host lets that user undo it, with no guess at the writer's
// rights; a pair that only its writer or root may put back keeps every
// other user's program out; and what the recovery looked at is what it
// acts on.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/hidden_files.hpp"
#include "platform/folder/save_journal.hpp"
#include "platform/folder/save_recovery.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;
using shared::contents;
using shared::listing;

/// A group of the shared folders, which no user of the host belongs to.
constexpr gid_t kSharedGroup = 4240;

using shared::kFirstRenamed;
using shared::kJournalWritten;

/// The pair saved whole by `writer` and then saved again, stopped after
/// `step`; "stopped" when it went so.
std::string stoppedBy(const fs::path& folder, const test::TestUser& writer, int step = kFirstRenamed) {
  const std::string first = shared::savePairAs(writer, folder, "old");
  return first == "saved" ? shared::savePairAs(writer, folder, "new", step) : first;
}

/// A writer whose right to write the folder shows in no mode bit of the
/// folder, nor in the user database, and a second member of the folder's
/// users: the folder made for them.
struct HiddenRight {
  std::string what;
  test::TestUser writer;
  test::TestUser member;
  std::function<void(const fs::path& folder)> make;

  friend void PrintTo(const HiddenRight& c, std::ostream* out) { *out << c.what; }
};

/// Gives `folder`, root's with mode 0755, the access list `text`.
void shareByAccessList(const fs::path& folder, const char* text) {
  shared::folder(folder, shared::user(0), 0755);
  const acl_t list = ::acl_from_text(text);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(::acl_set_file(folder.c_str(), ACL_TYPE_ACCESS, list), 0);
  ::acl_free(list);
}

/// A folder of root and the shared group, setgid, as a group shares one.
void groupFolder(const fs::path& folder) { shared::folder(folder, {0, kSharedGroup, {}}, 02770); }

class ATornPairWhoseWritersRightNoModeShows
    : public testing::TestWithParam<std::tuple<HiddenRight, bool /* put right by root */>> {};

TEST_P(ATornPairWhoseWritersRightNoModeShows, IsRolledBackByRootAndByTheOtherMembers) {
  const auto& [c, byRoot] = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  c.make(folder);
  ASSERT_EQ(stoppedBy(folder, c.writer), "stopped");
  ASSERT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT new") << "torn";

  EXPECT_EQ(shared::startIn(folder, byRoot ? std::nullopt : std::optional(c.member)), "runs");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT old");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"})) << "nothing of the stopped save is left";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ATornPairWhoseWritersRightNoModeShows,
    testing::Combine(
        testing::Values(
            HiddenRight{"a user with no entry, through the folder's group", {4242, kSharedGroup, {}},
                        {4243, kSharedGroup, {}}, groupFolder},
            HiddenRight{"a group given at login", {65534, 65534, {kSharedGroup}}, {1, 1, {kSharedGroup}},
                        groupFolder},
            HiddenRight{"an access list", test::secondUser(), test::thirdUser(),
                        [](const fs::path& folder) {
                          shareByAccessList(folder, "u::rwx,u:65534:rwx,u:1:rwx,g::r-x,m::rwx,o::r-x");
                        }},
            // The right in the mode bits, as before.
            HiddenRight{"a folder every user may write", test::secondUser(), test::thirdUser(),
                        [](const fs::path& folder) { shared::folder(folder, shared::user(0), 0777); }}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<HiddenRight, bool>>& info) {
      return test::caseName(std::get<0>(info.param).what) + (std::get<1>(info.param) ? "ByRoot" : "ByAMember");
    });

/// Another user's save in a folder every user may write or in a sticky
/// one, stopped before or after it replaced a file of the pair, met by a
/// third user's program: the pair is put back where the host lets the
/// third user rename the writer's files; else one the save left torn keeps
/// the program out until its writer or root puts it back, and one it left
/// whole is left for them as the program runs.
struct OthersPair {
  std::string what;
  mode_t folderMode;
  int step;
  /// What the third user's start says, `J` standing for the journal, and
  /// the pair's first file after it.
  std::string said;
  std::string first;

  friend void PrintTo(const OthersPair& c, std::ostream* out) { *out << c.what; }
};

class AnotherUsersStoppedSave : public testing::TestWithParam<OthersPair> {};

TEST_P(AnotherUsersStoppedSave, IsPutRightWhereTheHostLetsTheUser) {
  const OthersPair& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), c.folderMode);
  ASSERT_EQ(stoppedBy(folder, test::secondUser(), c.step), "stopped");
  const fs::path journal = shared::theJournalIn(folder);
  std::string said = c.said;
  if (said.starts_with("J ")) said.replace(0, 1, journal.string());

  EXPECT_EQ(shared::startIn(folder, test::thirdUser()), said);
  EXPECT_EQ(contents(folder / "1-S2.DAT"), c.first);
  EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT old");

  // Its writer's program puts it right whatever it was.
  EXPECT_EQ(shared::startIn(folder, test::secondUser()), "runs");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnotherUsersStoppedSave,
    testing::Values(
        // Left out, and the rest of the folder plays.
        OthersPair{"torn in a sticky folder", 01777, kFirstRenamed,
                   "J is a save by nobody that did not finish, which this user cannot put right: 1-S2.DAT and 1-C2.DAT "
                   "are left out until nobody or root starts the program in the folder\nruns",
                   "1-S2.DAT new"},
        OthersPair{"whole in a sticky folder", 01777, kJournalWritten,
                   "J is a save by nobody that did not finish, which this user cannot put right now: it was left as "
                   "it stands\nruns",
                   "1-S2.DAT old"},
        OthersPair{"torn in a 0777 folder", 0777, kFirstRenamed, "runs", "1-S2.DAT old"},
        OthersPair{"whole in a 0777 folder", 0777, kJournalWritten, "runs", "1-S2.DAT old"}),
    test::NamedByWhat());

/// A pair of files of two owners, the second user's and a file of root's
/// that every user may write, which the second user's save left torn in a
/// folder every user may write: root's program puts the old pair back, each
/// file its owner's.
TEST(Files, AMixedOwnersTornPairIsRolledBackByRoot) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  for (const int step : {kFirstRenamed, kFirstRenamed + 1}) {
    SCOPED_TRACE(step);
    test::TempFolder root;
    const fs::path folder = root.path() / "shared";
    shared::folder(folder, shared::user(0), 0777);
    shared::put(folder / "1-S2.DAT", "1-S2.DAT old", nobody);
    shared::put(folder / "1-C2.DAT", "1-C2.DAT old", shared::user(0), 0666);
    ASSERT_EQ(shared::savePairAs(nobody, folder, "new", step), "stopped");
    ASSERT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT new") << "torn";

    EXPECT_EQ(shared::startIn(folder), "runs");
    EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
    EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT old");
    EXPECT_EQ(shared::identityOf(folder / "1-S2.DAT").owner, nobody.uid);
    EXPECT_EQ(shared::identityOf(folder / "1-C2.DAT").owner, 0u);
    EXPECT_EQ(listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
  }
}

/// The second user's save of their link `1-S2.DAT`, which leads to their
/// folder `d`, in a sticky folder. Between the recovery's look and its act,
/// `d` is exchanged with their link to a folder only root may use, where a
/// file of the same name is root's: the roll-back removes the second user's
/// file in the folder it looked at, and root's file stays.
TEST(Files, AFolderSwappedBetweenTheLookAndTheActLeadsTheRollBackNowhere) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path vault = root.path() / "vault";
  shared::folder(folder, nobody, 0755);
  shared::folder(vault, shared::user(0), 0700);
  shared::put(vault / "1-S2.DAT", "root's", shared::user(0), 0600);
  shared::folder(folder / "d", nobody, 0755);
  shared::link("d/1-S2.DAT", folder / "1-S2.DAT", nobody);
  shared::link(vault, folder / "elsewhere", nobody);
  // Both files made anew and in place, the journal not yet removed.
  ASSERT_EQ(shared::savePairAs(nobody, folder, "new", 5), "stopped");
  ASSERT_EQ(contents(folder / "d" / "1-S2.DAT"), "1-S2.DAT new");

  RecoveryHooks swap;
  swap.betweenLookAndAct = [&] {
    ASSERT_EQ(::renameat2(AT_FDCWD, (folder / "d").c_str(), AT_FDCWD, (folder / "elsewhere").c_str(), RENAME_EXCHANGE),
              0);
  };
  EXPECT_TRUE(recoverInterruptedSaves(*HeldFolder::open(folder), true, swap).left.empty());
  EXPECT_EQ(contents(vault / "1-S2.DAT"), "root's");
  EXPECT_FALSE(fs::exists(folder / "elsewhere" / "1-S2.DAT")) << "the file looked at is removed";
  EXPECT_FALSE(fs::exists(folder / "1-C2.DAT"));
  EXPECT_TRUE(shared::journalsIn(folder).empty());
}

/// Names another user made before this user's save, where an older
/// program kept its saves' owners: they are ordinary names now, and the
/// save killed half-way is put back by this user's next program, which has
/// nothing to say.
TEST(Files, WhatAnotherUserPutAtAnOlderProgramsNamesIsNothingToASave) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  struct Case {
    const char* what;
    std::function<bool(const fs::path& path)> make;
  };
  const std::vector<Case> cases{
      {"a file", [](const fs::path& path) { return ::close(::open(path.c_str(), O_WRONLY | O_CREAT, 0644)) == 0; }},
      {"a FIFO", [](const fs::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
  };
  const std::string owners = ".save-owner-" + std::to_string(::getpid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder root;
    const fs::path folder = root.path() / "shared";
    shared::folder(folder, shared::user(0), 0777);
    ASSERT_EQ(test::inAChild([&]() -> std::string {
                if (!test::becomeAnotherUser()) return "not another user";
                return c.make(folder / owners) ? "made" : "not made";
              }),
              "made");
    ASSERT_EQ(shared::savePair(folder, "old"), "saved");
    ASSERT_EQ(shared::savePair(folder, "new", kFirstRenamed), "stopped");

    EXPECT_EQ(shared::startIn(folder), "runs");
    EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
    EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT old");
    EXPECT_EQ(listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT", owners}));
  }
}

/// The names of the pair that the journal at `journal` records, as its
/// files are recorded and as the recovery lists those it leaves out.
struct PairNames {
  std::vector<std::string> recorded;
  std::string sorted;
};

PairNames pairOf(const fs::path& journal) {
  PairNames names;
  std::set<std::string> sorted;
  for (const RecordedFile& f : shared::recordOf(journal).files) {
    names.recorded.push_back(f.named);
    sorted.insert(f.named);
  }
  for (const std::string& name : sorted) names.sorted += ' ' + name;
  return names;
}

/// The hidden files that a save of a pair whose files both stood, with hard
/// links, stopped with its first new file in place, leaves beside the
/// journal `record`: the first old file kept, the second new file and the
/// second old file's kept name.
std::vector<std::string> besideATornPair(const JournalRecord& record) {
  return {record.files[0].kept, record.files[1].temporary, record.files[1].kept};
}

/// What a program started in `folder` by `who` says of the journals there,
/// a line each, the files it leaves out, and whether it is refused.
std::string meets(const fs::path& folder, const test::TestUser& who) {
  return test::inAChild([&]() -> std::string {
    if (!test::become(who)) return "not that user";
    const FolderLock hold(folder);
    std::string said;
    for (const std::string& note : hold.notes()) said += note + '\n';
    said += "left out:";
    for (const std::string& name : hold.recovery().torn) said += ' ' + name;
    return said + (hold.refused() ? "\nrefused" : "\nruns");
  });
}

/// This user's save stopped with its pair torn in a folder of theirs, met
/// there or in a copy made with all its files, as a user moves their
/// scenarios to another disk. In the copy every file is another one than
/// the journal records, so it is put back by its names, and only where no
/// other user may write the folder: where its group may (0775, the default
/// where each user has a group of their own) the journal is left with its
/// line, and `chmod g-w` lets the next start put the pair back.
TEST(Files, ATornPairInAFolderOfThisUsersIsPutBackByNamesOnlyWhereNoOneElseMayWrite) {
  struct Case {
    const char* what;
    mode_t mode;
    bool copied;
    bool putBack;
  };
  const std::vector<Case> cases{
      {"a copy of a 0755 folder", 0755, true, true},
      {"a 0775 folder", 0775, false, true},
      {"a copy of a 0775 folder", 0775, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder root;
    const fs::path folder = root.path() / "scenarios";
    const fs::path copy = root.path() / "copy";
    shared::folder(folder, shared::user(::geteuid()), c.mode);
    ASSERT_EQ(shared::savePair(folder, "old"), "saved");
    ASSERT_EQ(shared::savePair(folder, "new", kFirstRenamed), "stopped");
    if (c.copied) {
      ASSERT_EQ(std::system(("cp -a '" + folder.string() + "' '" + copy.string() + "'").c_str()), 0);
    }
    const fs::path at = c.copied ? copy : folder;
    const fs::path journal = shared::theJournalIn(at);
    const JournalRecord record = shared::recordOf(journal);
    ASSERT_EQ(record.files.size(), 2u);
    const std::string ask = ::geteuid() == 0 ? "root" : userName(::geteuid()) + " or root";

    if (!c.putBack) {
      EXPECT_EQ(shared::startIn(at),
                shared::notAJournal(journal, shared::besideIt(besideATornPair(record), ask)) + "\nruns");
      EXPECT_EQ(contents(at / record.files[0].named), record.files[0].named + " new") << "left torn";
      fs::permissions(at, fs::perms::group_write, fs::perm_options::remove);
    }
    EXPECT_EQ(shared::startIn(at), "runs");
    for (const RecordedFile& f : record.files) EXPECT_EQ(contents(at / f.named), f.named + " old");
    EXPECT_EQ(listing(at), (std::set<std::string>{record.files[0].named, record.files[1].named}));
  }
}

/// The second user's own pair in root's sticky folder, beside which he
/// writes, with no save, a kept file of his own and a journal that records
/// it as his first file's old one, with their true identities: a pair torn
/// as far as any look can tell. No other user's program is refused: each
/// leaves the pair out with a line naming him, and plays the rest; his own
/// program puts his kept file back.
TEST(Files, AForgedTornPairKeepsNoOtherUserOut) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 01777);
  const std::vector<std::string> pair{"1-S2.DAT", "1-C2.DAT"};
  for (const std::string& name : pair) shared::put(folder / name, name + " his", nobody);
  const std::string token = randomToken();
  const std::string kept = ".1-S2.DAT.old-" + token;
  shared::put(folder / kept, "1-S2.DAT kept", nobody);
  JournalRecord record;
  std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), record.boot);
  record.folder = shared::identityOf(folder);
  record.whole = true;
  for (const std::string& name : pair) {
    const HostEntry standing = shared::identityOf(folder / name);
    const bool first = name == pair.front();
    record.files.push_back({true, name, record.folder, "." + name + ".tmp-" + token, standing,
                            "." + name + ".old-" + token, first ? shared::identityOf(folder / kept) : standing});
  }
  const fs::path journal = folder / journalName();
  shared::put(journal, shared::textOf(record), nobody);

  for (const test::TestUser& other : {test::thirdUser(), shared::user(4242)}) {
    SCOPED_TRACE(other.uid);
    EXPECT_EQ(meets(folder, other), shared::tornBy(journal, "nobody", pair) + "\nleft out: 1-C2.DAT 1-S2.DAT\nruns");
    EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT his");
  }
  EXPECT_EQ(meets(folder, nobody), "left out:\nruns");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT kept");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"1-C2.DAT", "1-S2.DAT"}));
}

/// The second user's save in his own folder (0755), stopped with its pair
/// torn: a user who may only read the folder puts nothing right there, and
/// is not offered the pair, but told whose save can put it right.
TEST(Files, ATornPairInAFolderThisUserMayNotWriteIsLeftOut) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "his";
  shared::folder(folder, nobody, 0755);
  ASSERT_EQ(stoppedBy(folder, nobody), "stopped");
  const fs::path journal = shared::theJournalIn(folder);
  const PairNames pair = pairOf(journal);
  const std::set<std::string> before = listing(folder);

  EXPECT_EQ(meets(folder, test::thirdUser()),
            shared::tornBy(journal, "nobody", pair.recorded) + "\nleft out:" + pair.sorted + "\nruns");
  EXPECT_EQ(listing(folder), before);
}

/// The second user's save in root's sticky folder, stopped with its pair
/// torn, and the folder copied with all its files, as after a crash: in the
/// copy the journal matches no file it records, so no program acts on it.
/// No line tells anyone to remove it while the files its save kept stand;
/// removed all the same, the next start leaves the old file that only its
/// kept name holds, and removes only what keeps nothing.
TEST(Files, AJournalInACopiedStickyFolderLosesNoKeptFile) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path copy = root.path() / "copy";
  shared::folder(folder, shared::user(0), 01777);
  ASSERT_EQ(stoppedBy(folder, nobody), "stopped");
  ASSERT_EQ(std::system(("cp -a '" + folder.string() + "' '" + copy.string() + "'").c_str()), 0);
  const fs::path journal = shared::theJournalIn(copy);
  const JournalRecord record = shared::recordOf(journal);
  ASSERT_EQ(record.files.size(), 2u);
  const std::set<std::string> before = listing(copy);
  const std::string line = shared::notAJournal(journal, shared::besideIt(besideATornPair(record), "nobody or root"));

  for (const auto& who : {std::optional<test::TestUser>(), std::optional(nobody), std::optional(test::thirdUser())}) {
    SCOPED_TRACE(who ? who->uid : 0);
    EXPECT_EQ(shared::startIn(copy, who), line + "\nruns");
    EXPECT_EQ(listing(copy), before);
  }
  fs::remove(journal);
  EXPECT_EQ(shared::startIn(copy), "runs");
  EXPECT_EQ(contents(copy / record.files[0].kept), record.files[0].named + " old");
  EXPECT_EQ(listing(copy),
            (std::set<std::string>{record.files[0].named, record.files[1].named, record.files[0].kept}));
}

/// The second user's own save, stopped with its pair torn in a folder every
/// user may write, its journal then made 0600 so that no other user may
/// read it: a third user's start, which cannot know what it names, asks its
/// writer before removing it and removes none of the hidden files beside
/// it; the writer's start then rolls the pair back.
TEST(Files, AJournalAnotherUserMayNotReadKeepsTheFilesOfItsSave) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 0777);
  ASSERT_EQ(stoppedBy(folder, nobody), "stopped");
  const fs::path journal = shared::theJournalIn(folder);
  const JournalRecord record = shared::recordOf(journal);
  ASSERT_EQ(::chmod(journal.c_str(), 0600), 0);
  const std::set<std::string> before = listing(folder);

  EXPECT_EQ(shared::startIn(folder, test::thirdUser()),
            shared::notAJournal(journal, shared::askBeforeRemoving("nobody or root")) + "\nruns");
  EXPECT_EQ(listing(folder), before);
  EXPECT_EQ(shared::startIn(folder, nobody), "runs");
  for (const RecordedFile& f : record.files) EXPECT_EQ(contents(folder / f.named), f.named + " old");
  EXPECT_EQ(listing(folder), (std::set<std::string>{record.files[0].named, record.files[1].named}));
}

/// A journal with a second name: the save's own hidden name, which a host
/// that cannot rename without replacing gives it for a moment as it is
/// made, leaves it the save's, and the pair is rolled back; any other name,
/// which another user could have given it, makes it no journal of this
/// program's, and the torn pair is left, with its kept files, for its
/// writer to put right.
TEST(Files, AJournalWithASecondNameIsTheSavesOnlyWhereThatNameIsItsOwn) {
  struct Case {
    const char* what;
    /// The second name of the journal `journal`.
    std::function<std::string(const std::string& journal)> secondName;
    bool rolledBack;
  };
  const std::vector<Case> cases{
      {"its save's own hidden name", [](const std::string& j) { return "." + j + ".tmp-0123456789abcdef"; }, true},
      {"another name", [](const std::string&) { return std::string("journal-copy"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    ASSERT_EQ(shared::savePair(folder.path(), "old"), "saved");
    ASSERT_EQ(shared::savePair(folder.path(), "new", kFirstRenamed), "stopped");
    const fs::path journal = shared::theJournalIn(folder.path());
    fs::create_hard_link(journal, folder.path() / c.secondName(journal.filename().string()));
    const std::set<std::string> torn = listing(folder.path());

    const std::string started = shared::startIn(folder.path());
    if (c.rolledBack) {
      EXPECT_EQ(started, "runs");
      EXPECT_EQ(contents(folder.path() / "1-S2.DAT"), "1-S2.DAT old");
      EXPECT_EQ(listing(folder.path()), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
    } else {
      // Its writer's own files, in the folder it records: the old file
      // that the first rename replaced goes back by hand; the second's
      // kept file is only a second name.
      const JournalRecord record = shared::recordOf(journal);
      const std::vector<std::string> beside{record.files[0].kept, record.files[1].temporary, record.files[1].kept};
      EXPECT_EQ(started, shared::notAJournal(journal, shared::besideItToPutBack(
                                                          beside, {{record.files[0].kept, record.files[0].named}})) +
                             "\nruns");
      EXPECT_EQ(contents(folder.path() / "1-S2.DAT"), "1-S2.DAT new") << "left torn";
      EXPECT_EQ(listing(folder.path()), torn) << "the old file kept aside stays";
    }
  }
}

}  // namespace
}  // namespace tarno::platform
