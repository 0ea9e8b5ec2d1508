#include "platform/save_recovery.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/files.hpp"
#include "platform/hidden_files.hpp"
#include "platform/host_entry.hpp"
#include "platform/save_journal.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

/// Far more than a journal of two files names.
constexpr std::size_t kLongestJournal = 64 * 1024;

/// The names in a folder, taken before any of them changes; none when it
/// cannot be read.
std::vector<fs::path> namesIn(const fs::path& folder) {
  std::vector<fs::path> names;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path());
  return names;
}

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

  bool gone(const fs::path& folder, std::string_view pid) {
    const auto [at, added] = checked_.try_emplace({folder, std::string(pid)}, kNoLockFile);
    if (!added) return at->second != kLive;
    const int fd = openRegularFile(ownerLockPath(folder, pid), O_RDONLY);
    if (fd < 0) {
      // No lock file: its owner ended its saves or never got that far. One
      // that cannot be opened, or is not a regular file, is taken for a live
      // owner's.
      if (errno != ENOENT) at->second = kLive;
      return at->second != kLive;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      at->second = kLive;
      return false;
    }
    at->second = fd;
    return true;
  }

  /// Removes the lock files of the gone owners whose files all went.
  void removeLockFiles(const std::set<std::string>& stillNeeded) {
    for (auto& [key, fd] : checked_) {
      if (fd < 0 || stillNeeded.contains(key.second)) continue;
      ::unlink(ownerLockPath(key.first, key.second).c_str());
      ::close(fd);
      fd = kNoLockFile;
    }
  }

 private:
  static constexpr int kNoLockFile = -1;
  static constexpr int kLive = -2;
  std::map<std::pair<fs::path, std::string>, int> checked_;
};

/// A journal's text and its writer, or why it could not be read.
struct JournalFile {
  enum class Read { Whole, NotAJournal, Unreadable } read = Read::Unreadable;
  std::string text;
  uid_t writer = 0;
};

JournalFile readJournalFile(const fs::path& path) {
  JournalFile file;
  const int fd = openRegularFile(path, O_RDONLY);
  struct stat st {};
  if (fd < 0) {
    // A link, a folder or a FIFO at a journal's name is no save's journal.
    if (errno == EEXIST) file.read = JournalFile::Read::NotAJournal;
    file.writer = ::lstat(path.c_str(), &st) == 0 ? st.st_uid : effectiveUser();
    return file;
  }
  if (::fstat(fd, &st) == 0) {
    file.writer = st.st_uid;
    const WholeFile read = readWholeFile(fd, file.text, kLongestJournal);
    if (read != WholeFile::Unreadable) {
      file.read = read == WholeFile::Read ? JournalFile::Read::Whole : JournalFile::Read::NotAJournal;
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

PutRight putRight(const fs::path& journal, const fs::path& folder) {
  const JournalFile file = readJournalFile(journal);
  const auto leave = [&](LeftJournal::Why why) { return PutRight{false, LeftJournal{journal, why, file.writer}}; };
  // The user's own save that cannot be put right now waits for a later
  // recovery; another user's is theirs to put right.
  const auto unfinished = [&] {
    return file.writer == effectiveUser() ? PutRight{} : leave(LeftJournal::Why::AnotherUsers);
  };
  if (file.read == JournalFile::Read::NotAJournal) return leave(LeftJournal::Why::NotOurs);
  if (file.read == JournalFile::Read::Unreadable) return unfinished();
  const JournalReading reading = readJournal(file.text, folder, file.writer);
  if (!reading.sound) return leave(LeftJournal::Why::NotOurs);
  // A journal cut short was written before any old file was touched.
  if (reading.whole && !rollBack(reading.files)) return unfinished();
  syncFolder(folder);
  ::unlink(journal.c_str());
  return {true, std::nullopt};
}

/// `folder` and every folder one of its links leads to, where the links are
/// this user's own or root's.
std::vector<fs::path> foldersOfSaves(const fs::path& folder) {
  std::vector<fs::path> folders{folder};
  std::error_code ec;
  std::set<fs::path> seen{fs::weakly_canonical(folder, ec)};
  // A slot's file may be a link into another folder, where its saves leave
  // their hidden files.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    std::error_code linkError;
    if (!entry.is_symlink(linkError)) continue;
    const SaveTarget target = followLinks(entry.path(), effectiveUser());
    if (!target.followed) continue;
    const fs::path linked = target.path.parent_path();
    if (fs::is_directory(linked, linkError) && seen.insert(fs::weakly_canonical(linked, linkError)).second) {
      folders.push_back(linked);
    }
  }
  return folders;
}

}  // namespace

std::vector<LeftJournal> recoverInterruptedSaves(const fs::path& folder) {
  OwnerChecks owners;
  std::vector<LeftJournal> left;
  // The ids whose hidden files a journal still needs.
  std::set<std::string> unfinished;
  for (const fs::path& journal : namesIn(folder)) {
    const std::string name = journal.filename().string();
    const std::optional<std::string_view> pid = idAfter(name, kJournalStem);
    if (!pid) continue;
    if (!owners.gone(folder, *pid)) {
      unfinished.emplace(*pid);
      continue;
    }
    PutRight done = putRight(journal, folder);
    if (done.finished) continue;
    unfinished.emplace(*pid);
    if (done.left) left.push_back(std::move(*done.left));
  }
  for (const fs::path& saves : foldersOfSaves(folder)) {
    for (const fs::path& file : namesIn(saves)) {
      const std::string name = file.filename().string();
      std::optional<std::string_view> pid = hiddenSavePid(name);
      const bool leftover = pid.has_value();
      if (!pid) pid = idAfter(name, kOwnerStem);
      if (!pid || unfinished.contains(std::string(*pid))) continue;
      if (owners.gone(saves, *pid) && leftover) ::unlink(file.c_str());
    }
    owners.removeLockFiles(unfinished);
    syncFolder(saves);
  }
  return left;
}

}  // namespace tarno::platform
