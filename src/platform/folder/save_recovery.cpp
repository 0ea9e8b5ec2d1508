#include "platform/folder/save_recovery.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/printable.hpp"
#include "platform/folder/file_bytes.hpp"
#include "platform/folder/hidden_files.hpp"
#include "platform/folder/journal_lines.hpp"
#include "platform/folder/name_match.hpp"
#include "platform/folder/replacement.hpp"
#include "platform/folder/save_journal.hpp"
#include "platform/folder/slot_pair.hpp"
#include "platform/folder/who_may.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

/// A journal's file as it was opened: its writer, which file it is, its text, and whether no one but its writer could
/// have written it.
struct JournalFile {
  /// Whether it was read to its end, within what a journal can hold.
  bool whole = false;
  std::string text;
  uid_t writer = 0;
  HostEntry file;
  /// The text is read even where it is not: the hidden files it names stay out of the sweep.
  bool itsWritersOwn = false;
};

/// Whether the journal `name`, the open file `st`, has a second name that is its own hidden name, which a host that
/// cannot rename without replacing gives it for a moment as it is made.
bool secondNameIsItsOwn(const HeldFolder& folder, const std::string& name, const std::set<std::string>& names,
                        const HostEntry& st) {
  if (st.names != 2) return false;
  const std::string stem = std::string(1, '.').append(name).append(kTemporaryMark);
  for (auto at = names.lower_bound(stem); at != names.end() && at->starts_with(stem); ++at) {
    if (hiddenNameOf(name, *at, kTemporaryMark) && folder.holds(*at, st)) return true;
  }
  return false;
}

/// The journal `name` in `folder`, read no further than a journal of one pair can be. Where the folder keeps owners,
/// its owner is its writer only if no one else could have written it: a regular file that only its owner may write,
/// with no second name (a hard link another user made to a file of this user's, for one).
JournalFile readJournalFile(const HeldFolder& folder, const std::string& name, const std::set<std::string>& names,
                            bool ownersKept) {
  JournalFile journal;
  const UniqueFd fd(openRegularFile(folder, name, O_RDONLY, &journal.file));
  // What this user cannot open as a regular file (gone, refused, a FIFO or a folder) tells him nothing.
  if (!fd) return journal;
  journal.writer = ownersKept ? journal.file.owner : effectiveUser();
  const bool onlyItsOwners = (journal.file.mode & (S_IWGRP | S_IWOTH)) == 0 &&
                             (journal.file.names == 1 || secondNameIsItsOwn(folder, name, names, journal.file));
  journal.itsWritersOwn = !ownersKept || onlyItsOwners;
  journal.whole = readWholeFile(fd.get(), journal.text, kLongestJournal) == WholeFile::Read;
  return journal;
}

/// How rolling one journal's pair back ended.
struct Acted {
  bool rolledBack = false;
  /// Otherwise a folder of its pair that another program holds, as a line shows it.
  std::string inUse;
  /// Or what the host said as it refused a change.
  std::string reason;
};

/// Rolls back the pair of a sound journal, holding every other folder it acts in. Only another program's hold keeps it
/// out of one: a folder the host will not lock is acted in unguarded, as a save there is.
Acted act(const HeldFolder& folder, JournalReading& reading, const RecoveryHooks& hooks) {
  Acted acted;
  std::vector<FolderHold> holds;
  for (auto f = reading.files.begin(); f != reading.files.end(); ++f) {
    const auto heldBefore = [&](const PairedFile& other) { return other.folder.sameAs(f->folder); };
    if (f->folder.sameAs(folder) || std::any_of(reading.files.begin(), f, heldBefore)) continue;
    holds.emplace_back(f->folder);
    if (holds.back().error() == EWOULDBLOCK) {
      acted.inUse = printable(f->folder.path().string());
      return acted;
    }
  }
  if (hooks.betweenLookAndAct) hooks.betweenLookAndAct();
  errno = 0;
  acted.rolledBack = rollBack(reading.files);
  if (!acted.rolledBack && errno != 0) acted.reason = std::generic_category().message(errno);
  return acted;
}

/// What `left`'s line says of putting `reading`'s pair back once the start acted: the names its roll-back put back,
/// then what keeps this user from the rest as the host shows it, or his folder whose other writers keep his walk out,
/// or the renames by hand (by path outside the journal's folder `folder`) where he may make them now.
void byHand(const HeldFolder& folder, const JournalReading& reading, LeftJournal& left) {
  const auto absolute = [](const fs::path& path) {
    std::error_code unknown;
    return fs::absolute(path, unknown).lexically_normal();
  };
  const auto shown = [&](const PairedFile& f, const std::string& name) {
    const fs::path path = f.folder.sameAs(folder) ? fs::path() : absolute(f.folder.path());
    return printable((name.empty() ? (path.empty() ? folder.path() : path) : path / name).string());
  };
  std::vector<const PairedFile*> renames;
  for (const PairedFile& f : reading.putBack) {
    if (f.folder.holds(f.kept, f.atKept) || !f.folder.holds(f.target, f.atKept)) renames.push_back(&f);
    else left.putBackNow.push_back(shown(f, f.target));
  }
  for (const PairedFile& f : reading.files) {
    const Hindrance there = hindranceOf(f.folder);
    const bool onTarget = markOf(f.atTarget) != Hindrance::None;
    left.hindrance = there != Hindrance::None ? there : markOf(onTarget ? f.atTarget : f.atKept);
    left.hindered = shown(f, there != Hindrance::None ? "" : onTarget ? f.target : f.kept);
    left.hinderedOwner = f.folder.self().owner;
    if (left.hindrance != Hindrance::None) return;
  }
  for (const std::string& name : reading.found) {
    const std::optional<fs::path> loose =
        reading.verdict == Verdict::Unseen ? looseFolderOf(folder, name, effectiveUser()) : std::nullopt;
    if (loose) left.loose = printable(absolute(*loose).string());
  }
  for (const PairedFile* f : renames) {
    const HostEntry self = f->folder.self();
    if (!mayChange(self, f->atKept, effectiveUser()) || !mayChange(self, f->atTarget, effectiveUser())) {
      return left.putBack.clear();
    }
    left.putBack.emplace_back(shown(*f, f->kept), shown(*f, f->target));
  }
}

/// Removes this user's hidden files in `folder`, among `names`, that no journal names (`named`, whoever's journal): a
/// new file that never took its name, and a kept file that is a second name of the file at its name. Every other
/// user's file stays, as root's save gives its new files the replaced file's owner. Whether one he may remove stays.
bool sweep(const HeldFolder& folder, const std::set<std::string>& names, const std::set<std::string>& named) {
  const bool ownersKept = folder.keepsOwners();
  const HostEntry self = folder.self();
  bool removed = false;
  bool stays = false;
  for (const std::string& name : names) {
    const std::optional<std::string_view> mark = hiddenMark(name);
    if (!mark || named.contains(name)) continue;
    const std::optional<HostEntry> hidden = folder.look(name);
    if (!hidden || !hidden->present || (ownersKept && hidden->owner != effectiveUser())) continue;
    if (*mark != kTemporaryMark) {
      const std::optional<HostEntry> standing = folder.look(*hiddenTarget(name));
      if (!standing || !standing->present || !sameFile(*hidden, *standing)) continue;
    }
    const bool gone = folder.holds(name, *hidden) && folder.remove(name);
    removed = removed || gone;
    stays = stays || (!gone && mayChange(self, *hidden, effectiveUser()));
  }
  if (removed) folder.sync();
  return stays;
}

/// Makes what changed in each of `folders` durable, once for each folder.
void syncEach(const std::vector<HeldFolder>& folders) {
  for (auto f = folders.begin(); f != folders.end(); ++f) {
    if (std::none_of(folders.begin(), f, [&](const HeldFolder& other) { return other.sameAs(*f); })) f->sync();
  }
}

}  // namespace

Recovery recoverInterruptedSaves(const HeldFolder& folder, Holding holding, const RecoveryHooks& hooks) {
  Recovery recovery;
  ListedNames names(folder);
  const bool ownersKept = folder.keepsOwners();
  const uid_t user = effectiveUser();
  const bool writable = folder.writable(".");
  // The hidden files the journals left standing name.
  std::set<std::string> named;
  UserNames userNames;
  // The journals whose pairs were rolled back, which go together once the folders they changed are durable.
  std::vector<std::pair<std::string, HostEntry>> done;
  std::vector<HeldFolder> changed;
  for (const std::string& name : names.all()) {
    if (!isJournalName(name)) continue;
    const JournalFile journal = readJournalFile(folder, name, names.all(), ownersKept);
    const std::optional<JournalRecord> record = journal.whole ? parseJournal(journal.text, name) : std::nullopt;
    for (const RecordedFile& f : record ? std::span(record->files) : std::span<const RecordedFile>()) {
      named.insert({f.temporary, f.kept});
    }
    // Only this user's own journal tells of his saves: what anyone else made decides nothing for him.
    if (journal.writer != user || !journal.itsWritersOwn) continue;
    JournalReading reading = record ? judgeJournal(*record, folder, names) : JournalReading{};
    Acted acted = reading.verdict == Verdict::Sound && holding != Holding::No ? act(folder, reading, hooks) : Acted{};
    if (acted.rolledBack) {
      names.forget();
      done.emplace_back(name, journal.file);
      for (PairedFile& f : reading.files) changed.push_back(std::move(f.folder));
      continue;
    }
    // The one decision on a journal left as it stands: whether its pair is left out, and what this user hears of it.
    // One a start would still roll back closes its pair whatever its files hold, until a later look settles it: a pair
    // played now could be rolled back under the run. One no start rolls back leaves its pair as it stands, out only
    // where its save left it torn, and goes at the next save of its slot.
    LeftJournal left;
    left.journal = printable((folder.path() / name).string());
    const bool rollsBack = reading.verdict != Verdict::NotOurs;
    left.torn = rollsBack || reading.torn;
    if (left.torn) {
      recovery.leftOut.insert(reading.found.begin(), reading.found.end());
    } else if (record && !record->files.empty()) {
      recovery.stale.push_back({*slotOf(record->files.front().named), name, journal.file});
    }
    recovery.waiting = recovery.waiting || left.torn;
    for (const std::string& found : reading.found) left.pair.push_back(printable(found));
    for (const RecordedFile& f : record ? std::span(record->files) : std::span<const RecordedFile>()) {
      for (const std::string& hidden : {f.temporary, f.kept}) {
        if (names.all().contains(hidden)) left.beside.push_back(printable(hidden));
      }
    }
    left.why = !record    ? LeftJournal::Why::NotAJournal
               : rollsBack ? LeftJournal::Why::OwnTorn
                           : LeftJournal::Why::Stale;
    left.held = holding != Holding::No;
    left.reason = reading.verdict == Verdict::Unseen ? "this program may not go where it leads"
                  : left.held                        ? acted.reason
                                                     : "this program does not hold its folder";
    left.inUse = acted.inUse;
    left.removable = writable;
    if (left.why == LeftJournal::Why::OwnTorn) byHand(folder, reading, left);
    recovery.lines.push_back(lineOf(left, userNames));
    recovery.journals.push_back(name);
  }
  if (!done.empty()) {
    // A journal goes only once the roll-back it records survives a crash.
    syncEach(changed);
    for (const auto& [name, file] : done) {
      if (folder.holds(name, file)) folder.remove(name);
    }
    folder.sync();
  }
  if (holding == Holding::Held) recovery.waiting = sweep(folder, names.all(), named) || recovery.waiting;
  if (holding != Holding::No) removeGoneOutputs(folder, names.all());
  return recovery;
}

}  // namespace tarno::platform
