#include "platform/save_journal.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <system_error>
#include <vector>

#include "platform/hidden_files.hpp"
#include "platform/host_entry.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

/// Ends a journal written whole.
constexpr std::string_view kJournalEnd = "end";

/// The file a journal's field names in the journal's `folder`: a plain name,
/// or an older journal's full path of a file directly in that folder.
std::optional<fs::path> nameInFolder(const std::string& field, const fs::path& folder) {
  const auto plain = [](const std::string& name) { return !name.empty() && name != "." && name != ".."; };
  if (field.find('/') == std::string::npos) {
    if (!plain(field)) return std::nullopt;
    return folder / field;
  }
  const fs::path full(field);
  const std::string name = full.filename().string();
  std::error_code ec;
  if (!full.is_absolute() || !plain(name) || !fs::equivalent(full.parent_path(), folder, ec)) return std::nullopt;
  return folder / name;
}

/// Whether `writer` could remove or replace `entry` (nothing, if absent) in
/// `folder` with a program of their own: they may write and search the
/// folder, and in a sticky folder the entry or the folder is theirs. Root
/// may do anything, and the running user's changes the host judges itself.
bool writerMayChange(const fs::path& folder, const std::optional<HostEntry>& entry, uid_t writer) {
  if (writer == 0 || writer == effectiveUser()) return true;
  const HostEntry f = entryAt(folder);
  if (!f.folder) return false;
  const mode_t theirs = f.owner == writer ? f.mode >> 6 : memberOf(writer, f.group) ? f.mode >> 3 : f.mode;
  constexpr mode_t kWriteAndSearch = S_IWOTH | S_IXOTH;
  if ((theirs & kWriteAndSearch) != kWriteAndSearch) return false;
  return (f.mode & S_ISVTX) == 0 || f.owner == writer || !entry || entry->owner == writer;
}

/// What stands at `path` itself, a link not followed; nothing when nothing
/// does.
std::optional<HostEntry> standing(const fs::path& path) {
  bool link = false;
  return describe(path, AT_SYMLINK_NOFOLLOW, link);
}

/// Whether rolling `f` back changes only what `writer`'s save could have
/// left: its new file (hidden, or in place where no old file stood) made by
/// the writer, and an old file kept under a hidden name going back, each
/// where the writer may change the folder. `old` is what stands at the
/// target.
bool writersOwnRollBack(const PairedFile& f, const HostEntry& old, uid_t writer) {
  const fs::path folder = f.target.parent_path();
  const std::optional<HostEntry> target = old.present ? std::optional(old) : std::nullopt;
  const std::optional<HostEntry> temporary = standing(f.temporary);
  const std::optional<HostEntry> kept = standing(f.kept);
  const auto writersNewFile = [&](const std::optional<HostEntry>& file) {
    return file->regular && file->owner == writer && writerMayChange(folder, file, writer);
  };
  if (temporary && !writersNewFile(temporary)) return false;
  if (kept && (!kept->regular || !writerMayChange(folder, kept, writer) || !writerMayChange(folder, target, writer))) {
    return false;
  }
  return f.existed || !target || temporary || writersNewFile(target);
}

}  // namespace

std::string journalText(const std::vector<PairedFile>& files, const fs::path& journalFolder) {
  std::string text;
  for (const PairedFile& f : files) {
    const fs::path relative = f.named.lexically_relative(journalFolder);
    for (const std::string& field : {std::string(f.existed ? "1" : "0"), (relative.empty() ? f.named : relative).string(),
                                     f.temporary.filename().string(), f.kept.filename().string()}) {
      text += field;
      text += '\0';
    }
  }
  text += kJournalEnd;
  text += '\0';
  return text;
}

JournalReading readJournal(const std::string& text, const fs::path& folder, uid_t writer) {
  std::vector<std::string> fields;
  for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
    fields.push_back(text.substr(start, end - start));
  }
  JournalReading reading;
  for (std::size_t i = 0; i + 4 <= fields.size(); i += 4) {
    const std::optional<fs::path> named = nameInFolder(fields[i + 1], folder);
    if (!named) return {};
    const SaveTarget target = followLinks(*named, writer);
    if (!replaceable(target)) return {};
    // A journal of an older save names its hidden files by their full paths.
    const std::string temporary = fs::path(fields[i + 2]).filename().string();
    const std::string kept = fs::path(fields[i + 3]).filename().string();
    if (!hiddenNameOf(target.path, temporary, kTemporaryMark) || !hiddenNameOf(target.path, kept, kKeptMark)) {
      return {};
    }
    const fs::path beside = target.path.parent_path();
    PairedFile f{fields[i] == "1", *named, target.path, beside / temporary, beside / kept};
    if (!writersOwnRollBack(f, target.entry, writer)) return {};
    reading.files.push_back(std::move(f));
  }
  reading.whole = !fields.empty() && fields.back() == kJournalEnd;
  reading.sound = true;
  return reading;
}

bool rollBack(const std::vector<PairedFile>& files) {
  for (const PairedFile& f : files) {
    if (!f.existed) continue;
    if (present(f.kept) ? ::rename(f.kept.c_str(), f.target.c_str()) != 0 : !present(f.target)) return false;
  }
  for (const PairedFile& f : files) {
    if (f.existed) {
      // A kept hard link renamed onto its own file changes nothing, so the
      // second name is removed here.
      ::unlink(f.kept.c_str());
    } else if (!present(f.temporary)) {
      ::unlink(f.target.c_str());  // the new file had been put in place
    }
    ::unlink(f.temporary.c_str());
  }
  return true;
}

}  // namespace tarno::platform
