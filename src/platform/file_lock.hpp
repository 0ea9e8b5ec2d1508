/// Locks on files in a folder, which the host lets go when their holder ends,
/// however it ends: the marks a save puts on its hidden files (files.cpp), and
/// a program's hold on its whole folder.
///
/// They are `flock` locks, held by an open file rather than by a process, so
/// that two holders in one process (programs run in turn by one test
/// process) meet as two programs would, and closing another descriptor of
/// the file lets nothing go.
///
/// A lock's file is another user's as often as this one's: it is made so
/// that every user who may write the folder can open it, and whatever stands
/// at its name is opened without following a link out of the folder and
/// without waiting on a FIFO.
#pragma once

#include <filesystem>
#include <string>

namespace tarno::platform {

/// How taking a lock on a named file ended.
enum class LockOutcome {
  Held,          ///< the lock is held on a regular file that bears the name
  Busy,          ///< another holder has the lock, and it was not waited for
  Unmade,        ///< nothing stands at the name, and no file can be made there
  Unopenable,    ///< a file stands there that this user may not open
  Directory,     ///< what stands there is not a regular file: a directory,
  SymbolicLink,  ///< a symbolic link,
  Fifo,          ///< a FIFO,
  OtherKind,     ///< or a socket or a device
  Unlockable,    ///< the file's system refuses the lock
};

/// What `lockNamedFile` found.
struct NamedFileLock {
  int fd = -1;  ///< the open file whose lock is held, or -1
  LockOutcome outcome = LockOutcome::Unmade;
  int error = 0;  ///< the host's error, for Unmade, Unopenable and Unlockable
};

/// Opens the file at `path`, making it when it is missing, and takes the
/// `flock` lock `operation` (LOCK_SH or LOCK_EX, LOCK_NB not to wait) on it.
/// A lock needs no right to write: a file this user may only read is opened
/// for reading and locked all the same. The lock held is on the file that
/// bears the name once it is taken: a holder that removed the file meanwhile
/// left nothing to lock, and a new file is locked instead.
NamedFileLock lockNamedFile(const std::filesystem::path& path, int operation);

/// Lets every user who may write `folder` open `fd`, a file this program has
/// just made there, whatever the process's mask of modes: read by everyone,
/// written by those who may write the folder. Hidden files that another
/// user's program locks or reads are made so.
void shareWithFolderUsers(int fd, const std::filesystem::path& folder);

/// A program's hold on its folder for as long as the program runs: an
/// exclusive lock on the hidden file `kFolderLockName` in it. A second hold
/// on the folder, from another program or the same process, finds it taken
/// and does not wait. The holder removes the file when it lets go; a holder
/// that is killed leaves it unlocked for the next one.
class FolderLock {
 public:
  static constexpr const char* kFolderLockName = ".tarno-lock";

  /// Takes the hold. What stands at the lock's name and cannot be locked
  /// counts as another's hold, never as no hold: only where the folder
  /// cannot be written (where the program's saves fail as well) does the
  /// program go on unguarded.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Whether the program must not run in the folder: another program holds
  /// it, or what stands at the lock's name cannot be locked.
  bool refused() const;

  /// Why the program is refused or goes on unguarded, in one line for
  /// standard error (without its end): the folder, what stands there and
  /// what the user may do. Empty when the folder is held.
  std::string account() const;
  /// The same for the window's message box, in Japanese (UTF-8), a line for
  /// each sentence, as the box does not wrap its text.
  std::string accountInJapanese() const;

 private:
  std::filesystem::path folder_;
  NamedFileLock lock_;
};

}  // namespace tarno::platform
