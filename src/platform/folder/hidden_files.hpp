/// The hidden files a save makes beside the files it replaces, and what their names tell: a new file being written
/// (`.NAME.tmp-TOKEN`), an old file kept until the new one stands (`.NAME.old-TOKEN`, or `.NAME.far-TOKEN` in a folder
/// other than its journal's) and the journal of a paired replacement (`.paired-save-TOKEN`). A tool's output that
/// replaces a file under a hidden name marks it as no save does (`.NAME.out-TOKEN`), so that no recovery takes it for
/// what a save left.
///
/// Each TOKEN is 64 bits from the host's random source, so that no other program can foresee a name and take it first;
/// a program that holds its folder knows every such file there is a gone program's. Older saves marked the same files
/// with the process id (`.NAME.tmp-PID-N`, `.NAME.old-PID-N`, `.paired-save-PID`): they are still known, never made.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

inline constexpr std::string_view kKeptMark = ".old-";
inline constexpr std::string_view kFarKeptMark = ".far-";
inline constexpr std::string_view kTemporaryMark = ".tmp-";
inline constexpr std::string_view kJournalStem = ".paired-save-";
inline constexpr std::string_view kOutputMark = ".out-";  // as long as a save's, found where theirs are

/// Far more fresh names than are ever found taken: a name that is taken again and again is being taken on purpose.
inline constexpr int kFreshNames = 100;

/// A fresh token: 16 hexadecimal digits from the host's random source.
std::string randomToken();

/// A fresh hidden name beside the file `name`: "." NAME MARK TOKEN, an output's NAME cut to fit, as none reads it.
std::string hiddenName(const std::string& name, std::string_view mark);
/// A fresh name for a journal.
std::string journalName();

/// Whether every hidden name a save makes beside `name` fits in one name of a folder.
bool hiddenNamesFit(const std::string& name);

/// Whether `name` is a hidden file that a save of `target` makes with `mark`: a save of today where `olderId` is empty,
/// else an older save's whose names carry the process id `olderId`.
bool hiddenNameOf(const std::string& target, const std::string& name, std::string_view mark,
                  std::string_view olderId = {});
/// The mark of a hidden file a save makes, today's or an older one's, if `name` is one.
std::optional<std::string_view> hiddenMark(std::string_view name);
/// Whether `name` is a tool's output's hidden file, which no save makes.
bool isOutputName(std::string_view name);
/// The name of the file beside which the hidden file `name` stands.
std::optional<std::string> hiddenTarget(std::string_view name);
/// Whether `name` is a journal's, today's or an older one's.
bool isJournalName(std::string_view name);
/// The process id that the name of an older save's hidden file or journal carries; nothing for any other name.
std::optional<std::string_view> olderSaveId(std::string_view name);

}  // namespace tarno::platform
