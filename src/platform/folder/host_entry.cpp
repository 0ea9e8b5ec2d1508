/*
 * Both `entryOf` overloads reduce a host record to one `HostEntry`, which the two comparisons then
 * read without asking the host again. The functions keep no state between calls; the user lookups
 * go to the host each time.
 */
#include "platform/folder/host_entry.hpp"

#include <pwd.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tarno::platform {

HostEntry entryOf(const struct statx& sx) {
  // The values go by position, in the order `HostEntry` declares its fields. An attribute bit
  // counts only where the mask also has it, so a mark the file system does not report reads as
  // unset.
  HostEntry entry{true,
                   S_ISDIR(sx.stx_mode),
                   S_ISREG(sx.stx_mode),
                   S_ISLNK(sx.stx_mode),
                   S_ISFIFO(sx.stx_mode),
                   static_cast<mode_t>(sx.stx_mode & 07777),
                   sx.stx_uid,
                   sx.stx_gid,
                   (sx.stx_attributes & sx.stx_attributes_mask & STATX_ATTR_IMMUTABLE) != 0,
                   (sx.stx_attributes & sx.stx_attributes_mask & STATX_ATTR_APPEND) != 0,
                   makedev(sx.stx_dev_major, sx.stx_dev_minor),
                   sx.stx_ino,
                   sx.stx_nlink};
  entry.size = sx.stx_size;
  // Whole nanoseconds: 2 s and 5 ns give 2'000'000'005.
  entry.changed = sx.stx_ctime.tv_sec * 1'000'000'000LL + sx.stx_ctime.tv_nsec;
  if ((sx.stx_mask & STATX_BTIME) != 0) {
    entry.born = true;
    entry.birthSeconds = sx.stx_btime.tv_sec;
    entry.birthNanoseconds = sx.stx_btime.tv_nsec;
  }
  return entry;
}

HostEntry entryOf(const struct stat& st) {
  // `born` stays false here, so `sameFileSince` passes over the birth time of such an entry.
  return HostEntry{true,      S_ISDIR(st.st_mode), S_ISREG(st.st_mode), S_ISLNK(st.st_mode),
                   S_ISFIFO(st.st_mode), static_cast<mode_t>(st.st_mode & 07777),
                   st.st_uid, st.st_gid,           false,               false, st.st_dev,
                   st.st_ino, st.st_nlink,         false,               0,     0,
                   static_cast<std::uint64_t>(st.st_size), st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec};
}

bool sameFile(const HostEntry& a, const HostEntry& b) {
  return a.present && b.present && a.device == b.device && a.inode == b.inode;
}

bool sameFileSince(const HostEntry& recorded, const HostEntry& now, bool sameBoot) {
  // A birth time missing on either side counts as a match, leaving the inode, and the device
  // within one boot, to decide.
  const bool sameBirth = !recorded.born || !now.born ||
                         (recorded.birthSeconds == now.birthSeconds && recorded.birthNanoseconds == now.birthNanoseconds);
  return recorded.present && now.present && recorded.inode == now.inode && sameBirth &&
         (!sameBoot || recorded.device == now.device);
}

uid_t effectiveUser() { return ::geteuid(); }

std::string userName(uid_t user) {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // `sysconf` gives -1 where it has no limit to suggest.
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry {};
  passwd* found = nullptr;
  // An unknown user can come back as 0 with `found` null, so both are tested; a buffer too small
  // also ends in the number.
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
    return std::to_string(user);
  }
  return found->pw_name;
}

bool creationRefused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace tarno::platform
