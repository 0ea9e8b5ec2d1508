/// What the host says of a path, and where a name leads through the links
/// a user may trust: the running user's own links and root's. A folder that
/// several users share may hold another user's link, which must not carry
/// this user's saves, or the roll-back of another user's save, anywhere.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tarno::platform {

/// What the host says of a path: whether it is there, its kind, its
/// permission bits, its owner, and whether it is marked immutable (which no
/// permission bit shows).
struct HostEntry {
  bool present = false;
  bool folder = false;
  bool regular = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  bool immutable = false;
};

/// What the host says of `path`, and of a link itself with `flags`
/// AT_SYMLINK_NOFOLLOW (`link` tells whether it is one); nothing where it
/// cannot tell.
std::optional<HostEntry> describe(const std::filesystem::path& path, int flags, bool& link);
/// What the host says of `path`, links followed; nothing present where it
/// cannot tell.
HostEntry entryAt(const std::filesystem::path& path);

/// Whether anything stands at `path`, a link not followed.
bool present(const std::filesystem::path& path);

/// Makes a completed rename in `folder` survive a crash; a failure here
/// loses nothing the program can still act on, so it is not reported.
void syncFolder(const std::filesystem::path& folder);

/// The user the host checks this process's file changes as.
uid_t effectiveUser();

/// What the user database says of a user: their name and first group.
struct HostUser {
  std::string name;
  gid_t group = 0;
};
std::optional<HostUser> hostUser(uid_t user);
/// Whether `user` belongs to `group`, as the user database tells it.
bool memberOf(uid_t user, gid_t group);
/// The name of `user`, or their number where the host has no name for it.
std::string userName(uid_t user);

/// Whether a link that `linkOwner` made may be followed on behalf of
/// `user`: only their own, or root's, whom nothing stops anyway.
bool trustsLink(uid_t linkOwner, uid_t user);

/// The file a save at a name replaces, and what the host says of it.
struct SaveTarget {
  std::filesystem::path path;
  HostEntry entry;
  /// False where a link on the way is one `user` may not trust, or the
  /// links go round: `path` is then that link, and nothing is to be
  /// replaced through it.
  bool followed = true;
};

/// Where a save of `path` on behalf of `user` writes: a symbolic link that
/// `user` trusts is followed (through a chain of links, even to a file not
/// there yet), so that the link stays and its target gets the new contents.
SaveTarget followLinks(std::filesystem::path path, uid_t user);

/// Whether a save may replace what `target` found: a regular file, or
/// nothing yet, at the end of links the user trusts.
bool replaceable(const SaveTarget& target);

}  // namespace tarno::platform
