// A tool's output that replaces a file while a program starts in its folder:
// the start's recovery takes nothing of it for what a save left, so the
// output closes whole and in place, /proc seen or not; and what a tool killed
// before its output stood at its name left, removed by its writer alone.

#include "platform/output_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

/// `writer` replaces `shot.png` in a folder made by `make`, with a
/// replacement made unnamed first where `unnamedFirst`, and /proc hidden from
/// it where `withoutProc`.
struct ReplacedOutput {
  std::string what;
  test::TestUser writer;
  bool unnamedFirst;
  bool withoutProc;
  void (*make)(const fs::path& folder);
  /// The folder's names once the output closed; while it is open, its
  /// hidden file stands beside them.
  std::string after;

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

/// Nobody's picture in a folder every user may write, which only he may
/// remove.
void nobodysPictureInASharedFolder(const fs::path& folder) {
  shared::folder(folder, shared::user(0), 01777);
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
    OutputFile output(reachNamedFile(test::reachFolder(folder), "shot.png"), c.unnamedFirst);
    if (!output.write("new ")) return "not written";
    std::string said = "while open: " + namesIn(folder) + '\n';
    if (!test::holdFolder(folder).holds()) return said + "the start did not hold the folder";
    if (!output.write("picture")) return said + "not written after the start";
    said += output.close() ? "closed\n" : "not closed\n";
    return said + "after: " + namesIn(folder) + ", holding " + shared::contents(folder / "shot.png");
  });
  if (said == "no namespace") GTEST_SKIP() << "this host lets no test hide /proc";
  EXPECT_EQ(said, "while open: .shot.png.out-TOKEN " + c.after + "\nclosed\nafter: " + c.after +
                      ", holding new picture");
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnOutputBeingWritten,
    testing::Values(
        ReplacedOutput{"root's unnamed first", shared::user(0), true, false, nobodysPictureInASharedFolder, "shot.png"},
        ReplacedOutput{"root's at its hidden name first", shared::user(0), false, false, nobodysPictureInASharedFolder,
                       "shot.png"},
        ReplacedOutput{"root's without /proc", shared::user(0), true, true, nobodysPictureInASharedFolder, "shot.png"},
        ReplacedOutput{"another user's unnamed first", test::secondUser(), true, false, hisPictureWithTwoNames,
                       "copy.png shot.png"},
        ReplacedOutput{"another user's at its hidden name first", test::secondUser(), false, false,
                       hisPictureWithTwoNames, "copy.png shot.png"},
        ReplacedOutput{"another user's without /proc", test::secondUser(), true, true, hisPictureWithTwoNames,
                       "copy.png shot.png"},
        ReplacedOutput{"another user's own one-named file without /proc", test::secondUser(), true, true,
                       hisOwnPicture, "shot.png"}),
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

/// What this user's program does next in a folder where his tools left
/// outputs: true where it did it.
struct NextInTheFolder {
  std::string what;
  bool (*act)(const fs::path& folder);

  friend void PrintTo(const NextInTheFolder& c, std::ostream* out) { *out << c.what; }
};

class AGoneOutput : public ::testing::TestWithParam<NextInTheFolder> {};

/// A tool killed before its output stood at its name leaves the output's
/// hidden file. His next output into the folder, or his start there, removes
/// it, but not the output another tool of his is still writing, nor another
/// user's gone output.
TEST_P(AGoneOutput, IsRemovedByItsWritersNextOutputOrStartThere) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder top;
  const fs::path folder = top.path() / "shots";
  nobodysPictureInASharedFolder(folder);
  shared::put(folder / "map.png", "old map", test::secondUser());
  ToolWriting live(folder, "map.png");
  ToolWriting killed(folder, "shot.png");
  ASSERT_TRUE(live.wrote() && killed.wrote());
  ASSERT_TRUE(killed.kill());
  shared::put(folder / ".view.png.out-0123456789abcdef", "his", test::secondUser(), 0600);
  ASSERT_EQ(namesIn(folder), ".map.png.out-TOKEN .shot.png.out-TOKEN .view.png.out-TOKEN map.png shot.png");

  EXPECT_EQ(test::inAChild([&] { return GetParam().act(folder) ? "done" : "not done"; }), "done");
  EXPECT_EQ(namesIn(folder), ".map.png.out-TOKEN .view.png.out-TOKEN map.png shot.png");
  EXPECT_TRUE(live.close());
  EXPECT_EQ(namesIn(folder), ".view.png.out-TOKEN map.png shot.png");
  EXPECT_EQ(shared::contents(folder / "map.png"), "new picture");
}

INSTANTIATE_TEST_SUITE_P(
    Files, AGoneOutput,
    testing::Values(NextInTheFolder{"his next output there",
                                    [](const fs::path& folder) {
                                      return writeOutputFile(reachNamedFile(test::reachFolder(folder), "shot.png"),
                                                             "newer picture");
                                    }},
                    NextInTheFolder{"his start there",
                                    [](const fs::path& folder) { return test::holdFolder(folder).holds(); }}),
    test::NamedByWhat());

}  // namespace
}  // namespace tarno::platform
