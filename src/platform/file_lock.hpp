/// Locks on files in a folder, which the host lets go when their holder ends,
/// however it ends: the marks a save puts on its hidden files (files.cpp), and
/// a program's hold on its whole folder.
///
/// They are `flock` locks, held by an open file rather than by a process, so
/// that two holders in one process (programs run in turn by one test
/// process) meet as two programs would, and closing another descriptor of
/// the file lets nothing go.
#pragma once

#include <filesystem>

namespace tarno::platform {

/// What `lockNamedFile` found.
struct NamedFileLock {
  int fd = -1;        ///< the open file whose lock is held, or -1
  bool busy = false;  ///< -1 because another holder has the lock and it was not waited for
};

/// Opens the file at `path`, making it when it is missing (for reading only
/// when it may not be written), and takes the `flock` lock `operation`
/// (LOCK_SH or LOCK_EX, LOCK_NB not to wait) on it. The lock held is on the
/// file that bears the name once it is taken: a holder that removed the file
/// meanwhile left nothing to lock, and a new file is locked instead. -1
/// without `busy` when no file can be made or opened there.
NamedFileLock lockNamedFile(const std::filesystem::path& path, int operation);

/// A program's hold on its folder for as long as the program runs: an
/// exclusive lock on the hidden file `kFolderLockName` in it. A second hold
/// on the folder, from another program or the same process, finds it taken
/// and does not wait. The holder removes the file when it lets go; a holder
/// that is killed leaves it unlocked for the next one.
class FolderLock {
 public:
  static constexpr const char* kFolderLockName = ".tarno-lock";

  /// Takes the hold. Where the file can neither be made nor opened (a folder
  /// the program may not write, where its saves fail as well) the program
  /// goes on unguarded.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Whether another hold has the folder.
  bool takenElsewhere() const { return takenElsewhere_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool takenElsewhere_ = false;
};

}  // namespace tarno::platform
