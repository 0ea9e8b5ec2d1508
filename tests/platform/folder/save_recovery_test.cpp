// What another user leaves in a shared folder for this user's recovery of
// interrupted saves: his journal, whatever it records, is no evidence of
// this user's saves, so this user's start leaves it as it stands, touches
// nothing it names and says nothing of it; its writer's own start says once
// what it makes of it, and a journal of this user's that records what no
// save of his leaves, or stands where his save did not write it, is left
// as it stands with a line.

#include "platform/folder/save_recovery.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/save_journal.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;
using shared::contents;
using shared::listing;
using shared::notAJournal;

/// The steps of a save of a pair made anew up to both new files in place:
/// each written whole, the journal, each renamed. Killed there, it leaves
/// its journal and nothing hidden beside it.
constexpr int kNewPairInPlace = 5;

/// The token of a hidden name a save made.
std::string tokenOf(const std::string& hidden) { return hidden.substr(hidden.size() - 16); }

/// Points the first file of `f`'s journal at `target`, a name whose hidden
/// files the save would make beside a file called `end`.
void names(RecordedFile& f, const std::string& target, const std::string& end) {
  const std::string token = tokenOf(f.temporary);
  f.named = target;
  f.temporary = "." + end + ".tmp-" + token;
  f.kept = "." + end + ".old-" + token;
}

/// The journal of `writer`'s save of a pair made anew in `folder`, killed
/// before it removed its journal, then changed by `forge` (its first file)
/// as anyone who may write it could change it.
fs::path forgedJournal(const fs::path& folder, const test::TestUser& writer,
                       const std::function<void(RecordedFile&)>& forge) {
  EXPECT_EQ(shared::savePairAs(writer, folder, "new", kNewPairInPlace), "stopped");
  const fs::path journal = shared::theJournalIn(folder);
  JournalRecord record = shared::recordOf(journal);
  if (!record.files.empty()) forge(record.files.front());
  // Written into the file that stands, which stays its writer's: a sticky
  // folder may refuse opening another user's file there to create it.
  const std::string text = shared::textOf(record);
  const int fd = ::open(journal.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW);
  EXPECT_GE(fd, 0) << journal;
  EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(fd);
  return journal;
}

/// A journal the second user's save wrote in a folder every user may
/// write, its first file then pointed at `v.txt` in a way that `name`
/// gives: from the folder, or from `victims`, a folder outside it that only
/// this user may write or, `writersVictim`, one where `v.txt` is the second
/// user's own. The journal records that very file as the one its save
/// made, so that only where the name leads tells it from a save's. This
/// user's start says nothing of it; its writer's calls it none of this
/// program's; neither touches what it names.
struct Forged {
  std::string what;
  std::function<std::string(const fs::path& folder, const fs::path& victims)> name;
  bool writersVictim = false;

  friend void PrintTo(const Forged& c, std::ostream* out) { *out << c.what; }
};

class AForgedJournal : public testing::TestWithParam<Forged> {};

TEST_P(AForgedJournal, LeavesWhatItNamesOutsideTheFolder) {
  const Forged& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path victims = root.path() / "victims";
  shared::folder(folder, shared::user(0), 0777);
  shared::folder(victims, shared::user(0), c.writersVictim ? 0777 : 0755);
  shared::put(victims / "v.txt", "kept outside", c.writersVictim ? nobody : shared::user(0));
  const fs::path journal = forgedJournal(folder, nobody, [&](RecordedFile& f) {
    names(f, c.name(folder, victims), "v.txt");
    f.folder = shared::identityOf(victims);
    f.made = shared::identityOf(victims / "v.txt");
  });
  const std::set<std::string> before = listing(folder);

  for (const auto& [who, line] : {std::pair{std::optional<test::TestUser>(), std::string()},
                                  std::pair{std::optional(nobody), notAJournal(journal) + '\n'}}) {
    SCOPED_TRACE(who ? "its writer" : "this user");
    EXPECT_EQ(shared::startIn(folder, who), line + "runs");
    EXPECT_EQ(contents(victims / "v.txt"), "kept outside");
    EXPECT_EQ(listing(folder), before);
  }
}

/// A link `v.txt` in the folder to the victims' file, made by `owner`.
std::string linkMadeBy(const test::TestUser& owner, const fs::path& folder, const fs::path& victims) {
  shared::link(victims / "v.txt", folder / "v.txt", owner);
  return "v.txt";
}

INSTANTIATE_TEST_SUITE_P(
    Files, AForgedJournal,
    testing::Values(
        Forged{"a full path outside the folder",
               [](const fs::path&, const fs::path& victims) { return (victims / "v.txt").string(); }},
        Forged{"a name that climbs out of the folder",
               [](const fs::path&, const fs::path&) { return std::string("../victims/v.txt"); }},
        // Outside the folder even a file its writer could remove is left.
        Forged{"a full path to the writer's own file outside the folder",
               [](const fs::path&, const fs::path& victims) { return (victims / "v.txt").string(); }, true},
        Forged{"a name that climbs out of the folder to the writer's own file",
               [](const fs::path&, const fs::path&) { return std::string("../victims/v.txt"); }, true},
        // No save follows a link in a folder every user may rename in.
        Forged{"its writer's link out of the folder",
               [](const fs::path& folder, const fs::path& victims) {
                 return linkMadeBy(test::secondUser(), folder, victims);
               }},
        Forged{"a third user's link out of the folder",
               [](const fs::path& folder, const fs::path& victims) {
                 return linkMadeBy(test::thirdUser(), folder, victims);
               }},
        Forged{"this user's link out of the folder",
               [](const fs::path& folder, const fs::path& victims) {
                 return linkMadeBy(shared::user(0), folder, victims);
               }}),
    test::NamedByWhat());

/// The same journal as its save left it is acted on by its writer's start
/// alone: root's and a third user's, which may both change every file
/// there, leave the pair it made anew as it stands, played as any pair and
/// with no word of it; its writer's own start then removes that pair, and
/// the journal.
TEST(AnotherUsersJournal, AsItsSaveLeftItIsRolledBackByItsWriterAlone) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 0777);
  forgedJournal(folder, test::secondUser(), [](RecordedFile&) {});
  ASSERT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT new");
  const std::string before = shared::standing(folder);

  for (const test::TestUser& who : {shared::user(0), test::thirdUser()}) {
    SCOPED_TRACE(who.uid);
    EXPECT_EQ(shared::meets(folder, who), "left out:\nruns");
    EXPECT_EQ(shared::standing(folder), before);
  }
  EXPECT_EQ(shared::startIn(folder, test::secondUser()), "runs");
  EXPECT_EQ(listing(folder), std::set<std::string>{});
}

/// A file of this user's that every user may write (one the program shares
/// with them, say), which another user gave a journal's name and filled
/// with the text of this user's own journal, and beside which they put
/// their own bytes at the hidden names it lists. Its owner is this user,
/// but anyone could have written it: it is none of his journals, whether
/// its first name still stands or not, so his start says nothing of it and
/// acts on nothing it names.
struct SharedFileAsJournal {
  std::string what;
  mode_t folderMode;
  bool firstNameGone;

  friend void PrintTo(const SharedFileAsJournal& c, std::ostream* out) { *out << c.what; }
};

class AFileOthersMayWriteAsAJournal : public testing::TestWithParam<SharedFileAsJournal> {};

TEST_P(AFileOthersMayWriteAsAJournal, IsNotItsOwnersJournal) {
  const SharedFileAsJournal& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), c.folderMode);
  ASSERT_EQ(shared::savePair(folder, "old"), "saved");
  // A text this user's save wrote, whose pair its own start then put back.
  ASSERT_EQ(shared::savePair(folder, "new", 3, true), "stopped");
  const std::string text = contents(shared::theJournalIn(folder));
  const JournalRecord record = shared::recordOf(shared::theJournalIn(folder));
  ASSERT_EQ(shared::startIn(folder), "runs");
  ASSERT_EQ(listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
  shared::put(folder / "SCORES", "", shared::user(0), 0666);
  const fs::path journal = folder / ".paired-save-0123456789abcdef";
  ASSERT_EQ(test::inAChild([&]() -> std::string {
              if (!test::becomeAnotherUser()) return "not another user";
              return ::link((folder / "SCORES").c_str(), journal.c_str()) == 0 ? "linked" : "not linked";
            }),
            "linked");
  if (c.firstNameGone) fs::remove(folder / "SCORES");
  ASSERT_EQ(test::inAChild([&]() -> std::string {
              if (!test::becomeAnotherUser()) return "not another user";
              std::ofstream(journal, std::ios::binary | std::ios::trunc) << text;
              for (const RecordedFile& f : record.files) std::ofstream(folder / f.kept) << "the other user's bytes";
              return "written";
            }),
            "written");

  // The hidden files it lists stand beside it, and stay for whoever wrote it.
  const std::string before = shared::standing(folder);
  EXPECT_EQ(shared::meets(folder, shared::user(0)), "left out:\nruns");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT old");
  EXPECT_EQ(shared::standing(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Files, AFileOthersMayWriteAsAJournal,
                         testing::Values(SharedFileAsJournal{"its first name gone in a 0777 folder", 0777, true},
                                         SharedFileAsJournal{"its first name gone in a sticky folder", 01777, true},
                                         SharedFileAsJournal{"with its first name in a 0777 folder", 0777, false},
                                         SharedFileAsJournal{"with its first name in a sticky folder", 01777, false}),
                         test::NamedByWhat());

/// The second user's journal, written by their save and then changed, that
/// records files in a state no save of theirs leaves, or that no user but
/// them may read: no program acts on it, its writer's included. Root's and
/// a third user's start say nothing of it and leave nothing out, whatever
/// it names; its writer's says so once, leaving out only a pair that what
/// stands shows his save tore, and runs on.
struct Unacted {
  std::string what;
  test::TestUser folderOwner;
  mode_t folderMode;
  /// Changes the journal's first file, after it made what stands beside it
  /// in the folder.
  std::function<void(const fs::path& folder, RecordedFile& f)> forge;
  /// The line its writer's start gives, for the hidden file `kept` the forged
  /// journal keeps beside it, and whether that start leaves the pair out.
  std::function<std::string(const fs::path& journal, const std::string& kept)> writers;
  bool leftOutForItsWriter = false;
  mode_t journalMode = 0644;

  friend void PrintTo(const Unacted& c, std::ostream* out) { *out << c.what; }
};

class AJournalNoSaveLeaves : public testing::TestWithParam<Unacted> {};

TEST_P(AJournalNoSaveLeaves, IsLeftByEveryUsersProgram) {
  const Unacted& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, c.folderOwner, c.folderMode);
  const fs::path journal =
      forgedJournal(folder, test::secondUser(), [&](RecordedFile& f) { c.forge(folder, f); });
  ::chmod(journal.c_str(), c.journalMode);
  const std::string before = shared::standing(folder);

  // Only where it names a slot's pair is it read as a journal at all.
  const std::optional<JournalRecord> record = parseJournal(contents(journal), journal.filename().string());
  const std::string kept = record && !record->files.empty() ? record->files.front().kept : "";
  const std::string writers = c.writers(journal, kept) + "\nleft out:" +
                              (c.leftOutForItsWriter ? " 1-C2.DAT 1-S2.DAT" : "") + "\nruns";
  for (const auto& [who, said] : {std::pair{shared::user(0), std::string("left out:\nruns")},
                                  std::pair{test::secondUser(), writers},
                                  std::pair{test::thirdUser(), std::string("left out:\nruns")}}) {
    SCOPED_TRACE(who.uid);
    EXPECT_EQ(shared::meets(folder, who), said);
    EXPECT_EQ(shared::standing(folder), before);
  }
}

/// This user's scenario file in `folder`.
HostEntry thisUsersScenario(const fs::path& folder) {
  shared::put(folder / "1-S2.DAT", "this user's scenario", shared::user(0));
  return shared::identityOf(folder / "1-S2.DAT");
}

/// The line where its text names no slot's pair; its writer may remove it.
std::string notOne(const fs::path& journal, const std::string&) { return notAJournal(journal); }

/// It says the file existed, but neither it nor its kept old file stands.
void ghost(const fs::path&, RecordedFile& f) {
  names(f, "ghost.DAT", "ghost.DAT");
  f.existed = true;
  f.old = f.made;
}

const std::vector<std::string> kPair{"1-S2.DAT", "1-C2.DAT"};

INSTANTIATE_TEST_SUITE_P(
    Files, AJournalNoSaveLeaves,
    testing::Values(
        Unacted{"a ghost in a 0777 folder", shared::user(0), 0777, ghost, notOne},
        // The host lets only its writer, the folder's owner and root remove
        // it, which no longer tells the lines apart: only its writer hears
        // of it, and he may remove it in either.
        Unacted{"a ghost in a sticky folder", shared::user(0), 01777, ghost, notOne},
        // One a user may not read is as silent for him as one he may: only
        // its writer reads what it names.
        Unacted{"one only its writer may read, naming a path", shared::user(0), 0777,
                [](const fs::path&, RecordedFile& f) { names(f, "/etc/passwd", "passwd"); }, notOne, false, 0600},
        // The writer's sticky folder: they could replace this user's file
        // themselves, but no save of theirs puts a kept file over another
        // user's file, nor takes it for its own new file. His save's own
        // new file of the pair stands at the other name: for him alone the
        // pair, torn as it stands, is left out.
        Unacted{"the writer's file over this user's, in the writer's sticky folder", test::secondUser(), 01777,
                [](const fs::path& folder, RecordedFile& f) {
                  names(f, "1-S2.DAT", "1-S2.DAT");
                  f.made = thisUsersScenario(folder);
                  shared::put(folder / f.kept, "the other user's bytes", test::secondUser());
                  f.existed = true;
                  f.old = shared::identityOf(folder / f.kept);
                },
                [](const fs::path& journal, const std::string& kept) { return shared::stale(journal, {kept}, kPair); },
                true},
        // His save's own new file of the pair stands beside this user's
        // file, which his journal takes for its other one.
        Unacted{"this user's file removed as the writer's new one", test::secondUser(), 01777,
                [](const fs::path& folder, RecordedFile& f) {
                  names(f, "1-S2.DAT", "1-S2.DAT");
                  f.made = thisUsersScenario(folder);
                },
                [](const fs::path& journal, const std::string&) { return shared::stale(journal, {}, kPair); }, true}),
    test::NamedByWhat());

/// The second user's journal whose first file no save of theirs could have
/// replaced: one whose hidden names no folder holds, or one that leads
/// through this user's link in a folder every user may rename in. Neither
/// keeps this user's program, a third user's or its writer's from running;
/// only its writer hears of it.
struct Unreachable {
  std::string what;
  std::function<void(const fs::path& folder, const fs::path& outside, RecordedFile& f)> forge;

  friend void PrintTo(const Unreachable& c, std::ostream* out) { *out << c.what; }
};

class AJournalNoSaveOfItsWriterCouldAct : public testing::TestWithParam<Unreachable> {};

TEST_P(AJournalNoSaveOfItsWriterCouldAct, RefusesNoProgram) {
  const Unreachable& c = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path outside = root.path() / "outside";
  shared::folder(folder, shared::user(0), 0777);
  shared::folder(outside, shared::user(0), 0755);
  shared::put(outside / "private.DAT", "this user's", shared::user(0));
  const fs::path journal =
      forgedJournal(folder, test::secondUser(), [&](RecordedFile& f) { c.forge(folder, outside, f); });
  const std::set<std::string> before = listing(folder);

  for (const auto& [who, starter, line] :
       {std::tuple{"this user", std::optional<test::TestUser>(), std::string()},
        std::tuple{"a third user", std::optional(test::thirdUser()), std::string()},
        std::tuple{"its writer", std::optional(test::secondUser()), notAJournal(journal) + '\n'}}) {
    SCOPED_TRACE(who);
    EXPECT_EQ(shared::startIn(folder, starter), line + "runs");
    EXPECT_EQ(listing(folder), before);
    EXPECT_EQ(contents(outside / "private.DAT"), "this user's");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, AJournalNoSaveOfItsWriterCouldAct,
    testing::Values(Unreachable{"hidden names longer than a folder holds",
                                [](const fs::path&, const fs::path&, RecordedFile& f) {
                                  const std::string longest = std::string(246, 'x') + ".DAT";
                                  names(f, longest, longest);
                                }},
                    Unreachable{"this user's link in a 0777 folder",
                                [](const fs::path& folder, const fs::path& outside, RecordedFile& f) {
                                  shared::link(outside / "private.DAT", folder / "L.DAT", shared::user(0));
                                  names(f, "L.DAT", "private.DAT");
                                  f.folder = shared::identityOf(outside);
                                  f.made = shared::identityOf(outside / "private.DAT");
                                }}),
    test::NamedByWhat());

/// Any number of forged journals: this user's start goes through each,
/// acts on none and says nothing of them; their writer's acts on none and
/// says so once for each; and the program runs.
TEST(ForgedJournals, ThousandsAreEachLeftWithALine) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  constexpr int kJournals = 2000;
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 0777);
  const std::string passwd = contents("/etc/passwd");
  const fs::path first = forgedJournal(folder, test::secondUser(), [](RecordedFile& f) {
    names(f, "/etc/passwd", "passwd");
    f.folder = shared::identityOf("/etc");
    f.made = shared::identityOf("/etc/passwd");
  });
  const std::string text = contents(first);
  fs::remove(first);
  std::set<std::string> lines;
  for (int i = 0; i < kJournals; ++i) {
    char token[17];
    std::snprintf(token, sizeof token, "%016x", i);
    const fs::path journal = folder / (std::string(".paired-save-") + token);
    shared::put(journal, text, test::secondUser());
    lines.insert(notAJournal(journal));
  }
  const std::set<std::string> before = listing(folder);

  {
    const FolderLock hold = test::holdFolder(folder);
    EXPECT_FALSE(hold.refused()) << hold.account();
    EXPECT_EQ(hold.notes(), std::vector<std::string>{});
  }
  EXPECT_EQ(listing(folder), before);
  std::string each;
  for (const std::string& line : lines) each += line + '\n';
  EXPECT_EQ(test::inAChild([&]() -> std::string {
              if (!test::becomeAnotherUser()) return "not another user";
              const FolderLock hold = test::holdFolder(folder);
              std::vector<std::string> notes = hold.notes();
              std::sort(notes.begin(), notes.end());
              std::string said;
              for (const std::string& note : notes) said += note + '\n';
              return said + (hold.refused() ? "refused" : "runs");
            }),
            each + "runs");
  EXPECT_EQ(listing(folder), before);
  EXPECT_EQ(contents("/etc/passwd"), passwd);
}

/// This user's save, killed once its journal took its name and before it
/// moved the old files aside (a file system without hard links), and the
/// second user, who read in the journal where they go, put files of their
/// own there: this user's start puts none of them over this user's pair,
/// which stands whole, and says so of its journal, which his next save of
/// the slot removes, leaving the second user's files.
class KeptNamesTakenByAnotherUser : public testing::TestWithParam<mode_t> {};

TEST_P(KeptNamesTakenByAnotherUser, LeaveThisUsersPairAsItIs) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), GetParam());
  ASSERT_EQ(shared::savePair(folder, "old"), "saved");
  ASSERT_EQ(shared::savePair(folder, "new", 3, true), "stopped");
  const fs::path journal = shared::theJournalIn(folder);
  const JournalRecord record = shared::recordOf(journal);
  ASSERT_EQ(record.files.size(), 2u);
  ASSERT_EQ(test::inAChild([&]() -> std::string {
              if (!test::becomeAnotherUser()) return "not another user";
              for (const RecordedFile& f : record.files) {
                std::ofstream(folder / f.kept) << "the other user's " + f.named;
                if (!fs::exists(folder / f.kept)) return "not put";
              }
              return "put";
            }),
            "put");

  std::vector<std::string> beside;
  for (const RecordedFile& f : record.files) beside.insert(beside.end(), {f.temporary, f.kept});
  EXPECT_EQ(shared::meets(folder, shared::user(0)), shared::stale(journal, beside) + "\nleft out:\nruns");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT old");

  ASSERT_EQ(shared::savePair(folder, "newer"), "saved");
  EXPECT_FALSE(fs::exists(journal));
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT newer");
  EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT newer");
  for (const RecordedFile& f : record.files) {
    EXPECT_EQ(contents(folder / f.kept), "the other user's " + f.named);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, KeptNamesTakenByAnotherUser, testing::Values(0777, 01777),
                         [](const testing::TestParamInfo<mode_t>& info) {
                           return info.param == 0777 ? std::string("InA0777Folder") : std::string("InAStickyFolder");
                         });

/// This user's save in a folder every user may write, killed between its
/// renames, whose journal and kept files the second user moved into
/// another folder of this user's, where a scenario of the same names
/// stands: the start there leaves that scenario as it is, and offers it.
/// Moved back, the journal rolls its own pair back.
TEST(AJournalMovedToAnotherFolder, LeavesTheScenarioThereAsItIs) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path a = root.path() / "a";
  const fs::path b = root.path() / "b";
  shared::folder(a, shared::user(0), 0777);
  shared::folder(b, shared::user(0), 01777);
  ASSERT_EQ(shared::savePair(a, "old"), "saved");
  ASSERT_EQ(shared::savePair(a, "new", 6), "stopped");
  ASSERT_EQ(contents(a / "1-S2.DAT"), "1-S2.DAT new") << "torn";
  ASSERT_EQ(shared::savePair(b, "of the other scenario"), "saved");
  const fs::path journal = shared::theJournalIn(a);
  const JournalRecord record = shared::recordOf(journal);
  std::vector<std::string> moved{journal.filename().string()};
  for (const RecordedFile& f : record.files) moved.push_back(f.kept);
  const auto move = [&](const fs::path& from, const fs::path& to) {
    return test::inAChild([&]() -> std::string {
      if (!test::becomeAnotherUser()) return "not another user";
      for (const std::string& name : moved) {
        if (::rename((from / name).c_str(), (to / name).c_str()) != 0) return "not moved: " + name;
      }
      return "moved";
    });
  };
  ASSERT_EQ(move(a, b), "moved");

  // Moved, the journal may name another scenario's files: it is left with
  // them, and its line gives no rename.
  const std::vector<std::string> kept{record.files[0].kept, record.files[1].kept};
  EXPECT_EQ(shared::meets(b, shared::user(0)), shared::stale(b / journal.filename(), kept) + "\nleft out:\nruns");
  EXPECT_EQ(contents(b / "1-S2.DAT"), "1-S2.DAT of the other scenario");
  EXPECT_EQ(contents(b / "1-C2.DAT"), "1-C2.DAT of the other scenario");

  // Only root may move them back out of the sticky folder.
  for (const std::string& name : moved) fs::rename(b / name, a / name);
  EXPECT_EQ(shared::startIn(a), "runs");
  EXPECT_EQ(contents(a / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(contents(a / "1-C2.DAT"), "1-C2.DAT old");
  EXPECT_EQ(listing(a), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
}

/// Another user's link, at a slot's name or at a folder on the way of this
/// user's own link, leads the recovery's look for leftovers nowhere: the
/// hidden-looking files there stay.
TEST(AnotherUsersLink, LeadsTheRecoveryOutOfTheFolderNowhere) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  struct Case {
    const char* what;
    /// Links the folder's `2-S2.DAT` to `x.DAT` in `victims` through `club`.
    std::function<void(const fs::path& folder, const fs::path& club, const fs::path& victims)> make;
  };
  const test::TestUser nobody = test::secondUser();
  const std::vector<Case> cases{
      {"at the slot's name",
       [&](const fs::path& folder, const fs::path&, const fs::path& victims) {
         shared::link(victims / "x.DAT", folder / "2-S2.DAT", nobody);
       }},
      // The link was this user's own, into a folder every user may write,
      // where another user put a link of theirs in the place of a folder.
      {"at a folder on the way",
       [&](const fs::path& folder, const fs::path& club, const fs::path& victims) {
         shared::link(club / "keep" / "x.DAT", folder / "2-S2.DAT", shared::user(0));
         shared::link(victims, club / "keep", nobody);
       }},
  };
  const std::string leftover = ".x.DAT.tmp-0123456789abcdef";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    test::TempFolder club;
    test::TempFolder victims;
    fs::permissions(club.path(), fs::perms::all);
    std::ofstream(victims.path() / "x.DAT") << "kept";
    std::ofstream(victims.path() / leftover) << "looks like a leftover";
    c.make(folder.path(), club.path(), victims.path());
    EXPECT_TRUE(recoverInterruptedSaves(test::reachFolder(folder.path()), Holding::Held).lines.empty());
    EXPECT_EQ(contents(victims.path() / leftover), "looks like a leftover");
  }
}

/// A folder at a journal's name, the second user's, holding a file of his:
/// no program calls it one that may be removed, which a plain removal
/// cannot do, nor tells a user to ask anyone; it is no journal, and no
/// start says a word of it, its owner's included.
TEST(AFolderAtAJournalsName, IsNeverCalledRemovable) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser nobody = test::secondUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 0777);
  const fs::path journal = folder / ".paired-save-0123456789abcdef";
  shared::folder(journal, nobody, 0755);
  shared::put(journal / "his", "his", nobody);
  const std::string before = shared::standing(folder);
  for (const auto& [what, starter] : {std::pair{"root", shared::user(0)}, std::pair{"its owner", nobody},
                                      std::pair{"a third user", test::thirdUser()}}) {
    SCOPED_TRACE(what);
    EXPECT_EQ(shared::startIn(folder, starter), "runs");
    EXPECT_EQ(shared::standing(folder), before);
  }
}

}  // namespace
}  // namespace tarno::platform
