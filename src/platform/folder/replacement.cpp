#include "platform/folder/replacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/folder/file_bytes.hpp"
#include "platform/folder/hidden_files.hpp"

namespace tarno::platform {

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";  // a file's access list, as the host keeps it

/// The access list of the open file `fd`, as `accessListOf` tells it (ENOTSUP is EOPNOTSUPP on Linux).
std::optional<std::string> accessList(int fd) {
  const ssize_t size = ::fgetxattr(fd, kAccessList, nullptr, 0);
  if (size < 0) return errno == ENODATA || errno == ENOTSUP ? std::optional<std::string>("") : std::nullopt;
  std::string list(static_cast<std::size_t>(size), '\0');
  return ::fgetxattr(fd, kAccessList, list.data(), list.size()) == size ? std::optional(list) : std::nullopt;
}

/// Takes the lock `kind` on all of `fd` as `command` asks: its open file description's, gone with its last descriptor.
int lockWhole(int fd, int command, short kind) {
  struct flock whole {};
  whole.l_type = kind;
  return ::fcntl(fd, command, &whole);
}

}  // namespace

int createTemporary(const HeldFolder& folder, const std::string& target, std::string& temporary, mode_t mode,
                    std::string_view mark) {
  for (int attempt = 0; attempt < kFreshNames; ++attempt) {
    temporary = hiddenName(target, mark);
    const int fd = folder.openAt(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int createOutput(const HeldFolder& folder, const std::string& target, std::string& hidden, bool unnamedFirst) {
  // A host that makes no unnamed file says so in several ways (EOPNOTSUPP, EISDIR, EINVAL), and one may refuse to name
  // it: a file made at its name serves on each.
  UniqueFd unnamed(unnamedFirst ? ::openat(folder.fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1);
  if (unnamed) (void)lockWhole(unnamed.get(), F_OFD_SETLK, F_WRLCK);  // nothing else can hold it yet
  for (int attempt = 0; unnamed && attempt < kFreshNames; ++attempt) {
    hidden = hiddenName(target, kOutputMark);
    if (folder.nameUnnamed(unnamed.get(), hidden)) return unnamed.release();
    if (errno != EEXIST) break;
  }
  for (int attempt = 0; attempt < kFreshNames; ++attempt) {
    UniqueFd named(createTemporary(folder, target, hidden, 0600, kOutputMark));
    if (!named) return -1;
    // A sweep may have taken it before it was locked: it is this output's only where it still stands at its name.
    while (lockWhole(named.get(), F_OFD_SETLKW, F_WRLCK) != 0 && errno == EINTR) {
    }
    const std::optional<HostEntry> made = entryOfOpenFile(named.get());
    if (made && folder.holds(hidden, *made)) return named.release();
  }
  return -1;
}

void removeGoneOutputs(const HeldFolder& folder, const std::set<std::string>& names) {
  // A removal a crash undoes is made again by the next sweep: none is synced.
  const bool ownersKept = folder.keepsOwners();
  for (const std::string& name : names) {
    HostEntry opened;
    const UniqueFd fd(isOutputName(name) ? openRegularFile(folder, name, O_RDONLY, &opened) : -1);
    // A running tool write-locks its output until it stands at its name; the name is looked at again once locked. A
    // read lock keeps a writer that made its file at its name out until then, and passes a lock any other user holds.
    if (fd && (!ownersKept || opened.owner == effectiveUser()) && lockWhole(fd.get(), F_OFD_SETLK, F_RDLCK) == 0 &&
        folder.holds(name, opened)) {
      folder.remove(name);
    }
  }
}

std::optional<std::string> accessListOf(const HeldFolder& folder, const std::string& name, const HostEntry& seen) {
  HostEntry opened;
  const UniqueFd fd(openRegularFile(folder, name, O_RDONLY, &opened));
  return fd && sameFile(opened, seen) ? accessList(fd.get()) : std::nullopt;
}

bool keepWhatTheReplacedFileHad(const HeldFolder& folder, int fd, const HostEntry& replaced,
                                const std::optional<std::string>& list, bool give) {
  if (give && ::fchown(fd, replaced.owner, replaced.group) != 0) (void)::fchown(fd, uid_t(-1), replaced.group);
  if (give) (void)::fchmod(fd, replaced.mode);
  if (give && list && !list->empty()) (void)::fsetxattr(fd, kAccessList, list->data(), list->size(), 0);
  if (give && list && list->empty()) (void)::fremovexattr(fd, kAccessList);
  // FAT keeps of it only whether a file may be written, which every file a save or an output replaces may be.
  const std::optional<HostEntry> made = folder.keepsOwners() ? entryOfOpenFile(fd) : replaced;
  return made && (made->mode & 0777) == (replaced.mode & 0777) &&
         (made->group == replaced.group || (effectiveUser() != 0 && ::group_member(replaced.group) == 0)) &&
         (effectiveUser() != 0 || made->owner == replaced.owner) && (!list || accessList(fd) == list);
}

bool refusesWriting(const HeldFolder& folder, const std::string& name, const HostEntry& entry) {
  if (!entry.present) return false;
  if ((entry.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || entry.immutable) return true;
  if (effectiveUser() == 0) return false;
  if (effectiveUser() == entry.owner) return (entry.mode & S_IWUSR) == 0;
  return !folder.writable(name);
}

}  // namespace tarno::platform
