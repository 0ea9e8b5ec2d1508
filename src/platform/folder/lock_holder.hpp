/// Who holds a lock on a file: /proc/locks tells every user which process took it, and a process's own descriptors tell
/// whether it holds it still. What a program refused its folder says of the program that holds it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

/// A process holding a lock, and the user who started it; or a process /proc/locks names, of which this user may learn
/// nothing more.
struct LockHolder {
  pid_t pid = 0;
  /// The real user of a process seen holding the lock now; nothing where this user may not look into the process
  /// /proc/locks names. That process took the lock, but may have passed it on to a child and ended, and its number may
  /// have gone to another process since.
  std::optional<std::string> user;
};

/// The first process that `locks`, text as /proc/locks gives it, says took a `flock` of any kind, shared or exclusive,
/// on the file `inode` of the device `major`:`minor`. A process only waiting for the lock holds nothing; nothing where
/// no line names a process.
std::optional<pid_t> flockHolderIn(std::string_view locks, unsigned major, unsigned minor, ino_t inode);

/// Who holds a `flock` on `file`. Where this user may look into the descriptors of the process that took it (root
/// always, a user into his own programs), that process is named only where one of its descriptors holds the lock now;
/// otherwise the process holding it is looked for among those this user may look into. Either is named with its real
/// user (by name, or by number where the host has no name). Where this user may not look into the process that took it,
/// only its number is given. Nothing where the host does not tell, as without /proc.
std::optional<LockHolder> flockHolder(const HostEntry& file);

/// Who holds a folder in use, for a line: the process and its user, or only the process /proc/locks names, where this
/// user may learn no more of it. The user's name is shown printable: a user database may give any bytes, a line end
/// among them.
std::string heldBy(const LockHolder& holder);
/// The same for the window's box, in Japanese (UTF-8), on one line.
std::string heldByInJapanese(const LockHolder& holder);

}  // namespace tarno::platform
