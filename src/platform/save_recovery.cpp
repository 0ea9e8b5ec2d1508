#include "platform/save_recovery.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/files.hpp"
#include "platform/hidden_files.hpp"
#include "platform/link_walk.hpp"
#include "platform/save_journal.hpp"

namespace tarno::platform {

namespace {

/// Far more than a journal of two files names.
constexpr std::size_t kLongestJournal = 64 * 1024;

/// What the lock of a save's owner tells of it.
enum class Owner {
  Gone,     ///< the lock could be taken, or there is none
  Live,     ///< a program holds it
  Unknown,  ///< what stands there is not a lock this user may open
};

/// The owners of hidden files a recovery met, by folder and id: whether each
/// is gone, and the lock of each gone owner, held until the recovery ends so
/// that no new save marked with the same id starts meanwhile.
class OwnerChecks {
 public:
  OwnerChecks() = default;
  OwnerChecks(const OwnerChecks&) = delete;
  OwnerChecks& operator=(const OwnerChecks&) = delete;
  ~OwnerChecks() {
    for (const auto& [key, fd] : checked_) {
      if (fd >= 0) ::close(fd);
    }
  }

  Owner owner(const HeldFolder& folder, std::string_view pid) {
    const auto [at, added] = checked_.try_emplace(keyOf(folder, pid), kNoLockFile);
    if (!added) return at->second == kLive ? Owner::Live : at->second == kUnknown ? Owner::Unknown : Owner::Gone;
    const int fd = openRegularFile(folder, ownerLockName(pid), O_RDONLY);
    if (fd < 0) {
      // No lock file: its owner ended its saves or never got that far.
      if (errno == ENOENT) return Owner::Gone;
      at->second = kUnknown;
      return Owner::Unknown;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      at->second = kLive;
      return Owner::Live;
    }
    at->second = fd;
    return Owner::Gone;
  }

  /// Removes the lock files in `folder` of the gone owners whose files all
  /// went.
  void removeLockFiles(const HeldFolder& folder, const std::set<std::string>& stillNeeded) {
    const HostEntry self = folder.self();
    for (auto& [key, fd] : checked_) {
      const auto& [device, inode, pid] = key;
      if (fd < 0 || device != self.device || inode != self.inode || stillNeeded.contains(pid)) continue;
      folder.remove(ownerLockName(pid));
      ::close(fd);
      fd = kNoLockFile;
    }
  }

 private:
  using Key = std::tuple<dev_t, ino_t, std::string>;
  static Key keyOf(const HeldFolder& folder, std::string_view pid) {
    const HostEntry self = folder.self();
    return {self.device, self.inode, std::string(pid)};
  }

  static constexpr int kNoLockFile = -1;
  static constexpr int kLive = -2;
  static constexpr int kUnknown = -3;
  std::map<Key, int> checked_;
};

/// A journal's text and its writer, or why it is not acted on.
struct JournalFile {
  enum class Read { Whole, Gone, NotAJournal } read = Read::NotAJournal;
  std::string text;
  uid_t writer = 0;
};

/// Whether the journal `name`, the open file `st`, has a second name that
/// is its own save's hidden name, which a host that cannot rename without
/// replacing gives it for a moment as it is made.
bool secondNameIsItsOwn(const HeldFolder& folder, const std::string& name, std::string_view id, const HostEntry& st) {
  if (st.names != 2) return false;
  const std::vector<std::string> names = folder.names();
  return std::any_of(names.begin(), names.end(), [&](const std::string& other) {
    const std::optional<HostEntry> entry = folder.look(other);
    return hiddenNameOf(name, other, kTemporaryMark, id) && entry && sameFile(*entry, st);
  });
}

/// The journal `name` in `folder`. Where the folder keeps owners, its
/// owner is its writer only if no one else could have written it: a
/// regular file that only its owner may write, with no second name (a hard
/// link another user made to a file of this user's, for one).
JournalFile readJournalFile(const HeldFolder& folder, const std::string& name, std::string_view id, bool ownersKept) {
  JournalFile file;
  const int fd = openRegularFile(folder, name, O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT) file.read = JournalFile::Read::Gone;
    const std::optional<HostEntry> standing = folder.look(name);
    file.writer = standing && standing->present && ownersKept ? standing->owner : effectiveUser();
    return file;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0) {
    const HostEntry opened = entryOf(st);
    file.writer = ownersKept ? opened.owner : effectiveUser();
    const bool onlyItsOwners = (opened.mode & (S_IWGRP | S_IWOTH)) == 0 &&
                               (opened.names == 1 || secondNameIsItsOwn(folder, name, id, opened));
    if ((!ownersKept || onlyItsOwners) && readWholeFile(fd, file.text, kLongestJournal) == WholeFile::Read) {
      file.read = JournalFile::Read::Whole;
    }
  }
  ::close(fd);
  return file;
}

/// How putting one journal's save right ended: whether the journal is gone,
/// and what the user must hear of one left.
struct PutRight {
  bool finished = false;
  std::optional<LeftJournal> left;
};

PutRight putRight(const HeldFolder& folder, const std::string& name, std::string_view id,
                  const RecoveryHooks& hooks) {
  const bool ownersKept = folder.keepsOwners();
  const JournalFile file = readJournalFile(folder, name, id, ownersKept);
  const auto leave = [&](LeftJournal::Why why, bool rootMay = true) {
    return PutRight{false, LeftJournal{folder.path() / name, why, file.writer, rootMay}};
  };
  // The user's own save that cannot be put right now waits for a later
  // recovery; another user's is theirs to put right.
  const auto unfinished = [&] {
    return file.writer == effectiveUser() ? PutRight{} : leave(LeftJournal::Why::AnotherUsers);
  };
  if (file.read == JournalFile::Read::Gone) return {true, std::nullopt};
  if (file.read == JournalFile::Read::NotAJournal) return leave(LeftJournal::Why::NotOurs);
  const JournalReading reading = readJournal(file.text, folder, id, file.writer);
  switch (reading.verdict) {
    case Verdict::NotOurs:
      return leave(LeftJournal::Why::NotOurs);
    case Verdict::WritersOwn:
      return leave(LeftJournal::Why::AnotherUsers, false);
    case Verdict::Unseen:
      return unfinished();
    case Verdict::Sound:
      break;
  }
  if (hooks.betweenLookAndAct) hooks.betweenLookAndAct();
  // A journal cut short was written before any old file was touched.
  if (reading.whole && !rollBack(reading.files)) return unfinished();
  for (const PairedFile& f : reading.files) f.folder.sync();
  // A journal this user may not remove (another user's, in a sticky folder)
  // stays beside a pair that stands whole again; its writer's next program
  // finds nothing left to do.
  if (!folder.remove(name)) return {};
  folder.sync();
  return {true, std::nullopt};
}

/// `folder` and every folder one of its links leads to, where every link on
/// the way is this user's own or root's.
std::vector<HeldFolder> foldersOfSaves(const HeldFolder& folder) {
  std::vector<HeldFolder> folders{folder};
  const HostEntry self = folder.self();
  std::set<std::pair<dev_t, ino_t>> seen{{self.device, self.inode}};
  // A slot's file may be a link into another folder, where its saves leave
  // their hidden files.
  for (const std::string& name : folder.names()) {
    const std::optional<HostEntry> entry = folder.look(name);
    if (!entry || !entry->link) continue;
    NameEnd end = followLinks(folder, name, effectiveUser());
    if (end.reach != Reach::Reached) continue;
    const HostEntry linked = end.folder->self();
    if (seen.insert({linked.device, linked.inode}).second) folders.push_back(std::move(*end.folder));
  }
  return folders;
}

/// Whether hidden files of the save marked `id` stand among `names`.
bool filesOfSaveAmong(const std::vector<std::string>& names, std::string_view id) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return hiddenSavePid(n) == id; });
}

}  // namespace

std::vector<LeftJournal> recoverInterruptedSaves(const HeldFolder& folder, const RecoveryHooks& hooks) {
  OwnerChecks owners;
  std::vector<LeftJournal> left;
  // The ids whose hidden files a journal still needs.
  std::set<std::string> unfinished;
  const std::vector<std::string> names = folder.names();
  for (const std::string& name : names) {
    const std::optional<std::string_view> pid = idAfter(name, kJournalStem);
    if (!pid) continue;
    PutRight done;
    switch (owners.owner(folder, *pid)) {
      case Owner::Live:
        done.left = LeftJournal{folder.path() / name, LeftJournal::Why::InUse};
        break;
      case Owner::Unknown: {
        const std::optional<HostEntry> journal = folder.look(name);
        done.left = LeftJournal{folder.path() / name, LeftJournal::Why::NotOurs,
                                journal && journal->present ? journal->owner : effectiveUser()};
        break;
      }
      case Owner::Gone:
        done = putRight(folder, name, *pid, hooks);
        break;
    }
    if (done.finished) continue;
    unfinished.emplace(*pid);
    if (!done.left) continue;
    if (done.left->why == LeftJournal::Why::NotOurs) done.left->filesBeside = filesOfSaveAmong(folder.names(), *pid);
    left.push_back(std::move(*done.left));
  }
  for (const HeldFolder& saves : foldersOfSaves(folder)) {
    for (const std::string& name : saves.names()) {
      std::optional<std::string_view> pid = hiddenSavePid(name);
      const bool leftover = pid.has_value();
      if (!pid) pid = idAfter(name, kOwnerStem);
      if (!pid || unfinished.contains(std::string(*pid))) continue;
      if (owners.owner(saves, *pid) == Owner::Gone && leftover) saves.remove(name);
    }
    owners.removeLockFiles(saves, unfinished);
    saves.sync();
  }
  return left;
}

}  // namespace tarno::platform
