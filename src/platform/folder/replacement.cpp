#include "platform/folder/replacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/folder/hidden_files.hpp"

namespace tarno::platform {

int createTemporary(const HeldFolder& folder, const std::string& target, std::string& temporary, mode_t mode,
                    std::string_view mark) {
  for (int attempt = 0; attempt < kFreshNames; ++attempt) {
    temporary = hiddenName(target, mark);
    const int fd = folder.openAt(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool nameOutput(const HeldFolder& folder, int fd, const std::string& target, std::string& hidden) {
  // Through its name in /proc, as any user may; the descriptor itself only a user the host lets read every file may.
  const std::optional<HeldFolder> descriptors = HeldFolder::open(HeldFolder::Known::OwnDescriptors);
  const std::string own = std::to_string(fd);
  for (int attempt = 0; descriptors && attempt < kFreshNames; ++attempt) {
    hidden = hiddenName(target, kOutputMark);
    if (::linkat(descriptors->fd(), own.c_str(), folder.fd(), hidden.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) break;
  }
  return false;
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
