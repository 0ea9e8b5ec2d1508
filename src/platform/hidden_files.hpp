/// The hidden files a save makes beside the files it replaces, and what
/// their names tell: which save made them (its process's id) and what each
/// is for. A new file being written (`.NAME.tmp-PID-N`), an old file kept
/// until the new one stands (`.NAME.old-PID-N`), the journal of a paired
/// replacement (`.paired-save-PID`) and the lock its owner holds while they
/// stand (`.save-owner-PID`).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarno::platform {

inline constexpr std::string_view kKeptMark = ".old-";
inline constexpr std::string_view kTemporaryMark = ".tmp-";
inline constexpr std::string_view kJournalStem = ".paired-save-";
inline constexpr std::string_view kOwnerStem = ".save-owner-";

/// This process's id, asked of the host once (and again in a forked child).
pid_t ownProcessId();

/// The start of a hidden name beside `file` for this process: ".NAME" +
/// `kind` + the process id + "-".
std::string hiddenStem(const std::filesystem::path& file, std::string_view kind);

/// The process id in a hidden save file's name ("." NAME MARK PID "-" N), if
/// it is one.
std::optional<std::string_view> hiddenSavePid(std::string_view name);
/// The process id after `stem` in a name, if the rest of it is one.
std::optional<std::string_view> idAfter(std::string_view name, std::string_view stem);
/// Whether `name` is a hidden file that a save of `target` makes with `mark`.
bool hiddenNameOf(const std::filesystem::path& target, const std::string& name, std::string_view mark);

/// The file in `folder` that a saving process holds a shared lock on while
/// its hidden files stand there, named by the id that marks them. The host
/// drops the lock when the process ends however it ends, so a lock that can
/// be taken whole tells that the files' owner is gone, even where its id
/// now belongs to another program.
std::filesystem::path ownerLockPath(const std::filesystem::path& folder, std::string_view pid);

/// The regular file at `path`, opened with `flags` (an access mode) and
/// nothing else: what stands there is looked at without following a link,
/// and only a regular file is opened, never through a link, never waiting
/// on a FIFO and never a device (opening one can act), and what was opened
/// is checked again. -1 otherwise, with `errno` ENOENT when nothing stands
/// there, EEXIST when something that is not a regular file does, and EAGAIN
/// when what stood there changed meanwhile.
int openRegularFile(const std::filesystem::path& path, int flags);

}  // namespace tarno::platform
