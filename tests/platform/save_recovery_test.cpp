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
#include <iterator>
#include <string>
#include <vector>

#include "platform/folder_lock.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

/// A journal of one save that made `name` anew, its new file already in
/// place: what the roll-back of a real one removes.
std::string journalOfAMadeFile(const std::string& name) {
  std::string text;
  for (const std::string& field : {std::string("0"), name, std::string(".v.txt.tmp-99999-0"),
                                  std::string(".v.txt.old-99999-0"), std::string("end")}) {
    text.append(field).push_back('\0');
  }
  return text;
}

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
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

/// Another user's link into a folder outside leads the recovery nowhere: the
/// hidden-looking files there stay.
TEST(AnotherUsersLink, LeadsTheRecoveryOutOfTheFolderNowhere) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder folder;
  test::TempFolder victims;
  std::ofstream(victims.path() / "v.txt") << "kept";
  std::ofstream(victims.path() / ".v.txt.tmp-99996-0") << "looks like a leftover";
  fs::create_symlink(victims.path() / "v.txt", folder.path() / "v.txt");
  ASSERT_EQ(::lchown((folder.path() / "v.txt").c_str(), test::anotherUserId(), test::anotherUserId()), 0);
  EXPECT_TRUE(recoverInterruptedSaves(*HeldFolder::open(folder.path())).empty());
  EXPECT_EQ(contents(victims.path() / ".v.txt.tmp-99996-0"), "looks like a leftover");
}

}  // namespace
}  // namespace tarno::platform
