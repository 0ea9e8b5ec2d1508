// A journal another user forged beside root's whole pair in a folder every
// user may write, or beside no pair at all: whichever user starts, and
// whatever the folder's mode is now, it is the forger's alone. Root and a
// third user hear nothing of it and leave nothing out: the grid, a read and
// the floor tool find the slot as if it were not there, and root's fixture
// saves it; the forger hears of his own journal, which his start leaves as
// it stands over a pair he did not save; and no start removes or changes a
// file of his.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/error.hpp"
#include "platform/files.hpp"
#include "platform/folder/save_journal.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"
#include "support/tools_in_process.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

/// The tokens of the forged hidden names, today's and an older save's.
constexpr const char* kToken = "0123456789abcdef";
constexpr const char* kOlderId = "4242";

/// What the forger puts at one name of the pair his journal gives.
enum class AtName { Nothing, LinkToNowhere, LinkToRootsFile, Folder, Fifo };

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
  /// Whether root's pair stands; else nothing stands at the slot's names,
  /// and the forger's kept files, beside names a read finds nothing at,
  /// hold what his journal records as the old files.
  bool rootsPair = true;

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
      case AtName::Nothing: break;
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

/// Everything the host says of the forger's files in `folder`: what a start
/// that acted on them, or a save that took them for its own, would change.
std::string forgersFiles(const fs::path& folder) {
  std::string said;
  for (const std::string& name : shared::listing(folder)) {
    struct stat st {};
    if (::lstat((folder / name).c_str(), &st) == 0 && st.st_uid == test::secondUser().uid) {
      said += shared::standing(folder / name);
    }
  }
  return said;
}

/// Whether the tool's lines say that the slot is left out.
std::string toolSays(const test::ToolRun& run) {
  const bool leftOut = run.out.find("slot 1 is left out, as said above") != std::string::npos;
  return std::to_string(run.exitCode) + (leftOut ? " left out" : "");
}

/// What `who`'s program makes of slot 1 in `folder`: its start's lines, what
/// the grid finds at the pair's names, whether a read of the system file
/// goes, and what the floor tool says; then, where `saving`, what the fixture
/// says as it writes the slot.
std::string seenBy(const test::TestUser& who, const fs::path& folder, bool saving) {
  return test::inAChild([&]() -> std::string {
    if (!test::become(who)) return "not that user";
    std::string said;
    {
      const FolderLock hold = test::holdFolder(folder);
      for (const std::string& note : hold.notes()) said += note + '\n';
      said += "left out:";
      for (const std::string& name : hold.recovery().leftOut) said += ' ' + name;
      said += "\ngrid:";
      FileSystem files(hold);
      const std::vector<std::string> pair{"1-S2.DAT", "1-C2.DAT"};
      for (const Presence found : files.existAmong(pair)) {
        said += found == Presence::LeftOut ? " left out" : found == Presence::Present ? " present" : " missing";
      }
      try {
        files.openInput("1-S2.DAT");
        files.close();
        said += "\nread";
      } catch (const RuntimeError& e) {
        said += "\nread: error " + std::to_string(e.number());
      }
    }
    said += "\nfloors: " + toolSays(test::floorsInProcess("--dir '" + folder.string() + "' --slot 1"));
    if (saving) said += "\nfixture: " + toolSays(test::fixtureInProcess("--dir '" + folder.string() + "' --slot 1"));
    return said;
  });
}

/// The folder's mode while the forger writes, and once he is done.
struct Modes {
  mode_t forged;
  mode_t then;
};

class AForgedJournalBesideRootsPair : public testing::TestWithParam<std::tuple<Forgery, Modes>> {};

TEST_P(AForgedJournalBesideRootsPair, ChangesNothingAnyoneSeesOfIt) {
  const auto& [c, modes] = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path elsewhere = root.path() / "elsewhere";
  shared::folder(folder, shared::user(0), modes.forged);
  shared::folder(elsewhere, shared::user(0), 0755);
  if (c.rootsPair) {
    ASSERT_EQ(shared::savePair(folder, "root's"), "saved");
  }
  const fs::path journal = folder / (std::string(".paired-save-") + (c.older ? kOlderId : kToken));
  ASSERT_EQ(forge(c, folder, elsewhere, journal), "forged");
  ASSERT_EQ(::chmod(folder.c_str(), modes.then), 0);
  const std::string his = forgersFiles(folder);
  ASSERT_NE(his, "");

  // The forger's own journal is a save of his that no start rolls back once
  // root's pair stands at its names, which root's fixture writes where none
  // stood: his kept files stay beside it, and nothing is left out.
  const std::string forgersLine =
      shared::stale(journal, {hidden(c, c.pair[0], 1, "old"), hidden(c, c.pair[1], 3, "old")}) + '\n';
  // Root's fixture writes the slot, and the forger starts last, on what
  // stands then.
  for (const test::TestUser& who : {test::thirdUser(), shared::user(0), test::secondUser()}) {
    SCOPED_TRACE(who.uid);
    const bool forger = who.uid == test::secondUser().uid;
    const bool saves = who.uid == 0;
    const bool pairStands = c.rootsPair || forger;
    const std::string before = shared::standing(folder);
    // Where root's pair never stood, a read finds no file until root's
    // fixture writes one, and so does the floor tool.
    EXPECT_EQ(seenBy(who, folder, saves),
              (forger ? forgersLine : "") + "left out:\ngrid: " +
                  (pairStands ? "present present\nread" : "missing missing\nread: error 63") +
                  "\nfloors: " + (forger ? "0" : "1") + (saves ? "\nfixture: 0" : ""));
    EXPECT_EQ(forgersFiles(folder), his) << "no start removes or changes a file of the forger's";
    if (!saves) {
      EXPECT_EQ(shared::standing(folder), before) << "nothing is acted on";
    }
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
            // A read passes over a folder or a FIFO at a name of the pair to
            // root's file in another case, which no save of the forger's made.
            Forgery{"a folder", false, {"1-s2.dat", "1-C2.DAT"}, AtName::Folder},
            Forgery{"a FIFO", false, {"1-s2.dat", "1-C2.DAT"}, AtName::Fifo},
            // Names that stand in no spelling but root's are found as a read
            // finds them: root's files, which no save of his made.
            Forgery{"both names in another case", false, {"1-s2.dat", "1-c2.dat"}, AtName::Nothing},
            Forgery{"both names in another case in a journal only its writer may read", false,
                    {"1-s2.dat", "1-c2.dat"}, AtName::Nothing, true},
            Forgery{"both names in another case beside no pair", false, {"1-s2.dat", "1-c2.dat"}, AtName::Nothing,
                    false, false, false, false}),
        testing::Values(Modes{01777, 01777}, Modes{0777, 0777}, Modes{01777, 0755})),
    [](const testing::TestParamInfo<std::tuple<Forgery, Modes>>& info) {
      const Modes modes = std::get<1>(info.param);
      return test::caseName(std::get<0>(info.param).what) +
             (modes.then == 0755 ? "MadeRootsAlone" : (modes.then & S_ISVTX) ? "Sticky" : "Open");
    });

}  // namespace
}  // namespace tarno::platform
