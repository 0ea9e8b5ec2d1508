/// Who besides a user may change the names in a folder: the rule by which a
/// link or a folder on the way counts only where no other user could have
/// put it there. Another user who may rename entries in a folder could turn
/// a user's own link there to another file, or swap a folder on the way for
/// another folder of the user's, and so lead a save anywhere the user may
/// write.
#pragma once

#include <sys/types.h>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

/// Whether the entry of `entryOwner` in `folder` stands as `user` (or root)
/// left it: the folder is `user`'s or root's, and no other user may change
/// names in it. Others may not write it, nor may a group other than
/// `user`'s own private group (a group whose only member is `user`), by its
/// mode or its access list; or it is sticky and the entry is `user`'s or
/// root's. On a file system that keeps no owners every entry is the one
/// user's.
bool keepsNamesFor(const HeldFolder& folder, uid_t user, uid_t entryOwner);

/// Whether no user but `user` (and root) may write in `folder` at all, a
/// sticky bit or not: where no one else could have moved, renamed or
/// copied a file into it.
bool writtenOnlyBy(const HeldFolder& folder, uid_t user);

}  // namespace tarno::platform
