/// The hidden files a save makes beside the files it replaces, and what
/// their names tell: which save made them (its process's id) and what each
/// is for. A new file being written (`.NAME.tmp-PID-N`), an old file kept
/// until the new one stands (`.NAME.old-PID-N`), the journal of a paired
/// replacement (`.paired-save-PID`) and the lock its owner holds while they
/// stand (`.save-owner-PID`).
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/held_folder.hpp"

namespace tarno::platform {

inline constexpr std::string_view kKeptMark = ".old-";
inline constexpr std::string_view kTemporaryMark = ".tmp-";
inline constexpr std::string_view kJournalStem = ".paired-save-";
inline constexpr std::string_view kOwnerStem = ".save-owner-";

/// This process's id, asked of the host once (and again in a forked child).
pid_t ownProcessId();

/// The start of a hidden name beside the file `name` for this process:
/// ".NAME" + `kind` + the process id + "-".
std::string hiddenStem(const std::string& name, std::string_view kind);

/// The process id in a hidden save file's name ("." NAME MARK PID "-" N), if
/// it is one.
std::optional<std::string_view> hiddenSavePid(std::string_view name);
/// The process id after `stem` in a name, if the rest of it is one.
std::optional<std::string_view> idAfter(std::string_view name, std::string_view stem);
/// Whether `name` is a hidden file that a save of the file `target`, marked
/// with the id `id`, makes with `mark`.
bool hiddenNameOf(const std::string& target, const std::string& name, std::string_view mark, std::string_view id);

/// The name of the file that a saving process holds a shared lock on while
/// its hidden files stand beside it, named by the id that marks them. The
/// host drops the lock when the process ends however it ends, so a lock
/// that can be taken whole tells that the files' owner is gone, even where
/// its id now belongs to another program.
std::string ownerLockName(std::string_view pid);

/// The regular file at `name` in `folder`, opened with `flags` (an access
/// mode) and nothing else: what stands there is looked at without following
/// a link, and only a regular file is opened, never through a link, never
/// waiting on a FIFO and never a device (opening one can act), and what was
/// opened is checked again. -1 otherwise, with `errno` ENOENT when nothing
/// stands there, EEXIST when something that is not a regular file does,
/// EAGAIN when what stood there changed meanwhile, and the host's error
/// when it may not be opened.
int openRegularFile(const HeldFolder& folder, const std::string& name, int flags);

}  // namespace tarno::platform
