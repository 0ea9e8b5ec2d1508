#include "platform/folder/replacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/folder/hidden_files.hpp"

namespace tarno::platform {

int createTemporary(const HeldFolder& folder, const std::string& target, std::string& temporary, mode_t mode) {
  for (int attempt = 0; attempt < kFreshNames; ++attempt) {
    temporary = hiddenName(target, kTemporaryMark);
    const int fd = folder.openAt(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void keepWhatTheReplacedFileHad(int fd, const HostEntry& replaced, NewOwner owner) {
  if (owner == NewOwner::Writer && replaced.owner != effectiveUser()) {
    (void)::fchmod(fd, replaced.mode & S_IRWXU);
    return;
  }
  if (::fchown(fd, replaced.owner, replaced.group) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), replaced.group);
  (void)::fchmod(fd, replaced.mode);
}

bool refusesWriting(const HeldFolder& folder, const std::string& name, const HostEntry& entry) {
  if (!entry.present) return false;
  if ((entry.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || entry.immutable) return true;
  if (effectiveUser() == 0) return false;
  if (effectiveUser() == entry.owner) return (entry.mode & S_IWUSR) == 0;
  return !folder.writable(name);
}

}  // namespace tarno::platform
