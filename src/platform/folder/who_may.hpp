/// Who may do what in a folder that several users share, in one place: whose links and folders a walk trusts, who may
/// change a name there, and so what another user's save can have done to a pair.
///
/// Another user who may rename entries in a folder could turn a user's own link there to another file, rename a link of
/// the user's into it, or swap a folder on the way for another folder of the user's, and so lead a read or a save
/// anywhere the user may go. The rule has no exception: a sticky bit keeps others from renaming what is not theirs, not
/// from giving their own entries a name, and no group's members can be known from the group file.
#pragma once

#include <sys/types.h>

#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

struct JournalRecord;
struct PairedFile;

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

/// Whether rolling `f` back, in the folder `folder` where its journal stands, changes only what its save's writer could
/// have changed himself: the files at its hidden names, and the file at its name where that is no longer the old one.
bool withinWritersRights(const PairedFile& f, const HostEntry& folder, uid_t writer);

/// Whether `writer`'s save could have left the pair `record` names torn in `folder`, where the journal stands: the one
/// judge of whether a pair is left out, whoever starts and whatever the journal's verdict. Told from one look at each
/// name it gives there, a link judged by itself and the folder holding it, never followed: a file of the pair is no
/// longer the old one (a new file counts as in place at both its names), a regular file of the writer's stands at a
/// hidden name it gives, and the writer could have replaced the pair himself (in a sticky folder, the folder is his or
/// so is every file at the pair's names). A link his program would follow hides what stands beyond it, and counts as
/// torn; one it would refuse tears nothing. A journal alone, one naming another user's files where he could not have
/// replaced them, or one moved from its folder, tears nothing.
bool couldHaveTorn(const JournalRecord& record, const HeldFolder& folder, uid_t writer);

}  // namespace tarno::platform
