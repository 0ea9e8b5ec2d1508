#include "platform/files.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <vector>

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "platform/file_lock.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestName = 260;
constexpr char kEndOfFileMark = 0x1A;

/// A program name taken apart: its drive letter (upper case) if it has one and
/// its folder and file components in UTF-8, with "." dropped and ".." applied.
struct ParsedName {
  std::optional<char> drive;
  std::vector<std::string> parts;
};

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

void addPart(std::vector<std::string>& parts, std::string_view cp932) {
  if (cp932.empty() || cp932 == ".") return;
  if (cp932 == "..") {
    // Never climb above the folder the name starts from.
    if (!parts.empty()) parts.pop_back();
    return;
  }
  parts.push_back(sjis::toUtf8(cp932));
}

ParsedName parseName(std::string_view name) {
  ParsedName parsed;
  if (name.size() >= 2 && name[1] == ':' && isAsciiLetter(name[0])) {
    parsed.drive = static_cast<char>(name[0] & ~0x20);
    name.remove_prefix(2);
  }
  // 0x5C is also the second byte of some two-byte characters, so separators
  // are only looked for where a character starts.
  std::size_t partStart = 0;
  for (std::size_t i = 0; i < name.size(); i += sjis::charLength(name, i)) {
    if (name[i] == '\\' || name[i] == '/') {
      addPart(parsed.parts, name.substr(partStart, i - partStart));
      partStart = i + 1;
    }
  }
  addPart(parsed.parts, name.substr(partStart));
  return parsed;
}

/// Whether the folder entry `entry`, named `entryName`, is `part` whatever
/// its case, and a folder or a regular file as asked.
bool isEntryFor(const fs::directory_entry& entry, std::string_view entryName, std::string_view part, bool wantFolder) {
  if (!sameIgnoringCase(entryName, part)) return false;
  std::error_code ec;
  const bool kindMatches = wantFolder ? entry.is_directory(ec) : entry.is_regular_file(ec);
  return !ec && kindMatches;
}

/// The entry of `folder` named `part` whatever its case: the exact name when it
/// is there, else the first in byte order. Only folders or only regular files
/// are considered, as asked.
std::optional<fs::path> matchEntry(const fs::path& folder, const std::string& part, bool wantFolder) {
  std::error_code ec;
  // The name as written is the usual case, and needs no look through the folder.
  fs::path exact = folder / part;
  if (wantFolder ? fs::is_directory(exact, ec) : fs::is_regular_file(exact, ec)) return exact;
  fs::directory_iterator entries(folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  for (const fs::directory_entry& entry : entries) {
    std::string entryName = entry.path().filename().string();
    if (!isEntryFor(entry, entryName, part, wantFolder)) continue;
    if (entryName == part) return folder / entryName;
    if (!best || entryName < *best) best = std::move(entryName);
  }
  if (!best) return std::nullopt;
  return folder / *best;
}

bool hookFires(int& countdown) { return countdown > 0 && --countdown == 0; }

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// `readWholeFile`, opening the file with `flags` besides: a FIFO is never
/// waited for, and counts as unreadable as every other file that is not a
/// regular one.
WholeFile readRegularFile(const fs::path& path, std::string& bytes, std::size_t largest, int flags) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
  if (fd < 0) return WholeFile::Unreadable;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return WholeFile::Unreadable;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > largest) {
    ::close(fd);
    return WholeFile::TooLarge;
  }
  // One byte more than the file holds, so that the read that finds its end
  // needs no larger buffer; a file that grows meanwhile is read on only up
  // to one byte past the bound.
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t filled = 0;
  WholeFile result = WholeFile::Read;
  for (;;) {
    if (filled > largest) {
      result = WholeFile::TooLarge;
      break;
    }
    // Room for at most one byte past the bound.
    const std::size_t room = largest - filled;
    if (filled == bytes.size()) bytes.resize(bytes.size() + (room >= 4096 ? 4096 : room + 1));
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got < 0) result = WholeFile::Unreadable;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (result == WholeFile::Read) {
    bytes.resize(filled);
  } else {
    std::string().swap(bytes);
  }
  return result;
}

}  // namespace

WholeFile readWholeFile(const fs::path& path, std::string& bytes, std::size_t largest) {
  return readRegularFile(path, bytes, largest, 0);
}

namespace {

/// The whole file at `path`, a link there not followed; false when it cannot
/// be read or holds more than `largest` bytes.
bool readWhole(const fs::path& path, std::string& bytes, std::size_t largest = kUnbounded) {
  return readRegularFile(path, bytes, largest, O_NOFOLLOW) == WholeFile::Read;
}

/// The names in a folder, taken before any of them changes; none when it
/// cannot be read.
std::vector<fs::path> namesIn(const fs::path& folder) {
  std::vector<fs::path> names;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path());
  return names;
}

/// This process's id, asked of the host once (and again in a forked child).
pid_t ownProcessId() {
  static pid_t id = [] {
    ::pthread_atfork(nullptr, nullptr, [] { id = ::getpid(); });
    return ::getpid();
  }();
  return id;
}

/// The marks in the hidden names of a save's files: a new file being
/// written, an old file kept until the new one stands, and the journal of a
/// paired replacement.
constexpr std::string_view kKeptMark = ".old-";
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kJournalStem = ".paired-save-";
/// Far more than a journal of two files names.
constexpr std::size_t kLongestJournal = 64 * 1024;

/// The start of a hidden name beside `file` for this process: ".NAME" +
/// `kind` + the process id + "-". Built by appending to one string, as
/// GCC 12 takes `"." + name` for an overlapping copy (-Wrestrict).
std::string hiddenStem(const fs::path& file, std::string_view kind) {
  return std::string(1, '.').append(file.filename().string()).append(kind).append(std::to_string(ownProcessId())).append("-");
}

/// The mode bits a file created with `mode` gets from the process's mask,
/// which the program never changes: read once from the host, as no call
/// reads it without setting it. Nothing where the host does not tell.
std::optional<mode_t> creationMask() {
  static const std::optional<mode_t> mask = []() -> std::optional<mode_t> {
    std::string status;
    if (!readWhole("/proc/self/status", status)) return std::nullopt;
    constexpr std::string_view kField = "\nUmask:";
    const std::size_t at = status.find(kField);
    if (at == std::string::npos) return std::nullopt;
    char* end = nullptr;
    const unsigned long value = std::strtoul(status.c_str() + at + kField.size(), &end, 8);
    if (end == status.c_str() + at + kField.size()) return std::nullopt;
    return static_cast<mode_t>(value & 0777);
  }();
  return mask;
}

/// Whether a file created with `mode` gets exactly that mode, so that no
/// change of mode has to follow.
bool createsWithMode(mode_t mode) {
  const std::optional<mode_t> mask = creationMask();
  return mask && (mode & ~mode_t{0777}) == 0 && (mode & *mask) == 0;
}

/// Creates a fresh hidden file next to `target`, with `mode` as the mask
/// leaves it, to hold its new contents; -1 when none can be created.
int createTemporary(const fs::path& target, fs::path& temporary, mode_t mode) {
  static std::atomic<unsigned> serial = 0;
  const std::string stem = hiddenStem(target, kTemporaryMark);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target.parent_path() / (stem + std::to_string(serial++));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

/// A hidden name beside `file` that nothing holds yet, marked with this
/// process so that only a leftover of a program that is gone is removed.
fs::path freshHiddenName(const fs::path& file, std::string_view kind) {
  static std::atomic<unsigned> serial = 0;
  const std::string stem = hiddenStem(file, kind);
  for (;;) {
    fs::path name = file.parent_path() / (stem + std::to_string(serial++));
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT) return name;
  }
}

/// The hidden file of a save at `path` opened with `flags` (and `mode` when
/// made), a link at its name never followed and a FIFO never waited on; -1
/// unless it is a regular file, with `errno` ENOENT only when nothing stands
/// there.
int openHiddenFile(const fs::path& path, int flags, mode_t mode = 0) {
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
  ::close(fd);
  errno = EEXIST;
  return -1;
}

/// The journal of a paired save at `path`, open to be written anew, and
/// readable by the recovery of another user's program; -1 when none can be
/// made there.
int createJournal(const fs::path& path) {
  const int fd = openHiddenFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) shareWithFolderUsers(fd, path.parent_path());
  return fd;
}

/// What the host says of a path: whether it is there, whether it is a
/// folder or a regular file, its permission bits, its owner, and whether it
/// is marked immutable (which no permission bit shows).
struct HostEntry {
  bool present = false;
  bool folder = false;
  bool regular = false;
  mode_t mode = 0;
  uid_t owner = 0;
  bool immutable = false;
};

/// What the host says of `path`, and of a link itself with `flags`
/// AT_SYMLINK_NOFOLLOW; nothing where it cannot tell. A host without the
/// call that tells the immutable mark (an old kernel, or a sandbox that
/// forbids it) is asked the usual way, and nothing counts as marked there.
std::optional<HostEntry> describe(const fs::path& path, int flags, bool& link) {
  struct statx sx {};
  if (::statx(AT_FDCWD, path.c_str(), flags, STATX_TYPE | STATX_MODE | STATX_UID, &sx) != 0) {
    struct stat st {};
    if ((errno != ENOSYS && errno != EPERM) || ::fstatat(AT_FDCWD, path.c_str(), &st, flags) != 0) return std::nullopt;
    link = S_ISLNK(st.st_mode);
    return HostEntry{true, S_ISDIR(st.st_mode), S_ISREG(st.st_mode), static_cast<mode_t>(st.st_mode & 07777),
                     st.st_uid, false};
  }
  link = S_ISLNK(sx.stx_mode);
  return HostEntry{true,
                   S_ISDIR(sx.stx_mode),
                   S_ISREG(sx.stx_mode),
                   static_cast<mode_t>(sx.stx_mode & 07777),
                   sx.stx_uid,
                   (sx.stx_attributes & sx.stx_attributes_mask & STATX_ATTR_IMMUTABLE) != 0};
}

HostEntry entryAt(const fs::path& path) {
  bool link = false;
  return describe(path, 0, link).value_or(HostEntry{});
}

/// The file a save replaces and what the host says of it.
struct SaveTarget {
  fs::path path;
  HostEntry entry;
};

/// The file a save of `path` replaces: a symbolic link is followed (through
/// a chain of links, even to a file not there yet), so that the link stays
/// and its target gets the new contents.
SaveTarget followLinks(fs::path path) {
  constexpr int kMostLinks = 40;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    bool link = false;
    const std::optional<HostEntry> entry = describe(path, AT_SYMLINK_NOFOLLOW, link);
    if (!entry) return {std::move(path), {}};
    if (!link) return {std::move(path), *entry};
    std::error_code ec;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  HostEntry entry = entryAt(path);
  return {std::move(path), entry};
}

/// The user the host checks this process's writes as.
uid_t effectiveUser() {
  static const uid_t user = ::geteuid();
  return user;
}

/// Whether the host lets nobody write `path`, which is `entry`: marked
/// read-only (no write permission for anyone, which holds even for a user
/// the host lets write everywhere), marked immutable, or refused to this
/// user. The bits answer for the entry's owner and for root; only another
/// user's entry needs the host's own check.
bool refusesWriting(const fs::path& path, const HostEntry& entry) {
  if (!entry.present) return false;
  if ((entry.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || entry.immutable) return true;
  if (effectiveUser() == 0) return false;
  if (effectiveUser() == entry.owner) return (entry.mode & S_IWUSR) == 0;
  return ::access(path.c_str(), W_OK) != 0;
}

/// Whether a failed creation of a file was the host refusing to write in
/// its folder (a disk mounted read-only among them) rather than a failing
/// disk.
bool creationRefused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

/// Makes a completed rename survive a crash; a failure here loses nothing the
/// program can still act on, so it is not reported.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}


/// Ends a journal written whole; a journal without it was cut short before
/// any old file was touched.
constexpr std::string_view kJournalEnd = "end";

/// One file of a paired replacement: the name the save was given (a link
/// stays as it is), the file it replaces (where that link leads), and the
/// hidden new and kept files beside that file.
struct PairedFile {
  bool existed = false;
  fs::path named;
  fs::path target;
  fs::path temporary;
  fs::path kept;
};

/// The journal names each file relative to the folder the journal stands
/// in, and its hidden files by their names beside it, so that a folder
/// moved or mounted elsewhere after a crash is still rolled back.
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

bool present(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

/// Puts every old file of a paired replacement back and removes the new
/// ones, whatever step it reached. A kept old file goes only once every old
/// file stands in its place again; false (and nothing removed) when one
/// could not be put back.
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

bool allDigits(std::string_view text) {
  return !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The process id in a hidden save file's name ("." NAME MARK PID "-" N), if
/// it is one.
std::optional<std::string_view> hiddenSavePid(std::string_view name) {
  if (name.empty() || name.front() != '.') return std::nullopt;
  for (const std::string_view mark : {kKeptMark, kTemporaryMark}) {
    const std::size_t at = name.rfind(mark);
    if (at == std::string_view::npos || at == 0) continue;
    const std::string_view rest = name.substr(at + mark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1))) {
      continue;
    }
    return rest.substr(0, dash);
  }
  return std::nullopt;
}

/// The process id after `stem` in a name, if the rest of it is one.
std::optional<std::string_view> idAfter(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem) || !allDigits(name.substr(stem.size()))) return std::nullopt;
  return name.substr(stem.size());
}

/// The file of a folder that a saving process holds a shared lock on while
/// its hidden files stand there, named by the id that marks them. The host
/// drops the lock when the process ends however it ends, so a lock that can
/// be taken whole tells that the files' owner is gone, even where its id
/// now belongs to another program.
constexpr std::string_view kOwnerStem = ".save-owner-";

fs::path ownerLockPath(const fs::path& folder, std::string_view pid) {
  return folder / std::string(kOwnerStem).append(pid);
}

/// The owners of hidden files a recovery met, by folder and id: whether each
/// is gone, and the lock of each gone owner, held until the recovery ends so
/// that no new save marked with the same id starts meanwhile.
class OwnerChecks {
 public:
  OwnerChecks() = default;
  OwnerChecks(const OwnerChecks&) = delete;
  OwnerChecks& operator=(const OwnerChecks&) = delete;
  ~OwnerChecks() {
    for (const auto& [key, fd] : checked_) {
      if (fd >= 0) ::close(fd);
    }
  }

  bool gone(const fs::path& folder, std::string_view pid) {
    const auto [at, added] = checked_.try_emplace({folder, std::string(pid)}, kNoLockFile);
    if (!added) return at->second != kLive;
    const int fd = openHiddenFile(ownerLockPath(folder, pid), O_RDONLY);
    if (fd < 0) {
      // No lock file: its owner ended its saves or never got that far. One
      // that cannot be opened, or is not a regular file, is taken for a live
      // owner's.
      if (errno != ENOENT) at->second = kLive;
      return at->second != kLive;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      at->second = kLive;
      return false;
    }
    at->second = fd;
    return true;
  }

  /// Removes the lock files of the gone owners whose files all went.
  void removeLockFiles(const std::set<std::string>& stillNeeded) {
    for (auto& [key, fd] : checked_) {
      if (fd < 0 || stillNeeded.contains(key.second)) continue;
      ::unlink(ownerLockPath(key.first, key.second).c_str());
      ::close(fd);
      fd = kNoLockFile;
    }
  }

 private:
  static constexpr int kNoLockFile = -1;
  static constexpr int kLive = -2;
  std::map<std::pair<fs::path, std::string>, int> checked_;
};

/// Whether `name` is a hidden file that a save of `target` makes with `mark`.
bool hiddenNameOf(const fs::path& target, const std::string& name, std::string_view mark) {
  const std::string stem = std::string(1, '.').append(target.filename().string()).append(mark);
  return name.starts_with(stem) && hiddenSavePid(name).has_value();
}

/// The files a journal standing in `folder` lists, each name resolved
/// against that folder and through its links, as the save resolved it;
/// `whole` tells whether the journal was written to its end. Nothing, and
/// not `sound`, for a journal that names a hidden file that is not its
/// target's: a damaged journal is left as it stands, and so is all it could
/// name.
std::vector<PairedFile> readJournal(const std::string& text, const fs::path& folder, bool& whole, bool& sound) {
  std::vector<std::string> fields;
  for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
    fields.push_back(text.substr(start, end - start));
  }
  whole = !fields.empty() && fields.back() == kJournalEnd;
  sound = true;
  std::vector<PairedFile> files;
  for (std::size_t i = 0; i + 4 <= fields.size(); i += 4) {
    PairedFile f{fields[i] == "1", folder / fields[i + 1], {}, {}, {}};
    f.target = followLinks(f.named).path;
    // A journal of an older save names its hidden files by their full paths.
    const std::string temporary = fs::path(fields[i + 2]).filename().string();
    const std::string kept = fs::path(fields[i + 3]).filename().string();
    if (!hiddenNameOf(f.target, temporary, kTemporaryMark) || !hiddenNameOf(f.target, kept, kKeptMark)) {
      sound = false;
      return {};
    }
    f.temporary = f.target.parent_path() / temporary;
    f.kept = f.target.parent_path() / kept;
    files.push_back(std::move(f));
  }
  return files;
}

}  // namespace

struct FileSystem::Open {
  bool input = false;
  /// The whole input file, or the output written so far.
  std::string bytes;
  std::size_t position = 0;
  /// Where reading lines stops: before a final end-of-file mark.
  std::size_t lineEnd = 0;
  /// The file an output replaces, and the name it was opened by (the
  /// same, unless that name is a link to it).
  fs::path target;
  fs::path named;
  /// Set by the failing-output hook: the closing fails.
  bool failAtClose = false;
  /// The permissions of the file an output replaces, which the new one keeps.
  std::optional<mode_t> keptMode;
};

FileSystem::FileSystem(fs::path programFolder, fs::path drivesRoot)
    : programFolder_(std::move(programFolder)), drivesRoot_(std::move(drivesRoot)) {}

FileSystem::~FileSystem() { discardHeld(); }

FileSystem::HostName FileSystem::hostPath(std::string_view name, bool forWriting) const {
  const ParsedName parsed = parseName(name);
  HostName result;
  fs::path folder = programFolder_;
  if (parsed.drive) {
    folder = drivesRoot_ / std::string(1, *parsed.drive);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      result.driveMapped = false;
      return result;
    }
  }
  if (parsed.parts.empty()) return result;
  for (std::size_t i = 0; i + 1 < parsed.parts.size(); ++i) {
    std::optional<fs::path> next = matchEntry(folder, parsed.parts[i], true);
    if (!next) return result;
    folder = std::move(*next);
  }
  const std::string& fileName = parsed.parts.back();
  // The exact name of a regular file is the usual case: one look at it
  // tells the match and what a save needs of it.
  fs::path exact = folder / fileName;
  bool link = false;
  const std::optional<HostEntry> entry = describe(exact, AT_SYMLINK_NOFOLLOW, link);
  if (entry && entry->regular) {
    result.path = std::move(exact);
    result.regularFile = RegularFile{entry->mode, entry->owner, entry->immutable};
    return result;
  }
  result.path = matchEntry(folder, fileName, false);
  if (!result.path && forWriting) result.path = folder / fileName;
  return result;
}

std::optional<fs::path> FileSystem::find(std::string_view name) const { return hostPath(name, false).path; }

fs::path FileSystem::existing(std::string_view name) const {
  HostName host = hostPath(name, false);
  if (!host.driveMapped) raise(error::kDriveNotReady);
  if (!host.path) raise(error::kFileNotFound);
  return std::move(*host.path);
}

bool FileSystem::exists(std::string_view name) const {
  return name.size() <= kLongestName && find(name).has_value();
}

std::vector<bool> FileSystem::existAmong(std::span<const std::string> names) const {
  std::vector<std::string> wanted;
  for (const std::string& name : names) wanted.push_back(name.size() <= kLongestName ? sjis::toUtf8(name) : "");
  std::vector<bool> found(names.size(), false);
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(programFolder_, ec)) {
    const std::string entryName = entry.path().filename().string();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      if (!found[i] && !wanted[i].empty()) found[i] = isEntryFor(entry, entryName, wanted[i], false);
    }
  }
  return found;
}

void FileSystem::remove(std::string_view name) {
  std::error_code ec;
  if (!fs::remove(existing(name), ec) || ec) raise(error::kPathAccess);
}

void FileSystem::openInput(std::string_view name, std::size_t largest) {
  if (open_) raise(error::kFileAlreadyOpen);
  auto file = std::make_unique<Open>();
  file->input = true;
  const WholeFile read = readWholeFile(existing(name), file->bytes, largest);
  if (read == WholeFile::TooLarge) raise(error::kOutOfMemory);
  if (read != WholeFile::Read) raise(error::kPathAccess);
  file->lineEnd = file->bytes.size();
  if (!file->bytes.empty() && file->bytes.back() == kEndOfFileMark) --file->lineEnd;
  open_ = std::move(file);
}

void FileSystem::failNthOutput(int n, int error) {
  if (error != error::kWriteFailed && error != error::kDriveNotReady && error != error::kAccessDenied) {
    raise(error::kInvalidArgument);
  }
  failOutputCountdown_ = n;
  failOutputError_ = error;
}

void FileSystem::openOutput(std::string_view name) {
  if (open_) raise(error::kFileAlreadyOpen);
  const bool hooked = hookFires(failOutputCountdown_);
  if (hooked && failOutputError_ != error::kWriteFailed) raise(failOutputError_);
  const HostName host = hostPath(name, true);
  if (!host.driveMapped) raise(error::kDriveNotReady);
  if (!host.path) raise(error::kAccessDenied);
  auto [target, old] =
      host.regularFile
          ? SaveTarget{*host.path,
                       {true, false, true, static_cast<mode_t>(host.regularFile->mode),
                        static_cast<uid_t>(host.regularFile->owner), host.regularFile->immutable}}
          : followLinks(*host.path);
  // A folder in the way, a folder that refuses writing and a file the player
  // marked read-only are all refused alike: the old file must stay. (A disk
  // mounted read-only refuses the new file's creation, with the same error.)
  const fs::path folderPath = target.parent_path();
  const HostEntry folder = entryAt(folderPath);
  if (old.folder || !folder.folder || refusesWriting(folderPath, folder) || refusesWriting(target, old)) {
    raise(error::kAccessDenied);
  }
  auto file = std::make_unique<Open>();
  file->target = std::move(target);
  file->named = *host.path;
  if (old.present) file->keptMode = old.mode;
  file->failAtClose = hooked;
  open_ = std::move(file);
}

bool FileSystem::isOpen() const { return open_ != nullptr; }

bool FileSystem::isInput() const { return open_ && open_->input; }

int FileSystem::peekByte() const {
  if (!isInput() || open_->position >= open_->bytes.size()) return -1;
  return static_cast<unsigned char>(open_->bytes[open_->position]);
}

int FileSystem::readByte() {
  const int byte = peekByte();
  if (byte >= 0) ++open_->position;
  return byte;
}

std::size_t FileSystem::inputSize() const { return isInput() ? open_->bytes.size() : 0; }

std::size_t FileSystem::inputPosition() const { return isInput() ? open_->position : 0; }

FileSystem::InputView FileSystem::input() {
  if (!isInput()) {
    noInputPosition_ = 0;
    return {{}, noInputPosition_};
  }
  return {open_->bytes, open_->position};
}

std::string FileSystem::readLine() {
  if (!isInput()) raise(error::kInvalidArgument);
  Open& file = *open_;
  if (file.position >= file.lineEnd) raise(error::kPastEnd);
  const std::string_view rest = std::string_view(file.bytes).substr(0, file.lineEnd).substr(file.position);
  const std::size_t length = std::min(rest.find('\r'), rest.size());
  std::string line(rest.substr(0, length));
  file.position += length;
  if (length < rest.size()) {
    ++file.position;  // the CR
    if (length + 1 < rest.size() && rest[length + 1] == '\n') ++file.position;
  }
  return line;
}

void FileSystem::write(std::string_view bytes) {
  if (!open_ || open_->input) raise(error::kInvalidArgument);
  open_->bytes.append(bytes);
}


void FileSystem::writeLine(std::string_view bytes) {
  write(bytes);
  write(std::string_view("\r\n"));
}

void FileSystem::close() {
  if (!open_) return;
  const std::unique_ptr<Open> file = std::move(open_);
  if (!file->input) replaceTarget(*file, {});
}

void FileSystem::closeWith(std::string_view lastBytes) {
  if (!open_ || open_->input) raise(error::kInvalidArgument);
  const std::unique_ptr<Open> file = std::move(open_);
  replaceTarget(*file, lastBytes);
}

fs::path FileSystem::writeTemporary(const Open& output, std::string_view tail) {
  fs::path temporary;
  // A replaced file keeps its permissions: given at its creation where the
  // mask leaves them whole, set afterwards where it does not.
  const bool keptAtCreation = output.keptMode && createsWithMode(*output.keptMode);
  lockFolderForSave(output.target.parent_path());
  const int fd = createTemporary(output.target, temporary, keptAtCreation ? *output.keptMode : 0666);
  if (fd < 0) raise(creationRefused(errno) ? error::kAccessDenied : error::kWriteFailed);
  if (output.keptMode && !keptAtCreation) ::fchmod(fd, *output.keptMode);
  bool done = !output.failAtClose && !hookFires(failWriteCountdown_) && writeAll(fd, output.bytes) &&
              writeAll(fd, tail) && ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  if (!done) {
    ::unlink(temporary.c_str());
    raise(error::kWriteFailed);
  }
  return temporary;
}

void FileSystem::replaceTarget(const Open& output, std::string_view tail) {
  if (holding_) {
    held_.push_back({writeTemporary(output, tail), output.target, output.named});
    saveStepDone();
    return;
  }
  const SaveEnd ending{*this};
  const fs::path temporary = writeTemporary(output, tail);
  if (hookFires(failRenameCountdown_) || ::rename(temporary.c_str(), output.target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    raise(error::kWriteFailed);
  }
  syncFolder(output.target.parent_path());
}

void FileSystem::lockFolderForSave(const fs::path& folder) {
  for (const OwnerLock& lock : ownerLocks_) {
    if (lock.folder == folder) return;
  }
  const fs::path path = ownerLockPath(folder, std::to_string(ownProcessId()));
  // A recovery that found the file unlocked may remove it between its
  // opening and its locking here. Without the file the save goes on
  // unguarded: its folder will refuse the save's own files as well.
  const NamedFileLock lock = lockNamedFile(path, LOCK_SH);
  if (lock.fd >= 0) ownerLocks_.push_back({folder, path, lock.fd});
}

void FileSystem::endSave(bool stopped) {
  for (const OwnerLock& lock : ownerLocks_) {
    // Another program marking its files with the same id (from another
    // container) may hold the file too: it stays for that one.
    if (!stopped && ::flock(lock.fd, LOCK_EX | LOCK_NB) == 0) ::unlink(lock.path.c_str());
    ::close(lock.fd);
  }
  ownerLocks_.clear();
}

void FileSystem::saveStepDone() {
  if (!hookFires(stopSaveCountdown_)) return;
  // What stands on disk stays, as after a kill: nothing is cleaned up, and
  // the locks go as the host drops them.
  held_.clear();
  holding_ = false;
  endSave(true);
  throw SaveStopped{};
}

void FileSystem::holdReplacements() {
  discardHeld();
  holding_ = true;
}

void FileSystem::replaceHeld() {
  const SaveEnd ending{*this};
  holding_ = false;
  const std::vector<Held> held = std::move(held_);
  held_.clear();
  if (held.empty()) return;
  std::vector<PairedFile> pair;
  std::set<fs::path> folders;
  for (const Held& h : held) {
    pair.push_back({present(h.target), h.named, h.target, h.temporary, freshHiddenName(h.target, kKeptMark)});
    folders.insert(h.target.parent_path());
  }
  // The journal stands where the recovery looks, beside the name the save
  // was given, even where that name is a link into another folder.
  const fs::path folder = held.front().named.parent_path();
  folders.insert(folder);
  lockFolderForSave(folder);
  const fs::path journal = folder / (std::string(kJournalStem) + std::to_string(ownProcessId()));
  const auto syncFolders = [&] {
    for (const fs::path& f : folders) syncFolder(f);
  };
  const auto undo = [&] {
    // A roll-back that could not put an old file back leaves the journal
    // for the next recovery.
    if (rollBack(pair)) ::unlink(journal.c_str());
    syncFolders();
    raise(error::kWriteFailed);
  };
  // The journal is written before any old file is touched, so that a save
  // killed later can be rolled back from it.
  const int fd = createJournal(journal);
  bool journalled = fd >= 0 && writeAll(fd, journalText(pair, folder)) && ::fsync(fd) == 0;
  if (fd >= 0) journalled = ::close(fd) == 0 && journalled;
  if (!journalled) undo();
  syncFolder(folder);
  saveStepDone();
  for (const PairedFile& f : pair) {
    if (!f.existed) continue;
    // Where the file system has no hard links, the old file moves aside
    // instead; its name is then missing until the new file takes it, a gap
    // the journal covers.
    const bool kept = (!refuseLinks_ && ::link(f.target.c_str(), f.kept.c_str()) == 0) ||
                      ::rename(f.target.c_str(), f.kept.c_str()) == 0;
    if (!kept) undo();
    saveStepDone();
  }
  for (const PairedFile& f : pair) {
    if (hookFires(failRenameCountdown_) || ::rename(f.temporary.c_str(), f.target.c_str()) != 0) undo();
    saveStepDone();
  }
  syncFolders();
  // Removing the journal is what makes the new pair final.
  ::unlink(journal.c_str());
  syncFolder(folder);
  saveStepDone();
  for (const PairedFile& f : pair) ::unlink(f.kept.c_str());
}

std::vector<fs::path> FileSystem::foldersOfSaves() const {
  std::vector<fs::path> folders{programFolder_};
  std::error_code ec;
  const fs::path here = fs::weakly_canonical(programFolder_, ec);
  std::set<fs::path> seen{here};
  // A slot's file may be a link into another folder, where its saves leave
  // their hidden files.
  for (const fs::directory_entry& entry : fs::directory_iterator(programFolder_, ec)) {
    std::error_code linkError;
    if (!entry.is_symlink(linkError)) continue;
    const fs::path folder = followLinks(entry.path()).path.parent_path();
    if (fs::is_directory(folder, linkError) && seen.insert(fs::weakly_canonical(folder, linkError)).second) {
      folders.push_back(folder);
    }
  }
  return folders;
}

void FileSystem::recoverInterruptedSaves() {
  OwnerChecks owners;
  // The ids whose hidden files a journal still needs.
  std::set<std::string> unfinished;
  for (const fs::path& journal : namesIn(programFolder_)) {
    const std::string name = journal.filename().string();
    const std::optional<std::string_view> pid = idAfter(name, kJournalStem);
    if (!pid) continue;
    if (!owners.gone(programFolder_, *pid)) {
      unfinished.emplace(*pid);
      continue;
    }
    std::string text;
    bool whole = false;
    bool sound = false;
    if (!readWhole(journal, text, kLongestJournal)) {
      unfinished.emplace(*pid);
      continue;
    }
    // A journal cut short was written before any old file was touched.
    const std::vector<PairedFile> pair = readJournal(text, programFolder_, whole, sound);
    if (!sound || (whole && !rollBack(pair))) {
      unfinished.emplace(*pid);
      continue;
    }
    syncFolder(programFolder_);
    ::unlink(journal.c_str());
  }
  for (const fs::path& folder : foldersOfSaves()) {
    for (const fs::path& file : namesIn(folder)) {
      const std::string name = file.filename().string();
      std::optional<std::string_view> pid = hiddenSavePid(name);
      const bool leftover = pid.has_value();
      if (!pid) pid = idAfter(name, kOwnerStem);
      if (!pid || unfinished.contains(std::string(*pid))) continue;
      if (owners.gone(folder, *pid) && leftover) ::unlink(file.c_str());
    }
    owners.removeLockFiles(unfinished);
    syncFolder(folder);
  }
}

void FileSystem::discardHeld() {
  holding_ = false;
  for (const Held& h : held_) ::unlink(h.temporary.c_str());
  held_.clear();
  endSave(false);
}

void FileSystem::closeAll() {
  open_.reset();
  discardHeld();
}

}  // namespace tarno::platform
