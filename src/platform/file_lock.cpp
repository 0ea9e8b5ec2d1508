#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

/// The file at `path` opened to be locked, made when it is missing. A lock
/// needs no right to write: a file that another user left, which this one
/// may only read, is opened for reading and locked all the same.
int openToLock(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0 || errno != EACCES) return fd;
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

/// Whether the open file `fd` is the one that `path` names now.
bool bearsTheName(int fd, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace

NamedFileLock lockNamedFile(const fs::path& path, int operation) {
  // A holder that lets go removes the file; one opened before that and
  // locked after it is no one's lock, and the lock is taken again on a new
  // file.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = openToLock(path);
    if (fd < 0) return {};
    int status = 0;
    while ((status = ::flock(fd, operation)) != 0 && errno == EINTR) {
    }
    if (status == 0 && bearsTheName(fd, path)) return {fd, false};
    const bool busy = status != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    if (busy) return {-1, true};
  }
  return {};
}

FolderLock::FolderLock(const fs::path& folder) : path_(folder / kFolderLockName) {
  const NamedFileLock lock = lockNamedFile(path_, LOCK_EX | LOCK_NB);
  fd_ = lock.fd;
  takenElsewhere_ = lock.busy;
}

FolderLock::~FolderLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that no one takes the lock on a file that
  // is about to go; and only when it is still this hold's file.
  if (bearsTheName(fd_, path_)) ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace tarno::platform
