#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

/// Whatever stands at a lock's name is opened without following a link out
/// of the folder, without waiting for a FIFO's other end and without taking
/// a terminal over.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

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
/// there, else what stands there, opened for writing or only for reading.
/// Nothing when a file stood there as it was made and went before it was
/// opened.
std::optional<NamedFileLock> openToLock(const fs::path& path) {
  const int made = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0600);
  if (made >= 0) {
    shareWithFolderUsers(made, path.parent_path());
    return NamedFileLock{made, LockOutcome::Held};
  }
  const int madeError = errno;
  // Without O_CREAT, which a sticky folder refuses on another user's file.
  int fd = ::open(path.c_str(), O_RDWR | kOpenFlags);
  if (fd < 0 && errno != ENOENT) fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
  if (fd < 0) {
    if (errno != ENOENT) return unopened(path, errno);
    if (madeError == EEXIST) return std::nullopt;
    return NamedFileLock{-1, LockOutcome::Unmade, madeError};
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return NamedFileLock{-1, LockOutcome::Unopenable, error};
  }
  if (S_ISREG(st.st_mode)) return NamedFileLock{fd, LockOutcome::Held};
  ::close(fd);
  return NamedFileLock{-1, kindOf(st.st_mode)};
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

void shareWithFolderUsers(int fd, const fs::path& folder) {
  struct stat st {};
  const bool known = ::stat(folder.empty() ? "." : folder.c_str(), &st) == 0;
  const mode_t writers = known ? st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH) : S_IWUSR;
  // A host that keeps no modes (a FAT drive) lets everyone open it anyway.
  (void)::fchmod(fd, S_IRUSR | S_IRGRP | S_IROTH | writers);
}

FolderLock::FolderLock(const fs::path& folder)
    : folder_(folder), lock_(lockNamedFile(folder / kFolderLockName, LOCK_EX | LOCK_NB)) {}

FolderLock::~FolderLock() {
  if (lock_.fd < 0) return;
  // Removed while still held, so that no one takes the lock on a file that
  // is about to go; and only when it is still this hold's file.
  const fs::path path = folder_ / kFolderLockName;
  if (bearsTheName(lock_.fd, path)) ::unlink(path.c_str());
  ::close(lock_.fd);
}

bool FolderLock::refused() const {
  return lock_.outcome != LockOutcome::Held && lock_.outcome != LockOutcome::Unmade;
}

std::string FolderLock::account() const {
  const std::string lockFile = (folder_ / kFolderLockName).string();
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
