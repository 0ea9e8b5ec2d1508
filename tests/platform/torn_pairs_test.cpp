// A pair of files that a save left torn in a folder several users share,
// put right by the next program: root's whoever wrote it, and any user's
// where the host lets that user undo it, with no guess at the writer's
// rights; what the recovery looked at is what it acts on; and a save whose
// program still runs holds the folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/folder_lock.hpp"
#include "platform/host_entry.hpp"
#include "platform/save_recovery.hpp"
#include "platform/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;
using shared::contents;
using shared::listing;

/// A group of the shared folders, which no user of the host belongs to.
constexpr gid_t kSharedGroup = 4240;

/// Saves "A.DAT" and "B.DAT" together in `folder` as a pair holding `text`
/// (each file's name, a space and `text`), stopped as if killed after
/// `stopAfter` steps (0: not stopped); "saved" or "stopped" when it went so.
std::string savePair(const fs::path& folder, const std::string& text, int stopAfter = 0) {
  FileSystem files(folder, folder / "drives");
  files.holdReplacements();
  for (const char* name : {"A.DAT", "B.DAT"}) {
    files.openOutput(name);
    files.write(std::string(name) + " " + text);
    files.close();
  }
  files.stopSaveAfterStep(stopAfter);
  try {
    files.replaceHeld();
  } catch (const SaveStopped&) {
    return "stopped";
  }
  return "saved";
}

/// The pair saved whole by `writer` and then saved again, stopped between
/// its two renames (the journal, each old file kept, the first new file in
/// place); "stopped" when it went so.
std::string tornBy(const fs::path& folder, const test::TestUser& writer) {
  return test::inAChild([&]() -> std::string {
    if (!test::become(writer)) return "not that user";
    const std::string first = savePair(folder, "old");
    return first == "saved" ? savePair(folder, "new", 4) : first;
  });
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
  ASSERT_EQ(tornBy(folder, c.writer), "stopped");
  ASSERT_EQ(contents(folder / "A.DAT"), "A.DAT new") << "torn";

  EXPECT_EQ(shared::startIn(folder, byRoot ? std::nullopt : std::optional(c.member)), "runs");
  EXPECT_EQ(contents(folder / "A.DAT"), "A.DAT old");
  EXPECT_EQ(contents(folder / "B.DAT"), "B.DAT old");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"A.DAT", "B.DAT"})) << "nothing of the stopped save is left";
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

/// In a sticky folder, a scenario whose system file is the second user's
/// and whose user file is root's (as root's play leaves one the second user
/// made): the second user's save put its system file in place, was refused
/// the user file and was killed as it undid that. Root's program puts the
/// old pair back, taking the kept link of its own file away.
TEST(Files, AMixedOwnersTornPairIsRolledBackByRoot) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  const test::TestUser self = shared::user(0);
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, self, 01777);
  shared::put(folder / "1-S2.DAT", "the new system file", nobody);
  shared::put(folder / ".1-S2.DAT.old-77777-0", "the old system file", nobody);
  shared::put(folder / "1-C2.DAT", "the old user file", self, 0666);
  fs::create_hard_link(folder / "1-C2.DAT", folder / ".1-C2.DAT.old-77777-1");
  shared::put(folder / ".1-C2.DAT.tmp-77777-1", "the new user file", nobody);
  shared::put(folder / ".paired-save-77777",
              shared::journal({"1", "1-S2.DAT", ".1-S2.DAT.tmp-77777-0", ".1-S2.DAT.old-77777-0",  //
                               "1", "1-C2.DAT", ".1-C2.DAT.tmp-77777-1", ".1-C2.DAT.old-77777-1"}),
              nobody);

  EXPECT_EQ(shared::startIn(folder), "runs");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "the old system file");
  EXPECT_EQ(contents(folder / "1-C2.DAT"), "the old user file");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"1-C2.DAT", "1-S2.DAT"}));
}

/// The second user's journal names their link `S` to their new file in
/// their folder `d`. Between the recovery's look and its act, `d` is
/// exchanged with their link to a folder only root may use, where a file of
/// the same name is root's: the roll-back removes the second user's file
/// in the folder it looked at, and root's file stays.
TEST(Files, AFolderSwappedBetweenTheLookAndTheActLeadsTheRollBackNowhere) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path vault = root.path() / "vault";
  shared::folder(folder, shared::user(0), 0777);
  shared::folder(vault, shared::user(0), 0700);
  shared::put(vault / "v.txt", "root's", shared::user(0), 0600);
  shared::folder(folder / "d", nobody, 0755);
  shared::put(folder / "d" / "v.txt", "the second user's new file", nobody);
  shared::link("d/v.txt", folder / "S", nobody);
  shared::link(vault, folder / "elsewhere", nobody);
  shared::put(folder / ".paired-save-77777", shared::journal({"0", "S", ".v.txt.tmp-77777-0", ".v.txt.old-77777-0"}),
              nobody);

  RecoveryHooks swap;
  swap.betweenLookAndAct = [&] {
    ASSERT_EQ(::renameat2(AT_FDCWD, (folder / "d").c_str(), AT_FDCWD, (folder / "elsewhere").c_str(), RENAME_EXCHANGE),
              0);
  };
  EXPECT_TRUE(recoverInterruptedSaves(*HeldFolder::open(folder), swap).empty());
  EXPECT_EQ(contents(vault / "v.txt"), "root's");
  EXPECT_FALSE(fs::exists(folder / "elsewhere" / "v.txt")) << "the file looked at is removed";
  EXPECT_FALSE(fs::exists(folder / ".paired-save-77777"));
}

/// Another program holds the lock of a save that a killed program left torn
/// (any user who may read the lock's file can hold it so): the folder is in
/// use for every user, root included, until the lock is let go; then the
/// pair is rolled back.
TEST(Files, ATornPairWhoseSaveLockIsHeldHoldsTheFolder) {
  test::TempFolder folder;
  ASSERT_EQ(savePair(folder.path(), "old"), "saved");
  ASSERT_EQ(savePair(folder.path(), "new", 4), "stopped");
  const int held = ::open((folder.path() / (".save-owner-" + std::to_string(::getpid()))).c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_SH), 0);
  const std::set<std::string> torn = listing(folder.path());

  const std::string inUse = folder.path().string() + " is in use by another program\nrefused";
  EXPECT_EQ(shared::startIn(folder.path()), inUse);
  if (test::whyNoAnotherUser().empty()) {
    fs::permissions(folder.path(), fs::perms::all);
    EXPECT_EQ(shared::startIn(folder.path(), test::secondUser()), inUse);
  }
  EXPECT_EQ(listing(folder.path()), torn);

  ::close(held);
  EXPECT_EQ(shared::startIn(folder.path()), "runs");
  EXPECT_EQ(contents(folder.path() / "A.DAT"), "A.DAT old");
  EXPECT_EQ(listing(folder.path()), (std::set<std::string>{"A.DAT", "B.DAT"}));
}

/// A journal with a second name: the save's own hidden name, which a host
/// that cannot rename without replacing gives it for a moment as it is
/// made, leaves it the save's, and the pair is rolled back; any other name,
/// which another user could have given it, makes it no journal of this
/// program's, and the torn pair is left for its writer to put right.
TEST(Files, AJournalWithASecondNameIsTheSavesOnlyWhereThatNameIsItsOwn) {
  struct Case {
    const char* what;
    std::string secondName;  ///< "{id}" for the save's id
    bool rolledBack;
  };
  const std::vector<Case> cases{
      {"its save's own hidden name", "..paired-save-{id}.tmp-{id}-0", true},
      {"another name", "journal-copy", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    ASSERT_EQ(savePair(folder.path(), "old"), "saved");
    ASSERT_EQ(savePair(folder.path(), "new", 4), "stopped");
    const std::string id = std::to_string(::getpid());
    const fs::path journal = folder.path() / (".paired-save-" + id);
    std::string second = c.secondName;
    for (std::size_t at; (at = second.find("{id}")) != std::string::npos;) second.replace(at, 4, id);
    fs::create_hard_link(journal, folder.path() / second);

    const std::string started = shared::startIn(folder.path());
    if (c.rolledBack) {
      EXPECT_EQ(started, "runs");
      EXPECT_EQ(contents(folder.path() / "A.DAT"), "A.DAT old");
      EXPECT_EQ(listing(folder.path()), (std::set<std::string>{"A.DAT", "B.DAT"}));
    } else {
      const std::string ask = ::geteuid() == 0 ? "root" : userName(::geteuid()) + " or root";
      EXPECT_EQ(started, journal.string() + " is not a journal this program writes: it was left as it stands; hidden "
                                            "files of its save stand beside it, so ask " + ask + " before removing it\nruns");
      EXPECT_EQ(contents(folder.path() / "A.DAT"), "A.DAT new") << "left torn";
    }
  }
}

}  // namespace
}  // namespace tarno::platform
