// A program's hold on its folder, as the holds of two programs meet in one
// test process (holds are kept by their open files, not by the process).

#include "platform/file_lock.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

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

TEST(FolderLock, TheFileOfAKilledHolderIsTakenOver) {
  test::TempFolder folder;
  std::ofstream(folder.path() / FolderLock::kFolderLockName);
  const FolderLock hold(folder.path());
  EXPECT_FALSE(hold.takenElsewhere());
  EXPECT_TRUE(FolderLock(folder.path()).takenElsewhere());
}

TEST(FolderLock, WhereItsFileCannotBeMadeTheFolderGoesUnguarded) {
  test::TempFolder folder;
  const FolderLock hold(folder.path() / "missing");
  EXPECT_FALSE(hold.takenElsewhere());
  EXPECT_FALSE(FolderLock(folder.path() / "missing").takenElsewhere());
}

}  // namespace
}  // namespace tarno::platform
