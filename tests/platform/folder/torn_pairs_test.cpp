// A pair of files that a save left torn in a folder several users share,
// put right by its writer's next program alone: every other user's, root's
// included, leaves it as it stands, says nothing of it and keeps no one out
// of it, whatever the host would let them undo; a journal that no start
// rolls back acts on nothing; and what the recovery looked at is what it
// acts on.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/hidden_files.hpp"
#include "platform/folder/save_journal.hpp"
#include "platform/folder/save_recovery.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;
using shared::PairBehindLinks;
using shared::contents;
using shared::listing;
using shared::meets;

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
    : public testing::TestWithParam<std::tuple<HiddenRight, bool /* met by root */>> {};

/// The writer's torn pair, met by root or by the other member, who the host
/// would let undo it: their program leaves every file as it stands, says
/// nothing and leaves nothing out; the writer's own program puts it back.
TEST_P(ATornPairWhoseWritersRightNoModeShows, IsLeftByRootAndByTheOtherMembersForItsWriter) {
  const auto& [c, byRoot] = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  c.make(folder);
  ASSERT_EQ(stoppedBy(folder, c.writer), "stopped");
  ASSERT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT new") << "torn";
  const std::string before = shared::standing(folder);

  EXPECT_EQ(meets(folder, byRoot ? shared::user(0) : c.member), "left out:\nruns");
  EXPECT_EQ(shared::standing(folder), before);
  EXPECT_EQ(shared::startIn(folder, c.writer), "runs");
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
/// third user's program: whether or not the host would let the third user
/// rename the writer's files, every file stays as it stands, nothing is
/// said and nothing left out, as the program runs.
struct OthersPair {
  std::string what;
  mode_t folderMode;
  int step;

  friend void PrintTo(const OthersPair& c, std::ostream* out) { *out << c.what; }
};

class AnotherUsersStoppedSave : public testing::TestWithParam<OthersPair> {};

TEST_P(AnotherUsersStoppedSave, IsLeftForItsWriter) {
  const OthersPair& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), c.folderMode);
  ASSERT_EQ(stoppedBy(folder, test::secondUser(), c.step), "stopped");
  ASSERT_EQ(shared::journalsIn(folder).size(), 1u);
  const std::string before = shared::standing(folder);

  EXPECT_EQ(meets(folder, test::thirdUser()), "left out:\nruns");
  EXPECT_EQ(shared::standing(folder), before);

  // Its writer's program puts it right whatever it was.
  EXPECT_EQ(shared::startIn(folder, test::secondUser()), "runs");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnotherUsersStoppedSave,
    testing::Values(
        // The host keeps the writer's files from the third user.
        OthersPair{"torn in a sticky folder", 01777, kFirstRenamed},
        OthersPair{"whole in a sticky folder", 01777, kJournalWritten},
        // The host would let the third user undo the save: he does not.
        OthersPair{"torn in a 0777 folder", 0777, kFirstRenamed},
        OthersPair{"whole in a 0777 folder", 0777, kJournalWritten}),
    test::NamedByWhat());

/// A pair of files of two owners, the second user's and a file of root's
/// that every user may write, which the second user's save left torn in a
/// folder every user may write: root's program leaves it as it stands, and
/// the writer's puts the old pair back, each file its owner's.
TEST(Files, AMixedOwnersTornPairIsLeftByRootAndRolledBackByItsWriter) {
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
    const std::string before = shared::standing(folder);

    EXPECT_EQ(meets(folder, shared::user(0)), "left out:\nruns");
    EXPECT_EQ(shared::standing(folder), before);
    EXPECT_EQ(shared::startIn(folder, nobody), "runs");
    EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
    EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT old");
    EXPECT_EQ(shared::identityOf(folder / "1-S2.DAT").owner, nobody.uid);
    EXPECT_EQ(shared::identityOf(folder / "1-C2.DAT").owner, 0u);
    EXPECT_EQ(listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
  }
}

/// The second user's save of his link `1-S2.DAT`, which leads to his
/// folder `d`, in his folder. Between his recovery's look and its act, `d`
/// is exchanged with his link to another folder of his, where a file of the
/// same name stands: the roll-back removes the file in the folder it looked
/// at, and the other file stays.
TEST(Files, AFolderSwappedBetweenTheLookAndTheActLeadsTheRollBackNowhere) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path other = root.path() / "other";
  shared::folder(folder, nobody, 0755);
  shared::folder(other, nobody, 0755);
  shared::put(other / "1-S2.DAT", "his other", nobody);
  shared::folder(folder / "d", nobody, 0755);
  shared::link("d/1-S2.DAT", folder / "1-S2.DAT", nobody);
  shared::link(other, folder / "elsewhere", nobody);
  // Both files made anew and in place, the journal not yet removed.
  ASSERT_EQ(shared::savePairAs(nobody, folder, "new", 5), "stopped");
  ASSERT_EQ(contents(folder / "d" / "1-S2.DAT"), "1-S2.DAT new");

  RecoveryHooks swap;
  swap.betweenLookAndAct = [&] {
    ASSERT_EQ(::renameat2(AT_FDCWD, (folder / "d").c_str(), AT_FDCWD, (folder / "elsewhere").c_str(), RENAME_EXCHANGE),
              0);
  };
  EXPECT_EQ(test::inAChild([&]() -> std::string {
              if (!test::become(nobody)) return "not that user";
              const Recovery recovery = recoverInterruptedSaves(test::reachFolder(folder), Holding::Held, swap);
              return recovery.lines.empty() ? "put right" : "left";
            }),
            "put right");
  EXPECT_EQ(contents(other / "1-S2.DAT"), "his other");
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

/// This user's save stopped with its pair torn in a folder of theirs, met
/// there or in a copy made with all its files, as a user moves their
/// scenarios to another disk. In its own folder it is put back by the
/// identities it records, even where its group may write the folder (0775,
/// the default where each user has a group of their own). In the copy every
/// file is another one than the journal records: it acts on nothing, tears
/// nothing, names the files of its save beside it and sends the user to the
/// guide, whose fix by hand puts the pair back.
TEST(Files, ATornPairOfThisUsersIsPutBackInItsFolderAndLeftAsItStandsInACopy) {
  struct Case {
    const char* what;
    mode_t mode;
    bool copied;
  };
  const std::vector<Case> cases{
      {"a 0775 folder", 0775, false},
      {"a copy of a 0755 folder", 0755, true},
      {"a copy of a 0775 folder", 0775, true},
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

    if (c.copied) {
      const std::set<std::string> before = listing(at);
      EXPECT_EQ(shared::startIn(at), shared::stale(journal, besideATornPair(record)) + "\nruns");
      EXPECT_EQ(contents(at / record.files[0].named), record.files[0].named + " new") << "left as it stands";
      EXPECT_EQ(listing(at), before);
      fs::rename(at / record.files[0].kept, at / record.files[0].named);
      for (const std::string& name : {record.files[1].temporary, record.files[1].kept}) fs::remove(at / name);
      fs::remove(journal);
    }
    EXPECT_EQ(shared::startIn(at), "runs");
    for (const RecordedFile& f : record.files) EXPECT_EQ(contents(at / f.named), f.named + " old");
    EXPECT_EQ(listing(at), (std::set<std::string>{record.files[0].named, record.files[1].named}));
  }
}

/// A journal of the second user's, with no save behind it, that records
/// slot 1's pair as it stands in `folder` with a first new file in place,
/// and a file of `keptOwner`'s holding `keptBytes`, which it puts beside it,
/// as the first old file kept: a pair torn as far as any look can tell.
fs::path forgedTornJournal(const fs::path& folder, const std::string& keptBytes, const test::TestUser& keptOwner) {
  const std::vector<std::string> pair{"1-S2.DAT", "1-C2.DAT"};
  const std::string token = randomToken();
  const std::string kept = ".1-S2.DAT.old-" + token;
  shared::put(folder / kept, keptBytes, keptOwner);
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
  shared::put(journal, shared::textOf(record), test::secondUser());
  return journal;
}

/// The second user's own pair in root's sticky folder, beside which he
/// writes, with no save, a kept file of his own and a journal that records
/// it as his first file's old one, with their true identities: a pair torn
/// as far as any look can tell. No other user's program, root's included,
/// is refused, acts on it, says anything of it or leaves the pair out: each
/// plays it as it stands; his own program puts his kept file back.
TEST(Files, AForgedTornPairKeepsNoOtherUserOut) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 01777);
  const std::vector<std::string> pair{"1-S2.DAT", "1-C2.DAT"};
  for (const std::string& name : pair) shared::put(folder / name, name + " his", nobody);
  forgedTornJournal(folder, "1-S2.DAT kept", nobody);
  const std::string before = shared::standing(folder);

  for (const test::TestUser& other : {test::thirdUser(), shared::user(4242), shared::user(0)}) {
    SCOPED_TRACE(other.uid);
    EXPECT_EQ(meets(folder, other), "left out:\nruns");
    EXPECT_EQ(shared::standing(folder), before);
  }
  EXPECT_EQ(meets(folder, nobody), "left out:\nruns");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT kept");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"1-C2.DAT", "1-S2.DAT"}));
}

/// The second user's save in his own folder (0755), stopped with its pair
/// torn: a user who may only read the folder puts nothing right there, says
/// nothing of it and is offered the pair as it stands; its writer's next
/// program puts it back.
TEST(Files, ATornPairInAFolderThisUserMayNotWriteIsOfferedAsItStands) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "his";
  shared::folder(folder, nobody, 0755);
  ASSERT_EQ(stoppedBy(folder, nobody), "stopped");
  ASSERT_EQ(shared::journalsIn(folder).size(), 1u);
  const std::string before = shared::standing(folder);

  EXPECT_EQ(meets(folder, test::thirdUser()), "left out:\nruns");
  EXPECT_EQ(shared::standing(folder), before);
  EXPECT_EQ(shared::startIn(folder, nobody), "runs");
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) EXPECT_EQ(contents(folder / name), std::string(name) + " old");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
}

/// The second user's save in root's sticky folder, stopped with its pair
/// torn, and the folder copied with all its files, as after a crash: in the
/// copy the journal matches no file it records, so no program acts on it
/// and it tears nothing. Only its writer hears of it, in a line that names
/// the files its save kept and sends him to the guide, and no one else's
/// program says anything. Removed all the same, root's next start removes
/// nothing of his; his own leaves the old file that only its kept name
/// holds, and removes only what keeps nothing: his new file that never
/// took its name, and a second name of the file at its name.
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
  const std::string before = shared::standing(copy);

  for (const auto& [who, said] : {std::pair{shared::user(0), std::string()},
                                  std::pair{nobody, shared::stale(journal, besideATornPair(record)) + "\n"},
                                  std::pair{test::thirdUser(), std::string()}}) {
    SCOPED_TRACE(who.uid);
    EXPECT_EQ(meets(copy, who), said + "left out:\nruns");
    EXPECT_EQ(shared::standing(copy), before);
  }
  fs::remove(journal);
  const std::string removed = shared::standing(copy);
  EXPECT_EQ(shared::startIn(copy), "runs");
  EXPECT_EQ(shared::standing(copy), removed);
  EXPECT_EQ(shared::startIn(copy, nobody), "runs");
  EXPECT_EQ(contents(copy / record.files[0].kept), record.files[0].named + " old");
  EXPECT_EQ(listing(copy), (std::set<std::string>{record.files[0].named, record.files[1].named, record.files[0].kept}));
}

/// The second user's own save, stopped with its pair torn in a folder every
/// user may write, its journal then made 0600 so that no other user may
/// read it: a third user's start, which cannot know what it names, says
/// nothing of it, leaves nothing out and removes none of the writer's
/// hidden files; the writer's start then rolls the pair back.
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
  const std::string before = shared::standing(folder);

  EXPECT_EQ(meets(folder, test::thirdUser()), "left out:\nruns");
  EXPECT_EQ(shared::standing(folder), before);
  // More journals of his that the third user may not read change nothing
  // either.
  const std::vector<fs::path> more{folder / ".paired-save-0000000000000000", folder / ".paired-save-ffffffffffffffff"};
  for (const fs::path& other : more) shared::put(other, "", nobody, 0600);
  const std::string withMore = shared::standing(folder);
  EXPECT_EQ(meets(folder, test::thirdUser()), "left out:\nruns");
  EXPECT_EQ(shared::standing(folder), withMore);
  for (const fs::path& other : more) fs::remove(other);
  EXPECT_EQ(shared::startIn(folder, nobody), "runs");
  for (const RecordedFile& f : record.files) EXPECT_EQ(contents(folder / f.named), f.named + " old");
  EXPECT_EQ(listing(folder), (std::set<std::string>{record.files[0].named, record.files[1].named}));
  // Nor do they beside a whole pair.
  for (const fs::path& other : more) shared::put(other, "", nobody, 0600);
  const std::string whole = shared::standing(folder);
  EXPECT_EQ(meets(folder, test::thirdUser()), "left out:\nruns");
  EXPECT_EQ(shared::standing(folder), whole);
}

/// A journal with a second name: the save's own hidden name, which a host
/// that cannot rename without replacing gives it for a moment as it is
/// made, leaves it the save's, and the pair is rolled back; any other name,
/// which another user could have given it, makes it no journal of this
/// user's: his start says nothing of it, leaves nothing out and acts on
/// nothing, and the torn pair stands with its kept files as it is.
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
    const std::string torn = shared::standing(folder.path());

    EXPECT_EQ(meets(folder.path(), shared::user(::geteuid())), "left out:\nruns");
    if (c.rolledBack) {
      EXPECT_EQ(contents(folder.path() / "1-S2.DAT"), "1-S2.DAT old");
      EXPECT_EQ(listing(folder.path()), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
    } else {
      EXPECT_EQ(shared::standing(folder.path()), torn) << "left torn, the old file kept aside with it";
    }
  }
}

/// The second user's save in his own folder (0755), through links of his
/// to his folder `t`, stopped with its pair torn, and then, as he may, one
/// of his links turned to a folder only root may use: no other program,
/// root's included, follows his links, says anything of his journal or
/// leaves his pair out, nor tells from what it finds there where root's
/// files stand. His own program puts the pair back where his links lead to
/// his own files, and leaves it out elsewhere.
struct ThroughHisLinks {
  std::string what;
  /// Changes the folder after the save, with `vault` root's folder of mode
  /// 0700.
  std::function<void(const fs::path& folder, const fs::path& vault)> after;
  bool putBackByHim;

  friend void PrintTo(const ThroughHisLinks& c, std::ostream* out) { *out << c.what; }
};

class AnotherUsersSaveThroughHisLinks : public testing::TestWithParam<ThroughHisLinks> {};

TEST_P(AnotherUsersSaveThroughHisLinks, IsLeftForHim) {
  const ThroughHisLinks& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "his";
  const fs::path vault = root.path() / "vault";
  shared::folder(folder, nobody, 0755);
  shared::folder(folder / "t", nobody, 0755);
  shared::folder(vault, shared::user(0), 0700);
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) shared::link(fs::path("t") / name, folder / name, nobody);
  ASSERT_EQ(stoppedBy(folder, nobody), "stopped");
  ASSERT_EQ(contents(folder / "t" / "1-S2.DAT"), "1-S2.DAT new") << "torn";
  c.after(folder, vault);
  ASSERT_EQ(shared::journalsIn(folder).size(), 1u);
  const std::string before = shared::standing(root.path());

  for (const test::TestUser& other : {shared::user(0), test::thirdUser()}) {
    SCOPED_TRACE(other.uid);
    EXPECT_EQ(meets(folder, other), "left out:\nruns");
    EXPECT_EQ(shared::standing(root.path()), before);
  }
  if (c.putBackByHim) {
    EXPECT_EQ(meets(folder, nobody), "left out:\nruns");
    EXPECT_EQ(contents(folder / "t" / "1-S2.DAT"), "1-S2.DAT old");
    EXPECT_TRUE(shared::journalsIn(folder).empty());
  } else {
    // Nor does his own, which may not go where his link now leads: the pair
    // stays out for him too.
    const PairNames pair = pairOf(shared::theJournalIn(folder));
    EXPECT_EQ(meets(folder, nobody),
              shared::ownTorn(shared::theJournalIn(folder), pair.recorded, "this program may not go where it leads") +
                  "\nleft out:" + pair.sorted + "\nruns");
    EXPECT_EQ(shared::standing(root.path()), before);
  }
}

/// Turns the folder's `1-S2.DAT` into the second user's link to the same
/// name in `vault`.
void intoTheVault(const fs::path& folder, const fs::path& vault) {
  fs::remove(folder / "1-S2.DAT");
  shared::link(vault / "1-S2.DAT", folder / "1-S2.DAT", test::secondUser());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnotherUsersSaveThroughHisLinks,
    testing::Values(ThroughHisLinks{"as his save left it", [](const fs::path&, const fs::path&) {}, true},
                    ThroughHisLinks{"a link into root's folder where a file of the name stands",
                                    [](const fs::path& folder, const fs::path& vault) {
                                      intoTheVault(folder, vault);
                                      shared::put(vault / "1-S2.DAT", "root's", shared::user(0), 0600);
                                    },
                                    false},
                    ThroughHisLinks{"a link into root's folder where none stands", intoTheVault, false}),
    test::NamedByWhat());

/// A journal of the second user's, his files beside it or none, in a
/// sticky folder: root's and a third user's programs say nothing of it,
/// leave nothing out and change nothing. His own leaves a pair out only
/// where his save could have torn it, files of his standing at the hidden
/// names it gives where he could have replaced the pair himself, and
/// changes no file he could not have renamed. What his program says and
/// leaves out, as `meets` tells it; the journal stands for `J`, and each
/// hidden name for the bytes its file holds in angle brackets (`<K1>`,
/// `<T2>`).
struct ForgedBeside {
  std::string what;
  test::TestUser folderOwner;
  /// Makes the pair, the files beside it and the journal in `folder`; the
  /// journal's path.
  std::function<fs::path(const fs::path& folder)> make;
  std::string byHim;

  friend void PrintTo(const ForgedBeside& c, std::ostream* out) { *out << c.what; }
};

/// Puts the pair, `owner`'s, in `folder`.
void putPair(const fs::path& folder, const test::TestUser& owner) {
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) shared::put(folder / name, std::string(name) + " as it was", owner);
}

/// An older save's journal of the second user's naming the pair, each file
/// `existed` or made anew, in `folder`, with the files of `besideOwner` at
/// the hidden names `beside` (of "K1", "T1", "K2", "T2") in `folder`.
fs::path olderJournal(const fs::path& folder, bool existed, const std::vector<std::string>& beside,
                      const test::TestUser& besideOwner) {
  std::string text;
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
    const std::string n = name;
    const std::string serial = n == "1-S2.DAT" ? "0" : "2";
    for (const std::string& field : {std::string(existed ? "1" : "0"), n, "." + n + ".tmp-4242-" + serial,
                                     "." + n + ".old-4242-" + serial}) {
      text.append(field).push_back('\0');
    }
  }
  text.append("end").push_back('\0');
  for (const std::string& which : beside) {
    const std::string n = which[1] == '1' ? "1-S2.DAT" : "1-C2.DAT";
    const std::string serial = which[1] == '1' ? "0" : "2";
    shared::put(folder / ("." + n + (which[0] == 'K' ? ".old-4242-" : ".tmp-4242-") + serial), which, besideOwner);
  }
  shared::put(folder / ".paired-save-4242", text, test::secondUser());
  return folder / ".paired-save-4242";
}

/// A journal of today of the second user's, with true identities, that
/// records his own `1-S2.DAT` as its first new file in place and a file of
/// `keptOwner`'s, kept beside it, as the old one; the second file stands as
/// it was.
fs::path keptBy(const fs::path& folder, const test::TestUser& keptOwner) {
  shared::put(folder / "1-S2.DAT", "1-S2.DAT his new", test::secondUser());
  shared::put(folder / "1-C2.DAT", "1-C2.DAT as it was", test::secondUser());
  return forgedTornJournal(folder, "K1", keptOwner);
}

/// `said` with `J` and each hidden name's stand-in replaced from `folder`.
std::string spelled(std::string said, const fs::path& journal) {
  const auto replace = [&](const std::string& from, const std::string& to) {
    for (std::size_t at; (at = said.find(from)) != std::string::npos;) said.replace(at, from.size(), to);
  };
  replace("J ", journal.string() + " ");
  for (const std::string& name : listing(journal.parent_path())) {
    if (!hiddenMark(name)) continue;
    const std::string which = contents(journal.parent_path() / name);
    if (which.size() == 2) replace("<" + which + ">", name);
  }
  return said;
}

class AJournalInAStickyFolder : public testing::TestWithParam<ForgedBeside> {};

TEST_P(AJournalInAStickyFolder, HidesAPairOnlyWhereItsSaveCouldHaveTornIt) {
  const ForgedBeside& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, c.folderOwner, 01777);
  const fs::path journal = c.make(folder);
  const std::string before = shared::standing(folder);

  for (const test::TestUser& other : {test::thirdUser(), shared::user(0)}) {
    SCOPED_TRACE(other.uid);
    EXPECT_EQ(meets(folder, other), "left out:\nruns");
    EXPECT_EQ(shared::standing(folder), before);
  }
  EXPECT_EQ(meets(folder, test::secondUser()), spelled(c.byHim, journal));
  EXPECT_EQ(shared::standing(folder), before);
}

/// The line for the journal `J` that no start rolls back, as `shared::stale`
/// gives it.
std::string staleJ(const std::vector<std::string>& beside = {}, const std::vector<std::string>& leftOut = {}) {
  return shared::stale("J", beside, leftOut);
}

/// What `meets` says after the line where nothing, or the pair, is left out.
const std::string kNoneLeftOut = "\nleft out:\nruns";
const std::string kPairLeftOut = "\nleft out: 1-C2.DAT 1-S2.DAT\nruns";

INSTANTIATE_TEST_SUITE_P(
    Files, AJournalInAStickyFolder,
    testing::Values(
        ForgedBeside{"an older journal alone over root's pair", shared::user(0),
                     [](const fs::path& folder) {
                       putPair(folder, shared::user(0));
                       return olderJournal(folder, false, {}, test::secondUser());
                     },
                     staleJ() + kNoneLeftOut},
        ForgedBeside{"an older journal over root's pair with his files beside it", shared::user(0),
                     [](const fs::path& folder) {
                       putPair(folder, shared::user(0));
                       return olderJournal(folder, true, {"K1", "T2"}, test::secondUser());
                     },
                     staleJ({"<K1>", "<T2>"}) + kNoneLeftOut},
        ForgedBeside{"an older journal over his own pair with his kept file beside it", shared::user(0),
                     [](const fs::path& folder) {
                       putPair(folder, test::secondUser());
                       return olderJournal(folder, true, {"K1"}, test::secondUser());
                     },
                     staleJ({"<K1>"}, {"1-S2.DAT", "1-C2.DAT"}) + kPairLeftOut},
        // The folder is his, but the files at the pair's names are not: no
        // save of his left them there, so the pair is whole.
        ForgedBeside{"an older journal over root's pair in his own sticky folder", test::secondUser(),
                     [](const fs::path& folder) {
                       putPair(folder, shared::user(0));
                       return olderJournal(folder, true, {"K1"}, test::secondUser());
                     },
                     staleJ({"<K1>"}) + kNoneLeftOut},
        // He could not have renamed the third user's file there, so no
        // save of his kept it: the host keeps his start from putting it
        // over his file, and his new file at the pair's name leaves his pair
        // out.
        ForgedBeside{"his journal of today keeping a third user's file", shared::user(0),
                     [](const fs::path& folder) { return keptBy(folder, test::thirdUser()); },
                     shared::ownTorn("J", {"1-S2.DAT", "1-C2.DAT"}, std::generic_category().message(EPERM)) +
                         kPairLeftOut}),
    test::NamedByWhat());

/// This user's save through their link to a folder of theirs, stopped with
/// its pair torn while another program holds that folder: the pair is left
/// out with a line naming the folder in use, and put back once it is free.
TEST_F(PairBehindLinks, AnOwnTornPairBehindAFolderInUseIsLeftOutWithALine) {
  ASSERT_EQ(shared::savePair(folder, "new", kFirstRenamed), "stopped");
  const fs::path journal = shared::theJournalIn(folder);
  const PairNames pair = pairOf(journal);
  {
    const FolderHold held(test::reachFolder(far));
    ASSERT_TRUE(held.held());
    EXPECT_EQ(meets(folder, shared::user(::geteuid())),
              journal.string() + " is a save that did not finish: " + shared::inWords(pair.recorded) +
                  " are left out while " + far.string() + " is in use by another program\nleft out:" + pair.sorted +
                  "\nruns");
  }
  EXPECT_EQ(meets(folder, shared::user(::geteuid())), "left out:\nruns");
  EXPECT_EQ(contents(far / "1-S2.DAT"), "1-S2.DAT old");
}

/// This user's own torn pair whose roll-back the host stops (its kept file
/// replaced between the look and the act) is left out, and said to be.
TEST(Files, AnOwnTornPairThatCannotBePutBackYetIsLeftOutAndSaidToBe) {
  test::TempFolder root;
  const fs::path folder = root.path() / "scenarios";
  fs::create_directories(folder);
  ASSERT_EQ(shared::savePair(folder, "old"), "saved");
  ASSERT_EQ(shared::savePair(folder, "new", kFirstRenamed), "stopped");
  const JournalRecord record = shared::recordOf(shared::theJournalIn(folder));
  RecoveryHooks replaceKept;
  replaceKept.betweenLookAndAct = [&] {
    const fs::path kept = folder / record.files[0].kept;
    fs::copy_file(kept, folder / "copy");
    fs::rename(folder / "copy", kept);
  };
  const Recovery recovery = recoverInterruptedSaves(test::reachFolder(folder), Holding::Held, replaceKept);
  EXPECT_EQ(recovery.lines, std::vector<std::string>{shared::ownTorn(shared::theJournalIn(folder),
                                                                     {"1-S2.DAT", "1-C2.DAT"}, "",
                                                                     {{record.files[0].kept, "1-S2.DAT"}})});
  EXPECT_EQ(recovery.leftOut, (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT new") << "left as it stands";
}

}  // namespace
}  // namespace tarno::platform
