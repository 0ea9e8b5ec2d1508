/// Who besides a user may change the names in a folder: the one rule by
/// which a link, or a folder on the way, counts. Another user who may
/// rename entries in a folder could turn a user's own link there to another
/// file, rename a link of the user's into it, or swap a folder on the way
/// for another folder of the user's, and so lead a read or a save anywhere
/// the user may go. The rule has no exception: a sticky bit keeps others
/// from renaming what is not theirs, not from giving their own entries a
/// name, and no group's members can be known from the group file.
#pragma once

#include <sys/types.h>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

/// Whether no user but `user` (and root) may change the names in `folder`:
/// it is `user`'s or root's, and its mode lets neither its group nor others
/// write it (with an access list the group bits are the list's mask, so
/// no named user or group may write it either). On a file system that
/// keeps no owners every name is the one user's.
bool keepsNamesFor(const HeldFolder& folder, uid_t user);

/// Whether `user`'s walk follows a link of `linkOwner`'s in `folder`: their
/// own or root's, in a folder that keeps its names for them.
bool followsLink(const HeldFolder& folder, uid_t linkOwner, uid_t user);

}  // namespace tarno::platform
