/// Who holds a lock on a file, as the host tells every user in /proc/locks:
/// what a program refused its folder says of the program that holds it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

/// A process holding a lock, and the user it runs as.
struct LockHolder {
  pid_t pid = 0;
  std::string user;
};

/// The first process that `locks`, text as /proc/locks gives it, says holds
/// a `flock` of any kind, shared or exclusive, on the file `inode` of the
/// device `major`:`minor`. A process only waiting for the lock holds
/// nothing; nothing where no line names a process.
std::optional<pid_t> flockHolderIn(std::string_view locks, unsigned major, unsigned minor, ino_t inode);

/// Who holds a `flock` on `file`: the process, and the user who owns its
/// entry in /proc (by name, or by number where the host has no name).
/// Nothing where the host does not tell, as without /proc.
std::optional<LockHolder> flockHolder(const HostEntry& file);

}  // namespace tarno::platform
