// What the tests of a folder that several users share make there and look
// at: files of a given owner and mode, saves stopped part-way and the
// journals they leave, and the start of a program by one of the users.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/save_journal.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform::shared {

namespace fs = std::filesystem;

/// The steps of a save of a pair whose files both stand, with hard links:
/// each new file written, each old one kept by a link, then the journal.
inline constexpr int kJournalWritten = 5;
/// One step further: the first new file in place, the pair torn.
inline constexpr int kFirstRenamed = 6;
/// A pair made anew: each new file written, the journal, the first in place.
inline constexpr int kFirstNewInPlace = 4;

/// A user of the tests by their id alone, in their own group.
inline test::TestUser user(uid_t uid) { return {uid, static_cast<gid_t>(uid), {}}; }

/// Makes `path` a file of `bytes`, owned by `owner` and of mode `mode`.
inline void put(const fs::path& path, const std::string& bytes, const test::TestUser& owner, mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary) << bytes;
  ::chown(path.c_str(), owner.uid, owner.group);
  ::chmod(path.c_str(), mode);
}

/// Makes `path` a symbolic link to `target`, made by `owner`.
inline void link(const fs::path& target, const fs::path& path, const test::TestUser& owner) {
  fs::create_symlink(target, path);
  EXPECT_EQ(::lchown(path.c_str(), owner.uid, owner.group), 0) << path;
}

/// Makes `path` a folder of `owner` with mode `mode`.
inline void folder(const fs::path& path, const test::TestUser& owner, mode_t mode) {
  fs::create_directories(path);
  ::chown(path.c_str(), owner.uid, owner.group);
  ::chmod(path.c_str(), mode);
}

inline std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline std::set<std::string> listing(const fs::path& path) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
  return names;
}

/// The names of the journals that stand in `folder`.
inline std::vector<fs::path> journalsIn(const fs::path& folder) {
  std::vector<fs::path> journals;
  for (const std::string& name : listing(folder)) {
    if (name.starts_with(".paired-save-")) journals.push_back(folder / name);
  }
  return journals;
}

/// The one journal that stands in `folder`; empty where there is not one.
inline fs::path theJournalIn(const fs::path& folder) {
  const std::vector<fs::path> journals = journalsIn(folder);
  EXPECT_EQ(journals.size(), 1u) << folder;
  return journals.size() == 1 ? journals.front() : fs::path();
}

/// What the journal at `path` records.
inline JournalRecord recordOf(const fs::path& path) {
  const std::optional<JournalRecord> record = parseJournal(contents(path), path.filename().string());
  EXPECT_TRUE(record.has_value()) << path;
  return record.value_or(JournalRecord{});
}

/// The file or folder at `path` as the host tells it, its link not followed.
inline HostEntry identityOf(const fs::path& path) {
  struct statx sx {};
  constexpr unsigned kAsked = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_INO | STATX_NLINK | STATX_BTIME;
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, kAsked, &sx) != 0) return {};
  return entryOf(sx);
}

/// The text of a journal that records `record`, laid out as a save lays it
/// out, for a journal that no save wrote.
inline std::string textOf(const JournalRecord& record) {
  const auto identity = [](const HostEntry& file) {
    if (!file.present) return std::string("-");
    std::string text = std::to_string(file.device) + ' ' + std::to_string(file.inode);
    if (file.born) text += ' ' + std::to_string(file.birthSeconds) + ' ' + std::to_string(file.birthNanoseconds);
    return text;
  };
  std::vector<std::string> fields{"tarno-journal-2", record.boot, identity(record.folder)};
  for (const RecordedFile& f : record.files) {
    fields.insert(fields.end(), {f.existed ? "1" : "0", f.named, identity(f.folder), f.temporary, identity(f.made),
                                 f.kept, identity(f.old)});
  }
  if (record.whole) fields.emplace_back("end");
  std::string text;
  for (const std::string& field : fields) text.append(field).push_back('\0');
  return text;
}

/// Saves "1-S2.DAT" and "1-C2.DAT" together in `folder` as a pair holding `text`
/// (each file's name, a space and `text`), stopped as if killed after
/// `stopAfter` steps (0: not stopped), with hard links unless `noLinks`:
/// "saved", "stopped", or why it failed.
inline std::string savePair(const fs::path& folder, const std::string& text, int stopAfter = 0, bool noLinks = false) {
  try {
    FileSystem files(test::holdFolder(folder));
    files.refuseLinks(noLinks);
    files.stopSaveAfterStep(stopAfter);
    files.holdReplacements();
    for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
      files.openOutput(name);
      files.write(std::string(name) + " " + text);
      files.close();
    }
    files.replaceHeld();
  } catch (const SaveStopped&) {
    return "stopped";
  } catch (const std::exception& e) {
    return std::string("failed: ") + e.what();
  } catch (...) {
    return "failed";
  }
  return "saved";
}

/// `folder` and `far` beside it, this user's folders, the pair's names in
/// `folder` this user's links into `far`, and the pair saved whole there
/// ("old").
class PairBehindLinks : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    fs::create_directories(far);
    for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) fs::create_symlink(fs::path("../far") / name, folder / name);
    ASSERT_EQ(savePair(folder, "old"), "saved");
  }

  test::TempFolder root;
  const fs::path folder = root.path() / "scenarios";
  const fs::path far = root.path() / "far";
};

/// The same, saved by `who` in a process of their own.
inline std::string savePairAs(const test::TestUser& who, const fs::path& folder, const std::string& text,
                              int stopAfter = 0, bool noLinks = false) {
  return test::inAChild([&]() -> std::string {
    if (!test::become(who)) return "not that user";
    return savePair(folder, text, stopAfter, noLinks);
  });
}

/// The line for a journal that no program acts on, ended by `end`: by
/// default nothing of its save stands beside it and this user may remove it.
inline std::string notAJournal(const fs::path& journal, const std::string& end = " and may be removed") {
  return journal.string() + " is not a journal this program writes: it was left as it stands" + end;
}

/// `items` as a sentence lists them.
inline std::string inWords(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  }
  return text;
}

/// Where a line sends the user to the guide's fix by hand.
inline const std::string kToTheGuide =
    "; docs/playing.md, \"What a save that did not finish leaves\", tells how to put it right by hand";

/// The line for a journal of this user's that no start rolls back, the hidden files `beside` of its save standing
/// beside it, its pair `leftOut` where that is left out as one its save tore.
inline std::string stale(const fs::path& journal, const std::vector<std::string>& beside = {},
                         const std::vector<std::string>& leftOut = {}) {
  return journal.string() + " is a save that did not finish, which no start rolls back: it was left as it stands" +
         (beside.empty() ? "" : ", and so were the files of its save beside it, " + inWords(beside)) +
         (leftOut.empty() ? "" : "; " + inWords(leftOut) + " are left out") +
         (beside.empty() && leftOut.empty() ? "" : kToTheGuide) +
         (leftOut.empty() ? "; the next save of its slot removes it" : "");
}

/// The line for this user's own torn pair `pair` that the start could not
/// put back, for the host's `reason` where it gave one, and the renames
/// `byHand` that put it back, or else `end`: by default the guide's fix.
inline std::string ownTorn(const fs::path& journal, const std::vector<std::string>& pair, const std::string& reason = "",
                           const std::vector<std::pair<std::string, std::string>>& byHand = {},
                           const std::string& end = kToTheGuide) {
  std::vector<std::string> each;
  for (const auto& [kept, name] : byHand) each.push_back(kept + " to " + name);
  return journal.string() + " is a save that did not finish, which could not be put right" +
         (reason.empty() ? "" : " (" + reason + ")") + ": " + inWords(pair) + " are left out" +
         (each.empty() ? end : "; to put the pair back by hand, rename " + inWords(each));
}

/// The line of a program refused `folder`, which process `pid` of `user`
/// holds.
inline std::string inUse(const fs::path& folder, pid_t pid, const std::string& user = userName(effectiveUser())) {
  return folder.string() + " is in use by another program: process " + std::to_string(pid) + " of " + user;
}

/// The line of a program refused `folder` by a user who may not see whether
/// process `pid`, which took the lock, holds it still.
inline std::string inUseAsLocksGive(const fs::path& folder, pid_t pid) {
  return folder.string() + " is in use by another program: /proc/locks gives process " + std::to_string(pid);
}

/// How a program started in `folder` by `who` (this user where nothing)
/// meets it: its account and its notes, a line each, and then "refused"
/// or "runs".
inline std::string startIn(const fs::path& folder, const std::optional<test::TestUser>& who = std::nullopt) {
  return test::inAChild([&]() -> std::string {
    if (who && !test::become(*who)) return "not that user";
    const FolderLock hold = test::holdFolder(folder);
    std::string said = hold.account().empty() ? "" : hold.account() + '\n';
    for (const std::string& note : hold.notes()) said.append(note).push_back('\n');
    return said + (hold.refused() ? "refused" : "runs");
  });
}

/// What a program started in `folder` by `who` says of the journals there,
/// a line each, the files it leaves out, and whether it is refused.
inline std::string meets(const fs::path& folder, const test::TestUser& who) {
  return test::inAChild([&]() -> std::string {
    if (!test::become(who)) return "not that user";
    const FolderLock hold = test::holdFolder(folder);
    std::string said;
    for (const std::string& note : hold.notes()) said += note + '\n';
    said += "left out:";
    for (const std::string& name : hold.recovery().leftOut) said += ' ' + name;
    return said + (hold.refused() ? "\nrefused" : "\nruns");
  });
}

/// The name that the folder's lock file had in earlier versions.
inline constexpr const char* kOldLockName = ".tarno-lock";

/// Everything the host says of the entry at `path` and, for a folder, of
/// what it holds, links never followed and nothing opened but a regular
/// file: what any change to it would change.
inline std::string standing(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return path.filename().string() + ": nothing\n";
  std::string said = path.filename().string() + ": mode " + std::to_string(st.st_mode) + ", owner " +
                     std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + ", inode " +
                     std::to_string(st.st_ino) + ", links " + std::to_string(st.st_nlink) + ", changed " +
                     std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec) + ", written " +
                     std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  if (S_ISREG(st.st_mode)) said += ", holding " + contents(path);
  if (S_ISLNK(st.st_mode)) said += ", leading to " + fs::read_symlink(path).string();
  said += '\n';
  if (S_ISDIR(st.st_mode)) {
    for (const std::string& name : listing(path)) said += standing(path / name);
  }
  return said;
}

/// An open file with a lock of its own, let go when it is closed.
struct LockedFile {
  explicit LockedFile(const fs::path& path) : fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << path;
  }
  ~LockedFile() { ::close(fd); }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  int fd;
};

/// What another user puts at a name of a shared folder, with `outside` a
/// folder of theirs where a link may lead.
struct Obstacle {
  std::string what;
  std::function<void(const fs::path& at, const fs::path& outside)> make;
  bool locked = false;  ///< a regular file that is held with `flock -x` meanwhile

  friend void PrintTo(const Obstacle& c, std::ostream* out) { *out << c.what; }
};

/// Each kind of thing another user may put at a name: a file no one else
/// may open, a folder that `rm -r` cannot empty, a link and a FIFO.
inline const std::vector<Obstacle>& obstacles() {
  static const std::vector<Obstacle> all{
      {"a file of theirs of mode 0600, held locked",
       [](const fs::path& at, const fs::path&) { put(at, "theirs", test::secondUser(), 0600); }, true},
      {"a folder of theirs holding a subfolder of mode 0555",
       [](const fs::path& at, const fs::path&) {
         folder(at, test::secondUser(), 0755);
         folder(at / "inside", test::secondUser(), 0555);
       }},
      {"a symbolic link of theirs to a folder of theirs",
       [](const fs::path& at, const fs::path& outside) { link(outside, at, test::secondUser()); }},
      {"a FIFO of theirs",
       [](const fs::path& at, const fs::path&) {
         ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
         ASSERT_EQ(::lchown(at.c_str(), test::secondUser().uid, test::secondUser().group), 0);
       }},
  };
  return all;
}

}  // namespace tarno::platform::shared
