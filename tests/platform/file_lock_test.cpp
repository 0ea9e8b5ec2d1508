// A program's hold on its folder, as the holds of two programs meet in one
// test process (holds are kept by their open files, not by the process).

#include "platform/file_lock.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/case_names.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

TEST(FolderLock, ASecondHoldIsRefusedAtOnceUntilTheFirstLetsGo) {
  test::TempFolder folder;
  std::optional<FolderLock> first(std::in_place, folder.path());
  EXPECT_FALSE(first->takenElsewhere());
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A refused hold lets nothing of the first one go as it ends.
    EXPECT_TRUE(FolderLock(folder.path()).takenElsewhere()) << attempt;
  }
  first.reset();
  EXPECT_TRUE(fs::is_empty(folder.path())) << "the holder removes its file";
  const FolderLock next(folder.path());
  EXPECT_FALSE(next.takenElsewhere());
}

/// A lock file that an earlier program left in the folder.
struct LeftFile {
  const char* what;
  fs::perms mode;
};

void PrintTo(const LeftFile& c, std::ostream* out) { *out << c.what; }

constexpr fs::perms kReadable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kWritable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

class ALeftLockFile : public testing::TestWithParam<LeftFile> {
 protected:
  /// Two holds on `folder` taken in a child process that is not root, so
  /// that the file's mode binds as it does for a player (root may write any
  /// file): 1 when the first took the folder, plus 2 when the second was
  /// refused.
  static int holdsOfAnotherUser(const fs::path& folder) {
    constexpr uid_t kNobody = 65534;
    const pid_t child = ::fork();
    if (child == 0) {
      if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        ::_exit(kNotDropped);
      }
      const FolderLock first(folder);
      const FolderLock second(folder);
      ::_exit((first.takenElsewhere() ? 0 : 1) | (second.takenElsewhere() ? 2 : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static constexpr int kNotDropped = 100;
};

TEST_P(ALeftLockFile, IsTakenOverAndGuardsTheFolder) {
  test::TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const fs::path file = folder.path() / FolderLock::kFolderLockName;
  std::ofstream(file).close();
  fs::permissions(file, GetParam().mode);
  EXPECT_EQ(holdsOfAnotherUser(folder.path()), 3) << "1: the first hold took the folder; 2: the second was refused";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ALeftLockFile,
    testing::Values(LeftFile{"a killed holder's", kReadable | kWritable},
                    // Another user's program left it, and this user may only read it.
                    LeftFile{"another user's", kReadable}),
    test::NamedByWhat());

TEST(FolderLock, WhereItsFileCannotBeMadeTheFolderGoesUnguarded) {
  test::TempFolder folder;
  const FolderLock hold(folder.path() / "missing");
  EXPECT_FALSE(hold.takenElsewhere());
  EXPECT_FALSE(FolderLock(folder.path() / "missing").takenElsewhere());
}

}  // namespace
}  // namespace tarno::platform
