/// Locks on files in a folder, which the host lets go when their holder ends,
/// however it ends: the marks a save puts on its hidden files (files.cpp), and
/// a program's hold on its whole folder (folder_lock.hpp).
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

#include <sys/types.h>

#include <string>

#include "platform/held_folder.hpp"
#include "platform/shared_file.hpp"

namespace tarno::platform {

/// How taking a lock on a named file ended.
enum class LockOutcome {
  Held,          ///< the lock is held on a regular file that bears the name
  Busy,          ///< another holder has the lock, and it was not waited for
  Unmade,        ///< nothing stands at the name, and the folder refuses a file there
  Failed,        ///< nothing stands at the name, and making a file there failed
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
  int error = 0;    ///< the host's error, for Unmade, Failed, Unopenable and Unlockable
  uid_t owner = 0;  ///< who made what stands there, for what cannot be locked
};

/// Opens the file `name` in `folder`, making it when it is missing, and
/// takes the `flock` lock `operation` (LOCK_SH or LOCK_EX, LOCK_NB not to
/// wait) on it. A lock needs no right to write: a file this user may only
/// read is opened for reading and locked all the same. The lock held is on
/// the file that bears the name once it is taken: a holder that removed the
/// file meanwhile left nothing to lock, and a new file is locked instead.
/// Only the folder's refusal (EACCES, EPERM, EROFS) is Unmade.
NamedFileLock lockNamedFile(const HeldFolder& folder, const std::string& name, int operation,
                            const MakingHooks& hooks = {});

/// Whether the open file `fd` is the one that `name` in `folder` names now.
bool bearsTheName(int fd, const HeldFolder& folder, const std::string& name);

}  // namespace tarno::platform
