// Two programs on one folder: the first holds it for as long as it runs; a
// second one started meanwhile, the headless tool or the window, does not
// start and touches no file, and the first goes on as if it were alone.
// The first program runs in a child process of the test and waits, holding
// the folder, where its script runs out, until the test gives it the rest
// or kills it; the second is a built program.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/handovers.hpp"
#include "platform/files.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/folder/shared_folder.hpp"
#include "platform/font.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "shell/program.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
#include "support/played_scenario.hpp"
#include "support/tool_report.hpp"
#include "support/tool_run.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using End = shell::RunResult::End;

/// The first program's device: its script, and where the headless tool would
/// end for want of input, a word to the test on `ready` and the rest of the
/// script from `rest`, read to its end. Until then the program waits there,
/// as for a player who has not pressed the next key.
class HeldDevice : public platform::HeadlessDevice {
 public:
  HeldDevice(const std::string& start, int ready, int rest)
      : HeadlessDevice(platform::Script::parse(start)), ready_(ready), rest_(rest) {}

  void poll(std::vector<platform::InputEvent>& events, bool idle) override {
    try {
      HeadlessDevice::poll(events, idle);
    } catch (const platform::ProgramEnd& end) {
      if (end.why != platform::ProgramEnd::Why::ScriptExhausted || held_) throw;
      held_ = true;
      script() = platform::Script::parse(awaitRest());
      HeadlessDevice::poll(events, idle);
    }
  }

 private:
  std::string awaitRest() const {
    if (::write(ready_, "w", 1) != 1) return "";
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = ::read(rest_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    return text;
  }

  int ready_;
  int rest_;
  bool held_ = false;
};

/// Exit statuses of the child beside the ends of a run.
constexpr int kDidNotStart = 100;
constexpr int kThrew = 101;

/// The first program, in a child process: it runs `start` in `dir` and then
/// waits there, holding the folder, until `finish` or `kill`.
class HeldProgram {
 public:
  HeldProgram(const fs::path& dir, const std::string& start)
      : child_([&](int ready, int rest) { run(dir, start, ready, rest); }) {
    char word = 0;
    // No word comes when the child ended before its wait.
    waiting_ = ::read(child_.fromChild(), &word, 1) == 1;
  }

  /// Whether the program came to its wait, holding the folder.
  bool waiting() const { return waiting_; }

  /// Gives the program the rest of its script; how its run ended, as the
  /// child's exit status (-1 when it did not exit).
  int finish(const std::string& rest) {
    for (std::size_t done = 0; done < rest.size();) {
      const ssize_t written = ::write(child_.toChild(), rest.data() + done, rest.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    child_.closeToChild();
    return child_.ended();
  }

  /// Kills the program as the system would; whether SIGKILL ended it.
  bool kill() { return child_.kill(); }

  /// Its process id, which a program refused the folder names.
  pid_t pid() const { return child_.pid(); }

 private:
  [[noreturn]] static void run(const fs::path& dir, const std::string& start, int ready, int rest) {
    int status = kThrew;
    try {
      const platform::FolderLock hold = test::holdFolder(dir);
      if (hold.refused()) ::_exit(kDidNotStart);
      HeldDevice device(start, ready, rest);
      platform::FileSystem files(hold);
      platform::Platform io(device, files, platform::Font::standard());
      status = static_cast<int>(shell::runProgram(hold, io, {}, app::programHandovers()).end);
    } catch (...) {
    }
    // The test's folders and report are its own, not the child's to end.
    ::_exit(status);
  }

  test::ChildOnPipes child_;
  bool waiting_ = false;
};

/// What an entry that is neither a regular file nor a link is.
std::string kindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "a directory";
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    default: return "of another kind";
  }
}

/// Every entry of a folder: a regular file with its size, a digest of its
/// bytes and when it was last written, anything else by its kind (never
/// opened: a FIFO would hold the test).
std::map<std::string, std::string> filesOf(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      files[name] = "a link to " + fs::read_symlink(entry.path()).string();
      continue;
    }
    if (!entry.is_regular_file()) {
      files[name] = kindOf(entry.status().type());
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    files[name] = std::to_string(bytes.size()) + " bytes, digest " + std::to_string(std::hash<std::string>{}(bytes)) +
                  ", written " + std::to_string(entry.last_write_time().time_since_epoch().count());
  }
  return files;
}

/// Modify slot 1, the system editor and back to the editor's menu; then
/// "7": save and end the editing.
constexpr const char* kIntoTheEditor = "key 3\nkey 1\nkey 1\nkey 0\n";
constexpr const char* kEditorSaves = "key 7\nwait 500\n";

class TwoProgramsOnOneFolder : public testing::Test {
 protected:
  TwoProgramsOnOneFolder() {
    const test::ToolRun run = test::fixtureInto(dir(), "--slot 1 --adventurers 3 --party 3 --floors 2");
    EXPECT_EQ(run.exitCode, 0) << run.out;
  }

  /// The command line of the headless tool as a program of its own, fed
  /// `script`, run by `user` ("" for this one), its standard error and
  /// output together.
  std::string headlessCommand(const std::string& script, const std::string& user = "") const {
    const fs::path file = scratch.path() / "script.txt";
    std::ofstream(file) << script;
    return user + TARNO_TOOLS_DIR + "/tarno-headless --dir '" + dir().string() + "' --script '" + file.string() +
           "' 2>&1";
  }
  test::ToolRun headless(const std::string& script) const { return test::runCommand(headlessCommand(script)); }

  /// The line, and the status, of the headless tool on a folder that
  /// `holder` holds.
  std::string headlessRefusal(const HeldProgram& holder) const {
    return "tarno-headless: " + platform::shared::inUse(dir(), holder.pid()) + '\n';
  }
  static constexpr int kHeadlessRefused = 3;

  /// The window started in the folder with no display for a message box to
  /// stand on, by `user` ("" for this one): it ends at once with its line.
  /// It looks at the folder before it opens a window or a sound device, so
  /// drivers that cannot open add nothing to its line.
  std::string windowCommand(const std::string& drivers, const std::string& user = "") const {
    return "cd '" + dir().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " + drivers + " " + user +
           "timeout -s KILL 120 '" + TARNO_TOOLS_DIR + "/tarno' 2>&1";
  }
  /// The window's line and status on a folder that `holder` holds; it
  /// names its working directory.
  std::string windowRefusal(const HeldProgram& holder) const {
    return "tarno: " + platform::shared::inUse(fs::canonical(dir()), holder.pid()) + '\n';
  }
  static constexpr int kWindowRefused = 1;

  /// Slot 1 played to the town in this process.
  test::Report toTheTown() const {
    return test::reportOf(test::headlessInProcess("--dir '" + dir().string() + "'", test::kToTheTown).out);
  }

  const fs::path& dir() const { return folder.path(); }

  test::TempFolder folder;
  test::TempFolder scratch;  ///< the scripts, outside the program's folder
};

TEST_F(TwoProgramsOnOneFolder, ASecondProgramWhileTheFirstWaitsAtTheTopMenuDoesNotStart) {
  HeldProgram first(dir(), "");
  ASSERT_TRUE(first.waiting());
  struct Second {
    std::string name;
    std::string command;
    int status;
    std::string line;
  };
  const std::vector<Second> seconds{
      {"the headless tool", headlessCommand(std::string(test::kToTheTown) + "key 9\n"), kHeadlessRefused,
       headlessRefusal(first)},
      {"the window", windowCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"), kWindowRefused,
       windowRefusal(first)},
      {"the window with no video or sound device", windowCommand("SDL_VIDEODRIVER=none SDL_AUDIODRIVER=none"),
       kWindowRefused, windowRefusal(first)},
  };
  for (const Second& second : seconds) {
    SCOPED_TRACE(second.name);
    const std::map<std::string, std::string> before = filesOf(dir());
    const test::ToolRun run = test::runCommand(second.command);
    EXPECT_EQ(run.exitCode, second.status);
    EXPECT_EQ(run.out, second.line);
    EXPECT_EQ(filesOf(dir()), before);
  }

  // The first one plays on, to the town, and saves there.
  const std::string userFile = filesOf(dir()).at("1-C2.DAT");
  EXPECT_EQ(first.finish(std::string(test::kToTheTown) + "key 9\n"), static_cast<int>(End::Exit));
  EXPECT_NE(filesOf(dir()).at("1-C2.DAT"), userFile);
}

/// Two programs on one slot, one playing and one editing: the second is
/// refused, and the pair of files is the first one's.
struct TwoPrograms {
  std::string what;
  std::string firstStart;
  std::string second;
  std::string firstRest;
  int firstEnds;
  std::string savedFile;  ///< a file the first program writes with its save

  friend void PrintTo(const TwoPrograms& c, std::ostream* out) { *out << c.what; }
};

class APlayerAndAnEditor : public TwoProgramsOnOneFolder, public testing::WithParamInterface<TwoPrograms> {};

TEST_P(APlayerAndAnEditor, TheSecondIsRefusedAndTheSlotOpensWithTheFirstsPair) {
  const TwoPrograms& c = GetParam();
  HeldProgram first(dir(), c.firstStart);
  ASSERT_TRUE(first.waiting());
  const std::map<std::string, std::string> before = filesOf(dir());
  const test::ToolRun second = headless(c.second);
  EXPECT_EQ(second.exitCode, kHeadlessRefused);
  EXPECT_EQ(second.out, headlessRefusal(first));
  EXPECT_EQ(filesOf(dir()), before);

  EXPECT_EQ(first.finish(c.firstRest), c.firstEnds);
  EXPECT_NE(filesOf(dir()).at(c.savedFile), before.at(c.savedFile));
  const test::Report town = toTheTown();
  EXPECT_TRUE(test::textAt(town, 31, 2, "どこへ行きますか ?"));
  EXPECT_EQ(town.end, "script");
}

INSTANTIATE_TEST_SUITE_P(
    Orders, APlayerAndAnEditor,
    testing::Values(
        TwoPrograms{"the player first", test::kToTheTown, std::string(kIntoTheEditor) + kEditorSaves, "key 9\n",
                    static_cast<int>(End::Exit), "1-C2.DAT"},
        TwoPrograms{"the editor first", kIntoTheEditor, std::string(test::kToTheTown) + "key 9\n", kEditorSaves,
                    static_cast<int>(End::ScriptExhausted), "1-S2.DAT"}),
    test::NamedByWhat());

TEST_F(TwoProgramsOnOneFolder, AFirstProgramKilledLeavesTheFolderFree) {
  const std::map<std::string, std::string> before = filesOf(dir());
  HeldProgram first(dir(), "");
  ASSERT_TRUE(first.waiting());
  ASSERT_TRUE(first.kill());
  EXPECT_EQ(filesOf(dir()), before) << "holding the folder leaves nothing behind";

  const test::ToolRun next = headless(std::string(test::kToTheTown) + "key 9\n");
  EXPECT_EQ(next.exitCode, 0) << next.out;
  EXPECT_EQ(test::reportOf(next.out).end, "exit");
}

/// Another user's save in a sticky folder (mode 1777, like /tmp), made
/// under the strictest mask and stopped between its two renames: to this
/// user's program it is no evidence of anything, so the headless tool and
/// the window say nothing of it and run, leaving the pair as it stands; the
/// owner's next program rolls it back and plays.
TEST_F(TwoProgramsOnOneFolder, ATornPairOfAnotherUsersIsLeftAsItStandsAndItsOwnerPutsItBack) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  fs::permissions(dir(), fs::perms::all | fs::perms::sticky_bit);
  const std::map<std::string, std::string> before = filesOf(dir());
  {
    const mode_t mask = ::umask(077);
    platform::FileSystem files(test::holdFolder(dir()));
    files.holdReplacements();
    for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
      files.openOutput(name);
      files.write("a newer scenario");
      files.close();
    }
    // Each old file kept, the journal, the first new file in place.
    files.stopSaveAfterStep(4);
    EXPECT_THROW(files.replaceHeld(), platform::SaveStopped);
    ::umask(mask);
  }
  const std::map<std::string, std::string> torn = filesOf(dir());
  std::string journal;
  for (const auto& [name, file] : torn) {
    if (name.starts_with(".paired-save-")) journal = "/" + name;
  }
  ASSERT_FALSE(journal.empty()) << "the stopped save left its journal";

  const test::ToolRun player = test::runCommand(headlessCommand("", test::byAnotherUser()));
  EXPECT_EQ(player.exitCode, 0) << player.out;
  EXPECT_EQ(player.out.find("tarno-headless: "), std::string::npos) << player.out;
  EXPECT_EQ(test::reportOf(player.out).end, "script") << "the first screen waits for a key";
  const test::ToolRun window =
      test::runCommand(windowCommand("SDL_VIDEODRIVER=none SDL_AUDIODRIVER=none", test::byAnotherUser()));
  EXPECT_EQ(window.out.find(journal), std::string::npos) << window.out;
  EXPECT_EQ(filesOf(dir()), torn);

  const test::ToolRun owners = headless(std::string(test::kToTheTown) + "key 9\n");
  EXPECT_EQ(owners.exitCode, 0) << owners.out;
  EXPECT_EQ(test::reportOf(owners.out).end, "exit");
  const std::map<std::string, std::string> after = filesOf(dir());
  EXPECT_EQ(after.at("1-S2.DAT"), before.at("1-S2.DAT"));
  EXPECT_EQ(after.size(), before.size()) << "nothing of the stopped save is left";
}

/// Root's scenario in a sticky folder (mode 1777, like /tmp), its files
/// writable by everyone, saved by another user: the save would replace
/// root's files, which the folder keeps from that user whatever their
/// mode, so it is refused as a folder that cannot be written before
/// anything is made. No hidden file of the save and no journal is left,
/// and every file stays as it was.
struct StickySave {
  std::string what;
  std::string script;
  std::vector<test::PlacedText> screen;

  friend void PrintTo(const StickySave& c, std::ostream* out) { *out << c.what; }
};

class AnotherUsersSaveInAStickyFolder : public TwoProgramsOnOneFolder,
                                        public testing::WithParamInterface<StickySave> {};

TEST_P(AnotherUsersSaveInAStickyFolder, IsRefusedBeforeAnythingIsMade) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const StickySave& c = GetParam();
  fs::permissions(dir(), fs::perms::all | fs::perms::sticky_bit);
  for (const fs::directory_entry& entry : fs::directory_iterator(dir())) {
    fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                      fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  }
  const std::map<std::string, std::string> before = filesOf(dir());

  const test::ToolRun run = test::runCommand(headlessCommand(c.script, test::byAnotherUser()));
  EXPECT_EQ(run.exitCode, 0) << run.out;
  const test::Report report = test::reportOf(run.out);
  EXPECT_EQ(report.end, "script") << "the screen waits for a key";
  for (const test::PlacedText& text : c.screen) EXPECT_TRUE(test::textAt(report, text)) << run.out;
  EXPECT_EQ(filesOf(dir()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, AnotherUsersSaveInAStickyFolder,
    testing::Values(
        // The message runs on from the end of row 15 into row 16.
        StickySave{"the editor's save and end",
                   std::string(kIntoTheEditor) + kEditorSaves,
                   {{24, 15, "Hit Any Key"}, {63, 15, "ＤＩＳＫが書き込"}, {0, 16, "み禁止です"}}},
        StickySave{"the town's save and end",
                   std::string(test::kToTheTown) + "key 9\n",
                   {{26, 10, "回復不可能なエラーが発生しました"}, {31, 15, "73  1010"}}}),
    test::NamedByWhat());

/// Gives `path` to the second user, never following a link there.
void toTheSecondUser(const fs::path& path) {
  const test::TestUser user = test::secondUser();
  EXPECT_EQ(::lchown(path.c_str(), user.uid, user.group), 0) << path;
}

using platform::shared::kOldLockName;
using platform::shared::LockedFile;
using platform::shared::Obstacle;
using platform::shared::standing;

class AtTheOldLockName : public TwoProgramsOnOneFolder, public testing::WithParamInterface<Obstacle> {};

/// In a sticky folder every user may write (mode 1777, like /tmp), what
/// another user put at the old lock's name is an ordinary name: this user's
/// program plays, saves and says nothing of it; while a first program holds
/// the folder, the other user's program is still refused and changes no
/// file; and no program removes, changes or follows it.
TEST_P(AtTheOldLockName, IsAnOrdinaryNameToEveryProgram) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const Obstacle& c = GetParam();
  fs::permissions(dir(), fs::perms::all | fs::perms::sticky_bit);
  test::TempFolder outside;
  toTheSecondUser(outside.path());
  const fs::path at = dir() / kOldLockName;
  c.make(at, outside.path());
  std::optional<LockedFile> locked;
  if (c.locked) locked.emplace(at);
  const std::string before = standing(at);

  const std::string userFile = filesOf(dir()).at("1-C2.DAT");
  const test::ToolRun alone = headless(std::string(test::kToTheTown) + "key 9\n");
  EXPECT_EQ(alone.exitCode, 0) << alone.out;
  EXPECT_EQ(test::reportOf(alone.out).end, "exit");
  EXPECT_EQ(alone.out.find("tarno-headless:"), std::string::npos) << alone.out;
  EXPECT_NE(filesOf(dir()).at("1-C2.DAT"), userFile) << "the town saved";

  HeldProgram first(dir(), "");
  ASSERT_TRUE(first.waiting());
  const std::map<std::string, std::string> held = filesOf(dir());
  const test::ToolRun second =
      test::runCommand(headlessCommand(std::string(kIntoTheEditor) + kEditorSaves, test::byAnotherUser()));
  EXPECT_EQ(second.exitCode, kHeadlessRefused);
  // The other user may not look into root's program: /proc/locks alone names it.
  EXPECT_EQ(second.out, "tarno-headless: " + platform::shared::inUseAsLocksGive(dir(), first.pid()) + '\n');
  EXPECT_EQ(filesOf(dir()), held);
  EXPECT_EQ(first.finish(std::string(test::kToTheTown) + "key 9\n"), static_cast<int>(End::Exit));

  EXPECT_EQ(standing(at), before);
  EXPECT_TRUE(fs::is_empty(outside.path())) << "nothing is made where the link leads";
}

INSTANTIATE_TEST_SUITE_P(Things, AtTheOldLockName, testing::ValuesIn(platform::shared::obstacles()),
                         test::NamedByWhat());

/// Another user's file at the name of a save's owner lock in earlier
/// versions, for this very program's id, held with `flock -x`: the town's
/// save, two files at once, waits on no such lock and completes.
TEST_F(TwoProgramsOnOneFolder, TheTownsSaveWaitsOnNoLockAnotherUserHolds) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  fs::permissions(dir(), fs::perms::all);
  const std::map<std::string, std::string> before = filesOf(dir());
  // In a child process, whose id the name takes and which is stopped after
  // twenty seconds where the save would wait.
  const std::string played = test::inAChild([&]() -> std::string {
    const fs::path lock = dir() / (".save-owner-" + std::to_string(::getpid()));
    std::ofstream(lock) << "theirs";
    fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
    toTheSecondUser(lock);
    const LockedFile locked(lock);
    const std::string stood = standing(lock);
    const test::ToolRun run = test::headlessInProcess("--dir '" + dir().string() + "'",
                                                      std::string(test::kToTheTown) + "key 9\n");
    return std::to_string(run.exitCode) + " " + test::reportOf(run.out).end +
           (standing(lock) == stood ? "" : ", the lock's file changed");
  });
  EXPECT_EQ(played, "0 exit");
  const std::map<std::string, std::string> after = filesOf(dir());
  EXPECT_NE(after.at("1-C2.DAT"), before.at("1-C2.DAT"));
  EXPECT_EQ(after.size(), before.size() + 1) << "nothing of the save is left beside the other user's file";
}

}  // namespace
}  // namespace tarno
