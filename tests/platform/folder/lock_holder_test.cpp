// Who holds a folder another program is refused: read from /proc/locks,
// which tells every user which process took a lock on which file, and from
// the descriptors of the processes this user may look into.

#include "platform/folder/lock_holder.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <functional>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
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

/// A user database may give a name any bytes: the holder's name never acts
/// on a terminal, nor parts the line or the box that names him.
TEST(LockHolder, IsNamedPrintableInALineAndInTheBox) {
  struct Case {
    const char* what;
    std::string name;
    std::string shown;
  };
  const std::vector<Case> cases{
      {"a plain name", "nobody", "nobody"},
      {"a line end", "no\nbody", "no\\x0abody"},
      {"a title set", "\x1b]0;owned\a", "\\x1b]0;owned\\x07"},
      {"a C1 control in UTF-8", "\xc2\x9b" "2K", "\\xc2\\x9b2K"},
      {"a raw C1 byte", "\x9b" "2K", "\\x9b2K"},
      {"Japanese", "利用者", "利用者"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LockHolder holder{1234, c.name};
    EXPECT_EQ(heldBy(holder), "process 1234 of " + c.shown);
    EXPECT_EQ(heldByInJapanese(holder), c.shown + " のプロセス 1234");
  }
  EXPECT_EQ(heldBy(LockHolder{1234, std::nullopt}), "/proc/locks gives process 1234");
  EXPECT_EQ(heldByInJapanese(LockHolder{1234, std::nullopt}), "/proc/locks が示すプロセス 1234");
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
  EXPECT_EQ(test::inAChild([&] { return test::holdFolder(folder.path()).accountInJapanese(); }),
            "このフォルダは他のプログラムが使用中です\n（" + who + " のプロセス " + pid + "）");

  const std::string unseen = test::inAChild([&]() -> std::string {
    if (!test::withoutProc()) return "no sandbox";
    const FolderLock hold = test::holdFolder(folder.path());
    return hold.account() + '\n' + hold.accountInJapanese();
  });
  if (unseen == "no sandbox") {
    std::cout << "not checked without /proc: this host keeps a process from hiding it\n";
    return;
  }
  EXPECT_EQ(unseen, inUse + "\nこのフォルダは他のプログラムが使用中です");
}

/// How a folder comes to be held, and who is refused it.
struct HeldHow {
  std::string what;
  /// Makes the process that takes the lock the user the row says; false
  /// where it cannot.
  std::function<bool()> takerBecomes;
  /// Whether the taker forks a child that keeps the folder open, and then
  /// lets go of it, living on, or ends.
  enum class PassedOn { No, TakerLivesOn, TakerEnds } passedOn;
  /// Who is refused the folder: this user where nothing.
  std::optional<test::TestUser> reader;
  /// What the refused program's line says.
  enum class Named { Holder, TakerOnly, NoOne } named;
  /// The real user of a named holder.
  uid_t realUser = 0;

  friend void PrintTo(const HeldHow& c, std::ostream* out) { *out << c.what; }
};

/// A program refused a folder names a process only where it sees that
/// process hold the lock now, with the user who started it (a set-user-id
/// program acts as another); where it may not look, it gives only the
/// number /proc/locks gives.
TEST(LockHolder, IsNamedOnlyWhereSeenHoldingTheLockNow) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const uid_t nobody = test::secondUser().uid;
  const auto asRoot = [] { return true; };
  const auto asNobody = [] { return test::becomeAnotherUser(); };
  using Named = HeldHow::Named;
  using Passed = HeldHow::PassedOn;
  const std::vector<HeldHow> cases{
      {"a taker that passed the folder on to its child and let go", asRoot, Passed::TakerLivesOn, std::nullopt,
       Named::Holder, 0},
      {"a taker that passed the folder on to its child and ended", asRoot, Passed::TakerEnds, std::nullopt,
       Named::Holder, 0},
      {"a holder started by nobody, acting as root", [=] { return ::setresuid(nobody, 0, 0) == 0; }, Passed::No,
       std::nullopt, Named::Holder, nobody},
      {"a holder started by root, acting as nobody", [=] { return ::setresuid(0, nobody, 0) == 0; }, Passed::No,
       std::nullopt, Named::Holder, 0},
      {"nobody's holder, seen by nobody", asNobody, Passed::No, test::secondUser(), Named::Holder, nobody},
      {"nobody's holder, seen by daemon, who may not look into it", asNobody, Passed::No, test::thirdUser(),
       Named::TakerOnly},
      {"root's holder, seen by nobody", asRoot, Passed::No, test::secondUser(), Named::TakerOnly},
      {"nobody's taker that passed the folder on and ended, seen by daemon", asNobody, Passed::TakerEnds,
       test::thirdUser(), Named::NoOne},
  };
  for (const HeldHow& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    // A folder every user may write, as one shared by several.
    shared::folder(folder.path(), shared::user(0), 0777);
    test::ChildOnPipes taker([&](int toTest, int fromTest) {
      if (!c.takerBecomes()) ::_exit(1);
      // Its own user may look into it, as into a program he started.
      ::prctl(PR_SET_DUMPABLE, 1);
      const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) ::_exit(1);
      const auto holdUntilTheTestEnds = [&] {
        char got = 0;
        while (::read(fromTest, &got, 1) == 1) {
        }
        ::_exit(0);
      };
      pid_t holder = ::getpid();
      if (c.passedOn != Passed::No) {
        holder = ::fork();
        if (holder == 0) holdUntilTheTestEnds();
        if (holder < 0) ::_exit(1);
        ::close(fd);
      }
      if (::write(toTest, &holder, sizeof holder) != sizeof holder) ::_exit(1);
      if (c.passedOn == Passed::TakerEnds) ::_exit(0);
      holdUntilTheTestEnds();
    });
    const pid_t took = taker.pid();
    pid_t holder = 0;
    ASSERT_EQ(::read(taker.fromChild(), &holder, sizeof holder), static_cast<ssize_t>(sizeof holder));
    if (c.passedOn == Passed::TakerEnds) {
      ASSERT_EQ(taker.ended(), 0) << "the taker has ended, its child holding the folder";
    }

    std::string line = folder.path().string() + " is in use by another program";
    std::string japanese = "このフォルダは他のプログラムが使用中です";
    if (c.named == Named::Holder) {
      line = shared::inUse(folder.path(), holder, userName(c.realUser));
      japanese += "\n（" + userName(c.realUser) + " のプロセス " + std::to_string(holder) + "）";
    } else if (c.named == Named::TakerOnly) {
      line = shared::inUseAsLocksGive(folder.path(), took);
      japanese += "\n（/proc/locks が示すプロセス " + std::to_string(took) + "）";
    }
    EXPECT_EQ(test::inAChild([&]() -> std::string {
                if (c.reader && !test::become(*c.reader)) return "not that user";
                const FolderLock hold = test::holdFolder(folder.path());
                return hold.account() + '\n' + hold.accountInJapanese();
              }),
              line + '\n' + japanese);
  }
}

}  // namespace
}  // namespace tarno::platform
