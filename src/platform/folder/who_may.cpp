/*
 * Judges from owners, modes and marks who may change names in a folder, and so which links a walk
 * may follow. The rule for keeping names works on an entry already looked at, so looseFolderOf can
 * apply it to each folder on a link's path.
 */
#include "platform/folder/who_may.hpp"

#include <sys/stat.h>

#include <cerrno>

namespace tarno::platform {

bool trustedOwner(uid_t owner, uid_t user) { return owner == user || owner == 0; }

bool mayChange(const HostEntry& folder, const HostEntry& entry, uid_t user) {
  // In root's folder of mode 1777, user 1000 may rename their own entry but not one of user
  // 1001's.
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

Hindrance hindranceOf(const HeldFolder& folder) {
  const HostEntry self = folder.self();
  // The errno tested next is the one this call leaves, so nothing may come between them.
  const bool writable = folder.writable(".");
  if (!writable && errno == EROFS) return Hindrance::ReadOnly;
  // A mark is told before the write bit, since granting that bit would not lift it.
  if (markOf(self) != Hindrance::None) return markOf(self);
  return writable ? Hindrance::None : Hindrance::WriteBit;
}

Hindrance markOf(const HostEntry& entry) {
  return entry.immutable ? Hindrance::Immutable : entry.appendOnly ? Hindrance::AppendOnly : Hindrance::None;
}

std::optional<std::filesystem::path> looseFolderOf(const HeldFolder& folder, const std::string& name, uid_t user) {
  const std::optional<HeldFolder::Link> link = folder.linkAt(name);
  const std::filesystem::path way = link ? std::filesystem::path(link->text).parent_path() : "";
  std::optional<HeldFolder> at = way.is_absolute() ? HeldFolder::open(HeldFolder::Known::Root) : folder;
  std::optional<HostEntry> loose;
  for (const std::filesystem::path& part : way.relative_path()) {
    // A part after a loose folder ends the search: for a link to a/b/f only b may be loose, and a
    // loose a gives nothing.
    if (!at || loose) return std::nullopt;
    loose = at->look(part.string());
    if (loose && keepsNamesFor(*loose, true, user)) loose.reset();
    at = at->folderAt(part.string());
  }
  if (!at || !loose || !loose->folder || loose->owner != user) return std::nullopt;
  return at->path();
}

}  // namespace tarno::platform
