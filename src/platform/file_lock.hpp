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
/// at its name is looked at first and opened only when it is a regular file,
/// never through a link, never waiting on a FIFO.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/save_recovery.hpp"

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

/// Who may write a file made for the programs of every user of a folder.
enum class Shared {
  /// A lock's file, whose bytes mean nothing: written by whoever may write
  /// the folder, as some file systems take an exclusive lock only on a file
  /// open for writing.
  Lock,
  /// What another user's program reads and acts on (a save's journal):
  /// written by its maker alone.
  Record,
};

/// Makes a new file at `path` for the programs of every user of its folder:
/// readable by everyone, writable as `shared` says, and of the folder's
/// group where this user belongs to it, whatever the process's mask of
/// modes. It has that mode, and what `fill` writes into it (false when it
/// could not), before it takes the name, so that a program killed at any
/// moment leaves nothing there that another user may not open, nor a file
/// cut short. Returns it open for reading and writing, or -1, with `errno`
/// EEXIST when something stood at the name: it is never followed, opened or
/// replaced.
int makeSharedFile(const std::filesystem::path& path, Shared shared,
                   const std::function<bool(int fd)>& fill = nullptr);

/// A program's hold on its folder for as long as the program runs: an
/// exclusive lock on the hidden file `kFolderLockName` in it. A second hold
/// on the folder, from another program or the same process, finds it taken
/// and does not wait. The holder removes the file when it lets go, where it
/// may; a holder that is killed leaves it unlocked for the next one.
///
/// Once held, the folder is put right of what interrupted saves left there
/// (`recoverInterruptedSaves`): a pair of files that another user's save
/// left torn, and that this user cannot put back, refuses the program as a
/// held folder does, since it must be neither played nor edited.
class FolderLock {
 public:
  static constexpr const char* kFolderLockName = ".tarno-lock";

  /// Takes the hold. What stands at the lock's name and cannot be locked
  /// counts as another's hold, never as no hold: only where nothing stands
  /// there and the folder cannot be written (where the program's saves fail
  /// as well) does the program go on unguarded.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Whether the program must not run in the folder: another program holds
  /// it, what stands at the lock's name cannot be locked, or another user's
  /// save left a pair torn that this user cannot put right.
  bool refused() const;

  /// Why the program is refused or goes on unguarded, in one line for
  /// standard error (without its end): the folder, what stands there and
  /// what the user may do. Empty when the folder is held.
  std::string account() const;
  /// The same for the window's message box, in Japanese (UTF-8), a line for
  /// each sentence, as the box does not wrap its text.
  std::string accountInJapanese() const;
  /// A line for standard error (without its end) for each journal in the
  /// folder that no save of this program wrote: nothing acted on it, and it
  /// may be removed.
  std::vector<std::string> notes() const;

 private:
  /// The journal of another user's save that this user cannot put right.
  const LeftJournal* tornByAnother() const;

  std::filesystem::path folder_;
  NamedFileLock lock_;
  std::vector<LeftJournal> leftJournals_;
};

}  // namespace tarno::platform
