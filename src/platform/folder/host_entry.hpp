/// What the host says of an entry in a folder, and of the users whose programs share one.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace tarno::platform {

/// What the host says of an entry, a link not followed: whether anything stands there, its kind, its permission bits,
/// its owner and group, its immutable and append-only marks (which no permission bit shows, and `lsattr` does), which
/// file it is (its device and inode number, and its birth time where the host tells it, which tells a file from a later
/// one given the same inode), how many names it has, and its size and change time (in nanoseconds), which tell a file
/// written in place.
struct HostEntry {
  bool present = false;
  bool folder = false;
  bool regular = false;
  bool link = false;
  bool fifo = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  bool immutable = false;
  bool appendOnly = false;
  dev_t device = 0;
  ino_t inode = 0;
  nlink_t names = 0;
  bool born = false;
  std::int64_t birthSeconds = 0;
  std::uint32_t birthNanoseconds = 0;
  std::uint64_t size = 0;
  std::int64_t changed = 0;
};

/// What `statx` said of an entry.
HostEntry entryOf(const struct statx& sx);
/// The same from `stat`, on a host without `statx`: nothing counts as marked there.
HostEntry entryOf(const struct stat& st);

/// Whether two entries that stand are the same file.
bool sameFile(const HostEntry& a, const HostEntry& b);
/// The same for an entry recorded earlier, perhaps before a reboot, after which a disk's device number may differ: the
/// device is compared only where `sameBoot`, the birth time only where both tell it.
bool sameFileSince(const HostEntry& recorded, const HostEntry& now, bool sameBoot);

/// The user the host checks this process's file changes as.
uid_t effectiveUser();

/// The name of `user`, or their number where the host has no name for it.
std::string userName(uid_t user);

/// Whether a failed creation of a file was its folder refusing it (a disk mounted read-only among them) rather than a
/// failing disk.
bool creationRefused(int error);

}  // namespace tarno::platform
