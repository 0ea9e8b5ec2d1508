// The saves of the file channel: where a save goes, how an output replaces
// its file, alone or together with others, and the locks a save holds while
// its hidden files stand.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <vector>

#include "core/error.hpp"
#include "platform/file_lock.hpp"
#include "platform/files.hpp"
#include "platform/hidden_files.hpp"
#include "platform/open_file.hpp"
#include "platform/program_names.hpp"
#include "platform/save_journal.hpp"
#include "platform/save_recovery.hpp"
#include "platform/shared_file.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

bool hookFires(int& countdown) { return countdown > 0 && --countdown == 0; }

/// Creates a fresh hidden file in `folder` beside `target`, with `mode` as
/// the mask leaves it, to hold its new contents; -1 when none can be
/// created.
int createTemporary(const HeldFolder& folder, const std::string& target, std::string& temporary, mode_t mode) {
  static std::atomic<unsigned> serial = 0;
  const std::string stem = hiddenStem(target, kTemporaryMark);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = stem + std::to_string(serial++);
    const int fd = folder.openAt(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

/// A hidden name in `folder` beside `file` that nothing holds yet, marked
/// with this process so that only a leftover of a program that is gone is
/// removed.
std::string freshHiddenName(const HeldFolder& folder, const std::string& file, std::string_view kind) {
  static std::atomic<unsigned> serial = 0;
  const std::string stem = hiddenStem(file, kind);
  for (;;) {
    std::string name = stem + std::to_string(serial++);
    // A name the host will not tell of fails as the save uses it.
    const std::optional<HostEntry> entry = folder.look(name);
    if (!entry || !entry->present) return name;
  }
}

/// Gives the new file `fd` what the file it replaces had: its owner where
/// the host lets this user give it (root's saves), else its group where
/// this user belongs to it, and its permissions, set last as a change of
/// owner clears some of them. The host judges which it allows.
void keepWhatTheReplacedFileHad(int fd, const HostEntry& replaced) {
  if (::fchown(fd, replaced.owner, replaced.group) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), replaced.group);
  (void)::fchmod(fd, replaced.mode);
}

/// Whether the host lets nobody write `name` in `folder`, which is `entry`:
/// marked read-only (no write permission for anyone, which holds even for a
/// user the host lets write everywhere), marked immutable, or refused to
/// this user. The bits answer for the entry's owner and for root; only
/// another user's entry needs the host's own check.
bool refusesWriting(const HeldFolder& folder, const std::string& name, const HostEntry& entry) {
  if (!entry.present) return false;
  if ((entry.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || entry.immutable) return true;
  if (effectiveUser() == 0) return false;
  if (effectiveUser() == entry.owner) return (entry.mode & S_IWUSR) == 0;
  return !folder.writable(name);
}

}  // namespace

FileSystem::SaveName FileSystem::saveName(std::string_view name) const {
  const ProgramName parsed = parseName(name);
  if (parsed.parts.empty()) return {};
  fs::path start = programFolder_;
  std::vector<std::string> parts;
  if (parsed.drive) {
    const fs::path drive = drivesRoot_ / std::string(1, *parsed.drive);
    std::error_code ec;
    if (!fs::is_directory(drive, ec)) raise(error::kDriveNotReady);
    // The drives' root in the program's folder is walked to from there, by
    // the same rule; one the program was given elsewhere is taken as given.
    const fs::path within = drivesRoot_.lexically_relative(programFolder_);
    if (within.empty() || *within.begin() == "..") {
      start = drivesRoot_;
    } else {
      for (const fs::path& part : within) parts.push_back(part.string());
    }
    parts.emplace_back(1, *parsed.drive);
  }
  parts.insert(parts.end(), parsed.parts.begin(), parsed.parts.end() - 1);
  std::optional<HeldFolder> folder = HeldFolder::open(start);
  LinkWalk walk(effectiveUser());
  for (const std::string& part : parts) {
    if (!folder) return {};
    folder = walk.into(*folder, matchEntry(*folder, part, true).value_or(part));
  }
  if (!folder) return {};
  std::string last = matchEntry(*folder, parsed.parts.back(), false).value_or(parsed.parts.back());
  NameEnd end = walk.toEnd(*folder, last);
  return {std::move(folder), std::move(last), std::move(end)};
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
  SaveName at = saveName(name);
  // Another user's link, and anything but a regular file at the name or at
  // the link's end (a device, a FIFO, a folder), a folder that refuses
  // writing, a file the player marked read-only and another user's file
  // that a sticky folder keeps from this user are all refused alike, before
  // anything is made: what stands there must stay. (A disk mounted
  // read-only refuses the new file's creation, with the same error.)
  if (!at.folder || !replaceable(at.end)) raise(error::kAccessDenied);
  const HeldFolder& folder = *at.end.folder;
  const HostEntry about = folder.self();
  const HostEntry& target = at.end.entry;
  if (!about.folder || refusesWriting(folder, ".", about) || refusesWriting(folder, at.end.name, target) ||
      (target.present && stickyKeeps(about, target.owner, effectiveUser()))) {
    raise(error::kAccessDenied);
  }
  auto file = std::make_unique<Open>();
  file->folder = std::move(at.end.folder);
  file->target = std::move(at.end.name);
  file->namedFolder = std::move(at.folder);
  file->named = std::move(at.name);
  if (target.present) file->replaced = target;
  file->failAtClose = hooked;
  open_ = std::move(file);
}

std::string FileSystem::writeTemporary(const Open& output, std::string_view tail) {
  const HeldFolder& folder = *output.folder;
  lockFolderForSave(folder);
  std::string temporary;
  // Private until it has what the replaced file had.
  const int fd = createTemporary(folder, output.target, temporary, output.replaced ? 0600 : 0666);
  if (fd < 0) raise(creationRefused(errno) ? error::kAccessDenied : error::kWriteFailed);
  if (output.replaced) keepWhatTheReplacedFileHad(fd, *output.replaced);
  bool done = !output.failAtClose && !hookFires(failWriteCountdown_) && writeAll(fd, output.bytes) &&
              writeAll(fd, tail) && ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  if (!done) {
    folder.remove(temporary);
    raise(error::kWriteFailed);
  }
  return temporary;
}

void FileSystem::replaceTarget(const Open& output, std::string_view tail) {
  if (holding_) {
    // A pair's journal names its files in the one folder it stands in.
    if (!held_.empty() && !held_.front().namedFolder.sameAs(*output.namedFolder)) raise(error::kInvalidArgument);
    held_.push_back({*output.folder, writeTemporary(output, tail), output.target, *output.namedFolder, output.named});
    saveStepDone();
    return;
  }
  const SaveEnd ending{*this};
  const HeldFolder& folder = *output.folder;
  const std::string temporary = writeTemporary(output, tail);
  if (hookFires(failRenameCountdown_) || !folder.rename(temporary, folder, output.target)) {
    folder.remove(temporary);
    raise(error::kWriteFailed);
  }
  folder.sync();
}

void FileSystem::lockFolderForSave(const HeldFolder& folder) {
  for (const OwnerLock& lock : ownerLocks_) {
    if (lock.folder.sameAs(folder)) return;
  }
  // A recovery that found the file unlocked may remove it between its
  // opening and its locking here. Without the file the save goes on
  // unguarded: its folder will refuse the save's own files as well.
  const NamedFileLock lock = lockNamedFile(folder, ownerLockName(std::to_string(ownProcessId())), LOCK_SH);
  if (lock.fd >= 0) ownerLocks_.push_back({folder, lock.fd});
}

void FileSystem::endSave(bool stopped) {
  const std::string name = ownerLockName(std::to_string(ownProcessId()));
  for (const OwnerLock& lock : ownerLocks_) {
    // Another program marking its files with the same id (from another
    // container) may hold the file too: it stays for that one.
    if (!stopped && ::flock(lock.fd, LOCK_EX | LOCK_NB) == 0 && bearsTheName(lock.fd, lock.folder, name)) {
      lock.folder.remove(name);
    }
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
  for (const Held& h : held) {
    const std::optional<HostEntry> standing = h.folder.look(h.target);
    if (!standing) {
      // What the new file would replace cannot be told, so nothing is touched.
      for (const Held& each : held) each.folder.remove(each.temporary);
      raise(error::kWriteFailed);
    }
    pair.push_back({standing->present, h.named, h.folder, h.target, h.temporary,
                    freshHiddenName(h.folder, h.target, kKeptMark)});
  }
  // The journal stands where the recovery looks, beside the name the save
  // was given, even where that name is a link into another folder.
  const HeldFolder& folder = held.front().namedFolder;
  lockFolderForSave(folder);
  const std::string journal = std::string(kJournalStem) + std::to_string(ownProcessId());
  const auto syncFolders = [&] {
    for (const PairedFile& f : pair) f.folder.sync();
    folder.sync();
  };
  // What stands at the journal's name when this save could not make it there
  // is not this save's to remove.
  bool journalled = false;
  const auto undo = [&] {
    // A roll-back that could not put an old file back leaves the journal
    // for the next recovery.
    if (rollBack(pair) && journalled) folder.remove(journal);
    syncFolders();
    raise(error::kWriteFailed);
  };
  // The journal is written before any old file is touched, so that a save
  // killed later can be rolled back from it; it takes its name whole.
  const int fd = makeSharedFile(folder, journal, Shared::Record, [&](int journalFd) {
    return writeAll(journalFd, journalText(pair)) && ::fsync(journalFd) == 0;
  });
  if (fd < 0) undo();
  journalled = true;
  ::close(fd);
  folder.sync();
  saveStepDone();
  for (const PairedFile& f : pair) {
    if (!f.existed) continue;
    // Where the file system has no hard links, the old file moves aside
    // instead; its name is then missing until the new file takes it, a gap
    // the journal covers.
    const bool kept = (!refuseLinks_ && f.folder.link(f.target, f.kept)) || f.folder.rename(f.target, f.folder, f.kept);
    if (!kept) undo();
    saveStepDone();
  }
  for (const PairedFile& f : pair) {
    if (hookFires(failRenameCountdown_) || !f.folder.rename(f.temporary, f.folder, f.target)) undo();
    saveStepDone();
  }
  syncFolders();
  // Removing the journal is what makes the new pair final.
  folder.remove(journal);
  folder.sync();
  saveStepDone();
  for (const PairedFile& f : pair) f.folder.remove(f.kept);
}

void FileSystem::recoverInterruptedSaves() {
  if (const std::optional<HeldFolder> folder = HeldFolder::open(programFolder_)) {
    (void)platform::recoverInterruptedSaves(*folder);
  }
}

void FileSystem::discardHeld() {
  holding_ = false;
  for (const Held& h : held_) h.folder.remove(h.temporary);
  held_.clear();
  endSave(false);
}

}  // namespace tarno::platform
