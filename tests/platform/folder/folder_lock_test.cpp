// A program's hold on its folder: the folder itself is the lock, so a second
// program, of this user or of another, finds it taken at once, and nothing
// that any user puts at any name in the folder keeps the program out, lets a
// second one in or makes a save wait. Holds are kept by open files, not by
// processes, so two holds in one test process meet as two programs would.

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/hidden_files.hpp"
#include "platform/folder/shared_file.hpp"
#include "platform/files.hpp"

#include "core/error.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;
using shared::listing;
using shared::startIn;

using shared::kOldLockName;

using shared::inUse;
using shared::inUseAsLocksGive;

/// `text` with the folder's path in place of each "{folder}".
std::string inFolder(std::string text, const fs::path& folder) {
  const std::string mark = "{folder}";
  for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += folder.string().size()) {
    text.replace(at, mark.size(), folder.string());
  }
  return text;
}

/// What a hold found, in one line: "held", or its account, and whether the
/// program is refused.
std::string found(const FolderLock& hold) {
  return (hold.holds() ? std::string("held") : hold.account()) + (hold.refused() ? ", refused\n" : ", runs\n");
}

TEST(FolderLock, ASecondHoldInTheSameProcessIsRefusedAtOnceUntilTheFirstLetsGo) {
  test::TempFolder folder;
  // In a child process, so that a hold that waited fails the test instead
  // of holding it.
  const std::string holds = test::inAChild([&] {
    std::optional<FolderLock> first(std::in_place, test::reachFolder(folder.path()));
    std::string said = found(*first);
    const std::string refused = inUse(folder.path(), ::getpid()) +
                                ", refused\nこのフォルダは他のプログラムが使用中です\n（" +
                                userName(effectiveUser()) + " のプロセス " + std::to_string(::getpid()) + "）\n";
    for (int attempt = 0; attempt < 2; ++attempt) {
      // A refused hold lets nothing of the first one go as it ends.
      const FolderLock second = test::holdFolder(folder.path());
      const std::string secondSaid = found(second) + second.accountInJapanese() + '\n';
      said += secondSaid == refused ? "refused, naming this process\n" : secondSaid;
    }
    said += fs::is_empty(folder.path()) ? "nothing made\n" : "something made\n";
    first.reset();
    return said + found(test::holdFolder(folder.path()));
  });
  const std::string refused = "refused, naming this process\n";
  EXPECT_EQ(holds, "held, runs\n" + refused + refused + "nothing made\nheld, runs\n");
}

/// A program started in a folder holds that folder, whatever another user
/// puts at its path before the hold is taken: here the folder is moved away
/// from a folder every user may write and a link to a private folder put in
/// its place. The path the program was given names the folder in its lines
/// and nothing more.
TEST(FolderLock, TheWorkingDirectoryIsHeldAsStartedWhateverStandsAtItsPathSince) {
  test::TempFolder everyones;
  test::TempFolder elsewhere;
  fs::permissions(everyones.path(), fs::perms::all);
  const fs::path started = everyones.path() / "scn";
  shared::folder(started, shared::user(0), 0755);
  shared::folder(elsewhere.path(), shared::user(0), 0700);
  const HostEntry startedIn = shared::identityOf(started);
  const HostEntry linkedTo = shared::identityOf(elsewhere.path());
  const std::string held = test::inAChild([&]() -> std::string {
    if (::chdir(started.c_str()) != 0) return "not started there";
    const fs::path shown = fs::current_path();
    fs::rename(started, everyones.path() / "moved");
    fs::create_symlink(elsewhere.path(), started);
    const FolderLock hold = FolderLock::ofWorkingDirectory(shown);
    std::string said = found(hold);
    const HostEntry self = hold.folder() ? hold.folder()->self() : HostEntry{};
    said += sameFile(self, startedIn)  ? "the folder it was started in\n"
            : sameFile(self, linkedTo) ? "the folder the link leads to\n"
                                       : "another folder\n";
    const FolderLock second = FolderLock::ofWorkingDirectory(shown);
    return said + (second.account() == inUse(shown, ::getpid()) ? "named by its path\n" : second.account() + '\n');
  });
  EXPECT_EQ(held, "held, runs\nthe folder it was started in\nnamed by its path\n");
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

/// A program holding a folder in a process of its own, started by `who`
/// (this user where nothing), until the test lets it go or kills it.
class Holder {
 public:
  Holder(const fs::path& folder, const std::optional<test::TestUser>& who)
      : child_([&](int word, int order) { hold(folder, who, word, order); }), started_(said()) {}

  /// What its hold found, as `found` says it.
  const std::string& started() const { return started_; }

  /// The program lets go of the folder and lives on; what it said then.
  std::string letGo() {
    if (::write(child_.toChild(), "g", 1) != 1) return "no word";
    return said();
  }

  /// Kills the program as the system would; whether SIGKILL ended it.
  bool kill() { return child_.kill(); }

  /// Its process id.
  pid_t pid() const { return child_.pid(); }

 private:
  [[noreturn]] static void hold(const fs::path& folder, const std::optional<test::TestUser>& who, int word,
                                int order) {
    if (who && !test::become(*who)) tell(word, "not that user\n");
    // Its user may look into it, as into a program he started.
    ::prctl(PR_SET_DUMPABLE, 1);
    // The strictest mask keeps nobody else out: no file is made to lock.
    ::umask(077);
    std::optional<FolderLock> lock(std::in_place, test::reachFolder(folder));
    tell(word, found(*lock));
    char got = 0;
    if (::read(order, &got, 1) == 1) {
      lock.reset();
      tell(word, "let go\n");
      while (::read(order, &got, 1) == 1) {
      }
    }
    ::_exit(0);
  }

  static void tell(int word, const std::string& line) {
    if (::write(word, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(1);
  }

  /// The next line the program said.
  std::string said() const {
    std::string line;
    char c = 0;
    while (::read(child_.fromChild(), &c, 1) == 1) {
      line.push_back(c);
      if (c == '\n') break;
    }
    return line;
  }

  test::ChildOnPipes child_;
  std::string started_;
};

/// Who holds the folder first and how that program ends.
struct FirstHolder {
  std::string what;
  std::optional<test::TestUser> who;
  bool killed;

  friend void PrintTo(const FirstHolder& c, std::ostream* out) { *out << c.what; }
};

class ASecondProgram : public testing::TestWithParam<FirstHolder> {};

TEST_P(ASecondProgram, IsRefusedAtOnceUntilTheFirstLetsGoOrIsKilled) {
  const FirstHolder& c = GetParam();
  const bool otherUsers = test::whyNoAnotherUser().empty();
  if (c.who && !otherUsers) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder folder;
  // A folder that every user may write, as one shared by several.
  fs::permissions(folder.path(), fs::perms::all);
  std::vector<std::optional<test::TestUser>> seconds{std::nullopt};
  if (otherUsers) seconds.insert(seconds.end(), {test::secondUser(), test::thirdUser()});

  Holder first(folder.path(), c.who);
  ASSERT_EQ(first.started(), "held, runs\n");
  for (const std::optional<test::TestUser>& second : seconds) {
    SCOPED_TRACE(second ? second->uid : ::geteuid());
    // Root may look into every program, another user only into his own.
    const uid_t firstUser = c.who ? c.who->uid : ::geteuid();
    const bool looksIn = !second || second->uid == firstUser;
    // startIn gives up on a program that waits, and says so.
    EXPECT_EQ(startIn(folder.path(), second), (looksIn ? inUse(folder.path(), first.pid(), userName(firstUser))
                                                       : inUseAsLocksGive(folder.path(), first.pid())) +
                                                  "\nrefused");
  }
  if (c.killed) {
    ASSERT_TRUE(first.kill());
  } else {
    ASSERT_EQ(first.letGo(), "let go\n");
  }
  for (const std::optional<test::TestUser>& second : seconds) {
    SCOPED_TRACE(second ? second->uid : ::geteuid());
    EXPECT_EQ(startIn(folder.path(), second), "runs");
  }
  EXPECT_TRUE(fs::is_empty(folder.path())) << "no program makes a file to hold the folder";
}

INSTANTIATE_TEST_SUITE_P(Holds, ASecondProgram,
                         testing::Values(FirstHolder{"this user's program, which lets go", std::nullopt, false},
                                         FirstHolder{"this user's program, killed", std::nullopt, true},
                                         FirstHolder{"another user's program, which lets go", test::secondUser(),
                                                     false},
                                         FirstHolder{"another user's program, killed", test::secondUser(), true}),
                         test::NamedByWhat());

using shared::LockedFile;
using shared::Obstacle;
using shared::obstacles;
using shared::standing;

class AtTheOldLockName : public testing::TestWithParam<Obstacle> {};

/// In a sticky folder that every user may write (mode 1777, like /tmp),
/// another user puts something at the name the folder's lock file once had
/// before any program starts: it is an ordinary name, so this user's program
/// holds the folder and runs without a word of it, a third user's program
/// and its maker's are still refused meanwhile, and it is left as it stood.
TEST_P(AtTheOldLockName, AnotherUsersThingIsAnOrdinaryName) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const Obstacle& c = GetParam();
  test::TempFolder folder;
  test::TempFolder outside;
  shared::folder(folder.path(), shared::user(0), 01777);
  shared::folder(outside.path(), test::secondUser(), 0755);
  const fs::path at = folder.path() / kOldLockName;
  c.make(at, outside.path());
  std::optional<LockedFile> locked;
  if (c.locked) locked.emplace(at);
  const std::string before = standing(at);

  // All in a child process, so that a program that waited on what stands
  // there fails the test instead of holding it.
  EXPECT_EQ(test::inAChild([&] {
              const FolderLock hold = test::holdFolder(folder.path());
              std::string said = found(hold) + hold.account();
              for (const std::string& note : hold.notes()) said += note + '\n';
              // Neither may look into root's program: /proc/locks alone names it.
              const std::string refused = inUseAsLocksGive(folder.path(), ::getpid()) + "\nrefused";
              for (const test::TestUser& who : {test::secondUser(), test::thirdUser()}) {
                const std::string started = startIn(folder.path(), who);
                said += (started == refused ? "refused, naming this process" : started) + '\n';
              }
              return said;
            }),
            "held, runs\nrefused, naming this process\nrefused, naming this process\n");
  EXPECT_EQ(standing(at), before);
  EXPECT_EQ(listing(folder.path()), std::set<std::string>{kOldLockName});
  EXPECT_TRUE(fs::is_empty(outside.path())) << "nothing is made where the link leads";
}

INSTANTIATE_TEST_SUITE_P(Things, AtTheOldLockName, testing::ValuesIn(obstacles()), test::NamedByWhat());

/// What stands at the name and is not a regular file is never opened, by
/// any user: opening a device can act on it, and a FIFO waits.
TEST(FolderLock, OpensNothingThatIsNotARegularFileAtTheOldLockName) {
  struct Case {
    const char* what;
    std::function<bool(const fs::path&)> make;
  };
  const std::vector<Case> cases{
      {"a FIFO", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0666) == 0; }},
      {"a device", [](const fs::path& at) { return test::makeNullDevice(at); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const fs::path at = folder.path() / kOldLockName;
    if (!c.make(at)) {
      std::cout << "skipped " << c.what << ": this user may not make one\n";
      continue;
    }
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, at.c_str(), IN_OPEN), 0);
    EXPECT_EQ(startIn(folder.path()), "runs");
    alignas(inotify_event) char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "something opened it";
    ::close(watch);
  }
}

/// A folder a user cannot hold, and how that user's program meets it: it
/// runs, saying why nothing keeps a second program out or why no scenario
/// can be read; none takes a lock, so a second such program runs as well.
struct Unheld {
  std::string what;
  /// Makes the folder under `root`; its path.
  std::function<fs::path(const fs::path& root)> make;
  std::optional<test::TestUser> who;
  std::string account;  ///< "{folder}" for the folder's path

  friend void PrintTo(const Unheld& c, std::ostream* out) { *out << c.what; }
};

class AFolderThisUserCannotHold : public testing::TestWithParam<Unheld> {};

TEST_P(AFolderThisUserCannotHold, LetsTheProgramRunAndSaysWhy) {
  const Unheld& c = GetParam();
  if (c.who && !test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = c.make(root.path());
  const std::set<std::string> before = fs::is_directory(folder) ? listing(folder) : std::set<std::string>{};
  const std::string holds = test::inAChild([&]() -> std::string {
    if (c.who && !test::become(*c.who)) return "not that user";
    const FolderLock first = test::holdFolder(folder);
    const FolderLock second = test::holdFolder(folder);
    std::string said = found(first) + found(second);
    for (const FolderLock* hold : {&first, &second}) {
      said += hold->accountInJapanese().empty() && hold->notes().empty() ? "" : "more said\n";
    }
    return said;
  });
  const std::string line = inFolder(c.account, folder) + ", runs\n";
  EXPECT_EQ(holds, line + line);
  if (fs::is_directory(folder)) {
    EXPECT_EQ(listing(folder), before) << "nothing is made there";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, AFolderThisUserCannotHold,
    testing::Values(
        // daemon is in no group of root's.
        Unheld{"a folder of mode 0770 of a group the user is not in",
               [](const fs::path& root) {
                 shared::folder(root / "group", shared::user(0), 0770);
                 shared::put(root / "group" / "1-S1.DAT", "a scenario", shared::user(0));
                 return root / "group";
               },
               test::thirdUser(),
               "{folder} cannot be searched (Permission denied): no scenario in it can be read or saved"},
        Unheld{"a folder the user may read but not write",
               [](const fs::path& root) {
                 shared::folder(root / "read", shared::user(0), 0755);
                 shared::put(root / "read" / "1-S1.DAT", "a scenario", shared::user(0));
                 return root / "read";
               },
               test::thirdUser(),
               "{folder} cannot be written (Permission denied): nothing keeps a second program out of it"}),
    test::NamedByWhat());

TEST(FolderLock, AFolderThisUserMayOnlyReadDoesNotKeepItsHolderOut) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder folder;
  shared::folder(folder.path(), shared::user(0), 0755);
  Holder reader(folder.path(), test::thirdUser());
  ASSERT_EQ(reader.started(), folder.path().string() +
                                  " cannot be written (Permission denied): nothing keeps a second program out of it, "
                                  "runs\n");
  // The folder's owner starts as the reader runs.
  EXPECT_EQ(startIn(folder.path()), "runs");
}

/// A program killed while it makes a save's journal: before the file takes
/// its name, or just after.
struct KilledWhileMaking {
  std::string what;
  bool named;
  /// Made as a host without unnamed files makes it: under a hidden name
  /// first, which a killed program leaves for the next recovery.
  bool hiddenNameFirst = false;
  /// Named as a host that cannot rename without replacing names it: by a
  /// second name, and then the hidden one goes.
  bool byLinking = false;

  friend void PrintTo(const KilledWhileMaking& c, std::ostream* out) { *out << c.what; }
};

class KilledWhileMakingAJournal : public testing::TestWithParam<KilledWhileMaking> {};

/// Made under the strictest mask, the journal never stands at its name with
/// a mode another user may not open, nor with a second name, and another
/// user's program starts there without a word of it.
TEST_P(KilledWhileMakingAJournal, LeavesNothingAnotherUserMayNotOpen) {
  const KilledWhileMaking& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const std::string name = journalName();
  const fs::path path = folder.path() / name;
  EXPECT_EQ(test::inAChild([&]() -> std::string {
              ::umask(077);
              MakingHooks hooks;
              hooks.hiddenNameFirst = c.hiddenNameFirst;
              HeldFolder held = test::reachFolder(folder.path());
              held.renameByLinking(c.byLinking);
              const int fd = makeSharedFile(held, name, [&](int) {
                if (!c.named) ::raise(SIGKILL);  // killed before the name
                return true;
              }, hooks);
              return fd >= 0 ? "named" : "not made";
            }),
            c.named ? "named" : "the child was stopped by signal 9");
  if (c.named) {
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(fs::hard_link_count(path), 1u) << "it has one name";
  } else {
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(fs::is_empty(folder.path()), !c.hiddenNameFirst);
  }
  EXPECT_EQ(startIn(folder.path(), test::secondUser()), "runs");
  if (c.named) {
    // Named, it records nothing: no save of this program's, and its maker's
    // own start says so.
    EXPECT_EQ(startIn(folder.path()), shared::notAJournal(path) + "\nruns");
    EXPECT_TRUE(fs::exists(path));
  } else {
    // Another user's recovery leaves the hidden name, which anyone may have
    // taken; its maker's own removes it.
    EXPECT_EQ(fs::is_empty(folder.path()), !c.hiddenNameFirst);
    EXPECT_EQ(startIn(folder.path()), "runs");
    EXPECT_TRUE(fs::is_empty(folder.path())) << "its maker's recovery removed what was left";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Journals, KilledWhileMakingAJournal,
    testing::Values(KilledWhileMaking{"before its name", false}, KilledWhileMaking{"after its name", true},
                    KilledWhileMaking{"before its name, by a hidden name", false, true},
                    KilledWhileMaking{"after its name, by a hidden name", true, true},
                    KilledWhileMaking{"after its name, by a hidden name and a second name", true, true, true}),
    test::NamedByWhat());

/// Another user's file at a name a save of an earlier version locked, or
/// the old file itself, held with `flock -x` meanwhile: a paired save of two
/// files in the folder this program holds waits on no such lock, and leaves
/// the file as it stood.
TEST(FolderLock, APairedSaveWaitsOnNoLockAnotherUserHolds) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  struct Case {
    const char* what;
    std::string name;  ///< "{pid}" for the saving program's id
  };
  const std::vector<Case> cases{
      {"the owner lock of this program's save", ".save-owner-{pid}"},
      {"the folder's lock", kOldLockName},
      {"the old file the save replaces", "1-S2.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    shared::folder(folder.path(), shared::user(0), 0777);
    shared::put(folder.path() / "1-S2.DAT", "old 1-S2.DAT", shared::user(0));
    shared::put(folder.path() / "1-C2.DAT", "old 1-C2.DAT", shared::user(0));
    // In a child process, whose id the name takes, and which is stopped
    // after twenty seconds where the save would wait.
    const std::string saved = test::inAChild([&]() -> std::string {
      std::string name = c.name;
      if (const std::size_t at = name.find("{pid}"); at != std::string::npos) {
        name.replace(at, 5, std::to_string(::getpid()));
      }
      const fs::path at = folder.path() / name;
      if (name != "1-S2.DAT") shared::put(at, "theirs", test::secondUser(), 0600);
      // A lock of another open file, which any other opening meets as it
      // would another process's.
      const LockedFile locked(at);
      const std::string before = standing(at);
      try {
        const FolderLock hold = test::holdFolder(folder.path());
        FileSystem files(hold);
        files.holdReplacements();
        for (const char* file : {"1-S2.DAT", "1-C2.DAT"}) {
          files.openOutput(file);
          files.write(std::string("new ") + file);
          files.close();
        }
        files.replaceHeld();
      } catch (const RuntimeError& error) {
        return "error " + std::to_string(error.number());
      }
      return name == "1-S2.DAT" || standing(at) == before ? "saved\n" + name : "changed\n" + name;
    });
    const std::size_t line = saved.find('\n');
    ASSERT_NE(line, std::string::npos) << saved;
    EXPECT_EQ(saved.substr(0, line), "saved");
    EXPECT_EQ(shared::contents(folder.path() / "1-S2.DAT"), "new 1-S2.DAT");
    EXPECT_EQ(shared::contents(folder.path() / "1-C2.DAT"), "new 1-C2.DAT");
    std::set<std::string> expected{"1-S2.DAT", "1-C2.DAT", saved.substr(line + 1)};
    EXPECT_EQ(listing(folder.path()), expected) << "nothing of the save is left";
  }
}

}  // namespace
}  // namespace tarno::platform
