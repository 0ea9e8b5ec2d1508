// A journal another user forged beside root's whole pair in a folder every
// user may write: whichever user starts, the pair is left out only where
// the journal's writer could have torn it himself, and each user is told
// why the journal stays.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/folder/save_journal.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

/// The tokens of the forged hidden names, today's and an older save's.
constexpr const char* kToken = "0123456789abcdef";
constexpr const char* kOlderId = "4242";

/// What the forger puts at one name of the pair his journal gives.
enum class AtName { LinkToNowhere, LinkToRootsFile, Folder, Fifo };

/// One forgery: the journal's form, the pair it names (the first name is
/// the one the forger fills), what stands there, and what else is odd.
struct Forgery {
  std::string what;
  bool older = false;
  std::vector<std::string> pair{"1-s2.dat", "1-C2.DAT"};
  AtName at = AtName::LinkToNowhere;
  bool unreadable = false;
  bool wrongFolder = false;
  /// Hidden names beside neither file of the pair.
  bool strayHiddenNames = false;
  /// Whether root's pair is left out in a folder every user may rename in,
  /// where the forger could have replaced it himself.
  bool leftOutWhereAnyoneMayRename = false;

  friend void PrintTo(const Forgery& c, std::ostream* out) { *out << c.what; }
};

/// The hidden name of `kind` ("tmp" or "old") the forged journal gives
/// beside `name`.
std::string hidden(const Forgery& c, const std::string& name, int serial, const char* kind) {
  const std::string beside = c.strayHiddenNames ? "stray" : name;
  return "." + beside + "." + kind + "-" + (c.older ? std::string(kOlderId) + "-" + std::to_string(serial) : kToken);
}

/// The journal's text: both files recorded as existing, each kept aside.
std::string journalText(const Forgery& c, const fs::path& folder, const fs::path& elsewhere) {
  std::string text;
  const auto field = [&](const std::string& f) { text.append(f).push_back('\0'); };
  const auto identity = [](const fs::path& path) {
    const HostEntry e = shared::identityOf(path);
    return std::to_string(e.device) + " " + std::to_string(e.inode);
  };
  if (!c.older) {
    field("tarno-journal-2");
    field("");
    field(identity(c.wrongFolder ? elsewhere : folder));
  }
  for (std::size_t i = 0; i < c.pair.size(); ++i) {
    const std::string& name = c.pair[i];
    const std::string kept = hidden(c, name, 2 * static_cast<int>(i) + 1, "old");
    field("1");
    field(name);
    if (!c.older) field(identity(folder));
    field(hidden(c, name, 2 * static_cast<int>(i), "tmp"));
    if (!c.older) field(identity(folder / kept));
    field(kept);
    if (!c.older) field(identity(folder / kept));
  }
  field("end");
  return text;
}

/// The forger's own files in `folder`: what he puts at the pair's first
/// name, a kept file of his at each kept name, and then the journal.
std::string forge(const Forgery& c, const fs::path& folder, const fs::path& elsewhere, const fs::path& journal) {
  return test::inAChild([&]() -> std::string {
    if (!test::become(test::secondUser())) return "not that user";
    const fs::path at = folder / c.pair[0];
    std::error_code error;
    switch (c.at) {
      case AtName::LinkToNowhere: fs::create_symlink("/nowhere", at, error); break;
      case AtName::LinkToRootsFile: fs::create_symlink(folder / "1-S2.DAT", at, error); break;
      case AtName::Folder: fs::create_directory(at, error); break;
      case AtName::Fifo:
        if (::mkfifo(at.c_str(), 0644) != 0) return "no FIFO";
        break;
    }
    if (error) return "cannot make " + at.string();
    for (std::size_t i = 0; i < c.pair.size(); ++i) {
      std::ofstream(folder / hidden(c, c.pair[i], 2 * static_cast<int>(i) + 1, "old")) << "the forger's bytes";
    }
    const std::string text = journalText(c, folder, elsewhere);
    const int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_EXCL, c.unreadable ? 0600 : 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return "no journal";
    ::close(fd);
    return "forged";
  });
}

/// What a start said, in short: for each line whether it calls the journal
/// none of this program's and whether it says the pair is left out, then
/// the names left out.
std::string inShort(const std::string& said, const fs::path& journal) {
  std::istringstream lines(said);
  std::string shortened;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("left out:") || line == "runs" || line == "refused") {
      shortened += line + '\n';
    } else if (line.starts_with(journal.string() + " is not a journal this program writes")) {
      shortened += line.find(" are left out") == std::string::npos ? "not ours\n" : "not ours, pair left out\n";
    } else if (line.starts_with(journal.string() + " is a save by nobody that this user cannot read")) {
      shortened += line.find(" are left out") == std::string::npos ? "unread\n" : "unread, pair left out\n";
    } else {
      shortened += "other: " + line + '\n';
    }
  }
  return shortened;
}

class AForgedJournalBesideRootsPair : public testing::TestWithParam<std::tuple<Forgery, mode_t>> {};

TEST_P(AForgedJournalBesideRootsPair, LeavesItOutOnlyWhereItsWriterCouldHaveTornIt) {
  const auto& [c, mode] = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path elsewhere = root.path() / "elsewhere";
  shared::folder(folder, shared::user(0), mode);
  shared::folder(elsewhere, shared::user(0), 0755);
  ASSERT_EQ(shared::savePair(folder, "root's"), "saved");
  const fs::path journal = folder / (std::string(".paired-save-") + (c.older ? kOlderId : kToken));
  ASSERT_EQ(forge(c, folder, elsewhere, journal), "forged");
  const std::string before = shared::standing(folder);

  const bool leftOut = c.leftOutWhereAnyoneMayRename && (mode & S_ISVTX) == 0;
  const std::string pairLeftOut = std::string(leftOut ? ", pair left out\n" : "\n") + "left out:" +
                                  (leftOut ? " " + c.pair[1] + " " + c.pair[0] : std::string()) + "\nruns\n";
  for (const test::TestUser& who : {test::secondUser(), shared::user(0), test::thirdUser()}) {
    SCOPED_TRACE(who.uid);
    // Only the third user may not read a journal made 0600: he knows it by
    // its writer's hidden files alone, which lead through a link that the
    // writer's program refuses, and so tear nothing.
    const bool reads = !c.unreadable || who.uid != test::thirdUser().uid;
    EXPECT_EQ(inShort(shared::meets(folder, who), journal), (reads ? "not ours" : "unread") + pairLeftOut);
    EXPECT_EQ(shared::standing(folder), before) << "nothing is acted on";
  }
  // A save into a pair left out would change what the journal's roll-back
  // would find there.
  if (leftOut) {
    EXPECT_EQ(shared::savePair(folder, "root's again"), "failed: run-time error 73");
    EXPECT_EQ(shared::standing(folder), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, AForgedJournalBesideRootsPair,
    testing::Combine(
        testing::Values(
            Forgery{"a link to nowhere"},
            Forgery{"a link to root's own file", false, {"1-s2.dat", "1-C2.DAT"}, AtName::LinkToRootsFile},
            Forgery{"a link to nowhere in an older journal", true},
            Forgery{"a link on the user file's side", false, {"1-c2.dat", "1-S2.DAT"}},
            Forgery{"a link and a journal only its writer may read", false, {"1-s2.dat", "1-C2.DAT"},
                    AtName::LinkToNowhere, true},
            Forgery{"a link and another folder's identity", false, {"1-s2.dat", "1-C2.DAT"}, AtName::LinkToNowhere,
                    false, true},
            Forgery{"a link and hidden names beside neither file", false, {"1-s2.dat", "1-C2.DAT"},
                    AtName::LinkToNowhere, false, false, true},
            // No save leaves a folder or a FIFO at a name of its pair, but
            // where anyone may rename root's files, the forger could have
            // torn the pair himself.
            Forgery{"a folder", false, {"1-s2.dat", "1-C2.DAT"}, AtName::Folder, false, false, false, true},
            Forgery{"a FIFO", false, {"1-s2.dat", "1-C2.DAT"}, AtName::Fifo, false, false, false, true}),
        testing::Values(mode_t{01777}, mode_t{0777})),
    [](const testing::TestParamInfo<std::tuple<Forgery, mode_t>>& info) {
      return test::caseName(std::get<0>(info.param).what) + ((std::get<1>(info.param) & S_ISVTX) ? "Sticky" : "Open");
    });

}  // namespace
}  // namespace tarno::platform
