// A tool's output that replaces or makes a file while a program starts in
// its folder: the start's recovery takes nothing of it for what a save left,
// so the output closes whole and in place, /proc seen or not; and what a tool
// killed before its output stood at its name left, which no other user can
// open, removed by its writer alone.

#include "platform/output_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/shared_folder.hpp"
#include "platform/named_file.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

/// `writer` writes `shot.png` in a folder made by `make`, with a
/// replacement made unnamed first where `unnamedFirst`, and /proc hidden from
/// it where `withoutProc`.
struct ReplacedOutput {
  std::string what;
  test::TestUser writer;
  bool unnamedFirst;
  bool withoutProc;
  void (*make)(const fs::path& folder);
  /// The folder's names while the output is open, and once it closed.
  std::string whileOpen;
  std::string after;
  /// The permissions of `shot.png` once the output closed, the writer's mask
  /// 022.
  std::string mode;

  friend void PrintTo(const ReplacedOutput& c, std::ostream* out) { *out << c.what; }
};

/// The names in `folder`, a hidden output's token shown as TOKEN.
std::string namesIn(const fs::path& folder) {
  std::string said;
  for (std::string name : shared::listing(folder)) {
    const std::size_t mark = name.find(".out-");
    if (mark != std::string::npos) name = name.substr(0, mark) + ".out-TOKEN";
    said += (said.empty() ? "" : " ") + name;
  }
  return said;
}

/// Root's folder every user may write, in which each may remove only his
/// own.
void aSharedFolder(const fs::path& folder) { shared::folder(folder, shared::user(0), 01777); }

/// Nobody's picture in a folder every user may write, which only he may
/// remove.
void nobodysPictureInASharedFolder(const fs::path& folder) {
  aSharedFolder(folder);
  shared::put(folder / "shot.png", "old picture", test::secondUser());
}

/// Root's own picture in a folder every user may write.
void rootsPictureInASharedFolder(const fs::path& folder) {
  aSharedFolder(folder);
  shared::put(folder / "shot.png", "old picture", shared::user(0));
}

/// A folder of his own with nothing in it yet.
void hisEmptyFolder(const fs::path& folder) { shared::folder(folder, test::secondUser(), 0755); }

/// His own picture with one name, in root's folder that only root may write.
void hisPictureInRootsFolder(const fs::path& folder) {
  shared::folder(folder, shared::user(0), 0755);
  shared::put(folder / "shot.png", "old picture", test::secondUser());
}

/// His own picture in his own folder, with a second name.
void hisPictureWithTwoNames(const fs::path& folder) {
  shared::folder(folder, test::secondUser(), 0755);
  shared::put(folder / "shot.png", "old picture", test::secondUser());
  fs::create_hard_link(folder / "shot.png", folder / "copy.png");
}

/// His own picture with one name in his own folder: replaced all the same,
/// which needs no /proc to open it.
void hisOwnPicture(const fs::path& folder) {
  shared::folder(folder, test::secondUser(), 0755);
  shared::put(folder / "shot.png", "old picture", test::secondUser());
}

class AnOutputBeingWritten : public ::testing::TestWithParam<ReplacedOutput> {};

TEST_P(AnOutputBeingWritten, OutlivesAStartInItsFolder) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const ReplacedOutput& c = GetParam();
  test::TempFolder top;
  const fs::path folder = top.path() / "shots";
  c.make(folder);
  const std::string said = test::inAChild([&]() -> std::string {
    if (c.withoutProc && !test::withoutProc()) return "no namespace";
    if (!test::become(c.writer)) return "not that user";
    ::umask(022);
    OutputFile output(reachNamedFile(test::reachFolder(folder), "shot.png"), c.unnamedFirst);
    if (!output.write("new ")) return "not written";
    std::string said = "while open: " + namesIn(folder) + '\n';
    // A start holds a folder that its user may write.
    const bool writable = ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
    if (test::holdFolder(folder).holds() != writable) return said + "the start held the folder or did not";
    if (!output.write("picture")) return said + "not written after the start";
    said += output.close() ? "closed\n" : "not closed\n";
    struct stat st {};
    ::stat((folder / "shot.png").c_str(), &st);
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", st.st_mode & 07777);
    return said + "after: " + namesIn(folder) + ", holding " + shared::contents(folder / "shot.png") + ", mode " + mode;
  });
  if (said == "no namespace") GTEST_SKIP() << "this host lets no test hide /proc";
  EXPECT_EQ(said, "while open: " + c.whileOpen + "\nclosed\nafter: " + c.after + ", holding new picture, mode " +
                      c.mode);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnOutputBeingWritten,
    testing::Values(
        // Root's output over nobody's file keeps only its owner's permissions.
        ReplacedOutput{"root's unnamed first", shared::user(0), true, false, nobodysPictureInASharedFolder,
                       ".shot.png.out-TOKEN shot.png", "shot.png", "0600"},
        ReplacedOutput{"root's at its hidden name first", shared::user(0), false, false, nobodysPictureInASharedFolder,
                       ".shot.png.out-TOKEN shot.png", "shot.png", "0600"},
        ReplacedOutput{"root's without /proc", shared::user(0), true, true, nobodysPictureInASharedFolder,
                       ".shot.png.out-TOKEN shot.png", "shot.png", "0600"},
        ReplacedOutput{"another user's unnamed first", test::secondUser(), true, false, hisPictureWithTwoNames,
                       ".shot.png.out-TOKEN copy.png shot.png", "copy.png shot.png", "0644"},
        ReplacedOutput{"another user's at its hidden name first", test::secondUser(), false, false,
                       hisPictureWithTwoNames, ".shot.png.out-TOKEN copy.png shot.png", "copy.png shot.png", "0644"},
        ReplacedOutput{"another user's without /proc", test::secondUser(), true, true, hisPictureWithTwoNames,
                       ".shot.png.out-TOKEN copy.png shot.png", "copy.png shot.png", "0644"},
        ReplacedOutput{"another user's own one-named file without /proc", test::secondUser(), true, true,
                       hisOwnPicture, ".shot.png.out-TOKEN shot.png", "shot.png", "0644"},
        // Nothing stands at the name until the whole output does.
        ReplacedOutput{"root's new file", shared::user(0), true, false, aSharedFolder, ".shot.png.out-TOKEN",
                       "shot.png", "0644"},
        ReplacedOutput{"another user's new file at its hidden name first", test::secondUser(), false, false,
                       hisEmptyFolder, ".shot.png.out-TOKEN", "shot.png", "0644"},
        ReplacedOutput{"another user's new file without /proc", test::secondUser(), true, true, hisEmptyFolder,
                       ".shot.png.out-TOKEN", "shot.png", "0644"},
        // A folder that takes no new name leaves his own file to be written where it stands.
        ReplacedOutput{"another user's own one-named file in root's folder", test::secondUser(), true, false,
                       hisPictureInRootsFolder, "shot.png", "shot.png", "0644"}),
    test::NamedByWhat());

/// A tool of this user's writing `name` in `folder` in a process of its
/// own, stopped after its first write and before its output closes: killed
/// there, or let close it.
class ToolWriting {
 public:
  ToolWriting(const fs::path& folder, const std::string& name)
      : child_([&](int toTest, int fromTest) {
          OutputFile output(reachNamedFile(test::reachFolder(folder), name));
          const char wrote = output.write("new picture") ? 'w' : 'n';
          if (::write(toTest, &wrote, 1) != 1) ::_exit(1);
          char got = 0;
          while (::read(fromTest, &got, 1) == 1) {
          }
          ::_exit(output.close() ? 0 : 1);
        }) {
    char wrote = 0;
    wrote_ = ::read(child_.fromChild(), &wrote, 1) == 1 && wrote == 'w';
  }

  /// Whether it wrote before it stopped.
  bool wrote() const { return wrote_; }
  /// Kills it as the system would.
  bool kill() { return child_.kill(); }
  /// Lets it close its output: whether that went whole.
  bool close() {
    child_.closeToChild();
    return child_.ended() == 0;
  }

 private:
  test::ChildOnPipes child_;
  bool wrote_ = false;
};

/// A new output leaves a file made at its name while it was written: it fails, and nothing of it stays.
TEST(Files, ANewOutputLeavesAFileMadeAtItsNameMeanwhile) {
  test::TempFolder top;
  const fs::path name = top.path() / "shot.png";
  OutputFile output(reachNamedFile(name.string()));
  ASSERT_TRUE(output.write("the output"));
  shared::put(name, "made meanwhile", shared::user(::geteuid()));
  EXPECT_FALSE(output.close());
  EXPECT_EQ(shared::contents(name), "made meanwhile");
  EXPECT_EQ(namesIn(top.path()), "shot.png");
}

/// An output's last name is written up to the longest a folder holds, new
/// or replacing a file, though its hidden name holds all but its end; what
/// a tool killed writing the longest leaves goes at the next start.
TEST(Files, AnOutputsNameIsWrittenUpToTheLongestAFolderHolds) {
  for (const std::size_t length : {233, 234, 255}) {
    for (const bool replacing : {false, true}) {
      const std::string name(length, 'n');
      SCOPED_TRACE(std::to_string(length) + (replacing ? " bytes replacing a file" : " bytes"));
      test::TempFolder top;
      if (replacing) shared::put(top.path() / name, "old", shared::user(::geteuid()));
      EXPECT_TRUE(writeOutputFile(reachNamedFile((top.path() / name).string()), "new"));
      EXPECT_EQ(shared::contents(top.path() / name), "new");
      EXPECT_EQ(namesIn(top.path()), name);
    }
  }
  test::TempFolder top;
  ToolWriting killed(top.path(), std::string(255, 'n'));
  ASSERT_TRUE(killed.wrote() && killed.kill());
  EXPECT_EQ(namesIn(top.path()), "." + std::string(233, 'n') + ".out-TOKEN");
  EXPECT_TRUE(test::holdFolder(top.path()).holds());
  EXPECT_EQ(namesIn(top.path()), "");
}

/// A slot's file in a folder the host will not lock, one its writer may
/// write but not read, is written unguarded, as a save there is.
TEST(Files, ASlotsFileInAFolderTheHostWillNotLockIsWrittenUnguarded) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder top;
  const fs::path folder = top.path() / "slots";
  shared::folder(folder, test::secondUser(), 0300);
  EXPECT_EQ(test::inAChild([&]() -> std::string {
              if (!test::become(test::secondUser())) return "not that user";
              return writeOutputFile(reachNamedFile((folder / "1-C2.DAT").string()), "new") ? "written" : "not written";
            }),
            "written");
  EXPECT_EQ(shared::contents(folder / "1-C2.DAT"), "new");
}

/// What this user's program does next in a folder where his tools left
/// outputs: true where it did it; `writesShot` where it writes `shot.png`.
struct NextInTheFolder {
  std::string what;
  bool (*act)(const fs::path& folder);
  bool writesShot;

  friend void PrintTo(const NextInTheFolder& c, std::ostream* out) { *out << c.what; }
};

/// What stood at `shot.png` in the shared folder `make` makes when root's
/// tool writing it was killed.
struct KilledOver {
  std::string what;
  void (*make)(const fs::path& folder);
  bool stood;

  friend void PrintTo(const KilledOver& c, std::ostream* out) { *out << c.what; }
};

/// The lock nobody takes on each hidden output for `shot.png` that he can
/// open: all of them where the killed tool's was made readable to him, as
/// outputs once were before they were named.
struct StrangersLock {
  std::string what;
  /// Takes it on the open file `fd`: 0 where taken.
  int (*take)(int fd);
  bool readable;

  friend void PrintTo(const StrangersLock& c, std::ostream* out) { *out << c.what; }
};

int sharedFlock(int fd) { return ::flock(fd, LOCK_SH | LOCK_NB); }

int readLock(int fd) {
  struct flock whole {};
  whole.l_type = F_RDLCK;
  return ::fcntl(fd, F_SETLK, &whole);
}

using GoneOutputCase = std::tuple<NextInTheFolder, KilledOver, StrangersLock>;

class AGoneOutput : public ::testing::TestWithParam<GoneOutputCase> {};

/// Holds a lock, as nobody, on each hidden output for `shot.png` in
/// `folder` that he can open, until the test lets him go.
class LockingStranger {
 public:
  LockingStranger(const fs::path& folder, int (*take)(int fd))
      : child_([&](int toTest, int fromTest) {
          std::vector<int> held;
          if (test::become(test::secondUser())) {
            for (const std::string& name : shared::listing(folder)) {
              const int fd = name.starts_with(".shot.png.out-") ? ::open((folder / name).c_str(), O_RDONLY) : -1;
              if (fd >= 0 && take(fd) == 0) held.push_back(fd);
            }
          }
          const char count = static_cast<char>('0' + held.size());
          if (::write(toTest, &count, 1) != 1) ::_exit(1);
          char got = 0;
          while (::read(fromTest, &got, 1) == 1) {
          }
          ::_exit(0);
        }) {
    if (::read(child_.fromChild(), &held_, 1) != 1) held_ = '?';
  }
  ~LockingStranger() {
    child_.closeToChild();
    child_.ended();
  }
  LockingStranger(const LockingStranger&) = delete;
  LockingStranger& operator=(const LockingStranger&) = delete;

  /// How many he holds, as a digit.
  char held() const { return held_; }

 private:
  test::ChildOnPipes child_;
  char held_ = '?';
};

/// A tool killed before its output stood at its name leaves the output's
/// hidden file, private to its writer, and nothing at the name that was not
/// there. His next output into the folder, or his start there, removes it,
/// whatever lock another user holds on it where he may read it, but not the
/// output another tool of his is still writing, nor another user's gone
/// output.
TEST_P(AGoneOutput, IsRemovedByItsWritersNextOutputOrStartThere) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const auto& [next, over, lock] = GetParam();
  test::TempFolder top;
  const fs::path folder = top.path() / "shots";
  over.make(folder);
  shared::put(folder / "map.png", "old map", test::secondUser());
  ToolWriting live(folder, "map.png");
  ToolWriting killed(folder, "shot.png");
  ASSERT_TRUE(live.wrote() && killed.wrote());
  ASSERT_TRUE(killed.kill());
  shared::put(folder / ".view.png.out-0123456789abcdef", "his", test::secondUser(), 0600);
  const std::string shot = over.stood ? " shot.png" : "";
  EXPECT_EQ(namesIn(folder), ".map.png.out-TOKEN .shot.png.out-TOKEN .view.png.out-TOKEN map.png" + shot);
  for (const std::string& name : shared::listing(folder)) {
    if (lock.readable && name.starts_with(".shot.png.out-")) {
      ASSERT_EQ(::chmod((folder / name).c_str(), 0644), 0);
    }
  }
  {
    // He lets go before the live tool is let close, whose pipe his process shares.
    const LockingStranger stranger(folder, lock.take);
    EXPECT_EQ(stranger.held(), lock.readable ? '1' : '0');
    EXPECT_EQ(test::inAChild([&] { return next.act(folder) ? "done" : "not done"; }), "done");
  }
  const std::string shotAfter = over.stood || next.writesShot ? " shot.png" : "";
  EXPECT_EQ(namesIn(folder), ".map.png.out-TOKEN .view.png.out-TOKEN map.png" + shotAfter);
  EXPECT_TRUE(live.close());
  EXPECT_EQ(namesIn(folder), ".view.png.out-TOKEN map.png" + shotAfter);
  EXPECT_EQ(shared::contents(folder / "map.png"), "new picture");
}

const auto nextInTheFolder = testing::Values(
    NextInTheFolder{"his next output there",
                    [](const fs::path& folder) {
                      return writeOutputFile(reachNamedFile(test::reachFolder(folder), "shot.png"), "newer picture");
                    },
                    true},
    NextInTheFolder{"his start there", [](const fs::path& folder) { return test::holdFolder(folder).holds(); }, false});

std::string goneOutputName(const testing::TestParamInfo<GoneOutputCase>& info) {
  const auto& [next, over, lock] = info.param;
  return test::caseName(next.what + " " + over.what + (lock.what.empty() ? "" : " " + lock.what));
}

INSTANTIATE_TEST_SUITE_P(Files, AGoneOutput,
                         testing::Combine(nextInTheFolder,
                                          testing::Values(KilledOver{"over nobody's file",
                                                                     nobodysPictureInASharedFolder, true},
                                                          KilledOver{"over his own file", rootsPictureInASharedFolder,
                                                                     true},
                                                          KilledOver{"over nothing", aSharedFolder, false}),
                                          testing::Values(StrangersLock{"", sharedFlock, false})),
                         goneOutputName);

INSTANTIATE_TEST_SUITE_P(
    LockedByAnotherUser, AGoneOutput,
    testing::Combine(nextInTheFolder, testing::Values(KilledOver{"over his own file", rootsPictureInASharedFolder, true}),
                     testing::Values(StrangersLock{"under a shared flock", sharedFlock, true},
                                     StrangersLock{"under a read lock", readLock, true})),
    goneOutputName);

}  // namespace
}  // namespace tarno::platform
