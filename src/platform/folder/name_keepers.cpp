/*
 * Judges a link by its owner, then by its folder's owner and write bits.
 */
#include "platform/folder/name_keepers.hpp"

#include <sys/stat.h>

namespace tarno::platform {

bool keepsNamesFor(const HeldFolder& folder, uid_t user) {
  if (!folder.keepsOwners()) return true;
  const HostEntry self = folder.self();
  // Mode 0775 fails on S_IWGRP; 0755 does not.
  return self.present && trustedOwner(self.owner, user) && (self.mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool followsLink(const HeldFolder& folder, uid_t linkOwner, uid_t user) {
  // A refused linkOwner spares the look at the folder.
  return trustedOwner(linkOwner, user) && keepsNamesFor(folder, user);
}

}  // namespace tarno::platform
