/// Who may do what in a folder that several users share, in one place: whose links and folders a walk trusts, and who
/// may change a name there. The walk, the saves and the judge of a save's journal all ask these rules.
///
/// Another user who may rename entries in a folder could turn a user's own link there to another file, rename a link of
/// the user's into it, or swap a folder on the way for another folder of the user's, and so lead a read or a save
/// anywhere the user may go. The rule has no exception: a sticky bit keeps others from renaming what is not theirs, not
/// from giving their own entries a name, and no group's members can be known from the group file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

/// Whether what `owner` made (a link, a folder) may be trusted on behalf of `user`: only their own, or root's, whom
/// nothing stops anyway.
bool trustedOwner(uid_t owner, uid_t user);

/// Whether `user` may remove or rename `entry` (nothing standing counts as yes) in `folder`, where they may change
/// names at all: any entry, but in a sticky folder (as /tmp is) only their own, or any where the folder is theirs, or
/// where they are root.
bool mayChange(const HostEntry& folder, const HostEntry& entry, uid_t user);

/// Whether no user but `user` (and root) may change the names in `folder`: it is `user`'s or root's, and its mode lets
/// neither its group nor others write it (with an access list the group bits are the list's mask, so no named user or
/// group may write it either). On a file system that keeps no owners every name is the one user's.
bool keepsNamesFor(const HeldFolder& folder, uid_t user);
/// The same for the folder `self`, on a file system that does or does not keep owners, as looked at already.
bool keepsNamesFor(const HostEntry& self, bool ownersKept, uid_t user);

/// Whether `user`'s walk follows a link of `linkOwner`'s in a folder that does (`keepsNames`, as `keepsNamesFor` tells)
/// or does not keep its names for them: their own or root's, in such a folder.
bool followsLink(bool keepsNames, uid_t linkOwner, uid_t user);

/// What keeps a user from changing names, as the host shows it: the folder's write bit, a file system mounted
/// read-only, or a mark no permission bit shows (`lsattr`'s i and a), never told by EPERM, which the sticky rule gives.
enum class Hindrance { None, WriteBit, ReadOnly, Immutable, AppendOnly };
/// What keeps this user from changing names in `folder`; what keeps anyone from renaming or removing `entry`.
Hindrance hindranceOf(const HeldFolder& folder);
Hindrance markOf(const HostEntry& entry);

/// The folder a link at `name` in `folder` leads into, as the link names it, where it is `user`'s own and others may
/// write it, every other folder on the way keeping its names for him: `chmod go-w` on it is all his walk waits for.
std::optional<std::filesystem::path> looseFolderOf(const HeldFolder& folder, const std::string& name, uid_t user);

}  // namespace tarno::platform
