// Creating a scenario as an author would, from outside: the headless tool
// in an empty folder, judged by its final screen and the files it leaves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "support/another_user.hpp"
#include "support/headless_fixture.hpp"
#include "support/temp_folder.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

/// The top menu's "2", slot "A", by hand, three floors, no PIN.
constexpr const char* kCreateA = "key 2\nkey A\nkey 1\nkey 3\nline \n";

test::ToolRun headless(const std::filesystem::path& dir, const std::string& script) {
  const std::filesystem::path scriptFile = dir / ".script";
  std::ofstream(scriptFile) << script;
  return test::headlessInProcess("--dir '" + dir.string() + "' --script '" + scriptFile.string() + "'");
}

int lines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int n = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) n += bytes[i] == '\r' && bytes[i + 1] == '\n';
  return n;
}

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EditorEndToEnd, AScenarioMadeByHandHasItsFilesAndOpensTheMainMenu) {
  test::TempFolder folder;
  const test::ToolRun run = headless(folder.path(), kCreateA);
  EXPECT_NE(run.out.find("         シナリオ A\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("                           どれを変更しますか ?\n"), std::string::npos);
  EXPECT_NE(run.out.find(" 7                     テストプレイ（ＳＡＶＥはしない）\n"), std::string::npos);
  EXPECT_EQ(lines(folder.path() / "A-S2.DAT"), 31067);
  EXPECT_EQ(lines(folder.path() / "A-C2.DAT"), 4033);
  for (const char* floor : {"A-1F2.DAT", "A-2F2.DAT", "A-3F2.DAT"}) EXPECT_EQ(lines(folder.path() / floor), 3487);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "A-4F2.DAT"));
}

TEST(EditorEndToEnd, TheSaveRewritesTheSystemAndUserFilesAndTheEndMenuEndsTheProgram) {
  test::TempFolder made;
  headless(made.path(), kCreateA);
  test::TempFolder folder;
  const test::ToolRun run = headless(folder.path(), std::string(kCreateA) + "key 1\nkey 0\nkey 7\nkey 4\n");
  EXPECT_NE(run.out.find("--- end: exit"), std::string::npos) << run.out;
  EXPECT_NE(bytesOf(folder.path() / "A-S2.DAT"), bytesOf(made.path() / "A-S2.DAT"));
  EXPECT_NE(bytesOf(folder.path() / "A-C2.DAT"), bytesOf(made.path() / "A-C2.DAT"));
  EXPECT_EQ(bytesOf(folder.path() / "A-2F2.DAT"), bytesOf(made.path() / "A-2F2.DAT"));
}

/// Modify slot A, its system settings and back; "7": save and end the editing.
constexpr const char* kModifyAndSaveA = "key 3\nkey A\nkey 1\nkey 0\nkey 7\nwait 500\n";

/// A link at the system file's name as a scenario is created or saved: the
/// author's own link to a file kept elsewhere is written through; a device
/// at the link's end shows the disk message a read-only folder gets, and
/// another user's link leaves its slot out, with a line, so that nothing is
/// saved through it; what the link leads to stays as it is.
TEST(EditorEndToEnd, ALinkAtTheSystemFilesNameIsWrittenThroughOnlyToARegularFileOfTheAuthors) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    /// Makes the link at `link` and what it leads to in `elsewhere`; false
    /// where this user may not.
    std::function<bool(const fs::path& link, const fs::path& elsewhere)> make;
    const char* script;
    bool writtenThrough;
    /// What the run shows.
    const char* shown;
  };
  const std::vector<Case> cases{
      {"the author's own link, as the scenario is created",
       [](const fs::path& link, const fs::path&) {
         fs::create_symlink("../elsewhere/A-S2.DAT", link);
         return true;
       },
       kCreateA, true, "                           どれを変更しますか ?\n"},
      {"the author's own link to a device, as the scenario is created",
       [](const fs::path& link, const fs::path& elsewhere) {
         if (!test::makeNullDevice(elsewhere / "A-S2.DAT")) return false;
         fs::create_symlink("../elsewhere/A-S2.DAT", link);
         return true;
       },
       kCreateA, false, "ＤＩＳＫが書き込"},
      // A scenario whose system file another user has put a link to.
      {"another user's link, as the scenario is saved",
       [](const fs::path& link, const fs::path& elsewhere) {
         if (!test::whyNoAnotherUser().empty()) return false;
         headless(elsewhere, kCreateA);
         for (const fs::directory_entry& entry : fs::directory_iterator(elsewhere)) {
           const std::string name = entry.path().filename().string();
           if (name.starts_with("A-") && name != "A-S2.DAT") fs::copy_file(entry.path(), link.parent_path() / name);
         }
         fs::create_symlink("../elsewhere/A-S2.DAT", link);
         return ::lchown(link.c_str(), test::anotherUserId(), test::anotherUserId()) == 0;
       },
       kModifyAndSaveA, false, "A-S2.DAT is a link this program does not follow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both in a folder of this user's own, as a link through the system's
    // temporary folder, which every user may write, is followed by no one.
    test::TempFolder root;
    const fs::path folder = root.path() / "prog";
    const fs::path elsewhere = root.path() / "elsewhere";
    fs::create_directory(folder);
    fs::create_directory(elsewhere);
    if (!c.make(folder / "A-S2.DAT", elsewhere)) {
      std::cout << "skipped " << c.what << ": this user may not make it\n";
      continue;
    }
    const fs::path target = elsewhere / "A-S2.DAT";
    const fs::file_type kind = fs::symlink_status(target).type();
    const std::string bytes = kind == fs::file_type::regular ? bytesOf(target) : "";
    const test::ToolRun run = headless(folder, c.script);
    EXPECT_TRUE(fs::is_symlink(folder / "A-S2.DAT"));
    EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
    if (c.writtenThrough) {
      EXPECT_EQ(lines(target), 31067);
      continue;
    }
    EXPECT_EQ(fs::symlink_status(target).type(), kind);
    if (kind == fs::file_type::regular) {
      EXPECT_EQ(bytesOf(target), bytes);
    }
  }
}

}  // namespace
}  // namespace tarno
