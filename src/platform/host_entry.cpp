/*
 * Asks the host about paths and users, and walks symbolic links one at a time so that each link's
 * owner is checked before it is followed. A save first resolves its name to a target and then asks
 * whether that target may be replaced. Most failures come back as an empty or default answer
 * rather than an exception, so callers must read "not present" as "the host could not tell" as
 * well.
 */
#include "platform/host_entry.hpp"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

namespace tarno::platform {

namespace fs = std::filesystem;

std::optional<HostEntry> describe(const fs::path& path, int flags, bool& link) {
  // A host without the call that tells the immutable mark (an old kernel, or
  // a sandbox that forbids it) is asked the usual way, and nothing counts as
  // marked there.
  struct statx sx {};
  if (::statx(AT_FDCWD, path.c_str(), flags, STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID, &sx) != 0) {
    struct stat st {};
    // Only a missing or forbidden call is asked again through fstatat; another error, such as
    // ENOENT, is already the answer.
    if ((errno != ENOSYS && errno != EPERM) || ::fstatat(AT_FDCWD, path.c_str(), &st, flags) != 0) return std::nullopt;
    link = S_ISLNK(st.st_mode);
    return HostEntry{true,      S_ISDIR(st.st_mode), S_ISREG(st.st_mode), static_cast<mode_t>(st.st_mode & 07777),
                     st.st_uid, st.st_gid,           false};
  }
  link = S_ISLNK(sx.stx_mode);
  // The mask says which attributes the file system reports at all; one that does not report the
  // immutable mark counts as unmarked.
  return HostEntry{true,
                   S_ISDIR(sx.stx_mode),
                   S_ISREG(sx.stx_mode),
                   static_cast<mode_t>(sx.stx_mode & 07777),
                   sx.stx_uid,
                   sx.stx_gid,
                   (sx.stx_attributes & sx.stx_attributes_mask & STATX_ATTR_IMMUTABLE) != 0};
}

HostEntry entryAt(const fs::path& path) {
  bool link = false;
  return describe(path, 0, link).value_or(HostEntry{});
}

// A link whose target is gone still counts as present, unlike in entryAt, which follows it and
// finds nothing.
bool present(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The first answer is kept, so a later change of the effective user is not seen here.
uid_t effectiveUser() {
  static const uid_t user = ::geteuid();
  return user;
}

std::optional<HostUser> hostUser(uid_t user) {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry {};
  passwd* found = nullptr;
  // A user without an entry is no error to the call: it returns 0 and leaves found null. The name
  // points into the buffer, so it is copied out before returning.
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return std::nullopt;
  return HostUser{found->pw_name, found->pw_gid};
}

bool memberOf(uid_t user, gid_t group) {
  const std::optional<HostUser> found = hostUser(user);
  if (!found) return false;
  std::vector<gid_t> groups(32);
  int count = static_cast<int>(groups.size());
  // A list that is too short gives -1 and, in count, the size needed. With 40 groups the 32 places
  // grow to 64; doubling makes sure of progress even if count did not rise.
  while (::getgrouplist(found->name.c_str(), found->group, groups.data(), &count) < 0) {
    groups.resize(std::max(static_cast<std::size_t>(count), groups.size() * 2));
    count = static_cast<int>(groups.size());
  }
  // Cuts off the unused places, which hold 0 and would make every user a member of group 0.
  groups.resize(static_cast<std::size_t>(count));
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

std::string userName(uid_t user) {
  const std::optional<HostUser> found = hostUser(user);
  return found ? found->name : std::to_string(user);
}

bool trustsLink(uid_t linkOwner, uid_t user) { return linkOwner == user || linkOwner == 0; }

SaveTarget followLinks(fs::path path, uid_t user) {
  constexpr int kMostLinks = 40;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    bool link = false;
    const std::optional<HostEntry> entry = describe(path, AT_SYMLINK_NOFOLLOW, link);
    // The end of a chain may not exist yet: the path is returned as followed with nothing present,
    // which replaceable accepts as a new file.
    if (!entry) return {std::move(path), {}};
    if (!link) return {std::move(path), *entry};
    // Checked before the link is read, so a stranger's link never decides the next path.
    if (!trustsLink(entry->owner, user)) return {std::move(path), *entry, false};
    std::error_code ec;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) return {std::move(path), *entry, false};
    // A relative target counts from the link's own folder: /a/b leading to c gives /a/c.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  // After 40 links the chain is taken to go round.
  return {std::move(path), {}, false};
}

bool replaceable(const SaveTarget& target) {
  // The followed flag must be asked as well, since a chain that goes round also comes back with
  // nothing present.
  return target.followed && (!target.entry.present || target.entry.regular);
}

}  // namespace tarno::platform
