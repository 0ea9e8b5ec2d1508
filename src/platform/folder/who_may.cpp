#include "platform/folder/who_may.hpp"

#include <sys/stat.h>

namespace tarno::platform {

bool trustedOwner(uid_t owner, uid_t user) { return owner == user || owner == 0; }

bool mayChange(const HostEntry& folder, const HostEntry& entry, uid_t user) {
  const bool stickyKeeps = (folder.mode & S_ISVTX) != 0 && user != 0 && entry.owner != user && folder.owner != user;
  return !entry.present || !stickyKeeps;
}

bool keepsNamesFor(const HeldFolder& folder, uid_t user) {
  return !folder.keepsOwners() || keepsNamesFor(folder.self(), true, user);
}

bool keepsNamesFor(const HostEntry& self, bool ownersKept, uid_t user) {
  return !ownersKept || (self.present && trustedOwner(self.owner, user) && (self.mode & (S_IWGRP | S_IWOTH)) == 0);
}

bool followsLink(bool keepsNames, uid_t linkOwner, uid_t user) { return keepsNames && trustedOwner(linkOwner, user); }

}  // namespace tarno::platform
