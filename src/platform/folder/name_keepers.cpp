#include "platform/folder/name_keepers.hpp"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tarno::platform {

namespace {

// The access list as the host stores it: a version and then entries of a
// kind, permission bits and an id.
constexpr std::uint32_t kAclVersion = 2;
constexpr std::uint16_t kNamedUser = 0x02;
constexpr std::uint16_t kOwningGroup = 0x04;
constexpr std::uint16_t kNamedGroup = 0x08;
constexpr std::uint16_t kMask = 0x10;
constexpr std::uint16_t kWrite = 0x02;

struct AclEntry {
  std::uint16_t kind = 0;
  std::uint16_t permissions = 0;
  std::uint32_t id = 0;
};

/// What the host's lookups need at the most.
std::vector<char> lookupBuffer() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  return std::vector<char>(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
}

/// Whether `group` is `user`'s own private group: theirs at login, named as
/// they are, with no other member.
bool privateGroupOf(gid_t group, uid_t user) {
  std::vector<char> userBuffer = lookupBuffer();
  passwd account {};
  passwd* found = nullptr;
  if (::getpwuid_r(user, &account, userBuffer.data(), userBuffer.size(), &found) != 0 || found == nullptr ||
      account.pw_gid != group) {
    return false;
  }
  std::vector<char> groupBuffer(64 * 1024);
  struct group entry {};
  struct group* foundGroup = nullptr;
  if (::getgrgid_r(group, &entry, groupBuffer.data(), groupBuffer.size(), &foundGroup) != 0 ||
      foundGroup == nullptr || std::strcmp(entry.gr_name, account.pw_name) != 0) {
    return false;
  }
  for (char** member = entry.gr_mem; *member != nullptr; ++member) {
    if (std::strcmp(*member, account.pw_name) != 0) return false;
  }
  return true;
}

/// The folder's access list; empty where it has none beyond its mode.
/// Nothing where the host would not tell.
std::optional<std::vector<AclEntry>> accessList(const HeldFolder& folder) {
  const std::string through = folder.throughDescriptor().string();
  std::vector<unsigned char> raw(4096);
  const ssize_t size = ::getxattr(through.c_str(), "system.posix_acl_access", raw.data(), raw.size());
  if (size < 0) {
    if (errno == ENODATA || errno == ENOTSUP) return std::vector<AclEntry>{};
    return std::nullopt;
  }
  std::uint32_t version = 0;
  if (static_cast<std::size_t>(size) < sizeof version) return std::nullopt;
  std::memcpy(&version, raw.data(), sizeof version);
  if (version != kAclVersion) return std::nullopt;
  std::vector<AclEntry> entries;
  for (std::size_t at = sizeof version; at + 8 <= static_cast<std::size_t>(size); at += 8) {
    AclEntry entry;
    std::memcpy(&entry.kind, raw.data() + at, 2);
    std::memcpy(&entry.permissions, raw.data() + at + 2, 2);
    std::memcpy(&entry.id, raw.data() + at + 4, 4);
    entries.push_back(entry);
  }
  return entries;
}

/// Whether anyone but `user` may write `folder`, `self`, through its
/// group bits or its access list.
bool othersMayWrite(const HeldFolder& folder, const HostEntry& self, uid_t user) {
  if ((self.mode & S_IWOTH) != 0) return true;
  const std::optional<std::vector<AclEntry>> acl = accessList(folder);
  if (!acl) return true;
  // With named entries the group bits of the mode are the list's mask.
  bool maskWrites = (self.mode & S_IWGRP) != 0;
  for (const AclEntry& entry : *acl) {
    if (entry.kind == kMask) maskWrites = (entry.permissions & kWrite) != 0;
  }
  if (acl->empty()) return maskWrites && !privateGroupOf(self.group, user);
  for (const AclEntry& entry : *acl) {
    if (!maskWrites || (entry.permissions & kWrite) == 0) continue;
    if (entry.kind == kNamedUser && entry.id != user) return true;
    if (entry.kind == kOwningGroup && !privateGroupOf(self.group, user)) return true;
    if (entry.kind == kNamedGroup && !privateGroupOf(static_cast<gid_t>(entry.id), user)) return true;
  }
  return false;
}

bool trusted(uid_t owner, uid_t user) { return owner == user || owner == 0; }

}  // namespace

bool keepsNamesFor(const HeldFolder& folder, uid_t user, uid_t entryOwner) {
  if (!folder.keepsOwners()) return true;
  const HostEntry self = folder.self();
  if (!self.present || !trusted(self.owner, user)) return false;
  if ((self.mode & S_ISVTX) != 0 && trusted(entryOwner, user)) return true;
  return !othersMayWrite(folder, self, user);
}

bool writtenOnlyBy(const HeldFolder& folder, uid_t user) {
  if (!folder.keepsOwners()) return true;
  const HostEntry self = folder.self();
  return self.present && trusted(self.owner, user) && !othersMayWrite(folder, self, user);
}

}  // namespace tarno::platform
