// Who holds a folder another program is refused: read from /proc/locks,
// which tells every user which process holds a lock on which file.

#include "platform/folder/lock_holder.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

TEST(LockHolder, IsTheFirstProcessHoldingAFlockOnTheFile) {
  // The file is inode 5678 of device 253:1, written "fd:01:5678".
  struct Case {
    const char* what;
    std::string locks;
    std::optional<pid_t> holder;
  };
  const std::vector<Case> cases{
      {"an exclusive lock", "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF\n", 1234},
      {"a shared lock", "1: FLOCK  ADVISORY  READ 1234 fd:01:5678 0 EOF\n", 1234},
      {"the last line, without its end", "1: FLOCK  ADVISORY  READ 1234 fd:01:5678 0 EOF", 1234},
      {"one of several shared holders",
       "1: FLOCK  ADVISORY  READ 1234 fd:01:5678 0 EOF\n2: FLOCK  ADVISORY  READ 99 fd:01:5678 0 EOF\n", 1234},
      {"a holder among other files' locks",
       "1: POSIX  ADVISORY  WRITE 10 00:2e:5678 0 EOF\n"
       "2: FLOCK  ADVISORY  WRITE 11 fd:02:5678 0 EOF\n"
       "3: FLOCK  ADVISORY  WRITE 12 fd:01:56789 0 EOF\n"
       "4: OFDLCK ADVISORY  READ  -1 fd:01:5678 0 EOF\n"
       "5: LEASE  ACTIVE    READ  13 fd:01:5678 0 EOF\n"
       "6: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF\n",
       1234},
      {"a waiter, then the holder",
       "1: -> FLOCK  ADVISORY  WRITE 99 fd:01:5678 0 EOF\n2: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF\n", 1234},
      {"a holder the reader cannot see, then one it can",
       "1: FLOCK  ADVISORY  READ 0 fd:01:5678 0 EOF\n2: FLOCK  ADVISORY  READ 1234 fd:01:5678 0 EOF\n", 1234},
      {"only a waiter", "1: -> FLOCK  ADVISORY  WRITE 99 fd:01:5678 0 EOF\n", std::nullopt},
      {"only a process-associated lock", "1: POSIX  ADVISORY  WRITE 1234 fd:01:5678 0 EOF\n", std::nullopt},
      {"only a holder the reader cannot see", "1: FLOCK  ADVISORY  WRITE -1 fd:01:5678 0 EOF\n", std::nullopt},
      {"no lock at all", "", std::nullopt},
      {"lines of another form", "FLOCK 1234 fd:01:5678\n1: FLOCK ADVISORY WRITE x1234 fd:01:5678 0 EOF\n",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(flockHolderIn(c.locks, 253, 1, 5678), c.holder);
  }
}

/// Keeps this process's view of /proc empty, as in a sandbox without it;
/// false where the host does not let it.
bool withoutProc() {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
}

/// A user who may only read the folder holds it with `flock -s`: a program
/// refused the folder names him and his process, where the host tells.
TEST(LockHolder, IsNamedWhereAReaderHoldsTheFolder) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder folder;
  shared::folder(folder.path(), shared::user(0), 0755);
  test::ChildOnPipes reader([&](int toTest, int fromTest) {
    const int fd = test::becomeAnotherUser() ? ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY) : -1;
    const char held = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) == 0 ? 'h' : 'n';
    if (::write(toTest, &held, 1) != 1) ::_exit(1);
    char got = 0;
    while (::read(fromTest, &got, 1) == 1) {
    }
    ::_exit(0);
  });
  char held = 0;
  ASSERT_EQ(::read(reader.fromChild(), &held, 1), 1);
  ASSERT_EQ(held, 'h');

  const std::string inUse = folder.path().string() + " is in use by another program";
  const std::string who = userName(test::secondUser().uid);
  const std::string pid = std::to_string(reader.pid());
  EXPECT_EQ(shared::startIn(folder.path()), inUse + ": process " + pid + " of " + who + "\nrefused");
  EXPECT_EQ(test::inAChild([&] { return FolderLock(folder.path()).accountInJapanese(); }),
            "このフォルダは他のプログラムが使用中です\n（" + who + " のプロセス " + pid + "）");

  const std::string unseen = test::inAChild([&]() -> std::string {
    if (!withoutProc()) return "no sandbox";
    const FolderLock hold(folder.path());
    return hold.account() + '\n' + hold.accountInJapanese();
  });
  if (unseen == "no sandbox") {
    std::cout << "not checked without /proc: this host keeps a process from hiding it\n";
    return;
  }
  EXPECT_EQ(unseen, inUse + "\nこのフォルダは他のプログラムが使用中です");
}

}  // namespace
}  // namespace tarno::platform
