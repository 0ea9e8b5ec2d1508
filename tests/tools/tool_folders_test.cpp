// The tools' folders, reached as every path typed to a tool is and held as
// at any start: a folder another user's link leads to is refused, one that
// another program holds is neither read nor changed, no library of the
// picture tool reads a working directory others may write, and a path that
// leads nowhere ends a tool with its one line.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/printable.hpp"
#include "platform/files.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"
#include "support/tool_run.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;
namespace shared = platform::shared;

/// The built tool `name`, quoted for the shell.
std::string tool(const std::string& name) { return "'" + std::string(TARNO_TOOLS_DIR) + "/" + name + "'"; }

/// Everything under `folder`, each entry by its path with its bytes: what a
/// refused tool leaves as it was.
std::map<std::string, std::string> treeOf(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    entries[entry.path().lexically_relative(folder).string()] =
        entry.is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), {}) : "folder";
  }
  return entries;
}

/// The line of a tool whose --dir leads through a link it does not follow.
std::string linkRefused(const std::string& program, const fs::path& dir) {
  return program + ": " + printable(dir.string()) +
         " is not reached: only a link of this user's or root's, in a folder no other user may write, that leads "
         "only into such folders, is followed, and no more than 40 in a row\n";
}

/// The line of the picture tool that cannot make or reach its folder.
std::string notMade(const fs::path& out) { return "tarno-view-shots: cannot make the folder " + printable(out.string()) + "\n"; }

/// Root's private folder, holding a scenario and a save's stale temporary
/// file, behind the second user's link in a folder every user may write:
/// each tool given the link is refused it, and nothing there is read,
/// swept or made.
TEST(ToolFolders, AFolderBehindAnotherUsersLinkIsRefused) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path open = root.path() / "shared";
  const fs::path mine = root.path() / "private";
  shared::folder(open, shared::user(0), 0777);
  shared::folder(mine, shared::user(0), 0700);
  ASSERT_EQ(test::fixtureInProcess("--dir '" + mine.string() + "' --slot 1").exitCode, 0);
  shared::put(mine / ".1-S2.DAT.tmp-999993-0", "NEW\r\n", shared::user(0));
  shared::link(mine, open / "scen", test::secondUser());
  const fs::path scen = open / "scen";
  const auto before = treeOf(mine);
  struct Case {
    std::string program;
    std::string arguments;
    std::string line;
  };
  const std::vector<Case> cases{
      {"tarno-fixture", "--dir '" + scen.string() + "' --slot 1 --floors 2", linkRefused("tarno-fixture", scen)},
      {"tarno-floors", "--dir '" + scen.string() + "' --slot 1", linkRefused("tarno-floors", scen)},
      {"tarno-headless", "--dir '" + scen.string() + "' --script /dev/null", linkRefused("tarno-headless", scen)},
      {"tarno-view-shots", "--out '" + (scen / "sub").string() + "'", notMade(scen / "sub")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const test::ToolRun run = test::runCommand(tool(c.program) + " " + c.arguments + " 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, c.line);
    EXPECT_EQ(treeOf(mine), before);
  }
}

/// A folder the window program or tarno-headless holds: the fixture and
/// the floor reader are refused it as tarno-headless is, with the in-use
/// line and status 3, and nothing in it is read or written.
TEST(ToolFolders, AFolderAnotherProgramHoldsIsNeitherReadNorChanged) {
  test::TempFolder folder;
  const std::string dir = "--dir '" + folder.path().string() + "' --slot 1";
  ASSERT_EQ(test::fixtureInProcess(dir).exitCode, 0);
  const auto before = treeOf(folder.path());
  const platform::FolderLock hold = test::holdFolder(folder.path());
  ASSERT_TRUE(hold.holds());
  const std::string inUse = shared::inUse(folder.path(), ::getpid()) + "\n";
  struct Case {
    std::string program;
    std::function<test::ToolRun()> run;
  };
  const std::vector<Case> cases{
      {"tarno-fixture", [&] { return test::fixtureInProcess(dir + " --floors 2 --adventurers 3"); }},
      {"tarno-floors", [&] { return test::floorsInProcess(dir); }},
      {"tarno-headless", [&] { return test::headlessInProcess("--dir '" + folder.path().string() + "'", "key 1\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const test::ToolRun run = c.run();
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, c.program + ": " + inUse);
    EXPECT_EQ(treeOf(folder.path()), before);
  }
}

/// Slot 1's scenario, whole, saved again by the third user in a sticky
/// folder of root's and stopped once its system file stood, the folder then
/// made one he may not write: his start, which so holds no lock, acts on
/// nothing and leaves the pair out, and the floor reader and the fixture
/// then neither read nor write that slot. Each says so in one line after
/// the start's, and ends with status 1.
TEST(ToolFolders, ASlotTheStartLeavesOutIsNeitherReadNorWritten) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 01777);
  ASSERT_EQ(test::fixtureInto(folder, "--slot 1 --floors 2").exitCode, 0);
  for (const std::string& name : shared::listing(folder)) {
    ASSERT_EQ(::chown((folder / name).c_str(), test::thirdUser().uid, test::thirdUser().group), 0);
  }
  const std::string torn = test::inAChild([&]() -> std::string {
    if (!test::become(test::thirdUser())) return "not that user";
    try {
      platform::FileSystem files(test::holdFolder(folder));
      files.stopSaveAfterStep(shared::kFirstRenamed);
      files.holdReplacements();
      for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
        files.openOutput(name);
        files.write(shared::contents(folder / name));
        files.close();
      }
      files.replaceHeld();
    } catch (const platform::SaveStopped&) {
      return "stopped";
    } catch (const std::exception& e) {
      return e.what();
    }
    return "saved";
  });
  ASSERT_EQ(torn, "stopped");
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  const std::vector<std::string> startSays{
      folder.string() + " cannot be written (Permission denied): nothing keeps a second program out of it",
      shared::ownTorn(shared::theJournalIn(folder), {"1-S2.DAT", "1-C2.DAT"}, "this program does not hold its folder",
                      {}, "; " + folder.string() + " may not be written: ask root for its write bit")};
  const auto before = treeOf(folder);
  for (const char* program : {"tarno-floors", "tarno-fixture"}) {
    SCOPED_TRACE(program);
    const test::ToolRun run = test::runCommand(test::commandAs(test::thirdUser()) + tool(program) + " --dir '" +
                                               folder.string() + "' --slot 1 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    std::string said;
    for (const std::string& line : startSays) said += std::string(program) + ": " + line + '\n';
    EXPECT_EQ(run.out, said + program + ": slot 1 is left out, as said above: it is neither read nor written\n");
    EXPECT_EQ(treeOf(folder), before);
  }
}

/// The second user's FIFO named as the MIDI library's configuration, in a
/// sticky folder every user may write where root starts the picture tool:
/// the tool starts no sound and leaves that folder before SDL starts, so
/// nothing waits on it and the pictures are written.
TEST(ToolFolders, ThePictureToolReadsNothingInAWorkingDirectoryOthersMayWrite) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path open = root.path() / "open";
  shared::folder(open, shared::user(0), 01777);
  const fs::path fifo = open / "timidity.cfg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  ASSERT_EQ(::lchown(fifo.c_str(), test::secondUser().uid, test::secondUser().group), 0);
  const fs::path out = root.path() / "pictures";
  const test::ToolRun run = test::runCommand("cd '" + open.string() + "' && timeout 120 " + tool("tarno-view-shots") +
                                             " --out '" + out.string() + "' 2>&1");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  for (const char* name : {"view3d.png", "map.png", "map_and_corridor.png"}) {
    EXPECT_TRUE(fs::is_regular_file(out / name)) << name;
  }
}

/// Paths that lead to no folder a tool may use end it with its one line,
/// the path escaped, and status 1: never with an uncaught exception.
TEST(ToolFolders, APathThatLeadsNowhereEndsTheToolWithItsLine) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path open = root.path() / "open";
  shared::folder(open, shared::user(0), 01777);
  const fs::path file = open / "in\x1bway";
  shared::put(file, "theirs", test::secondUser());
  const fs::path loop = open / "round\x1b";
  shared::link(loop.filename(), loop, test::secondUser());
  struct Case {
    std::string what;
    std::string command;
    std::string line;
  };
  const std::vector<Case> cases{
      {"another user's file in the way of the pictures' folder",
       tool("tarno-view-shots") + " --out '" + file.string() + "'", notMade(file)},
      {"another user's file on the way to the pictures' folder",
       tool("tarno-view-shots") + " --out '" + (file / "sub").string() + "'", notMade(file / "sub")},
      {"another user's link that leads to itself as the floors' folder",
       tool("tarno-floors") + " --dir '" + loop.string() + "' --slot 1", linkRefused("tarno-floors", loop)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::ToolRun run = test::runCommand(c.command + " 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, c.line);
  }
  EXPECT_EQ(shared::contents(file), "theirs");
}

}  // namespace
}  // namespace tarno
