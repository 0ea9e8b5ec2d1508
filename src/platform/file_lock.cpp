#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/hidden_files.hpp"
#include "platform/host_entry.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

/// A holder that lets go removes the file; a name that comes and goes this
/// often is in use.
constexpr int kAttempts = 100;

/// What a file of mode `mode` is to a lock: Held for a regular file.
LockOutcome kindOf(mode_t mode) {
  if (S_ISREG(mode)) return LockOutcome::Held;
  if (S_ISDIR(mode)) return LockOutcome::Directory;
  if (S_ISLNK(mode)) return LockOutcome::SymbolicLink;
  if (S_ISFIFO(mode)) return LockOutcome::Fifo;
  return LockOutcome::OtherKind;
}

/// Why what stands at `path` could not be opened, the host's `error`.
NamedFileLock unopened(const fs::path& path, int error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && kindOf(st.st_mode) != LockOutcome::Held) return {-1, kindOf(st.st_mode)};
  return {-1, LockOutcome::Unopenable, error};
}

/// The file at `path` opened to be locked: made anew where nothing stands
/// there, else the regular file that stands there, opened for writing or
/// only for reading. Nothing when what stood there changed meanwhile.
std::optional<NamedFileLock> openToLock(const fs::path& path) {
  int fd = openRegularFile(path, O_RDWR);
  if (fd < 0 && errno != ENOENT && errno != EEXIST && errno != EAGAIN) fd = openRegularFile(path, O_RDONLY);
  if (fd >= 0) return NamedFileLock{fd, LockOutcome::Held};
  if (errno == EAGAIN) return std::nullopt;
  if (errno != ENOENT) return unopened(path, errno);
  const int made = makeSharedFile(path, Shared::Lock);
  if (made >= 0) return NamedFileLock{made, LockOutcome::Held};
  if (errno == EEXIST) return std::nullopt;
  return NamedFileLock{-1, LockOutcome::Unmade, errno};
}

/// Lets every user who may use `folder` open `fd`, a file this program
/// makes there, whatever the process's mask of modes: read by everyone,
/// written as `shared` says, and of the folder's group where this user
/// belongs to it (else the group's other members may only read it, which a
/// lock needs).
void shareWithFolderUsers(int fd, const fs::path& folder, Shared shared) {
  struct stat st {};
  const bool known = ::stat(folder.c_str(), &st) == 0;
  if (known) (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  const mode_t folderWriters = known ? st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH) : S_IWUSR;
  const mode_t writers = shared == Shared::Lock ? folderWriters : S_IWUSR;
  // A host that keeps no modes (a FAT drive) lets everyone open it anyway.
  (void)::fchmod(fd, S_IRUSR | S_IRGRP | S_IROTH | writers);
}

/// O_TMPFILE is refused so by a file system or kernel without it.
bool unnamedFilesUnsupported(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

/// Gives the open file `fd`, unnamed, the name `path`; false with errno
/// ENOENT where the host has no /proc to name it through.
bool nameUnnamedFile(int fd, const fs::path& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

/// Closes `fd` and fails with the error at hand.
int failWith(int fd, int error) {
  ::close(fd);
  errno = error;
  return -1;
}

/// Whether the open file `fd` is the one that `path` names now.
bool bearsTheName(int fd, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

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

/// Who may put right what a save of `writer` left: that user or root, joined
/// by `or` in the message's language.
std::string whoMayPutRight(uid_t writer, std::string_view orWord) {
  return writer == 0 ? "root" : userName(writer).append(orWord).append("root");
}

const Obstacle* obstacleOf(LockOutcome outcome) {
  const auto* found = std::find_if(kObstacles.begin(), kObstacles.end(),
                                   [&](const Obstacle& o) { return o.outcome == outcome; });
  return found == kObstacles.end() ? nullptr : found;
}

}  // namespace

NamedFileLock lockNamedFile(const fs::path& path, int operation) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::optional<NamedFileLock> opened = openToLock(path);
    if (!opened) continue;
    if (opened->fd < 0) return *opened;
    const int fd = opened->fd;
    int status = 0;
    while ((status = ::flock(fd, operation)) != 0 && errno == EINTR) {
    }
    // A holder that lets go removes the file; one opened before that and
    // locked after it is no one's lock, and the lock is taken again on a
    // new file.
    if (status == 0 && bearsTheName(fd, path)) return {fd, LockOutcome::Held};
    const int error = status != 0 ? errno : 0;
    ::close(fd);
    if (error == EWOULDBLOCK) return {-1, LockOutcome::Busy};
    if (error != 0) return {-1, LockOutcome::Unlockable, error};
  }
  return {-1, LockOutcome::Busy};
}

int makeSharedFile(const fs::path& path, Shared shared, const std::function<bool(int)>& fill) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const auto ready = [&](int fd) {
    shareWithFolderUsers(fd, folder, shared);
    return !fill || fill(fd);
  };
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) {
    if (!ready(fd)) return failWith(fd, errno);
    if (nameUnnamedFile(fd, path)) return fd;
    if (errno != ENOENT) return failWith(fd, errno);
    ::close(fd);
  } else if (!unnamedFilesUnsupported(errno)) {
    return -1;
  }
  // Made under a hidden name of its own and linked to its name: one a killed
  // program leaves is a save's leftover by its name, which the next
  // recovery removes.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const fs::path temporary = folder / (hiddenStem(path, kTemporaryMark) + std::to_string(attempt));
    fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    const bool filled = ready(fd);
    const bool named = filled && ::link(temporary.c_str(), path.c_str()) == 0;
    const int error = errno;
    ::unlink(temporary.c_str());
    if (named) return fd;
    if (!filled || (error != EPERM && error != EOPNOTSUPP)) return failWith(fd, error);
    // A file system without hard links (FAT) keeps no modes either: the
    // file is made at its name.
    ::close(fd);
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 || ready(fd)) return fd;
    const int fillError = errno;
    ::unlink(path.c_str());
    return failWith(fd, fillError);
  }
  errno = EEXIST;
  return -1;
}

FolderLock::FolderLock(const fs::path& folder)
    : folder_(folder), lock_(lockNamedFile(folder / kFolderLockName, LOCK_EX | LOCK_NB)) {
  if (lock_.outcome == LockOutcome::Held || lock_.outcome == LockOutcome::Unmade) {
    leftJournals_ = recoverInterruptedSaves(folder_);
  }
}

FolderLock::~FolderLock() {
  if (lock_.fd < 0) return;
  // Removed while still held, so that no one takes the lock on a file that
  // is about to go; and only when it is still this hold's file.
  const fs::path path = folder_ / kFolderLockName;
  if (bearsTheName(lock_.fd, path)) ::unlink(path.c_str());
  ::close(lock_.fd);
}

bool FolderLock::refused() const {
  return (lock_.outcome != LockOutcome::Held && lock_.outcome != LockOutcome::Unmade) || tornByAnother() != nullptr;
}

const LeftJournal* FolderLock::tornByAnother() const {
  const auto found = std::find_if(leftJournals_.begin(), leftJournals_.end(),
                                  [](const LeftJournal& j) { return j.why == LeftJournal::Why::AnotherUsers; });
  return found == leftJournals_.end() ? nullptr : &*found;
}

std::vector<std::string> FolderLock::notes() const {
  std::vector<std::string> lines;
  for (const LeftJournal& j : leftJournals_) {
    if (j.why != LeftJournal::Why::NotOurs) continue;
    lines.push_back(j.journal.string().append(
        " is not a journal this program writes: it was left as it stands and may be removed"));
  }
  return lines;
}

std::string FolderLock::account() const {
  const std::string lockFile = (folder_ / kFolderLockName).string();
  // Found only where the lock was taken or none could be.
  if (const LeftJournal* torn = tornByAnother(); torn != nullptr) {
    return torn->journal.string() + " is a save by " + userName(torn->writer) +
           " that did not finish, which this user cannot put right: only " + whoMayPutRight(torn->writer, " or ") +
           " can, by starting the program in the folder";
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
    case LockOutcome::Unlockable:
      return lockFile + " cannot be locked (" + hostMessage(lock_.error) +
             "): start the program in a folder whose file system keeps locks";
    default:
      break;
  }
  std::string what = obstacleOf(lock_.outcome)->what;
  if (lock_.outcome == LockOutcome::Unopenable) what.append(" (").append(hostMessage(lock_.error)).append(")");
  return lockFile + " " + what + ": remove it when no program runs in the folder";
}

std::string FolderLock::accountInJapanese() const {
  if (const LeftJournal* torn = tornByAnother(); torn != nullptr) {
    return "このフォルダには " + userName(torn->writer) + " の保存が途中で止まったまま残っています。\n" +
           "このユーザーでは元に戻せません。\n" +
           whoMayPutRight(torn->writer, " か ") +
           " がこのフォルダでプログラムを起動すると元に戻ります。";
  }
  switch (lock_.outcome) {
    case LockOutcome::Held:
    case LockOutcome::Unmade:
      return "";
    case LockOutcome::Busy:
      return "このフォルダは他のプログラムが使用中です";
    case LockOutcome::Unlockable:
      return "このフォルダの .tarno-lock はロックできません。\n"
             "ロックのできるファイルシステム上のフォルダで起動してください。";
    default:
      break;
  }
  return std::string("このフォルダの .tarno-lock は")
      .append(obstacleOf(lock_.outcome)->whatInJapanese)
      .append("で、ロックに使えません。\n")
      .append("このフォルダでプログラムが動いていないときに、.tarno-lock を削除してください。");
}

}  // namespace tarno::platform
