// What another user leaves in a shared folder for this user's recovery of
// interrupted saves: a journal that names what no save of the program
// names is left as it stands, nothing outside the folder is touched, and the
// program runs on, saying so once.

#include "platform/save_recovery.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/folder_lock.hpp"
#include "platform/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;
using shared::contents;

/// A journal of one save that made `name` anew, its new file already in
/// place: what the roll-back of a real one removes.
std::string journalOfAMadeFile(const std::string& name) {
  return shared::journal({"0", name, ".v.txt.tmp-99999-0", ".v.txt.old-99999-0"});
}

/// A journal the second user wrote in a shared folder, naming `v.txt` in a
/// way that `name` gives: from the folder and from `victims`, a folder
/// outside it that only this user may write, or, `writersVictim`, one where
/// `v.txt` is the second user's own. `actedOn` where a save of the program
/// could have written it.
struct Journal {
  std::string what;
  std::function<std::string(const fs::path& folder, const fs::path& victims)> name;
  bool actedOn;
  bool writersVictim = false;

  friend void PrintTo(const Journal& c, std::ostream* out) { *out << c.what; }
};

class AnotherUsersJournal : public testing::TestWithParam<Journal> {};

TEST_P(AnotherUsersJournal, IsActedOnOnlyAsItsWriterCouldAct) {
  const Journal& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const uid_t writer = test::anotherUserId();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path victims = root.path() / "victims";
  fs::create_directories(folder);
  fs::create_directories(victims);
  fs::permissions(folder, fs::perms::all);
  std::ofstream(victims / "v.txt") << "only this user's";
  if (c.writersVictim) {
    fs::permissions(victims, fs::perms::all);
    ASSERT_EQ(::chown((victims / "v.txt").c_str(), writer, writer), 0);
  }
  const fs::path journal = folder / ".paired-save-99999";
  std::ofstream(journal, std::ios::binary) << journalOfAMadeFile(c.name(folder, victims));
  ASSERT_EQ(::chown(journal.c_str(), writer, writer), 0);

  const FolderLock hold(folder);
  EXPECT_FALSE(hold.refused()) << hold.account();
  EXPECT_EQ(contents(victims / "v.txt"), "only this user's");
  if (c.actedOn) {
    EXPECT_TRUE(hold.notes().empty());
    EXPECT_FALSE(fs::exists(journal));
  } else {
    EXPECT_EQ(hold.notes(), std::vector<std::string>{journal.string() + " is not a journal this program writes: "
                                                                        "it was left as it stands and may be removed"});
    EXPECT_TRUE(fs::exists(journal));
  }
}

/// A link `v.txt` in the folder to the victims' file, made by `owner`.
std::string linkMadeBy(uid_t owner, const fs::path& folder, const fs::path& victims) {
  fs::create_symlink(victims / "v.txt", folder / "v.txt");
  EXPECT_EQ(::lchown((folder / "v.txt").c_str(), owner, owner), 0);
  return "v.txt";
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnotherUsersJournal,
    testing::Values(
        Journal{"a full path outside the folder",
                [](const fs::path&, const fs::path& victims) { return (victims / "v.txt").string(); }, false},
        Journal{"a name that climbs out of the folder",
                [](const fs::path&, const fs::path&) { return std::string("../victims/v.txt"); }, false},
        // Outside the folder even a file its writer could remove is left.
        Journal{"a full path to the writer's own file outside the folder",
                [](const fs::path&, const fs::path& victims) { return (victims / "v.txt").string(); }, false,
                true},
        Journal{"a name that climbs out of the folder to the writer's own file",
                [](const fs::path&, const fs::path&) { return std::string("../victims/v.txt"); }, false, true},
        // Its writer's own link is followed, but the file it leads to is not
        // one the writer's save made.
        Journal{"its writer's link out of the folder",
                [](const fs::path& folder, const fs::path& victims) {
                  return linkMadeBy(test::anotherUserId(), folder, victims);
                },
                false},
        Journal{"a third user's link out of the folder",
                [](const fs::path& folder, const fs::path& victims) {
                  return linkMadeBy(test::anotherUserId() - 1, folder, victims);
                },
                false},
        // An older save named its files by their full paths: one directly in
        // the folder, made by the journal's writer, is rolled back.
        Journal{"an older journal's full path in the folder",
                [](const fs::path& folder, const fs::path&) {
                  std::ofstream(folder / "v.txt") << "new";
                  EXPECT_EQ(::chown((folder / "v.txt").c_str(), test::anotherUserId(), test::anotherUserId()), 0);
                  return (folder / "v.txt").string();
                },
                true}),
    test::NamedByWhat());

/// The line for a journal that no program acts on; `ask` is who it asks,
/// where hidden files of its save stand beside it.
std::string leftAsItStands(const fs::path& journal, const std::string& ask = "") {
  return journal.string() + " is not a journal this program writes: it was left as it stands" +
         (ask.empty() ? " and may be removed" : "; hidden files of its save stand beside it, so ask " + ask +
                                                    " before removing it");
}

/// The folder's lock, which every user of the folder may write: another
/// user gives it a journal's name while this user's program holds it, and
/// writes a journal into it once the program let go and the lock's name is
/// gone. It is this user's file, with one name, that another user wrote.
struct LinkedLock {
  std::string what;
  mode_t folderMode;
  /// The journal would remove this user's file kept outside the folder
  /// through their own link, else put the other user's bytes in their
  /// scenario.
  bool throughALink;

  friend void PrintTo(const LinkedLock& c, std::ostream* out) { *out << c.what; }
};

class ALockLinkedAsAJournal : public testing::TestWithParam<LinkedLock> {};

TEST_P(ALockLinkedAsAJournal, IsNotThisUsersJournal) {
  const LinkedLock& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser self = shared::user(::geteuid());
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path outside = root.path() / "outside";
  shared::folder(folder, self, c.folderMode);
  fs::create_directories(outside);
  shared::put(folder / "1-S2.DAT", "this user's scenario", self);
  shared::put(outside / "1-C2.DAT", "this user's, kept elsewhere", self);
  shared::link(outside / "1-C2.DAT", folder / "1-C2.DAT", self);
  const fs::path journal = folder / ".paired-save-77777";
  const std::string text = c.throughALink ? shared::journal({"0", "1-C2.DAT", ".1-C2.DAT.tmp-77777-0", ".1-C2.DAT.old-77777-0"})
                                          : shared::journal({"1", "1-S2.DAT", ".1-S2.DAT.tmp-77777-0", ".1-S2.DAT.old-77777-0"});
  {
    const FolderLock held(folder);
    ASSERT_FALSE(held.refused()) << held.account();
    ASSERT_EQ(test::inAChild([&]() -> std::string {
                if (!test::becomeAnotherUser()) return "not another user";
                return ::link((folder / FolderLock::kFolderLockName).c_str(), journal.c_str()) == 0 ? "linked"
                                                                                                    : "not linked";
              }),
              "linked");
  }
  ASSERT_EQ(test::inAChild([&]() -> std::string {
              if (!test::becomeAnotherUser()) return "not another user";
              std::ofstream(journal, std::ios::binary | std::ios::trunc) << text;
              if (!c.throughALink) std::ofstream(folder / ".1-S2.DAT.old-77777-0") << "the other user's bytes";
              return "written";
            }),
            "written");
  const std::set<std::string> before = shared::listing(folder);

  EXPECT_EQ(shared::startIn(folder), leftAsItStands(journal, c.throughALink ? "" : "root") + "\nruns");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "this user's scenario");
  EXPECT_EQ(contents(outside / "1-C2.DAT"), "this user's, kept elsewhere");
  EXPECT_EQ(shared::listing(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ALockLinkedAsAJournal,
    testing::Values(LinkedLock{"over the scenario in a 0777 folder", 0777, false},
                    LinkedLock{"over the scenario in a sticky folder", 01777, false},
                    LinkedLock{"through this user's link in a 0777 folder", 0777, true},
                    LinkedLock{"through this user's link in a sticky folder", 01777, true}),
    test::NamedByWhat());

/// Another user's journal, their own with one name, that lists files in a
/// state no save of theirs leaves, or one that no user but them may read:
/// no program acts on it, the writer's and root's included, and each says
/// so once and runs on.
struct Unacted {
  std::string what;
  test::TestUser folderOwner;
  mode_t folderMode;
  /// Makes the second user's journal `.paired-save-77777` in the folder and
  /// what stands beside it; `self` is the test's user.
  std::function<void(const fs::path& folder, const test::TestUser& self)> make;
  /// Whom the line asks about the hidden files beside it.
  std::string ask;

  friend void PrintTo(const Unacted& c, std::ostream* out) { *out << c.what; }
};

class AJournalNoSaveLeaves : public testing::TestWithParam<Unacted> {};

TEST_P(AJournalNoSaveLeaves, IsLeftByEveryUsersProgram) {
  const Unacted& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser self = shared::user(::geteuid());
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, c.folderOwner, c.folderMode);
  c.make(folder, self);
  const fs::path journal = folder / ".paired-save-77777";
  const std::set<std::string> before = shared::listing(folder);
  const std::string scenario = fs::exists(folder / "1-S2.DAT") ? contents(folder / "1-S2.DAT") : "";

  for (const auto& [who, starter] : {std::pair{"this user", std::optional<test::TestUser>()},
                                     std::pair{"its writer", std::optional(test::secondUser())},
                                     std::pair{"a third user", std::optional(test::thirdUser())}}) {
    SCOPED_TRACE(who);
    EXPECT_EQ(shared::startIn(folder, starter), leftAsItStands(journal, c.ask) + "\nruns");
    EXPECT_EQ(shared::listing(folder), before);
    if (!scenario.empty()) {
      EXPECT_EQ(contents(folder / "1-S2.DAT"), scenario);
    }
  }
}

/// The second user's journal of `fields`, mode `mode`.
void journalOfTheSecondUser(const fs::path& folder, std::initializer_list<std::string> fields, mode_t mode = 0644) {
  shared::put(folder / ".paired-save-77777", shared::journal(fields), test::secondUser(), mode);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AJournalNoSaveLeaves,
    testing::Values(
        // It says the file existed, but neither it nor its kept old file stands.
        Unacted{"a ghost in a 0777 folder", shared::user(0), 0777,
                [](const fs::path& f, const test::TestUser&) {
                  journalOfTheSecondUser(f, {"1", "ghost.DAT", ".ghost.DAT.tmp-77777-0", ".ghost.DAT.old-77777-0"});
                },
                ""},
        Unacted{"a ghost in a sticky folder", shared::user(0), 01777,
                [](const fs::path& f, const test::TestUser&) {
                  journalOfTheSecondUser(f, {"1", "ghost.DAT", ".ghost.DAT.tmp-77777-0", ".ghost.DAT.old-77777-0"});
                },
                ""},
        Unacted{"one only its writer may read, naming a path", shared::user(0), 0777,
                [](const fs::path& f, const test::TestUser&) {
                  journalOfTheSecondUser(f, {"0", "/etc/hostname", ".hostname.tmp-77777-0", ".hostname.old-77777-0"},
                                         0600);
                },
                ""},
        // The writer's sticky folder: they could replace this user's file
        // themselves, but no save of theirs puts a kept file over it.
        Unacted{"the writer's file over this user's, in the writer's sticky folder", test::secondUser(), 01777,
                [](const fs::path& f, const test::TestUser& self) {
                  shared::put(f / "1-S2.DAT", "this user's scenario", self);
                  shared::put(f / ".1-S2.DAT.old-77777-0", "the other user's bytes", test::secondUser());
                  journalOfTheSecondUser(f, {"1", "1-S2.DAT", ".1-S2.DAT.tmp-77777-0", ".1-S2.DAT.old-77777-0"});
                },
                "nobody or root"},
        Unacted{"this user's file removed as the writer's new one", test::secondUser(), 01777,
                [](const fs::path& f, const test::TestUser& self) {
                  shared::put(f / "1-S2.DAT", "this user's scenario", self);
                  journalOfTheSecondUser(f, {"0", "1-S2.DAT", ".1-S2.DAT.tmp-77777-0", ".1-S2.DAT.old-77777-0"});
                },
                ""}),
    test::NamedByWhat());

/// Another user's link, at a slot's name or at a folder on the way of this
/// user's own link, leads the recovery's look for leftovers nowhere: the
/// hidden-looking files there stay.
TEST(AnotherUsersLink, LeadsTheRecoveryOutOfTheFolderNowhere) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  struct Case {
    const char* what;
    /// Links the folder's `2-S2.DAT` to `x.DAT` in `victims` through `club`.
    std::function<void(const fs::path& folder, const fs::path& club, const fs::path& victims)> make;
  };
  const test::TestUser nobody = test::secondUser();
  const std::vector<Case> cases{
      {"at the slot's name",
       [&](const fs::path& folder, const fs::path&, const fs::path& victims) {
         shared::link(victims / "x.DAT", folder / "2-S2.DAT", nobody);
       }},
      // The link was this user's own, into a folder every user may write,
      // where another user put a link of theirs in the place of a folder.
      {"at a folder on the way",
       [&](const fs::path& folder, const fs::path& club, const fs::path& victims) {
         shared::link(club / "keep" / "x.DAT", folder / "2-S2.DAT", shared::user(0));
         shared::link(victims, club / "keep", nobody);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    test::TempFolder club;
    test::TempFolder victims;
    fs::permissions(club.path(), fs::perms::all);
    std::ofstream(victims.path() / "x.DAT") << "kept";
    std::ofstream(victims.path() / ".x.DAT.tmp-99996-0") << "looks like a leftover";
    c.make(folder.path(), club.path(), victims.path());
    EXPECT_TRUE(recoverInterruptedSaves(*HeldFolder::open(folder.path())).empty());
    EXPECT_EQ(contents(victims.path() / ".x.DAT.tmp-99996-0"), "looks like a leftover");
  }
}

}  // namespace
}  // namespace tarno::platform
