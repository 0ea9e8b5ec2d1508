// A program's hold on its folder, as the holds of two programs meet in one
// test process (holds are kept by their open files, not by the process), and
// as a program of another user meets whatever stands at the lock's name.

#include "platform/folder_lock.hpp"
#include "platform/shared_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

TEST(FolderLock, ASecondHoldIsRefusedAtOnceUntilTheFirstLetsGo) {
  test::TempFolder folder;
  std::optional<FolderLock> first(std::in_place, folder.path());
  EXPECT_FALSE(first->refused());
  EXPECT_EQ(first->account(), "");
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A refused hold lets nothing of the first one go as it ends.
    const FolderLock second(folder.path());
    EXPECT_TRUE(second.refused()) << attempt;
    EXPECT_EQ(second.account(), folder.path().string() + " is in use by another program");
    EXPECT_EQ(second.accountInJapanese(), "このフォルダは他のプログラムが使用中です");
  }
  first.reset();
  EXPECT_TRUE(fs::is_empty(folder.path())) << "the holder removes its file";
  const FolderLock next(folder.path());
  EXPECT_FALSE(next.refused());
}

/// Two holds on `folder` taken one after the other in a child process, as
/// the second user where the tests may act as one (a file's mode binds a
/// player as it never binds root); what each found, a line each: "held" or
/// its account.
std::string twoHoldsInAChild(const fs::path& folder, bool asAnotherUser) {
  return test::inAChild([&]() -> std::string {
    if (asAnotherUser && !test::becomeAnotherUser()) return "not another user";
    const FolderLock first(folder);
    const FolderLock second(folder);
    std::string found;
    for (const FolderLock* hold : {&first, &second}) {
      found.append(hold->account().empty() ? "held" : hold->account()).append(hold->refused() ? ", refused\n" : "\n");
    }
    return found;
  });
}

/// What stands at the lock's name as the other user's program starts, made
/// by the test's user in `folder`, with `outside` a folder of its own; what
/// the program's two holds find, with "{folder}" and "{lock}" for the
/// folder's and the lock's paths.
struct Standing {
  const char* what;
  std::function<void(const fs::path& folder, const fs::path& outside)> make;
  std::string found;
  bool needsAnotherUser;  ///< the same user would find something else

  friend void PrintTo(const Standing& c, std::ostream* out) { *out << c.what; }
};

void makeFile(const fs::path& path, fs::perms mode) {
  std::ofstream(path).close();
  fs::permissions(path, mode);
}

const fs::path kLock = FolderLock::kFolderLockName;
constexpr fs::perms kReadable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kWritable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
constexpr const char* kInUse = "held\n{folder} is in use by another program, refused\n";

/// Both holds refused, with `account`.
std::string bothRefused(const std::string& account) { return account + ", refused\n" + account + ", refused\n"; }

/// Both holds refused for what stands at the lock's name, described as
/// `what`, which `remover` may remove.
std::string bothRefusedFor(const std::string& what, const std::string& remover = "remove it") {
  return bothRefused("{lock} " + what + ": " + remover + " when no program runs in the folder");
}

/// `text` with the folder's and the lock's paths in place of "{folder}" and "{lock}".
std::string inFolder(std::string text, const fs::path& folder) {
  for (const auto& [mark, path] :
       {std::pair{std::string("{folder}"), folder}, std::pair{std::string("{lock}"), folder / kLock}}) {
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += path.string().size()) {
      text.replace(at, mark.size(), path.string());
    }
  }
  return text;
}

class WhatStandsAtTheLock : public testing::TestWithParam<Standing> {};

TEST_P(WhatStandsAtTheLock, NeverLetsTwoProgramsHoldTheFolderNorWaitsNorReachesOutOfIt) {
  const Standing& c = GetParam();
  if (c.needsAnotherUser && !test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder folder;
  test::TempFolder outside;
  fs::permissions(folder.path(), fs::perms::all);
  c.make(folder.path(), outside.path());
  EXPECT_EQ(twoHoldsInAChild(folder.path(), test::whyNoAnotherUser().empty()), inFolder(c.found, folder.path()));
  EXPECT_TRUE(fs::is_empty(outside.path())) << "nothing is made outside the folder";
  fs::permissions(folder.path(), fs::perms::all);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WhatStandsAtTheLock,
    testing::Values(
        Standing{"nothing", [](const fs::path&, const fs::path&) {}, kInUse, false},
        Standing{"a killed holder's file",
                 [](const fs::path& f, const fs::path&) { makeFile(f / kLock, kReadable | kWritable); }, kInUse,
                 false},
        // Another user's program left it, and this user may only read it.
        Standing{"another user's file this one may only read",
                 [](const fs::path& f, const fs::path&) { makeFile(f / kLock, kReadable); }, kInUse, true},
        Standing{"another user's file this one may not open",
                 [](const fs::path& f, const fs::path&) {
                   makeFile(f / kLock, fs::perms::owner_read | fs::perms::owner_write);
                 },
                 bothRefusedFor("is a file this user may not open (Permission denied)"), true},
        Standing{"a directory", [](const fs::path& f, const fs::path&) { fs::create_directory(f / kLock); },
                 bothRefusedFor("is a directory, not a lock file"), false},
        Standing{"a FIFO this user may only read",
                 [](const fs::path& f, const fs::path&) { ::mkfifo((f / kLock).c_str(), 0444); },
                 bothRefusedFor("is a FIFO, not a lock file"), false},
        // Only its owner or root may remove it there.
        Standing{"another user's directory in a sticky folder",
                 [](const fs::path& f, const fs::path&) {
                   fs::create_directory(f / kLock);
                   fs::permissions(f, fs::perms::all | fs::perms::sticky_bit);
                 },
                 bothRefusedFor("is a directory, not a lock file", "ask root to remove it"), true},
        Standing{"a link to a missing file outside the folder",
                 [](const fs::path& f, const fs::path& outside) { fs::create_symlink(outside / "lock", f / kLock); },
                 bothRefusedFor("is a symbolic link, not a lock file"), false},
        // Its saves fail as well, and say so.
        Standing{"nothing, in a folder this user may not write",
                 [](const fs::path& f, const fs::path&) {
                   fs::permissions(f, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
                 },
                 "{folder} cannot be written (Permission denied): nothing keeps a second program out of it\n"
                 "{folder} cannot be written (Permission denied): nothing keeps a second program out of it\n",
                 true},
        // A lock needs no right to write: the file that stands there holds.
        Standing{"a killed holder's file, in a folder this user may not write",
                 [](const fs::path& f, const fs::path&) {
                   makeFile(f / kLock, kReadable);
                   fs::permissions(f, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
                 },
                 kInUse, true}),
    test::NamedByWhat());

TEST(FolderLock, AFileMadeUnderTheStrictestMaskCanBeLockedByEveryoneWhoMayWriteTheFolder) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const mode_t mask = ::umask(077);
  std::optional<FolderLock> first(std::in_place, folder.path());
  ::umask(mask);
  EXPECT_EQ(fs::status(folder.path() / kLock).permissions(), kReadable | kWritable);
  EXPECT_EQ(twoHoldsInAChild(folder.path(), true),
            inFolder(bothRefused("{folder} is in use by another program"), folder.path()));
  first.reset();
  EXPECT_EQ(twoHoldsInAChild(folder.path(), true), inFolder(kInUse, folder.path()));
}

TEST(FolderLock, AFolderThatIsNotThereGoesUnguardedAndSaysSo) {
  test::TempFolder folder;
  const FolderLock hold(folder.path() / "missing");
  EXPECT_FALSE(hold.refused());
  EXPECT_EQ(hold.account(),
            (folder.path() / "missing").string() +
                " cannot be written (No such file or directory): nothing keeps a second program out of it");
  EXPECT_EQ(hold.accountInJapanese(), "");
}

/// A program killed while it makes one of the folder's shared files: before
/// the file takes its name, or just after.
struct KilledWhileMaking {
  std::string what;
  std::string name;
  Shared shared;
  bool named;
  /// Made as a host without unnamed files makes it: under a hidden name
  /// first, which a killed program leaves for the next recovery.
  bool hiddenNameFirst = false;

  friend void PrintTo(const KilledWhileMaking& c, std::ostream* out) { *out << c.what; }
};

class KilledWhileMakingAFile : public testing::TestWithParam<KilledWhileMaking> {};

/// Made under the strictest mask, the file never stands at its name with a
/// mode another user may not open, so another user's program starts there.
TEST_P(KilledWhileMakingAFile, LeavesNothingAnotherUserMayNotOpen) {
  const KilledWhileMaking& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const fs::path path = folder.path() / c.name;
  EXPECT_EQ(test::inAChild([&]() -> std::string {
              ::umask(077);
              MakingHooks hooks;
              hooks.hiddenNameFirst = c.hiddenNameFirst;
              const int fd = makeSharedFile(*HeldFolder::open(folder.path()), c.name, c.shared, [&](int) {
                if (!c.named) ::raise(SIGKILL);  // killed before the name
                return true;
              }, hooks);
              return fd >= 0 ? "named" : "not made";
            }),
            c.named ? "named" : "the child was stopped by signal 9");
  if (c.named) {
    EXPECT_EQ(fs::status(path).permissions(), kReadable | (c.shared == Shared::Lock ? kWritable : fs::perms::owner_write));
    EXPECT_EQ(fs::hard_link_count(path), 1u) << "it has one name";
  } else {
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(fs::is_empty(folder.path()), !c.hiddenNameFirst);
  }
  EXPECT_EQ(test::inAChild([&]() -> std::string {
              if (!test::becomeAnotherUser()) return "not another user";
              const FolderLock hold(folder.path());
              return hold.refused() ? hold.account() : "started";
            }),
            "started");
  if (!c.named) {
    EXPECT_TRUE(fs::is_empty(folder.path())) << "the other user's recovery removed what was left";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, KilledWhileMakingAFile,
    testing::Values(
        KilledWhileMaking{"the folder's lock before its name", FolderLock::kFolderLockName, Shared::Lock, false},
        KilledWhileMaking{"the folder's lock after its name", FolderLock::kFolderLockName, Shared::Lock, true},
        KilledWhileMaking{"a save's journal before its name", ".paired-save-999981", Shared::Record, false},
        KilledWhileMaking{"a save's journal after its name", ".paired-save-999982", Shared::Record, true},
        KilledWhileMaking{"a save's owner lock before its name", ".save-owner-999983", Shared::Lock, false},
        KilledWhileMaking{"a save's owner lock after its name", ".save-owner-999984", Shared::Lock, true},
        KilledWhileMaking{"the folder's lock before its name, by a hidden name", FolderLock::kFolderLockName,
                          Shared::Lock, false, true},
        KilledWhileMaking{"the folder's lock after its name, by a hidden name", FolderLock::kFolderLockName,
                          Shared::Lock, true, true},
        KilledWhileMaking{"a save's journal before its name, by a hidden name", ".paired-save-999985",
                          Shared::Record, false, true},
        KilledWhileMaking{"a save's journal after its name, by a hidden name", ".paired-save-999986", Shared::Record,
                          true, true}),
    test::NamedByWhat());

/// Where the host has no unnamed files, the folder's lock is made under a
/// hidden name first. Another program that takes the lock meanwhile runs its
/// recovery, which removes that name as a gone save's leftover: the file is
/// made again, and the folder is found held, never run unguarded beside the
/// other program.
TEST(FolderLock, ALockFileTakenForALeftoverBeforeItsNameIsMadeAgain) {
  test::TempFolder folder;
  std::optional<FolderLock> other;
  MakingHooks hooks;
  hooks.hiddenNameFirst = true;
  hooks.beforeNaming = [&] { other.emplace(folder.path()); };
  const NamedFileLock lock =
      lockNamedFile(*HeldFolder::open(folder.path()), FolderLock::kFolderLockName, LOCK_EX | LOCK_NB, hooks);
  EXPECT_EQ(lock.outcome, LockOutcome::Busy);
  ASSERT_TRUE(other.has_value());
  EXPECT_FALSE(other->refused()) << other->account();
  EXPECT_EQ(fs::directory_iterator(folder.path())->path().filename(), kLock) << "nothing else is left";
}

/// What stands at the lock's name and is not a regular file is refused
/// without being opened: opening a device can act on it, and a FIFO waits.
TEST(FolderLock, OpensNothingAtTheLockThatIsNotARegularFile) {
  struct Case {
    const char* what;
    std::function<bool(const fs::path&)> make;
  };
  const std::vector<Case> cases{
      {"a FIFO", [](const fs::path& lock) { return ::mkfifo(lock.c_str(), 0666) == 0; }},
      {"a device", [](const fs::path& lock) { return test::makeNullDevice(lock); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const fs::path lock = folder.path() / kLock;
    if (!c.make(lock)) {
      std::cout << "skipped " << c.what << ": this user may not make one\n";
      continue;
    }
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, lock.c_str(), IN_OPEN), 0);
    const FolderLock hold(folder.path());
    EXPECT_TRUE(hold.refused());
    alignas(inotify_event) char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "something opened it";
    ::close(watch);
  }
}

}  // namespace
}  // namespace tarno::platform
