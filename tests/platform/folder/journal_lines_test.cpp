// What each user's start says of a journal it leaves: only the writer's own
// start speaks of it, and either puts his pair right or names what it leaves
// out, why, and the fix that puts it back; another user's start says nothing
// of it and leaves nothing out.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/printable.hpp"
#include "platform/files.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/save_journal.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
#include "support/immutable_mark.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;
using shared::PairBehindLinks;
using shared::contents;

/// The folder a start runs in, and a folder of the writer's beside it.
struct Folders {
  fs::path shared;
  fs::path far;
};

/// What a start said of the journal `journal`, whose record is `record`.
using Said = std::function<std::string(const fs::path& journal, const JournalRecord& record)>;

/// A journal left by a save, then a change its writer made; and what the
/// start of each user, in turn, says.
struct LeftSave {
  std::string what;
  std::function<void(const Folders&)> make;
  /// The starts in turn, each with what it says (its lines, then the
  /// names left out) and whether the pair is the old one after it.
  std::vector<std::pair<test::TestUser, Said>> starts;

  friend void PrintTo(const LeftSave& c, std::ostream* out) { *out << c.what; }
};

/// The recorded names of the pair, and as the start lists them.
std::vector<std::string> recorded(const JournalRecord& record) {
  std::vector<std::string> names;
  for (const RecordedFile& f : record.files) names.push_back(f.named);
  return names;
}
const std::string kBothLeftOut = "\nleft out: 1-C2.DAT 1-S2.DAT\nruns";
const std::string kNoneLeftOut = "left out:\nruns";

test::TestUser nobody() { return test::secondUser(); }
test::TestUser daemonUser() { return test::thirdUser(); }

/// The writer's pair saved whole, then saved again and stopped after
/// `step`.
void stoppedSave(const fs::path& folder, const test::TestUser& writer, int step) {
  ASSERT_EQ(shared::savePairAs(writer, folder, "old"), "saved");
  ASSERT_EQ(shared::savePairAs(writer, folder, "new", step), "stopped");
}

/// The end of the writer's own line where others may write `far`, his folder
/// his walk went into.
std::string othersMayWrite(const fs::path& far) {
  return "; others may write " + far.string() + ": after chmod go-w " + far.string() +
         " this user's start puts it right";
}

/// The end of the line where `folder`'s write bit, the reader's own, is off.
std::string hisWriteBit(const fs::path& folder) {
  return "; " + folder.string() + " may not be written: its write bit is this user's to give back";
}

class ALeftSave : public testing::TestWithParam<LeftSave> {};

TEST_P(ALeftSave, IsSaidTrulyToEveryUser) {
  const LeftSave& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const Folders folders{root.path() / "shared", root.path() / "far"};
  c.make(folders);
  if (HasFatalFailure()) return;
  const fs::path journal = shared::theJournalIn(folders.shared);
  const JournalRecord record = shared::recordOf(journal);
  for (const auto& [who, said] : c.starts) {
    SCOPED_TRACE(who.uid);
    const std::string lines = shared::meets(folders.shared, who);
    EXPECT_EQ(lines, said(journal, record));
    EXPECT_EQ(lines.find("starts the program"), std::string::npos) << "no line promises another start";
  }
}

/// A start that says nothing and leaves nothing out: one that puts its own pair right, or another user's, for whom
/// the journal is no evidence.
Said saysNothing() {
  return [](const fs::path&, const JournalRecord&) { return kNoneLeftOut; };
}

/// Why a start that does not hold its folder put nothing right.
const std::string kNotHeld = "this program does not hold its folder";

INSTANTIATE_TEST_SUITE_P(
    Files, ALeftSave,
    testing::Values(
        // His save went through his link while the far folder was his alone;
        // now others may write it, and no program of his goes there.
        LeftSave{"through his link into a folder others may now write",
                 [](const Folders& f) {
                   shared::folder(f.shared, nobody(), 0755);
                   shared::folder(f.far, nobody(), 0755);
                   shared::link("../far/1-S2.DAT", f.shared / "1-S2.DAT", nobody());
                   stoppedSave(f.shared, nobody(), shared::kFirstRenamed);
                   ::chmod(f.far.c_str(), 01777);
                 },
                 {{daemonUser(), saysNothing()},
                  {nobody(),
                   [](const fs::path& j, const JournalRecord& r) {
                     return shared::ownTorn(j, recorded(r), "this program may not go where it leads", {},
                                            othersMayWrite(j.parent_path().parent_path() / "far")) +
                            kBothLeftOut;
                   }},
                  {shared::user(0), saysNothing()}}},
        // He took his own write bit off after the kill: his start, which
        // cannot lock the folder, acts on nothing and says that the write bit
        // is his to give back; root's start leaves his journal alone.
        LeftSave{"in his folder he may no longer write",
                 [](const Folders& f) {
                   shared::folder(f.shared, nobody(), 0755);
                   stoppedSave(f.shared, nobody(), shared::kFirstRenamed);
                   ::chmod(f.shared.c_str(), 0555);
                 },
                 {{daemonUser(), saysNothing()},
                  {nobody(),
                   [](const fs::path& j, const JournalRecord& r) {
                     return shared::ownTorn(j, recorded(r), kNotHeld, {}, hisWriteBit(j.parent_path())) +
                            kBothLeftOut;
                   }},
                  {shared::user(0), saysNothing()},
                  {nobody(),
                   [](const fs::path& j, const JournalRecord& r) {
                     return shared::ownTorn(j, recorded(r), kNotHeld, {}, hisWriteBit(j.parent_path())) +
                            kBothLeftOut;
                   }}}},
        // Nothing of a save stands beside it: root's own start judges it
        // where his link leads, rolls nothing back and leaves nothing out;
        // another user's start says nothing of it.
        LeftSave{"root's journal naming his own link, nothing beside it",
                 [](const Folders& f) {
                   shared::folder(f.shared, shared::user(0), 0755);
                   shared::folder(f.far, shared::user(0), 0755);
                   stoppedSave(f.shared, shared::user(0), shared::kJournalWritten);
                   for (const std::string& name : shared::listing(f.shared)) {
                     if (name.starts_with(".1-")) fs::remove(f.shared / name);
                   }
                   fs::rename(f.shared / "1-S2.DAT", f.far / "1-S2.DAT");
                   shared::link("../far/1-S2.DAT", f.shared / "1-S2.DAT", shared::user(0));
                 },
                 {{daemonUser(), saysNothing()},
                  {shared::user(0),
                   [](const fs::path& j, const JournalRecord&) { return shared::stale(j) + "\n" + kNoneLeftOut; }},
                  {nobody(), saysNothing()}}},
        // A journal no one else may read is no one else's evidence: their
        // starts offer the pair as it stands; root's puts it right.
        LeftSave{"root's torn save whose journal only he may read",
                 [](const Folders& f) {
                   shared::folder(f.shared, shared::user(0), 01777);
                   stoppedSave(f.shared, shared::user(0), shared::kFirstRenamed);
                   ::chmod(shared::theJournalIn(f.shared).c_str(), 0600);
                 },
                 {{daemonUser(), saysNothing()}, {nobody(), saysNothing()}, {shared::user(0), saysNothing()}}}),
    test::NamedByWhat());

/// What stands in the way of putting a writer's torn pair back, the line his
/// own start gives for it, and the fix that line gives, done as printed.
struct Hindered {
  std::string what;
  test::TestUser writer;
  /// Makes the pair and what stands in the way; why it cannot, empty where it did.
  std::function<std::string(const Folders&)> make;
  /// The folder is mounted read-only in the start's own mount namespace.
  bool readOnlyMount;
  std::function<std::string(const fs::path& journal, const JournalRecord& record)> end;
  /// The reason the line gives in brackets.
  std::string reason;
  /// The fix, done as the line says, but for the mount, which root remounts.
  std::function<void(const Folders&)> fix;

  friend void PrintTo(const Hindered& c, std::ostream* out) { *out << c.what; }
};

/// Whether `path` took `sign` (+i, -i) of `chattr`.
bool marked(const fs::path& path, const std::string& sign) {
  return std::system(("chattr " + sign + " '" + path.string() + "' 2>/dev/null").c_str()) == 0;
}

/// The writer's folder and far folder, his pair saved whole, then stopped
/// with its first new file in place (a new pair where `anew`).
std::string tornIn(const Folders& f, const test::TestUser& writer, bool anew = false) {
  shared::folder(f.shared, writer, 0755);
  const bool stopped = (anew || shared::savePairAs(writer, f.shared, "old") == "saved") &&
                       shared::savePairAs(writer, f.shared, "new", anew ? shared::kFirstNewInPlace
                                                                        : shared::kFirstRenamed) == "stopped";
  return stopped ? "" : "the save did not stop where asked";
}

/// The same with the pair's system file his link into his far folder,
/// which others may then write.
std::string tornBehindHisLink(const Folders& f, const test::TestUser& writer) {
  shared::folder(f.shared, writer, 0755);
  shared::folder(f.far, writer, 0755);
  shared::link("../far/1-S2.DAT", f.shared / "1-S2.DAT", writer);
  const std::string why = tornIn(f, writer);
  ::chmod(f.far.c_str(), 01777);
  return why;
}

/// The same, and then `path` (in `f`) marked immutable.
std::function<std::string(const Folders&)> tornAndMarked(const test::TestUser& writer,
                                                         const std::function<fs::path(const Folders&)>& path) {
  return [writer, path](const Folders& f) {
    const std::string why = tornIn(f, writer);
    return !why.empty() ? why : marked(path(f), "+i") ? "" : "no immutable mark here";
  };
}

class AHinderedPair : public testing::TestWithParam<Hindered> {};

TEST_P(AHinderedPair, IsNamedAsTheHostShowsItAndTheFixItGivesPutsItBack) {
  const Hindered& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const Folders f{root.path() / "shared", root.path() / "far"};
  if (const std::string why = c.make(f); !why.empty()) GTEST_SKIP() << why;
  const fs::path journal = shared::theJournalIn(f.shared);
  const JournalRecord record = shared::recordOf(journal);
  const std::string said = test::inAChild([&]() -> std::string {
    const auto remount = [&](unsigned long readOnly) {
      return ::mount(nullptr, f.shared.c_str(), nullptr, MS_REMOUNT | MS_BIND | readOnly, nullptr) == 0;
    };
    if (c.readOnlyMount && (!test::whyNoMountOfItsOwn(f.shared).empty() || !remount(MS_RDONLY))) return "no mount";
    const std::string first = shared::meets(f.shared, c.writer);
    if (c.readOnlyMount && !remount(0)) return "no remount";
    c.fix(f);
    return first + "\nthen:\n" + shared::meets(f.shared, c.writer);
  });
  if (said == "no mount") GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(said, shared::ownTorn(journal, recorded(record), c.reason, {},
                                  c.end(journal, record)) +
                      kBothLeftOut + "\nthen:\n" + kNoneLeftOut);
  EXPECT_EQ(contents(f.shared / "1-S2.DAT") + ", " + contents(f.shared / "1-C2.DAT"),
            record.files[0].existed ? "1-S2.DAT old, 1-C2.DAT old" : ", ");
  EXPECT_TRUE(shared::journalsIn(f.shared).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AHinderedPair,
    testing::Values(
        Hindered{"his new pair in his folder he made read-only", nobody(),
                 [](const Folders& f) {
                   const std::string why = tornIn(f, nobody(), true);
                   ::chmod(f.shared.c_str(), 0555);
                   return why;
                 },
                 false, [](const fs::path& j, const JournalRecord&) { return hisWriteBit(j.parent_path()); },
                 kNotHeld,
                 [](const Folders& f) { ::chmod(f.shared.c_str(), 0755); }},
        Hindered{"root's folder marked immutable", shared::user(0),
                 tornAndMarked(shared::user(0), [](const Folders& f) { return f.shared; }), false,
                 [](const fs::path& j, const JournalRecord&) {
                   return "; " + j.parent_path().string() + " is marked immutable";
                 },
                 kNotHeld, [](const Folders& f) { marked(f.shared, "-i"); }},
        Hindered{"root's folder on a read-only mount", shared::user(0),
                 [](const Folders& f) { return tornIn(f, shared::user(0)); }, true,
                 [](const fs::path& j, const JournalRecord&) {
                   return "; " + j.parent_path().string() + " is on a file system mounted read-only";
                 },
                 kNotHeld, [](const Folders&) {}},
        // The roll-back put the system file back and was refused the rest:
        // the line names no rename of a kept file that is gone.
        Hindered{"root's old user file marked immutable, half put back", shared::user(0),
                 tornAndMarked(shared::user(0), [](const Folders& f) { return f.shared / "1-C2.DAT"; }), false,
                 [](const fs::path&, const JournalRecord&) {
                   return std::string("; 1-S2.DAT was put back; 1-C2.DAT is marked immutable");
                 },
                 std::generic_category().message(EPERM), [](const Folders& f) { marked(f.shared / "1-C2.DAT", "-i"); }},
        Hindered{"his old user file marked immutable by root, half put back", nobody(),
                 tornAndMarked(nobody(), [](const Folders& f) { return f.shared / "1-C2.DAT"; }), false,
                 [](const fs::path&, const JournalRecord&) {
                   return std::string("; 1-S2.DAT was put back; 1-C2.DAT is marked immutable; ask root to take the "
                                      "mark off");
                 },
                 std::generic_category().message(EPERM), [](const Folders& f) { marked(f.shared / "1-C2.DAT", "-i"); }},
        // Nobody else may put these right: the writer's line says how.
        Hindered{"his far folder that others may write", nobody(),
                 [](const Folders& f) { return tornBehindHisLink(f, nobody()); }, false,
                 [](const fs::path& j, const JournalRecord&) {
                   return othersMayWrite(j.parent_path().parent_path() / "far");
                 },
                 "this program may not go where it leads", [](const Folders& f) { ::chmod(f.far.c_str(), 01755); }},
        Hindered{"root's far folder that others may write", shared::user(0),
                 [](const Folders& f) { return tornBehindHisLink(f, shared::user(0)); }, false,
                 [](const fs::path& j, const JournalRecord&) {
                   return othersMayWrite(j.parent_path().parent_path() / "far");
                 },
                 "this program may not go where it leads", [](const Folders& f) { ::chmod(f.far.c_str(), 01755); }}),
    test::NamedByWhat());

/// A folder's name with a backslash in it, as a line prints it: typed with
/// each `\xNN` as that byte, the rename the line gives names the files. The
/// start, in its folder marked immutable, holds no lock and so acts on
/// nothing; the far folder stands in no one's way.
TEST(Files, ABackslashInAPrintedNameIsEscapedAndTheRenameTypedSoPutsThePairBack) {
  test::TempFolder root;
  const fs::path folder = root.path() / "scenarios";
  const fs::path far = root.path() / "far\\x41";
  fs::create_directories(folder);
  fs::create_directories(far);
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) fs::create_symlink(fs::path("../far\\x41") / name, folder / name);
  ASSERT_EQ(shared::savePair(folder, "old"), "saved");
  ASSERT_EQ(shared::savePair(folder, "new", shared::kFirstRenamed), "stopped");
  const fs::path journal = shared::theJournalIn(folder);
  const JournalRecord record = shared::recordOf(journal);
  const std::string farShown = root.path().string() + "/far\\x5cx41/";

  std::optional<test::ImmutableMark> mark(std::in_place, folder);
  if (!mark->marked()) GTEST_SKIP() << "this file system keeps no immutable mark";
  const std::string said = shared::startIn(folder);
  mark.reset();
  const std::string rename = "; to put the pair back by hand, rename ";
  EXPECT_EQ(said, folder.string() + " cannot be written (" + std::generic_category().message(EPERM) +
                      "): nothing keeps a second program out of it\n" +
                      shared::ownTorn(journal, recorded(record), kNotHeld,
                                      {{farShown + record.files[0].kept, farShown + record.files[0].named}}) +
                      "\nruns");
  // Each name typed as printed: every `\xNN` that byte.
  const auto typed = [](const std::string& shown) {
    std::string name;
    for (std::size_t at = 0; at < shown.size(); ++at) {
      const bool escape = shown.compare(at, 2, "\\x") == 0 && at + 3 < shown.size();
      name += escape ? static_cast<char>(std::stoi(shown.substr(at + 2, 2), nullptr, 16)) : shown[at];
      if (escape) at += 3;
    }
    return name;
  };
  const std::size_t from = said.find(rename) + rename.size();
  const std::size_t to = said.find(" to ", from);
  const std::size_t end = said.find('\n', to);
  fs::rename(typed(said.substr(from, to - from)), typed(said.substr(to + 4, end - to - 4)));
  EXPECT_EQ(contents(far / "1-S2.DAT"), "1-S2.DAT old");
}

/// This user's own journal through their links into a far folder of theirs,
/// met by a start that holds no lock (its folder marked immutable), so that
/// nothing acts on it: the line gives the rename that puts the pair back in
/// the far folder, by its path, and that rename, made as printed, does.
TEST_F(PairBehindLinks, AnOwnPairBehindLinksIsPutBackByHandInTheFarFolderAsTheLineSays) {
  ASSERT_EQ(shared::savePair(folder, "new", shared::kFirstRenamed), "stopped");
  const fs::path journal = shared::theJournalIn(folder);
  const JournalRecord record = shared::recordOf(journal);
  const fs::path kept = far / record.files[0].kept;
  const fs::path name = far / record.files[0].named;

  std::optional<test::ImmutableMark> mark(std::in_place, folder);
  if (!mark->marked()) GTEST_SKIP() << "this file system keeps no immutable mark";
  const std::string said = shared::startIn(folder);
  mark.reset();
  EXPECT_EQ(said.substr(said.find('\n') + 1),
            shared::ownTorn(journal, recorded(record), kNotHeld, {{kept.string(), name.string()}}) + "\nruns");
  fs::rename(kept, name);
  EXPECT_EQ(contents(far / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(contents(far / "1-C2.DAT"), "1-C2.DAT old");
}

/// Root's older journal in his folder that others may write, which so no
/// program acts on, whose hidden names stand, with files of his, beside
/// another name than the pair's: no rename is given, for no file there is
/// the pair's, and the next save of the slot removes the journal.
TEST(Files, ARenameByHandIsGivenOnlyForThePairsOwnKeptFiles) {
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 0777);
  ASSERT_EQ(shared::savePair(folder, "as it was"), "saved");
  const std::string stray = "R\x9b" "31mx";
  std::string text;
  std::vector<std::string> beside;
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
    const std::string serial = name[2] == 'S' ? "0" : "2";
    const std::string temporary = "." + stray + ".tmp-4242-" + serial;
    const std::string kept = "." + stray + ".old-4242-" + serial;
    for (const std::string& field : {std::string("1"), std::string(name), temporary, kept}) {
      text.append(field).push_back('\0');
    }
    shared::put(folder / kept, "his bytes", shared::user(0));
    beside.push_back(printable(kept));
  }
  text.append("end").push_back('\0');
  shared::put(folder / ".paired-save-4242", text, shared::user(0));

  EXPECT_EQ(shared::startIn(folder), shared::stale(folder / ".paired-save-4242", beside) + "\nruns");
  ASSERT_EQ(shared::savePair(folder, "later"), "saved");
  EXPECT_FALSE(fs::exists(folder / ".paired-save-4242"));
  for (const char* serial : {"0", "2"}) {
    EXPECT_EQ(contents(folder / ("." + stray + ".old-4242-" + serial)), "his bytes") << "what it kept stays";
  }
}

/// This user's save through their links into a far folder of theirs that
/// they may write and search but not read, which so cannot be locked: the
/// next start puts the pair back unguarded, as a save there goes, and never
/// calls the folder in use.
TEST(Files, AnOwnTornPairInAFarFolderThatCannotBeLockedIsPutBack) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "scenarios";
  const fs::path far = root.path() / "far";
  shared::folder(folder, nobody(), 0755);
  shared::folder(far, nobody(), 0755);
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) shared::link(fs::path("../far") / name, folder / name, nobody());
  ASSERT_EQ(shared::savePairAs(nobody(), folder, "old"), "saved");
  ::chmod(far.c_str(), 0300);
  ASSERT_EQ(shared::savePairAs(nobody(), folder, "new", shared::kFirstRenamed), "stopped");

  EXPECT_EQ(shared::meets(folder, nobody()), kNoneLeftOut);
  EXPECT_EQ(contents(far / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(contents(far / "1-C2.DAT"), "1-C2.DAT old");
  EXPECT_TRUE(shared::journalsIn(folder).empty());
}

/// A save of this user's through their links, stopped with its pair torn
/// while another program holds the far folder: the recovery the program
/// runs after it tells the journal where the start's lines go, once however
/// often the slots are looked at, and puts the pair back once that folder
/// is free.
TEST_F(PairBehindLinks, ARecoveryDuringARunTellsEachJournalOnce) {

  const FolderLock hold = test::holdFolder(folder);
  FileSystem files(hold);
  std::vector<std::string> told;
  files.setNoteSink([&](const std::string& line) { told.push_back(line); });
  files.stopSaveAfterStep(shared::kFirstRenamed);
  files.holdReplacements();
  EXPECT_THROW(
      {
        for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
          files.openOutput(name);
          files.write("new");
          files.close();
        }
        files.replaceHeld();
      },
      SaveStopped);
  const fs::path journal = shared::theJournalIn(folder);
  {
    const FolderHold held(test::reachFolder(far));
    ASSERT_TRUE(held.held());
    files.recoverInterruptedSaves();
    files.recoverInterruptedSaves();
  }
  EXPECT_EQ(told, std::vector<std::string>{journal.string() + " is a save that did not finish: " +
                                           "1-S2.DAT and 1-C2.DAT are left out while " + far.string() +
                                           " is in use by another program"});
  files.recoverInterruptedSaves();
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(contents(far / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_TRUE(shared::journalsIn(folder).empty());
}

}  // namespace
}  // namespace tarno::platform
