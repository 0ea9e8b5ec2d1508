// A file a user names to a tool, opened as the walk found it: by its last
// name in the folder the walk holds, /proc seen or not, and refused, without
// waiting, where another file stands at that name by the time it is opened.

#include "platform/named_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/folder/file_bytes.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

/// A script the walk found at `name`, what comes to stand there before it is opened, and what reading it gives.
struct AFoundFile {
  std::string what;
  /// Puts another file at `name` in place of the one found; none leaves it.
  void (*swap)(const fs::path& name);
  bool withoutProc;
  /// Its bytes, or "refused".
  std::string read;

  friend void PrintTo(const AFoundFile& c, std::ostream* out) { *out << c.what; }
};

void anotherFile(const fs::path& name) {
  std::ofstream(name.string() + ".new") << "another";
  fs::rename(name.string() + ".new", name);
}

/// A FIFO that no one writes: opened as the host opens one, it would keep its reader waiting.
void aFIFONoOneWrites(const fs::path& name) {
  ASSERT_EQ(::mkfifo((name.string() + ".new").c_str(), 0600), 0);
  fs::rename(name.string() + ".new", name);
}

class ANamedFile : public ::testing::TestWithParam<AFoundFile> {};

TEST_P(ANamedFile, IsOpenedOnlyAsTheWalkFoundIt) {
  const AFoundFile& c = GetParam();
  test::TempFolder top;
  const fs::path name = top.path() / "script";
  std::ofstream(name) << "found";
  // In a child: a tool that waits on the FIFO is stopped there.
  const std::string said = test::inAChild([&]() -> std::string {
    if (c.withoutProc && !test::withoutProc()) return "no namespace";
    const std::optional<NamedFile> named = reachNamedFile(name.string());
    if (!named) return "not reached";
    if (c.swap != nullptr) c.swap(name);
    const UniqueFd fd(openNamedFile(*named, O_RDONLY));
    std::string bytes;
    if (!fd) return "refused";
    return readWholeFile(fd.get(), bytes, kUnbounded) == WholeFile::Read ? bytes : "unreadable";
  });
  if (said == "no namespace") GTEST_SKIP() << "this host lets no test hide /proc";
  EXPECT_EQ(said, c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ANamedFile,
    testing::Values(AFoundFile{"the file found, /proc hidden", nullptr, true, "found"},
                    AFoundFile{"another file put at its name after the walk", anotherFile, false, "refused"},
                    AFoundFile{"a FIFO no one writes put at its name after the walk, /proc hidden", aFIFONoOneWrites,
                               true, "refused"}),
    test::NamedByWhat());

}  // namespace
}  // namespace tarno::platform
