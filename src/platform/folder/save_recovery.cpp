#include "platform/folder/save_recovery.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/folder/file_bytes.hpp"
#include "platform/folder/hidden_files.hpp"
#include "platform/folder/save_journal.hpp"
#include "platform/folder/who_may.hpp"

namespace tarno::platform {

namespace {

/// A journal's file as it was opened: its writer, which file it is, its text, and whether no one but its writer could
/// have written it.
struct JournalFile {
  /// Unreadable: the host would not let this user open it, so what it names cannot be known.
  enum class Read { Whole, Gone, Unreadable, NotAJournal } read = Read::NotAJournal;
  std::string text;
  uid_t writer = 0;
  HostEntry file;
  /// The text is read even where it is not: the hidden files it names are then left for whoever wrote it.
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
  const int fd = openRegularFile(folder, name, O_RDONLY, &journal.file);
  if (fd < 0) {
    if (errno == ENOENT) journal.read = JournalFile::Read::Gone;
    if (errno == EACCES || errno == EPERM) journal.read = JournalFile::Read::Unreadable;
    const std::optional<HostEntry> standing = folder.look(name);
    if (standing) journal.file = *standing;
    journal.writer = standing && standing->present && ownersKept ? standing->owner : effectiveUser();
    return journal;
  }
  journal.writer = ownersKept ? journal.file.owner : effectiveUser();
  const bool onlyItsOwners = (journal.file.mode & (S_IWGRP | S_IWOTH)) == 0 &&
                             (journal.file.names == 1 || secondNameIsItsOwn(folder, name, names, journal.file));
  journal.itsWritersOwn = !ownersKept || onlyItsOwners;
  if (readWholeFile(fd, journal.text, kLongestJournal) == WholeFile::Read) journal.read = JournalFile::Read::Whole;
  ::close(fd);
  return journal;
}

/// What this user may do in the folder, looked at once for the start.
struct Rights {
  bool writable = false;
  HostEntry folder;
  uid_t user = 0;
};

/// Whether the host lets this user remove or rename `entry` in the folder.
bool mayRemove(const Rights& rights, const HostEntry& entry) {
  return rights.writable && mayChange(rights.folder, entry, rights.user);
}

/// How acting on one journal ended.
struct Acted {
  /// Its pair was rolled back: the journal goes once that is durable.
  bool rolledBack = false;
  /// Otherwise why it stays.
  LeftJournal::Why why = LeftJournal::Why::NotOurs;
  /// The folders of the files it names.
  std::vector<HeldFolder> folders;
  /// A folder of its pair that another program holds.
  std::filesystem::path inUse;
};

/// Judges the journal `record` that `writer` wrote in `folder`, and rolls its pair back where this user `mayAct` there
/// and the host lets them.
Acted act(const HeldFolder& folder, const JournalRecord& record, uid_t writer, bool mayAct,
          const RecoveryHooks& hooks) {
  JournalReading reading = judgeJournal(record, folder, writer);
  const auto left = [](LeftJournal::Why why) { return Acted{false, why, {}, {}}; };
  if (reading.verdict == Verdict::ThroughLinks) return left(LeftJournal::Why::ThroughLinks);
  if (reading.verdict == Verdict::NotOurs) return left(LeftJournal::Why::NotOurs);
  if (reading.verdict == Verdict::Unseen || !mayAct) return left(LeftJournal::Why::Unfinished);
  // Another program may be saving in a folder the pair's links lead to.
  std::vector<FolderHold> holds;
  for (auto f = reading.files.begin(); f != reading.files.end(); ++f) {
    const auto heldBefore = [&](const PairedFile& other) { return other.folder.sameAs(f->folder); };
    if (f->folder.sameAs(folder) || std::any_of(reading.files.begin(), f, heldBefore)) continue;
    holds.emplace_back(f->folder);
    if (!holds.back().held()) {
      Acted waits = left(LeftJournal::Why::Unfinished);
      waits.inUse = f->folder.path();
      return waits;
    }
  }
  if (hooks.betweenLookAndAct) hooks.betweenLookAndAct();
  if (!rollBack(reading.files)) return left(LeftJournal::Why::Unfinished);
  Acted done;
  done.rolledBack = true;
  for (PairedFile& f : reading.files) done.folders.push_back(std::move(f.folder));
  return done;
}

/// Why a journal that was not rolled back stays, as its line tells it: `acted` as acting on it ended, whether it is
/// this user's `own`, and whether its pair is left out as one its save could have torn. A pair left whole waits for a
/// later program; another user's pair left torn is theirs, or root's, to put back.
LeftJournal::Why whyLeft(const Acted& acted, bool own, bool torn) {
  using Why = LeftJournal::Why;
  if (acted.why == Why::NotOurs) return Why::NotOurs;
  if (!torn) return Why::Unfinished;
  if (own) return acted.inUse.empty() ? Why::OwnTorn : Why::FolderInUse;
  return acted.why == Why::ThroughLinks ? Why::ThroughLinks : Why::AnotherUsers;
}

/// Each kept old file among `beside` that is its data's only name, and the name it goes back to, where putting them
/// back by hand moves only `writer`'s files over `writer`'s, this user may do it, and the journal was not moved here
/// from its folder (`movedFromItsFolder`); empty otherwise.
std::vector<std::pair<std::string, std::string>> putBackByHand(const HeldFolder& folder, const Rights& rights,
                                                               const JournalRecord& record,
                                                               const std::vector<std::string>& beside,
                                                               uid_t writer) {
  if (movedFromItsFolder(record, folder)) return {};
  std::vector<std::pair<std::string, std::string>> renames;
  for (const std::string& name : beside) {
    if (hiddenMark(name) == kTemporaryMark) continue;
    const std::string target = *hiddenTarget(name);
    const std::optional<HostEntry> kept = folder.look(name);
    const std::optional<HostEntry> standing = folder.look(target);
    const auto writers = [&](const HostEntry& e) { return e.regular && e.owner == writer && mayRemove(rights, e); };
    if (!kept || !standing || !writers(*kept) || (standing->present && !writers(*standing))) return {};
    if (!standing->present || !sameFile(*kept, *standing)) renames.emplace_back(name, target);
  }
  return renames;
}

/// What the sweep leaves of the hidden files: those the journals left standing name, and every one of the writer of a
/// journal this user may not read, which may name any of them.
struct StillNeeded {
  std::set<std::string> named;
  std::set<uid_t> writersUnread;
};

/// Removes the hidden files in `folder`, among `names`, that no journal needs: this user's own new file that never took
/// its name, and a kept old file that is a second name of the file standing at its own name. A kept file that is its
/// data's only name stays, whatever a journal says or does not, and so does another user's file at a new file's name: a
/// name a roll-back freed, or a save never made, is anyone's.
void sweep(const HeldFolder& folder, const std::set<std::string>& names, const StillNeeded& needed) {
  const bool ownersKept = folder.keepsOwners();
  bool removed = false;
  for (const std::string& name : names) {
    const std::optional<std::string_view> mark = hiddenMark(name);
    if (!mark || needed.named.contains(name)) continue;
    const std::optional<HostEntry> hidden = folder.look(name);
    if (!hidden || !hidden->present || needed.writersUnread.contains(hidden->owner)) continue;
    if (*mark == kTemporaryMark) {
      if (ownersKept && hidden->owner != effectiveUser()) continue;
    } else {
      const std::optional<HostEntry> standing = folder.look(*hiddenTarget(name));
      if (!standing || !standing->present || !sameFile(*hidden, *standing)) continue;
    }
    removed = (folder.holds(name, *hidden) && folder.remove(name)) || removed;
  }
  if (removed) folder.sync();
}

/// Makes what changed in each of `folders` durable, once for each folder.
void syncEach(const std::vector<HeldFolder>& folders) {
  for (auto f = folders.begin(); f != folders.end(); ++f) {
    if (std::none_of(folders.begin(), f, [&](const HeldFolder& other) { return other.sameAs(*f); })) f->sync();
  }
}

}  // namespace

Recovery recoverInterruptedSaves(const HeldFolder& folder, bool holds, const RecoveryHooks& hooks) {
  Recovery recovery;
  const std::vector<std::string> listed = folder.names();
  const std::set<std::string> names(listed.begin(), listed.end());
  const bool ownersKept = folder.keepsOwners();
  const uid_t user = effectiveUser();
  const Rights rights{folder.writable("."), folder.self(), user};
  StillNeeded needed;
  // The journals whose pairs were rolled back, which go together once the folders they changed are durable.
  std::vector<std::pair<std::string, HostEntry>> done;
  std::vector<HeldFolder> changed;
  for (const std::string& name : names) {
    if (!isJournalName(name)) continue;
    const JournalFile journal = readJournalFile(folder, name, names, ownersKept);
    if (journal.read == JournalFile::Read::Gone) continue;
    if (journal.read == JournalFile::Read::Unreadable) needed.writersUnread.insert(journal.writer);
    // Where another program may be saving, another user's journal is only judged, for the pair it says is torn.
    const bool own = journal.writer == user;
    const bool mayAct = holds || own;
    const std::optional<JournalRecord> record =
        journal.read == JournalFile::Read::Whole ? parseJournal(journal.text, name) : std::nullopt;
    Acted acted = record && journal.itsWritersOwn ? act(folder, *record, journal.writer, mayAct, hooks) : Acted{};
    if (acted.rolledBack) {
      // The roll-back removed the hidden files its save made; what stands at their names now is someone else's.
      for (const RecordedFile& f : record->files) needed.named.insert({f.temporary, f.kept});
      done.emplace_back(name, journal.file);
      std::move(acted.folders.begin(), acted.folders.end(), std::back_inserter(changed));
      continue;
    }
    const bool torn = record && journal.itsWritersOwn && couldHaveTorn(*record, folder, journal.writer);
    if (!mayAct && !torn) continue;
    // A journal of this user's that is none of this program's changes only by hand: it is looked at again only where a
    // pair it leaves out may then come back.
    recovery.ownWaiting = recovery.ownWaiting || (own && (acted.why != LeftJournal::Why::NotOurs || torn));
    LeftJournal left;
    left.journal = folder.path() / name;
    left.why = whyLeft(acted, own, torn);
    left.inUse = acted.inUse;
    left.writer = journal.writer;
    left.read = journal.read != JournalFile::Read::Unreadable;
    left.removable = !journal.file.folder && mayRemove(rights, journal.file);
    left.torn = torn;
    for (const RecordedFile& f : record ? record->files : std::vector<RecordedFile>{}) {
      left.pair.push_back(f.named);
      if (torn) recovery.torn.insert(f.named);
      for (const std::string& hidden : {f.temporary, f.kept}) {
        needed.named.insert(hidden);
        if (names.contains(hidden)) left.beside.push_back(hidden);
      }
    }
    // This user's own journal that waits with its pair whole is looked at again, unsaid.
    if (own && left.why == LeftJournal::Why::Unfinished) continue;
    if (record && acted.why == LeftJournal::Why::NotOurs) {
      left.putBack = putBackByHand(folder, rights, *record, left.beside, left.writer);
    }
    recovery.left.push_back(std::move(left));
  }
  if (!done.empty()) {
    // A journal goes only once the roll-back it records survives a crash.
    syncEach(changed);
    for (const auto& [name, file] : done) {
      if (folder.holds(name, file)) folder.remove(name);
    }
    folder.sync();
  }
  if (holds) sweep(folder, names, needed);
  return recovery;
}

}  // namespace tarno::platform
