/*
 * Takes the folder's lock, runs the recovery of interrupted saves where that lock allows it, and
 * keeps both results for as long as the object lives. Whether the program is refused, and every
 * text it shows, is worked out later from these two stored results, without looking for journals
 * again. A journal can refuse the program even when the lock itself was taken, so the texts look
 * at the journals before the lock's outcome.
 */
#include "platform/folder_lock.hpp"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "platform/host_entry.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

std::string hostMessage(int error) { return std::generic_category().message(error); }

/// What can stand at the folder's lock and cannot be locked, in words.
struct Obstacle {
  LockOutcome outcome;
  const char* what;
  const char* whatInJapanese;
};

constexpr std::array kObstacles{
    Obstacle{LockOutcome::Unopenable, "is a file this user may not open", "このユーザーが開けないファイル"},
    Obstacle{LockOutcome::Directory, "is a directory, not a lock file", "ディレクトリ"},
    Obstacle{LockOutcome::SymbolicLink, "is a symbolic link, not a lock file", "シンボリックリンク"},
    Obstacle{LockOutcome::Fifo, "is a FIFO, not a lock file", "FIFO"},
    Obstacle{LockOutcome::OtherKind, "is a socket or a device, not a lock file", "ソケットかデバイス"},
};

// Null for an outcome without a row, such as Held or Busy; the account functions deal with those
// before they ask.
const Obstacle* obstacleOf(LockOutcome outcome) {
  const auto* found = std::find_if(kObstacles.begin(), kObstacles.end(),
                                   [&](const Obstacle& o) { return o.outcome == outcome; });
  return found == kObstacles.end() ? nullptr : found;
}

/// Who may act on what `owner` left: that user or root (only that user
/// where `rootMay` is false), joined by `orWord` in the message's language.
std::string ownerOrRoot(uid_t owner, std::string_view orWord, bool rootMay = true) {
  // Root's own file gives plain "root", not "root or root", whatever rootMay says.
  if (owner == 0) return "root";
  return rootMay ? userName(owner).append(orWord).append("root") : userName(owner);
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : folder_(folder), held_(HeldFolder::open(folder)) {
  if (!held_) {
    // A folder that does not open counts as Unmade with the host's error: the program is not
    // refused, no journal is looked for, and the descriptor of -1 leaves the destructor nothing to
    // do.
    lock_ = {-1, LockOutcome::Unmade, errno};
    return;
  }
  lock_ = lockNamedFile(*held_, kFolderLockName, LOCK_EX | LOCK_NB);
  // With any other outcome the recovery must not run: under Busy, for one, a journal there may
  // belong to a save the lock's holder is still making.
  if (lock_.outcome == LockOutcome::Held || lock_.outcome == LockOutcome::Unmade) {
    leftJournals_ = recoverInterruptedSaves(*held_);
  }
}

FolderLock::~FolderLock() {
  // A descriptor is only ever had from a folder that opened, so held_ can be used below without a
  // check.
  if (lock_.fd < 0) return;
  // Removed while still held, so that no one takes the lock on a file that
  // is about to go; and only when it is still this hold's file.
  if (bearsTheName(lock_.fd, *held_, kFolderLockName)) held_->remove(kFolderLockName);
  ::close(lock_.fd);
}

// Unmade alone does not refuse, and neither does a NotOurs journal, which only gives a line in
// notes(). A journal in use or another user's torn save refuses even under Held.
bool FolderLock::refused() const {
  return (lock_.outcome != LockOutcome::Held && lock_.outcome != LockOutcome::Unmade) ||
         left(LeftJournal::Why::InUse) != nullptr || left(LeftJournal::Why::AnotherUsers) != nullptr;
}

const LeftJournal* FolderLock::left(LeftJournal::Why why) const {
  const auto found =
      std::find_if(leftJournals_.begin(), leftJournals_.end(), [&](const LeftJournal& j) { return j.why == why; });
  return found == leftJournals_.end() ? nullptr : &*found;
}

bool FolderLock::mayRemoveTheLock() const {
  // In a sticky folder the answer turns on who owns the thing at the lock's name, which is why the
  // lock's result carries its owner even when no lock was had.
  return !held_ || !stickyKeeps(held_->self(), lock_.owner, effectiveUser());
}

std::vector<std::string> FolderLock::notes() const {
  std::vector<std::string> lines;
  for (const LeftJournal& j : leftJournals_) {
    // The other kinds refuse the program, and account() tells of them instead.
    if (j.why != LeftJournal::Why::NotOurs) continue;
    std::string line = j.journal.string().append(" is not a journal this program writes: it was left as it stands");
    if (j.filesBeside) {
      line.append("; hidden files of its save stand beside it, so ask ")
          .append(ownerOrRoot(j.writer, " or "))
          .append(" before removing it");
    } else {
      line.append(" and may be removed");
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string FolderLock::account() const {
  const std::string lockFile = (folder_ / kFolderLockName).string();
  // Journals are left only where the lock was taken or none could be.
  if (left(LeftJournal::Why::InUse) != nullptr) return folder_.string().append(" is in use by another program");
  // Asked before the switch, where Held would give an empty line for a program that is refused.
  if (const LeftJournal* torn = left(LeftJournal::Why::AnotherUsers); torn != nullptr) {
    return torn->journal.string() + " is a save by " + userName(torn->writer) +
           " that did not finish, which this user cannot put right: only " +
           ownerOrRoot(torn->writer, " or ", torn->rootMay) + " can, by starting the program in the folder";
  }
  switch (lock_.outcome) {
    case LockOutcome::Held:
      return "";
    case LockOutcome::Busy:
      return folder_.string().append(" is in use by another program");
    case LockOutcome::Unmade:
      return folder_.string()
          .append(" cannot be written (")
          .append(hostMessage(lock_.error))
          .append("): nothing keeps a second program out of it");
    case LockOutcome::Failed:
      return lockFile + " cannot be made (" + hostMessage(lock_.error) +
             "): start the program again once the folder takes a new file";
    case LockOutcome::Unlockable:
      return lockFile + " cannot be locked (" + hostMessage(lock_.error) +
             "): start the program in a folder whose file system keeps locks";
    // Every outcome without a case above must have a row in kObstacles, since the pointer
    // obstacleOf gives is used unchecked below and in accountInJapanese(). A new outcome needs one
    // or the other.
    default:
      break;
  }
  // For a directory in the user's own folder F the line reads: F/.tarno-lock is a directory, not a
  // lock file: remove it when no program runs in the folder. Only Unopenable adds the host's
  // message, as the other rows already say what is wrong.
  std::string what = obstacleOf(lock_.outcome)->what;
  if (lock_.outcome == LockOutcome::Unopenable) what.append(" (").append(hostMessage(lock_.error)).append(")");
  const std::string remover = mayRemoveTheLock() ? "remove it" : "ask " + ownerOrRoot(lock_.owner, " or ") + " to remove it";
  return lockFile + " " + what + ": " + remover + " when no program runs in the folder";
}

// Keeps the order of account(), journals first, so that both texts give the same reason; a case
// changed in one must be changed in the other.
std::string FolderLock::accountInJapanese() const {
  if (left(LeftJournal::Why::InUse) != nullptr) return "このフォルダは他のプログラムが使用中です";
  if (const LeftJournal* torn = left(LeftJournal::Why::AnotherUsers); torn != nullptr) {
    return "このフォルダには " + userName(torn->writer) + " の保存が途中で止まったまま残っています。\n" +
           "このユーザーでは元に戻せません。\n" + ownerOrRoot(torn->writer, " か ", torn->rootMay) +
           " がこのフォルダでプログラムを起動すると元に戻ります。";
  }
  switch (lock_.outcome) {
    case LockOutcome::Held:
    // Empty here though account() has a line for it, because this outcome does not stop the
    // program.
    case LockOutcome::Unmade:
      return "";
    case LockOutcome::Busy:
      return "このフォルダは他のプログラムが使用中です";
    case LockOutcome::Failed:
      return "このフォルダに .tarno-lock を作れません。\n"
             "フォルダに新しいファイルを作れるようになってから、もう一度起動してください。";
    case LockOutcome::Unlockable:
      return "このフォルダの .tarno-lock はロックできません。\n"
             "ロックのできるファイルシステム上のフォルダで起動してください。";
    default:
      break;
  }
  // Both endings close the sentence begun below, so each starts with its comma and ends with the
  // full stop.
  const std::string remover = mayRemoveTheLock()
                                  ? std::string("、.tarno-lock を削除してください。")
                                  : "、" + ownerOrRoot(lock_.owner, " か ") + " に .tarno-lock を削除してもらってください。";
  return std::string("このフォルダの .tarno-lock は")
      .append(obstacleOf(lock_.outcome)->whatInJapanese)
      .append("で、ロックに使えません。\n")
      .append("このフォルダでプログラムが動いていないときに")
      .append(remover);
}

}  // namespace tarno::platform
