// The headless tool as a test or a person runs it: a script in, the final
// screen and how the run ended out.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/headless_fixture.hpp"
#include "support/held_folders.hpp"
#include "support/tool_run.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

struct ToolRun {
  int exitCode;
  std::string out;
};

/// `streams` says what is read back: by default both, standard error first.
ToolRun runTool(const std::filesystem::path& dir, const std::string& script, const std::string& extra = "",
                const std::string& streams = "2>&1") {
  const std::filesystem::path scriptFile = dir / "script.txt";
  std::ofstream(scriptFile) << script;
  const std::string command = std::string(TARNO_TOOLS_DIR) + "/tarno-headless --dir '" + dir.string() + "' " +
                              extra + " < '" + scriptFile.string() + "' " + streams;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  return {WEXITSTATUS(status), out};
}

/// The same run in this process, through the run the tool's `main` calls:
/// for the options judged on a scenario and the refused command lines, where
/// the tests of the program itself have judged `main`.
ToolRun runInProcess(const std::filesystem::path& dir, const std::string& script, const std::string& extra = "") {
  std::ofstream(dir / "script.txt") << script;
  const test::ToolRun run = test::headlessInProcess("--dir '" + dir.string() + "' " + extra, script);
  return {run.exitCode, run.out};
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(TarnoHeadless, PrintsTheScreenAndHowTheRunEnded) {
  test::TempFolder folder;
  const ToolRun run = runTool(folder.path(), "key 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_GE(lines.size(), 26u);
  EXPECT_EQ(lines[24], "--- graphic text");
  EXPECT_EQ(lines.back(), "--- end: script");
}

TEST(TarnoHeadless, CloseEndsTheRun) {
  test::TempFolder folder;
  const ToolRun run = runTool(folder.path(), "close\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(linesOf(run.out).back(), "--- end: close");
}

TEST(TarnoHeadless, AMalformedLineIsAnErrorWithItsNumber) {
  test::TempFolder folder;
  const ToolRun run = runTool(folder.path(), "key 1\n# fine\nfly away\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find("line 3"), std::string::npos) << run.out;
}

TEST(TarnoHeadless, ReadsAScriptFileAndWritesTheMediaLog) {
  test::TempFolder folder;
  const std::filesystem::path script = folder.path() / "closing.txt";
  const std::filesystem::path log = folder.path() / "media.log";
  std::ofstream(script) << "close\n";
  // Standard input says "key 1"; the script file must win.
  const ToolRun run = runTool(folder.path(), "key 1\n", "--script '" + script.string() + "' --media-log '" +
                                                            log.string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(linesOf(run.out).back(), "--- end: close");
  EXPECT_TRUE(std::filesystem::exists(log));
}

TEST(TarnoHeadless, WritesThePictureAskedFor) {
  test::TempFolder folder;
  const std::filesystem::path png = folder.path() / "screen.png";
  const ToolRun run = runTool(folder.path(), "key 1\n", "--png '" + png.string() + "' --seed 7");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_GT(std::filesystem::file_size(png), 0u);
}

// --- the test options --------------------------------------------------------------

/// Start, slot 1, past the floor list to the town, then "9": save and end.
constexpr const char* kSaveAndEnd = "key 1\nkey 1\nwait 3000\nkey 1\nwait 500\nkey 9\n";

class TarnoHeadlessOnAScenario : public testing::Test {
 protected:
  TarnoHeadlessOnAScenario() {
    EXPECT_EQ(test::fixtureInProcess("--dir '" + dir().string() + "' --slot 1 --adventurers 6 --party 4").exitCode, 0);
  }
  const std::filesystem::path& dir() const { return folder.path(); }
  std::string bytesOf(const std::string& name) const {
    std::ifstream in(dir() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string file(const std::string& name, const std::string& text) const {
    std::ofstream(dir() / name, std::ios::binary) << text;
    return "'" + (dir() / name).string() + "'";
  }

  test::TempFolder folder;
};

/// A file that cannot be made, and one that takes no byte (a full disk):
/// the run to the town and its save has something for each of the three to
/// write, so that a write fails there, not only an opening.
TEST_F(TarnoHeadlessOnAScenario, AFileThatCannotBeWrittenEndsTheRunWithOneLine) {
  const std::string missing = (dir() / "missing" / "out").string();
  std::vector<std::string> files{missing};
  // The full device, only where it is one: opened as root, a missing one
  // would be made as a plain file in /dev.
  if (std::filesystem::is_character_file("/dev/full")) {
    files.push_back("/dev/full");
  } else {
    std::cout << "skipped /dev/full: no such device here\n";
  }
  for (const std::string& file : files) {
    for (const std::string option : {"--png", "--media-log", "--pauses"}) {
      SCOPED_TRACE(option + " " + file);
      const ToolRun run = runTool(dir(), kSaveAndEnd, option + " '" + file + "'", "2>&1 >/dev/null");
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, "tarno-headless: cannot write " + file + "\n");
    }
  }
}

/// An output file named through a link, or a FIFO, by root: a link is
/// followed only where it is root's own in a folder no other user may
/// write; any other leads nowhere, and the run ends with its one line,
/// leaving the file the link leads to as it was. A FIFO is written to its
/// reader.
TEST_F(TarnoHeadlessOnAScenario, AnOutputFileFollowsOnlyTheLinksThisUserMayTrust) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  namespace fs = std::filesystem;
  using platform::shared::user;
  struct Case {
    const char* what;
    /// Makes the output file's name in `outside`, leading to
    /// "private/secret" there; the path.
    std::function<fs::path(const fs::path& outside)> make;
    bool written;
  };
  // The link's path goes no way through a folder that others may write,
  // as /tmp: that alone would stop it.
  const auto linkIn = [](mode_t mode, const test::TestUser& linker) {
    return [mode, linker](const fs::path& outside) {
      platform::shared::folder(outside / "shots", user(0), mode);
      platform::shared::link("../private/secret", outside / "shots" / "shot.png", linker);
      return outside / "shots" / "shot.png";
    };
  };
  const std::vector<Case> cases{
      {"another user's link in a folder every user may write", linkIn(0777, test::secondUser()), false},
      {"root's own link in a folder every user may write", linkIn(0777, user(0)), false},
      {"root's own link in a sticky folder every user may write", linkIn(01777, user(0)), false},
      {"root's own link in root's folder that only root may write", linkIn(0755, user(0)), true},
  };
  for (const Case& c : cases) {
    for (const std::string option : {"--png", "--media-log", "--pauses"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + option);
      test::TempFolder outside;
      platform::shared::folder(outside.path() / "private", user(0), 0700);
      const fs::path secret = outside.path() / "private" / "secret";
      platform::shared::put(secret, "root's own", user(0), 0600);
      const fs::path file = c.make(outside.path());
      const ToolRun run = runTool(dir(), kSaveAndEnd, option + " '" + file.string() + "'", "2>&1 >/dev/null");
      EXPECT_EQ(run.exitCode, c.written ? 0 : 1);
      EXPECT_EQ(run.out, c.written ? "" : "tarno-headless: cannot write " + file.string() + "\n");
      EXPECT_EQ(platform::shared::contents(secret) != "root's own", c.written);
      EXPECT_TRUE(fs::is_symlink(file)) << "the link stays as it was";
    }
  }
}

/// A FIFO is written to its reader, one that comes once the tool waits for
/// it too.
TEST_F(TarnoHeadlessOnAScenario, AFIFOIsWrittenToItsReader) {
  const std::filesystem::path fifo = dir() / "out.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string option : {"--png", "--media-log", "--pauses"}) {
    for (const bool late : {false, true}) {
      SCOPED_TRACE(option + (late ? ", its reader coming later" : ""));
      std::string read;
      std::atomic<bool> done = false;
      std::thread reader([&] {
        if (late) std::this_thread::sleep_for(std::chrono::milliseconds(700));
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
        char block[4096];
        for (ssize_t got; fd >= 0 && (got = ::read(fd, block, sizeof block)) > 0;) {
          read.append(block, static_cast<std::size_t>(got));
        }
        if (fd >= 0) ::close(fd);
        done = true;
      });
      const ToolRun run = runTool(dir(), kSaveAndEnd, option + " '" + fifo.string() + "'", "2>&1 >/dev/null");
      // A tool that never opened the FIFO leaves the reader waiting for a
      // writer: one that opens and closes at once lets it go.
      while (!done) {
        if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) ::close(fd);
        std::this_thread::yield();
      }
      reader.join();
      EXPECT_EQ(run.exitCode, 0) << run.out;
      EXPECT_FALSE(read.empty());
      EXPECT_TRUE(option != "--png" || read.starts_with("\x89PNG")) << read.substr(0, 8);
    }
  }
}

/// What stands at an output's name, and what the run makes of it. A path is
/// walked as the user typed it: a link on it that another user may change
/// leads nowhere; another user's FIFO is refused before the tool could wait
/// on it; a plain file, root's own with one name too, is replaced by a new
/// file of root's that no other user may read or change, so that a name
/// another user gave root's file is never written through, nor is root's
/// output his.
struct AtAnOutputsName {
  const char* what;
  /// Makes what stands at the name, in `outside` beside root's 0700 folder
  /// "private" and its 0600 file "secret"; the path given to the tool.
  std::function<std::filesystem::path(const std::filesystem::path& outside)> make;
  enum class Then { Refused, Replaced } then;

  friend void PrintTo(const AtAnOutputsName& c, std::ostream* out) { *out << c.what; }
};

class AnOutputsName : public TarnoHeadlessOnAScenario, public testing::WithParamInterface<AtAnOutputsName> {};

TEST_P(AnOutputsName, IsWrittenOnlyWhereTheRuleLetsIt) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  namespace fs = std::filesystem;
  namespace shared = platform::shared;
  using Then = AtAnOutputsName::Then;
  const AtAnOutputsName& c = GetParam();
  for (const std::string option : {"--png", "--media-log", "--pauses"}) {
    SCOPED_TRACE(option);
    test::TempFolder outside;
    shared::folder(outside.path() / "private", shared::user(0), 0700);
    const fs::path secret = outside.path() / "private" / "secret";
    shared::put(secret, "root's own", shared::user(0), 0600);
    const fs::path file = c.make(outside.path());
    const platform::HostEntry before = shared::identityOf(file);
    const std::set<std::string> names = shared::listing(file.parent_path());
    // In a child of its own: a tool that waits on the FIFO is stopped there.
    const std::string run = test::inAChild([&] {
      const ToolRun tool = runInProcess(dir(), kSaveAndEnd, option + " '" + file.string() + "'");
      return std::to_string(tool.exitCode) + '\n' + tool.out;
    });
    const platform::HostEntry after = shared::identityOf(file);
    EXPECT_EQ(shared::listing(file.parent_path()), names) << "no hidden file is left";
    if (c.then == Then::Refused) {
      EXPECT_TRUE(run.starts_with("1\ntarno-headless: cannot write " + file.string() + "\n")) << run;
      EXPECT_TRUE(platform::sameFile(after, before) && after.link == before.link) << "what stood there stays";
    } else {
      EXPECT_TRUE(run.starts_with("0\n")) << run;
      EXPECT_FALSE(platform::sameFile(after, before));
      EXPECT_TRUE(after.regular && after.names == 1 && after.owner == 0 && after.mode == 0600);
      EXPECT_NE(shared::contents(file), "root's own");
    }
    if (file != secret) {
      EXPECT_EQ(shared::contents(secret), "root's own");
    }
  }
}

/// Makes the folder "shared" of `owner` and `mode` beside "private" in
/// `outside`, and `made` at "out" in it; the path to `named` there.
std::function<std::filesystem::path(const std::filesystem::path&)> inAShared(
    mode_t mode, const test::TestUser& owner, std::function<void(const std::filesystem::path& at)> made,
    std::string named = "out") {
  return [=](const std::filesystem::path& outside) {
    platform::shared::folder(outside / "shared", owner, mode);
    made(outside / "shared" / "out");
    return outside / "shared" / named;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Names, AnOutputsName,
    testing::Values(
        AtAnOutputsName{"another user's link to root's folder, in a folder every user may write",
                        inAShared(0777, platform::shared::user(0),
                                  [](const std::filesystem::path& at) {
                                    platform::shared::link("../private", at, test::secondUser());
                                  },
                                  "out/secret"),
                        AtAnOutputsName::Then::Refused},
        AtAnOutputsName{"a group member's link to root's folder, in a folder of that group's",
                        inAShared(02770, {0, test::secondUser().group, {}},
                                  [](const std::filesystem::path& at) {
                                    platform::shared::link("../private", at, test::secondUser());
                                  },
                                  "out/secret"),
                        AtAnOutputsName::Then::Refused},
        AtAnOutputsName{"another user's FIFO, in a folder every user may write",
                        inAShared(0777, platform::shared::user(0),
                                  [](const std::filesystem::path& at) {
                                    ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0);
                                    const test::TestUser nobody = test::secondUser();
                                    ASSERT_EQ(::chown(at.c_str(), nobody.uid, nobody.group), 0);
                                  }),
                        AtAnOutputsName::Then::Refused},
        AtAnOutputsName{"a second name another user gave root's file, in a folder every user may write",
                        inAShared(0777, platform::shared::user(0),
                                  [](const std::filesystem::path& at) {
                                    std::filesystem::create_hard_link(at.parent_path().parent_path() / "private" /
                                                                          "secret",
                                                                      at);
                                  }),
                        AtAnOutputsName::Then::Replaced},
        AtAnOutputsName{"another user's private file, in a sticky folder every user may write",
                        inAShared(01777, platform::shared::user(0),
                                  [](const std::filesystem::path& at) {
                                    platform::shared::put(at, "nobody's", test::secondUser(), 0600);
                                  }),
                        AtAnOutputsName::Then::Replaced},
        AtAnOutputsName{"root's own file with one name",
                        [](const std::filesystem::path& outside) { return outside / "private" / "secret"; },
                        AtAnOutputsName::Then::Replaced}),
    test::NamedByWhat());

/// A terminal's two ends, the one a program reads made `owner`'s.
class Terminal {
 public:
  explicit Terminal(const test::TestUser& owner) : main_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    EXPECT_TRUE(main_ >= 0 && ::grantpt(main_) == 0 && ::unlockpt(main_) == 0);
    const char* name = main_ >= 0 ? ::ptsname(main_) : nullptr;
    if (name != nullptr) end_ = name;
    EXPECT_EQ(::chown(end_.c_str(), owner.uid, owner.group), 0) << end_;
  }
  ~Terminal() {
    if (main_ >= 0) ::close(main_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  /// The end a program reads, as a path.
  const std::filesystem::path& end() const { return end_; }
  /// Types `text` and then the end of the input, as ^D at a line's start.
  void type(const std::string& text) const {
    const std::string typed = text + '\x04';
    EXPECT_EQ(::write(main_, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  }

 private:
  int main_ = -1;
  std::filesystem::path end_;
};

/// Where a script or a list of draws named on the command line comes from.
/// It is walked as the user typed it and judged before it is opened: a link
/// another user may change, another user's FIFO and another user's terminal
/// are not read, and nothing waits on them. A terminal that is read never
/// becomes the tool's own, so no one typing there can stop it. Root's own
/// file and FIFO are read with /proc hidden too, the FIFO once its writer
/// comes.
struct AnInput {
  const char* what;
  /// Makes it in `outside`, a terminal of the test's at hand; the path
  /// given to the tool.
  std::function<std::filesystem::path(const std::filesystem::path& outside, const Terminal& terminal)> make;
  /// Whose terminal the test makes.
  bool rootsTerminal;
  bool read;
  /// Whether the tool runs with /proc hidden from it.
  bool withoutProc;

  friend void PrintTo(const AnInput& c, std::ostream* out) { *out << c.what; }
};

class AnInputsName : public TarnoHeadlessOnAScenario, public testing::WithParamInterface<AnInput> {};

TEST_P(AnInputsName, IsReadOnlyWhereTheRuleLetsIt) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const AnInput& c = GetParam();
  struct Option {
    const char* name;
    const char* text;  ///< what the file holds
    const char* read;  ///< how the report tells it was read
  };
  for (const Option option : {Option{"--script", "close\n", "--- end: close\n"},
                              Option{"--random", "0.5\n", " of 1 scripted draws used\n"}}) {
    SCOPED_TRACE(option.name);
    test::TempFolder outside;
    const Terminal terminal(c.rootsTerminal ? platform::shared::user(0) : test::secondUser());
    terminal.type(option.text);
    const std::filesystem::path file = c.make(outside.path(), terminal);
    if (std::filesystem::is_regular_file(file)) std::ofstream(file) << option.text;
    // A FIFO's writer comes once the tool may be waiting on it, and writes
    // its text in two parts; one the tool never opens is stopped at the end.
    std::optional<test::ChildOnPipes> writer;
    if (std::filesystem::is_fifo(file)) {
      writer.emplace([&](int, int) {
        const std::string text = option.text;
        ::usleep(200'000);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        const std::size_t half = text.size() / 2;
        const bool first = ::write(fd, text.data(), half) == static_cast<ssize_t>(half);
        ::usleep(100'000);
        ::_exit(first && ::write(fd, text.data() + half, text.size() - half) > 0 ? 0 : 1);
      });
    }
    // In a session of its own, with no terminal yet: a terminal it opened
    // would become its own. In a child: a tool that waits is stopped there.
    const std::string run = test::inAChild([&] {
      if (c.withoutProc && !test::withoutProc()) return std::string("no namespace");
      if (::setsid() < 0) return std::string("no session of its own");
      const ToolRun tool = runInProcess(dir(), "close\n", std::string(option.name) + " '" + file.string() + "'");
      const int own = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
      if (own >= 0) ::close(own);
      return std::to_string(tool.exitCode) + (own >= 0 ? " with a terminal of its own\n" : "\n") + tool.out;
    });
    if (run == "no namespace") GTEST_SKIP() << "this host lets no test hide /proc";
    if (c.read) {
      EXPECT_TRUE(run.starts_with("0\n")) << run;
      EXPECT_NE(run.find(option.read), std::string::npos) << run;
    } else {
      EXPECT_TRUE(run.starts_with("2\ntarno-headless: cannot read " + file.string() + "\n")) << run;
    }
  }
}

std::filesystem::path rootsFile(const std::filesystem::path& outside, const Terminal&) {
  platform::shared::put(outside / "run.txt", "", platform::shared::user(0), 0600);
  return outside / "run.txt";
}

std::filesystem::path rootsFIFO(const std::filesystem::path& outside, const Terminal&) {
  const std::filesystem::path fifo = outside / "run.fifo";
  EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  return fifo;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AnInputsName,
    testing::Values(
        AnInput{"another user's link to root's file, in a folder every user may write",
                [](const std::filesystem::path& outside, const Terminal&) {
                  platform::shared::folder(outside / "private", platform::shared::user(0), 0700);
                  platform::shared::put(outside / "private" / "file", "", platform::shared::user(0), 0600);
                  platform::shared::folder(outside / "shared", platform::shared::user(0), 0777);
                  platform::shared::link("../private/file", outside / "shared" / "run.txt", test::secondUser());
                  return outside / "shared" / "run.txt";
                },
                true, false, false},
        AnInput{"another user's link to his own terminal, in a folder every user may write",
                [](const std::filesystem::path& outside, const Terminal& terminal) {
                  platform::shared::folder(outside / "shared", platform::shared::user(0), 0777);
                  platform::shared::link(terminal.end(), outside / "shared" / "run.txt", test::secondUser());
                  return outside / "shared" / "run.txt";
                },
                false, false, false},
        AnInput{"another user's terminal", [](const std::filesystem::path&, const Terminal& t) { return t.end(); },
                false, false, false},
        AnInput{"another user's FIFO",
                [](const std::filesystem::path& outside, const Terminal&) {
                  const std::filesystem::path fifo = outside / "run.fifo";
                  EXPECT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
                  const test::TestUser nobody = test::secondUser();
                  EXPECT_EQ(::chown(fifo.c_str(), nobody.uid, nobody.group), 0);
                  return fifo;
                },
                true, false, false},
        AnInput{"root's own terminal", [](const std::filesystem::path&, const Terminal& t) { return t.end(); }, true,
                true, false},
        // The host refuses it as a FIFO no one reads refuses a writer
        // (ENXIO): the tool ends at once all the same.
        AnInput{"the tool's own terminal, where it has none",
                [](const std::filesystem::path&, const Terminal&) { return std::filesystem::path("/dev/tty"); }, true,
                false, false},
        AnInput{"root's own file", rootsFile, true, true, false},
        AnInput{"root's own file, /proc hidden", rootsFile, true, true, true},
        AnInput{"root's own FIFO, its writer coming later", rootsFIFO, true, true, false},
        AnInput{"root's own FIFO, its writer coming later, /proc hidden", rootsFIFO, true, true, true}),
    test::NamedByWhat());

/// The files written to standard output's or error's own file, with that
/// sent to a file: each file's bytes stand whole where they were written,
/// beside the report, as a run writing them apart shows them. The pause
/// entries come during the run, before the report; the picture and the
/// media log after it.
TEST_F(TarnoHeadlessOnAScenario, AFileThatIsStandardOutputKeepsEveryByte) {
  // Each run in a copy of the scenario of its own, as the save changes it.
  const auto runIn = [&](const std::string& name, const std::string& extra, const std::string& streams) {
    const std::filesystem::path run = dir() / name;
    std::filesystem::create_directory(run);
    EXPECT_EQ(test::fixtureInto(run, "--slot 1 --adventurers 6 --party 4").exitCode, 0);
    return runTool(run, kSaveAndEnd, "--seed 7 " + extra, streams).exitCode;
  };
  const std::filesystem::path apart = dir() / "apart";
  ASSERT_EQ(runIn("apart", "--png '" + (apart / "png").string() + "' --media-log '" + (apart / "media").string() +
                               "' --pauses '" + (apart / "pauses").string() + "'",
                  "> '" + (apart / "out").string() + "'"),
            0);
  const auto bytesAt = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string report = bytesAt(apart / "out");
  ASSERT_TRUE(report.ends_with("--- end: exit\n")) << report;

  struct Case {
    const char* name;
    const char* option;
    const char* file;  ///< OUT for the run's own standard output file
    const char* streams;
    const char* written;  ///< the file written apart
    bool beforeReport;
  };
  const Case cases[] = {
      {"media", "--media-log", "/dev/stdout", "> OUT", "media", false},
      {"picture", "--png", "/dev/stdout", "> OUT", "png", false},
      {"pauses", "--pauses", "/dev/stdout", "> OUT", "pauses", true},
      {"own-name", "--media-log", "OUT", "> OUT", "media", false},
      {"error", "--png", "/dev/stderr", "> OUT 2>&1", "png", false},
      {"error-pauses", "--pauses", "/dev/stderr", "> OUT 2>&1", "pauses", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = "'" + (dir() / c.name / "out").string() + "'";
    const auto named = [&](std::string text) {
      for (std::size_t at; (at = text.find("OUT")) != std::string::npos;) text.replace(at, 3, out);
      return text;
    };
    EXPECT_EQ(runIn(c.name, std::string(c.option) + " " + named(c.file), named(c.streams)), 0);
    const std::string file = bytesAt(apart / c.written);
    ASSERT_FALSE(file.empty());
    const std::string got = bytesAt(dir() / c.name / "out");
    const std::string wanted = c.beforeReport ? file + report : report + file;
    // Told by sizes and the first difference: a picture's bytes printed whole say nothing.
    const auto differ = std::mismatch(got.begin(), got.end(), wanted.begin(), wanted.end()).first - got.begin();
    EXPECT_TRUE(got == wanted) << got.size() << " bytes of " << wanted.size() << ", the first difference at byte "
                               << differ;
  }
}

/// Standard output on a full disk: a file written through it fails as the
/// file itself would.
TEST_F(TarnoHeadlessOnAScenario, AFileThatIsAFullStandardOutputEndsTheRunWithOneLine) {
  if (!std::filesystem::is_character_file("/dev/full")) {
    GTEST_SKIP() << "no full device here";
  }
  for (const std::string option : {"--png", "--media-log", "--pauses"}) {
    SCOPED_TRACE(option);
    const ToolRun run = runTool(dir(), kSaveAndEnd, option + " /dev/stdout", "2>&1 >/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "tarno-headless: cannot write /dev/stdout\n");
  }
}

TEST_F(TarnoHeadlessOnAScenario, ScriptedDrawsComeFirstAndTheirUseIsReported) {
  // The save draws one key.
  const ToolRun run = runInProcess(dir(), kSaveAndEnd, "--random " + file("draws.txt", "0.5 # the key\n0.25\n\n0.125\n"));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "--- random: 1 of 3 scripted draws used");
  EXPECT_EQ(lines.back(), "--- end: exit");
  EXPECT_EQ(runInProcess(dir(), kSaveAndEnd).out.find("--- random"), std::string::npos);
}

TEST_F(TarnoHeadlessOnAScenario, ABadDrawIsAUsageErrorNamingItsLine) {
  const ToolRun run = runInProcess(dir(), kSaveAndEnd, "--random " + file("draws.txt", "0.5\n# fine\n0.3 1.0\n"));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find("line 3"), std::string::npos) << run.out;
}

TEST_F(TarnoHeadlessOnAScenario, AFailedWriteLeavesTheOldFile) {
  const std::string before = bytesOf("1-C2.DAT");
  for (const std::string failure : {"1:67", "1:72", "1:73"}) {
    SCOPED_TRACE(failure);
    const ToolRun run = runInProcess(dir(), kSaveAndEnd, "--fail-write " + failure);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(bytesOf("1-C2.DAT"), before);
  }
  // The second writing is never reached: the save goes through.
  EXPECT_EQ(runInProcess(dir(), kSaveAndEnd, "--fail-write 2:67").exitCode, 0);
  EXPECT_NE(bytesOf("1-C2.DAT"), before);
}

TEST_F(TarnoHeadlessOnAScenario, LongPlainPausesAreLoggedWithTheirScreens) {
  const std::filesystem::path log = dir() / "pauses.log";
  ASSERT_EQ(runInProcess(dir(), kSaveAndEnd, "--pauses '" + log.string() + "'").exitCode, 0);
  const std::vector<std::string> lines = linesOf(bytesOf("pauses.log"));
  std::vector<std::size_t> pauses;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with("--- pause ")) pauses.push_back(i);
  }
  ASSERT_FALSE(pauses.empty());
  for (const std::size_t at : pauses) EXPECT_GE(std::stoi(lines[at].substr(10)), 100) << lines[at];
  // The loading screen, cleared by the next one, is seen during its pause.
  const auto loading = std::find(lines.begin(), lines.end(), "--- pause 200") - lines.begin();
  ASSERT_LT(static_cast<std::size_t>(loading) + 25, lines.size());
  EXPECT_EQ(lines[loading + 25], "--- graphic text");
  EXPECT_NE(std::find(lines.begin() + loading, lines.begin() + loading + 25,
                      "                    ただいま　ＳＹＳＴＥＭ　ＤＡＴＡ　読み込み中"),
            lines.begin() + loading + 25);
}

/// An output at a file of a scenario slot goes as a save there does: where
/// another program holds that folder, the tool prints the in-use line and
/// ends as for any file it cannot write, leaving the file as it was. Its
/// own folder, which the tool holds itself, a folder no program holds and a
/// file of no slot take the output.
TEST_F(TarnoHeadlessOnAScenario, AnOutputAtASlotsFileIsRefusedWhereAnotherProgramHoldsItsFolder) {
  namespace shared = platform::shared;
  const test::TempFolder other;
  struct Case {
    std::string what;
    std::string option;
    std::filesystem::path file;
    bool held;
    bool refused;
  };
  const std::vector<Case> cases{
      {"a user file in a held folder", "--media-log", other.path() / "1-C2.DAT", true, true},
      {"a system file in a held folder", "--png", other.path() / "a-s2.dat", true, true},
      {"a floor file in a held folder", "--pauses", other.path() / "1-1EF2.DAT", true, true},
      {"a file of no slot in a held folder", "--media-log", other.path() / "1-C2.LOG", true, false},
      {"a user file in a folder no program holds", "--media-log", other.path() / "1-C2.DAT", false, false},
      {"a user file in the tool's own folder", "--media-log", dir() / "2-C2.DAT", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shared::put(c.file, "old", shared::user(0));
    const std::set<std::string> names = shared::listing(c.file.parent_path());
    std::optional<platform::FolderLock> hold;
    if (c.held) hold.emplace(test::holdFolder(other.path()));
    const ToolRun run = runTool(dir(), kSaveAndEnd, c.option + " '" + c.file.string() + "'", "2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, c.refused ? 1 : 0);
    EXPECT_EQ(run.out, c.refused ? "tarno-headless: " + shared::inUse(other.path(), ::getpid()) +
                                       "\ntarno-headless: cannot write " + c.file.string() + "\n"
                                 : "");
    EXPECT_EQ(shared::contents(c.file) == "old", c.refused);
    EXPECT_EQ(shared::listing(c.file.parent_path()), names);
  }
}

/// A folder another user's tool cannot look into is told in the program's
/// own line, the one its hold on the folder gives, and the run goes on
/// with no scenario to read or save; one under a folder they cannot look
/// into is not reached, and the tool ends with its line.
TEST(TarnoHeadless, AFolderThisUserCannotLookIntoIsToldInItsOwnLine) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const std::filesystem::path closed = root.path() / "closed";
  std::filesystem::create_directories(closed / "scn");
  std::filesystem::permissions(closed, std::filesystem::perms::owner_all);
  std::filesystem::permissions(root.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                std::filesystem::perms::group_exec |
                                                std::filesystem::perms::others_read |
                                                std::filesystem::perms::others_exec);
  const std::filesystem::path script = root.path() / "script.txt";
  std::ofstream(script) << "key 1\n";
  struct Case {
    const char* what;
    std::filesystem::path dir;
    const char* line;
    int exitCode;
  };
  const std::vector<Case> cases{
      {"a folder under one this user may not search", closed / "scn",
       " is not reached: a folder on its way cannot be searched (Permission denied)", 1},
      {"a folder this user may not search", closed,
       " cannot be searched (Permission denied): no scenario in it can be read or saved", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::ToolRun run = test::runCommand(test::byAnotherUser() + TARNO_TOOLS_DIR + "/tarno-headless --dir '" +
                                               c.dir.string() + "' --script '" + script.string() +
                                               "' 2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, "tarno-headless: " + c.dir.string() + c.line + "\n");
  }
}

TEST(TarnoHeadless, OptionsAreCheckedBeforeTheRun) {
  test::TempFolder folder;
  for (const std::string options : {"--seed -1", "--seed", "--fly 1", "--script a --script b", "--fail-write 0:67",
                                    "--fail-write 1:68", "--fail-write 1", "--fail-write x:73", "--fail-write 1:73:2",
                                    "--random /nonexistent"}) {
    EXPECT_EQ(runInProcess(folder.path(), "", options).exitCode, 2) << options;
  }
  EXPECT_EQ(runTool(folder.path(), "", "--seed -1").exitCode, 2);
}

}  // namespace
}  // namespace tarno
