// A folder that a link of another folder leads to: a save killed there is
// left as it stands by a start in the linking folder, for a start in its own
// folder, which alone knows which of its hidden files its journals need.
// Another user's start there sees nothing of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/save_recovery.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

/// Root's save of a pair in the far folder, killed after `step`, over an
/// old pair where `replacing`, and what stands there once a start of its
/// own puts it right.
struct KilledFarSave {
  std::string what;
  bool replacing;
  int step;
  std::set<std::string> putRight;

  friend void PrintTo(const KilledFarSave& c, std::ostream* out) { *out << c.what; }
};

class AKilledSaveInAFarFolder : public ::testing::TestWithParam<KilledFarSave> {};

/// The names a start of the second user's in `folder` leaves out.
std::string leftOutByAnotherUser(const fs::path& folder) {
  return test::inAChild([&]() -> std::string {
    if (!test::becomeAnotherUser()) return "not another user";
    const FolderLock hold = test::holdFolder(folder);
    std::string said = "left out:";
    for (const std::string& name : hold.recovery().leftOut) said += ' ' + name;
    return said;
  });
}

/// The names this user's own start in `folder` would leave out, found by a
/// look that acts on nothing there.
std::set<std::string> leftOutByItsWriter(const fs::path& folder) {
  return recoverInterruptedSaves(test::reachFolder(folder), Holding::No).leftOut;
}

TEST_P(AKilledSaveInAFarFolder, WaitsForAStartInItsOwnFolder) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const KilledFarSave& c = GetParam();
  test::TempFolder top;
  const fs::path near = top.path() / "near";
  const fs::path far = top.path() / "far";
  shared::folder(near, shared::user(0), 0755);
  shared::folder(far, shared::user(0), 0755);
  shared::put(far / "notes.txt", "notes", shared::user(0));
  shared::link(fs::path("..") / "far" / "notes.txt", near / "notes", shared::user(0));
  ASSERT_EQ(c.replacing ? shared::savePair(far, "old") : "saved", "saved");
  ASSERT_EQ(shared::savePair(far, "new", c.step), "stopped");
  const std::set<std::string> pair{"1-C2.DAT", "1-S2.DAT"};
  ASSERT_EQ(leftOutByItsWriter(far), pair);

  const std::string before = shared::standing(far);
  EXPECT_EQ(shared::startIn(near), "runs");
  EXPECT_EQ(shared::standing(far), before);
  EXPECT_EQ(leftOutByItsWriter(far), pair);
  // Root's journal is nothing to another user, who may not write the folder either.
  EXPECT_EQ(leftOutByAnotherUser(far), "left out:");
  EXPECT_EQ(shared::standing(far), before);

  EXPECT_EQ(shared::startIn(far), "runs");
  EXPECT_EQ(shared::listing(far), c.putRight);
  for (const std::string& name : pair) {
    if (c.putRight.contains(name)) {
      EXPECT_EQ(shared::contents(far / name), name + " old");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, AKilledSaveInAFarFolder,
                         testing::Values(KilledFarSave{"a new pair", false, shared::kFirstNewInPlace, {"notes.txt"}},
                                         KilledFarSave{"a replacing save", true, shared::kFirstRenamed,
                                                       {"1-C2.DAT", "1-S2.DAT", "notes.txt"}}),
                         test::NamedByWhat());

}  // namespace
}  // namespace tarno::platform
