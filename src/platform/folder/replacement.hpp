/// How a file is replaced rather than written in place: a whole new file under a fresh hidden name beside it
/// (`.NAME.tmp-TOKEN` for a save, `.NAME.out-TOKEN` for a tool's output), given what the old one had, then renamed over
/// it. The old file is never written through, whatever other names it has or whoever gave them.
#pragma once

#include <sys/types.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/folder/held_folder.hpp"
#include "platform/folder/hidden_files.hpp"
#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

/// Creates a fresh hidden file in `folder` beside `target`, marked `mark`, with `mode` as the mask leaves it, to hold
/// its new contents, and names it in `temporary`; -1 when none can be created.
int createTemporary(const HeldFolder& folder, const std::string& target, std::string& temporary, mode_t mode,
                    std::string_view mark = kTemporaryMark);

/// Creates a tool's output in `folder`, private to this user, under a fresh hidden name beside `target` with the
/// output's mark, named in `hidden`; -1 when none can be made. It holds a write lock of its own (F_OFD_SETLK) from
/// before its first byte until its descriptor closes, so that no sweep takes it: made unnamed, locked and then named
/// where `unnamedFirst` and the host can, else made at its name and locked at once.
int createOutput(const HeldFolder& folder, const std::string& target, std::string& hidden, bool unnamedFirst);

/// Removes, among `names` in `folder`, the outputs of this user's tools killed before they stood at their names: his
/// regular files with the output's mark (anyone's where the folder keeps no owners) that no output being written holds
/// write-locked, whatever lock another user holds on them. Another user's stay.
void removeGoneOutputs(const HeldFolder& folder, const std::set<std::string>& names);

/// The POSIX access list of `name` in `folder`, the file `seen`: empty where none is kept, nothing where it is unread.
std::optional<std::string> accessListOf(const HeldFolder& folder, const std::string& name, const HostEntry& seen);

/// Gives the new file `fd` in `folder` what the replaced file had, `replaced`, where `give` (false is a test hook): its
/// owner (root may), else its group where this user belongs to it, its permissions, and then its access list `list`
/// where given, as a mode rewrites a list's mask. Whether it has them as far as the host lets this user give them.
bool keepWhatTheReplacedFileHad(const HeldFolder& folder, int fd, const HostEntry& replaced,
                                const std::optional<std::string>& list, bool give = true);

/// Whether the host lets nobody write `name` in `folder`, which is `entry`: marked read-only (no write permission for
/// anyone, which holds even for a user the host lets write everywhere), marked immutable, or refused to this user. The
/// bits answer for the entry's owner and for root; only another user's entry needs the host's own check.
bool refusesWriting(const HeldFolder& folder, const std::string& name, const HostEntry& entry);

}  // namespace tarno::platform
