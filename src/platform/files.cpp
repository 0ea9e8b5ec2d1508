#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <system_error>
#include <vector>

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "platform/file_lock.hpp"
#include "platform/hidden_files.hpp"
#include "platform/host_entry.hpp"
#include "platform/save_journal.hpp"
#include "platform/save_recovery.hpp"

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

}  // namespace

WholeFile readWholeFile(int fd, std::string& bytes, std::size_t largest) {
  bytes.clear();
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return WholeFile::Unreadable;
  if (static_cast<std::uintmax_t>(st.st_size) > largest) return WholeFile::TooLarge;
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
  if (result == WholeFile::Read) {
    bytes.resize(filled);
  } else {
    std::string().swap(bytes);
  }
  return result;
}

WholeFile readWholeFile(const fs::path& path, std::string& bytes, std::size_t largest) {
  bytes.clear();
  // A FIFO is never waited for: it counts as unreadable, as every other
  // file that is not a regular one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return WholeFile::Unreadable;
  const WholeFile read = readWholeFile(fd, bytes, largest);
  ::close(fd);
  return read;
}

namespace {

/// The mode bits a file created with `mode` gets from the process's mask,
/// which the program never changes: read once from the host, as no call
/// reads it without setting it. Nothing where the host does not tell.
std::optional<mode_t> creationMask() {
  static const std::optional<mode_t> mask = []() -> std::optional<mode_t> {
    std::string status;
    if (readWholeFile("/proc/self/status", status, kUnbounded) != WholeFile::Read) return std::nullopt;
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
    result.regularFile = *entry;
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
  const SaveTarget target =
      host.regularFile ? SaveTarget{*host.path, *host.regularFile} : followLinks(*host.path, effectiveUser());
  // Another user's link, and anything but a regular file at the name or at
  // the link's end (a device, a FIFO, a folder), a folder that refuses
  // writing and a file the player marked read-only are all refused alike:
  // what stands there must stay. (A disk mounted read-only refuses the new
  // file's creation, with the same error.)
  const fs::path folderPath = target.path.parent_path();
  const HostEntry folder = entryAt(folderPath);
  if (!replaceable(target) || !folder.folder || refusesWriting(folderPath, folder) ||
      refusesWriting(target.path, target.entry)) {
    raise(error::kAccessDenied);
  }
  auto file = std::make_unique<Open>();
  file->target = target.path;
  file->named = *host.path;
  if (target.entry.present) file->keptMode = target.entry.mode;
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
  // What stands at the journal's name when this save could not make it there
  // is not this save's to remove.
  bool journalled = false;
  const auto undo = [&] {
    // A roll-back that could not put an old file back leaves the journal
    // for the next recovery.
    if (rollBack(pair) && journalled) ::unlink(journal.c_str());
    syncFolders();
    raise(error::kWriteFailed);
  };
  // The journal is written before any old file is touched, so that a save
  // killed later can be rolled back from it; it takes its name whole.
  const int fd = makeSharedFile(journal, Shared::Record, [&](int journalFd) {
    return writeAll(journalFd, journalText(pair, folder)) && ::fsync(journalFd) == 0;
  });
  if (fd < 0) undo();
  journalled = true;
  ::close(fd);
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

void FileSystem::recoverInterruptedSaves() { (void)platform::recoverInterruptedSaves(programFolder_); }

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
