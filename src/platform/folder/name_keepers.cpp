#include "platform/folder/name_keepers.hpp"

#include <sys/stat.h>

namespace tarno::platform {

bool keepsNamesFor(const HeldFolder& folder, uid_t user) {
  if (!folder.keepsOwners()) return true;
  const HostEntry self = folder.self();
  return self.present && trustedOwner(self.owner, user) && (self.mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace tarno::platform
