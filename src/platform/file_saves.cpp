// The saves of the file channel: where a save goes, how an output replaces its file, alone or together with others, and
// the folders it holds while it acts in them.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "core/error.hpp"
#include "core/printable.hpp"
#include "platform/files.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/folder/hidden_files.hpp"
#include "platform/folder/replacement.hpp"
#include "platform/folder/save_journal.hpp"
#include "platform/folder/save_recovery.hpp"
#include "platform/folder/shared_file.hpp"
#include "platform/folder/slot_pair.hpp"
#include "platform/folder/who_may.hpp"
#include "platform/open_file.hpp"

namespace tarno::platform {

namespace {

bool hookFires(int& countdown) { return countdown > 0 && --countdown == 0; }

/// Whether the failing-rename hook counting down in `countdown` fires, failing as a full disk would. Otherwise `errno`
/// is cleared, so that a name found no longer holding what the save saw fails as a write, not as a stale error.
bool renameFailsByHook(int& countdown) {
  errno = hookFires(countdown) ? ENOSPC : 0;
  return errno != 0;
}

/// Gives the old file at `f.target` the fresh hidden name `f.kept` as well; false where it cannot, or where the name no
/// longer held the file seen there.
bool keepByLink(PairedFile& f, std::string_view mark) {
  bool linked = false;
  for (int attempt = 0; attempt < kFreshNames && !linked; ++attempt) {
    f.kept = hiddenName(f.target, mark);
    linked = f.folder.link(f.target, f.kept);
    if (!linked && errno != EEXIST) return false;
  }
  if (!linked) return false;
  const std::optional<HostEntry> kept = f.folder.look(f.kept);
  if (!kept || !sameFile(*kept, f.atTarget)) {
    // The name took another file between the look and the link: that second name is this save's own, and goes.
    if (kept && f.folder.holds(f.kept, *kept)) f.folder.remove(f.kept);
    return false;
  }
  f.atKept = *kept;
  return true;
}

/// Whether the hidden files of a save in `folder` are kept for the journal of another folder, `journalFolder`.
std::string_view keptMark(const HeldFolder& folder, const HeldFolder& journalFolder) {
  return folder.sameAs(journalFolder) ? kKeptMark : kFarKeptMark;
}

/// The error of a save in `folder` that failed with `error`: 73 where the folder refused it (a disk mounted read-only
/// among them) or is no longer there, as when another user removed it while the program ran; else 67, a failing disk.
int saveError(const HeldFolder& folder, int error) {
  return creationRefused(error) || folder.self().names == 0 ? error::kAccessDenied : error::kWriteFailed;
}

}  // namespace

void FileSystem::failNthOutput(int n, int error) {
  if (error != error::kWriteFailed && error != error::kDriveNotReady && error != error::kAccessDenied) {
    raise(error::kInvalidArgument);
  }
  failOutputCountdown_ = n;
  failOutputError_ = error;
}

FileSystem::WalkedName FileSystem::mayGo(std::string_view name) {
  // Never over a journal's pair: a save there would leave the journal naming files it no longer records, or be rolled
  // back under it. The second file of a held pair is settled already: a settle now would sweep the first one's.
  if (held_.empty() && folder_) {
    holdForSave(*folder_);
    recoverInterruptedSaves();
  }
  WalkedName walked = walkName(name);
  if (!walked.driveReady) raise(error::kDriveNotReady);
  mayReplace(walked);
  return walked;
}

void FileSystem::mayReplace(const WalkedName& at) {
  const std::optional<std::string> file = at.folder && !at.closed ? pairFileOf(*at.folder, at.name) : std::nullopt;
  if (!file) return;
  const auto pair = pairOf(*slotOf(*file));
  // A user file is keyed to its system file: saved alone, it belongs beside the one this run loaded. Before a late
  // lock, any other program could have saved either file of the slot.
  const bool alone = !holding_ && *file == pair[1];
  for (const std::string& name : pair) {
    if (unfinished_.contains(name) || (!lateHold_ && !(alone && name == pair[0]))) continue;
    std::string found;
    const Seen now = standing(name, &found);
    const Seen& then = seen_[name];
    const HostEntry &a = then.file, &b = now.file;
    if (!a.present || !b.present ? a.present == b.present
        : identities()           ? sameFile(a, b) && a.size == b.size && a.changed == b.changed
                                 : then.bytes == now.bytes) {
      continue;
    }
    note(printable((folder_->path() / found).string()) +
         " was changed by another program after this one loaded it: the save was refused, and what stands stays");
    raise(error::kAccessDenied);
  }
}

void FileSystem::openOutput(std::string_view name) {
  if (open_) raise(error::kFileAlreadyOpen);
  const bool hooked = hookFires(failOutputCountdown_);
  if (hooked && failOutputError_ != error::kWriteFailed) raise(failOutputError_);
  WalkedName at = mayGo(name);
  // Every refusal listed for error 73 (files.hpp) comes here, before anything is made, so that what stands there stays;
  // a folder removed while the program ran has no names left. A disk mounted read-only refuses the creation alike.
  if (!at.folder || !replaceable(at.end) || !hiddenNamesFit(at.end.name)) raise(error::kAccessDenied);
  const HeldFolder& folder = *at.end.folder;
  const HostEntry about = folder.self();
  const HostEntry& target = at.end.entry;
  if (!about.folder || about.names == 0 || refusesWriting(folder, ".", about) ||
      refusesWriting(folder, at.end.name, target) || !mayChange(about, target, effectiveUser())) {
    raise(error::kAccessDenied);
  }
  holdForSave(*at.folder);
  holdForSave(folder);
  auto file = std::make_unique<Open>();
  file->folder = std::move(at.end.folder);
  file->target = std::move(at.end.name);
  file->namedFolder = std::move(at.folder);
  file->named = std::move(at.name);
  if (target.present) file->replaced = target;
  file->failAtClose = hooked;
  open_ = std::move(file);
}

void FileSystem::holdForSave(const HeldFolder& folder) {
  const bool own = folder_ && folder.sameAs(*folder_);
  // A save in a folder this user may not write is refused without the lock, which would keep its writers out.
  if (own && (folderHolding_ == Holding::Held || !folder.writable("."))) return;
  if (std::ranges::any_of(saveHolds_, [&](const auto& held) { return held.first.sameAs(folder); })) return;
  FolderHold hold(folder);
  if (hold.error() == EWOULDBLOCK) {
    note(inUse(folder.path(), flockHolder(folder.self())));
    raise(error::kAccessDenied);
  }
  // A folder the host will not lock is saved in unguarded, as the start said of the program's own.
  if (!hold.held()) {
    if (own) folderHolding_ = Holding::Unguarded;
    return;
  }
  if (!own) {
    saveHolds_.emplace_back(folder, std::move(hold));
    return;
  }
  // Kept for the run; what another program left there meanwhile is now a gone program's.
  lateHold_ = std::move(hold);
  folderHolding_ = Holding::Held;
  recoveryDue_ = true;
}

void FileSystem::endSave() { saveHolds_.clear(); }

FileSystem::Written FileSystem::writeTemporary(const Open& output, std::string_view tail) {
  const HeldFolder& folder = *output.folder;
  // Until the save finishes, what it leaves is for the next recovery, and its file is as this run leaves it.
  recoveryDue_ = true;
  if (const std::optional<std::string> file = pairFileOf(*output.namedFolder, output.named)) unfinished_.insert(*file);
  Written written;
  // Private until it has what the replaced file had; an access list that cannot be read fails as a mode not given.
  const int fd = createTemporary(folder, output.target, written.temporary, output.replaced ? 0600 : 0666);
  if (fd < 0) raise(saveError(folder, errno));
  const auto list = output.replaced ? accessListOf(folder, output.target, *output.replaced) : std::nullopt;
  const bool kept =
      !output.replaced || (list && keepWhatTheReplacedFileHad(folder, fd, *output.replaced, list, !refuseModes_));
  const std::optional<HostEntry> made = entryOfOpenFile(fd);
  bool done = kept && made && !output.failAtClose && !hookFires(failWriteCountdown_) && writeAll(fd, output.bytes) &&
              writeAll(fd, tail) && ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  if (!done) {
    if (made && folder.holds(written.temporary, *made)) folder.remove(written.temporary);
    raise(kept ? error::kWriteFailed : error::kAccessDenied);
  }
  written.made = *made;
  return written;
}

void FileSystem::replaceTarget(const Open& output, std::string_view tail) {
  if (holding_) {
    // A pair's journal names the two files of one slot, in the one folder it stands in: a recovery takes any other for
    // one it did not write.
    if (held_.size() >= 2 || (!held_.empty() && (!held_.front().namedFolder.sameAs(*output.namedFolder) ||
                                                 !slotPair(held_.front().named, output.named)))) {
      raise(error::kInvalidArgument);
    }
    held_.push_back({*output.folder, output.target, writeTemporary(output, tail), *output.namedFolder, output.named});
    saveStepDone();
    return;
  }
  const SaveEnd ending{*this};
  const HeldFolder& folder = *output.folder;
  const Written written = writeTemporary(output, tail);
  if (renameFailsByHook(failRenameCountdown_) || !folder.holds(written.temporary, written.made) ||
      !folder.rename(written.temporary, folder, output.target)) {
    const int error = saveError(folder, errno);
    if (folder.holds(written.temporary, written.made)) folder.remove(written.temporary);
    raise(error);
  }
  folder.sync();
  recoveryDue_ = waiting_;
  removeStaleJournals(*output.namedFolder, output.named);
  see(*output.namedFolder, output.named);
}

void FileSystem::saveStepDone() {
  if (hookFires(saveStepCountdown_)) std::exchange(saveStepAction_, nullptr)();
}

void FileSystem::atSaveStep(int n, std::function<void()> action) {
  saveStepCountdown_ = n;
  saveStepAction_ = std::move(action);
}

void FileSystem::stopSaveAfterStep(int n) {
  atSaveStep(n, [this] {
    // What stands on disk stays, as after a kill: nothing is cleaned up, and the holds go as the host drops them.
    held_.clear();
    holding_ = false;
    endSave();
    throw SaveStopped{};
  });
}

void FileSystem::holdReplacements() {
  discardHeld();
  holding_ = true;
}

void FileSystem::replaceHeld() {
  const SaveEnd ending{*this};
  holding_ = false;
  if (held_.empty()) return;
  const auto dropAll = [&](int error) {
    discardHeld();
    raise(error);
  };
  // A slot's file held alone is half a pair.
  if (held_.size() != 2) dropAll(error::kInvalidArgument);
  std::vector<PairedFile> pair;
  for (const Held& h : held_) {
    const std::optional<HostEntry> standing = h.folder.look(h.target);
    // What the new file would replace cannot be told, or is no file to replace, so nothing is touched.
    if (!standing || (standing->present && !standing->regular)) dropAll(error::kWriteFailed);
    pair.push_back({standing->present, h.named, h.folder, h.target, h.written.temporary, {}, *standing,
                    h.written.made, {}, h.written.made, *standing});
  }
  const std::vector<Held> held = std::exchange(held_, {});
  const HeldFolder& folder = held.front().namedFolder;
  // The journal stands where the recovery looks, beside the name the save was given, even where that name is a link
  // into another folder.
  std::optional<HostEntry> journalFile;
  std::string journal;
  const auto syncFolders = [&] {
    for (const PairedFile& f : pair) f.folder.sync();
    folder.sync();
  };
  // Puts back only what this save changed, each name checked to hold what the save left there.
  const auto undo = [&] {
    const int error = saveError(folder, errno);
    // A roll-back that could not put an old file back leaves the journal for the next recovery, run now to say so.
    const bool back = rollBack(pair);
    if (back && journalFile && folder.holds(journal, *journalFile)) folder.remove(journal);
    syncFolders();
    if (!back) {
      endSave();
      recoverInterruptedSaves();
    }
    raise(error);
  };
  // Where the file system has hard links, each old file takes a second hidden name before the journal records it: a
  // kept name is never one that another user could read in a journal and take first, and a kept link that no journal
  // names is a leftover the next recovery removes.
  bool links = !refuseLinks_;
  bool keptAny = false;
  for (PairedFile& f : pair) {
    if (!f.existed || !links) continue;
    if (!keepByLink(f, keptMark(f.folder, folder))) {
      // A file system without hard links (FAT) says so at the first.
      if (keptAny || (errno != EPERM && errno != EOPNOTSUPP)) undo();
      links = false;
      continue;
    }
    keptAny = true;
    saveStepDone();
  }
  // Else the old file moves aside once the journal records it; its name is then missing until the new file takes it, a
  // gap the journal covers. A new file keeps nothing, and its journal names no kept file for it.
  for (PairedFile& f : pair) {
    if (f.existed && !links) f.kept = hiddenName(f.target, keptMark(f.folder, folder));
  }
  // The journal is written once the old files are safe and before any is replaced, so that a save killed later can be
  // rolled back from it; it takes its name whole.
  const std::string text = journalText(folder, pair);
  int fd = -1;
  for (int attempt = 0; attempt < kFreshNames && fd < 0; ++attempt) {
    journal = journalName();
    fd = makeSharedFile(folder, journal, [&](int journalFd) {
      return writeAll(journalFd, text) && ::fsync(journalFd) == 0;
    });
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) undo();
  journalFile = entryOfOpenFile(fd);
  ::close(fd);
  if (!journalFile) undo();
  folder.sync();
  saveStepDone();
  // A host that renames by a second name keeps a file at both for a moment.
  const auto linked = [&] { saveStepDone(); };
  if (!links) {
    for (PairedFile& f : pair) {
      if (!f.existed) continue;
      if (!f.folder.holds(f.target, f.atTarget) || !f.folder.renameNoReplace(f.target, f.kept, linked)) undo();
      f.atKept = f.atTarget;
      f.atTarget = HostEntry{};
      saveStepDone();
    }
  }
  for (PairedFile& f : pair) {
    const std::optional<HostEntry> standing = f.folder.look(f.target);
    const bool asSeen = standing && (f.atTarget.present ? sameFile(*standing, f.atTarget) : !standing->present);
    if (renameFailsByHook(failRenameCountdown_) || !asSeen || !f.folder.holds(f.temporary, f.atTemporary) ||
        !(f.atTarget.present ? f.folder.rename(f.temporary, f.folder, f.target)
                             : f.folder.renameNoReplace(f.temporary, f.target, linked))) {
      undo();
    }
    f.atTarget = f.made;
    f.atTemporary = HostEntry{};
    saveStepDone();
  }
  syncFolders();
  // Removing the journal is what makes the new pair final: a save whose journal stays is one the next recovery rolls
  // back, and so has failed.
  if (!folder.holds(journal, *journalFile) || !folder.remove(journal)) undo();
  folder.sync();
  saveStepDone();
  bool keptGone = true;
  for (const PairedFile& f : pair) {
    if (f.atKept.present && f.folder.holds(f.kept, f.atKept)) keptGone = f.folder.remove(f.kept) && keptGone;
  }
  recoveryDue_ = waiting_ || !keptGone;
  removeStaleJournals(folder, held.front().named);
  for (const Held& h : held) see(h.namedFolder, h.named);
}

void FileSystem::recoverInterruptedSaves() {
  if (!folder_ || !recoveryDue_) return;
  Recovery recovery = platform::recoverInterruptedSaves(*folder_, folderHolding_);
  for (std::size_t i = 0; i < recovery.lines.size(); ++i) {
    if (told_.insert(recovery.journals[i]).second) note(recovery.lines[i]);
  }
  leftOut_ = std::move(recovery.leftOut);
  stale_ = std::move(recovery.stale);
  recoveryDue_ = waiting_ = recovery.waiting;
}

void FileSystem::removeStaleJournals(const HeldFolder& folder, const std::string& named) {
  const std::optional<char> slot = slotOf(named);
  if (!slot || !folder_ || !folder.sameAs(*folder_)) return;
  std::erase_if(stale_, [&](const StaleJournal& j) {
    if (j.slot == *slot && folder_->holds(j.name, j.file)) folder_->remove(j.name);
    return j.slot == *slot;
  });
}

void FileSystem::discardHeld() {
  holding_ = false;
  for (const Held& h : held_) {
    if (h.folder.holds(h.written.temporary, h.written.made)) h.folder.remove(h.written.temporary);
  }
  held_.clear();
  endSave();
}

}  // namespace tarno::platform
