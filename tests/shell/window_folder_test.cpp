// The window program's own folder: once it holds it, it reads it through
// the hold alone and leaves it as its working directory, so that no library
// it opens finds a name there; and a folder it may not search is told as
// the headless tool tells it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"
#include "support/tool_run.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;

/// The window program started in `folder` with SDL's drivers that need no
/// display or sound device, its standard error to the test.
class Window {
 public:
  /// `removed`: the folder is removed once the child stands in it.
  explicit Window(const fs::path& folder, bool removed = false)
      : child_([&](int toTest, int) {
          if (::chdir(folder.c_str()) != 0 || ::dup2(toTest, STDERR_FILENO) < 0) return;
          if (removed && ::rmdir(folder.c_str()) != 0) return;
          ::setenv("SDL_VIDEODRIVER", "dummy", 1);
          ::setenv("SDL_AUDIODRIVER", "dummy", 1);
          const std::string program = std::string(TARNO_TOOLS_DIR) + "/tarno";
          ::execl(program.c_str(), "tarno", nullptr);
        }) {}

  pid_t pid() const { return child_.pid(); }

  /// What it says on standard error up to the end of the first line that
  /// holds `text`, or up to its end.
  std::string saidUpTo(const std::string& text) {
    std::string said;
    char byte = 0;
    while (::read(child_.fromChild(), &byte, 1) == 1) {
      said += byte;
      if (byte == '\n' && said.find(text) != std::string::npos) break;
    }
    return said;
  }

 private:
  test::ChildOnPipes child_;
};

/// Slot 1's scenario, and at slot 2's system file a link the program does
/// not follow, which its start reads the folder to find and tells of.
TEST(TheWindow, LeavesItsFolderOnceItHoldsItAndReadsItThroughTheHold) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder folder;
  ASSERT_EQ(test::fixtureInto(folder.path(), "--slot 1 --adventurers 3 --party 3").exitCode, 0);
  platform::shared::link("1-S2.DAT", folder.path() / "2-S2.DAT", test::secondUser());
  const fs::path shown = fs::canonical(folder.path());
  const std::string line = "tarno: " + (shown / "2-S2.DAT").string() + " is a link this program does not follow";

  Window window(folder.path());
  const std::string said = window.saidUpTo(line);
  ASSERT_NE(said.find(line), std::string::npos) << said;
  const fs::path process = "/proc/" + std::to_string(window.pid());
  EXPECT_EQ(fs::read_symlink(process / "cwd"), "/");
  bool holds = false;
  for (const fs::directory_entry& fd : fs::directory_iterator(process / "fd")) {
    std::error_code unread;
    holds = holds || fs::read_symlink(fd.path(), unread) == shown;
  }
  EXPECT_TRUE(holds) << "the folder is held open";
}

/// A folder removed after the window was started in it: the window tells
/// it as a folder that cannot be opened, in its one line, and runs on with
/// no scenario, ended by no exception.
TEST(TheWindow, AFolderRemovedUnderItIsToldAsOneThatCannotBeOpened) {
  test::TempFolder root;
  const fs::path gone = root.path() / "gone";
  fs::create_directory(gone);
  const std::string line = "tarno: " + fs::canonical(gone).string() +
                           " cannot be opened (No such file or directory): no scenario in it can be read or saved\n";

  Window window(gone, true);
  EXPECT_EQ(window.saidUpTo(line), line);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  int status = 0;
  EXPECT_EQ(::waitpid(window.pid(), &status, WNOHANG), 0) << "it runs on";
}

/// A folder whose owner took away their own right to search it, started in
/// before: the window cannot look up a name there, and says so.
TEST(TheWindow, AFolderThisUserMayNotSearchIsToldAsTheToolTellsIt) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path closed = root.path() / "closed";
  platform::shared::folder(closed, test::thirdUser(), 0600);
  const test::ToolRun run = test::runCommand(
      "cd '" + closed.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none SDL_AUDIODRIVER=none " +
      test::commandAs(test::thirdUser()) + "timeout -s KILL 120 '" + TARNO_TOOLS_DIR + "/tarno' 2>&1");
  EXPECT_TRUE(run.out.starts_with("tarno: " + fs::canonical(closed).string() +
                                  " cannot be searched (Permission denied): no scenario in it can be read or saved\n"))
      << run.out;
}

}  // namespace
}  // namespace tarno
