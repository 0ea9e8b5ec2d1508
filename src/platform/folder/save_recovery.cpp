#include "platform/folder/save_recovery.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "platform/folder/file_bytes.hpp"
#include "platform/folder/hidden_files.hpp"
#include "platform/folder/link_walk.hpp"
#include "platform/folder/save_journal.hpp"

namespace tarno::platform {

namespace {

/// A journal's file as it was opened: its writer, which file it is, its
/// text, and whether no one but its writer could have written it.
struct JournalFile {
  enum class Read { Whole, Gone, NotAJournal } read = Read::NotAJournal;
  std::string text;
  uid_t writer = 0;
  HostEntry file;
  /// The text is read even where it is not: the hidden files it names are
  /// then left for whoever wrote it, never taken for leftovers.
  bool itsWritersOwn = false;
};

/// Whether the journal `name`, the open file `st`, has a second name that
/// is its own hidden name, which a host that cannot rename without
/// replacing gives it for a moment as it is made.
bool secondNameIsItsOwn(const HeldFolder& folder, const std::string& name, const std::set<std::string>& names,
                        const HostEntry& st) {
  if (st.names != 2) return false;
  const std::string stem = std::string(1, '.').append(name).append(kTemporaryMark);
  for (auto at = names.lower_bound(stem); at != names.end() && at->starts_with(stem); ++at) {
    if (hiddenNameOf(name, *at, kTemporaryMark) && folder.holds(*at, st)) return true;
  }
  return false;
}

/// The journal `name` in `folder`. Where the folder keeps owners, its
/// owner is its writer only if no one else could have written it: a
/// regular file that only its owner may write, with no second name (a hard
/// link another user made to a file of this user's, for one).
JournalFile readJournalFile(const HeldFolder& folder, const std::string& name, const std::set<std::string>& names,
                            bool ownersKept) {
  JournalFile journal;
  const int fd = openRegularFile(folder, name, O_RDONLY, &journal.file);
  if (fd < 0) {
    if (errno == ENOENT) journal.read = JournalFile::Read::Gone;
    const std::optional<HostEntry> standing = folder.look(name);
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

/// Whether any of `folders` is sticky, where one user may not rename
/// another's files.
bool anySticky(const HeldFolder& folder, const std::vector<PairedFile>& files) {
  const auto sticky = [](const HeldFolder& f) { return (f.self().mode & S_ISVTX) != 0; };
  return sticky(folder) || std::any_of(files.begin(), files.end(), [&](const PairedFile& f) { return sticky(f.folder); });
}

/// How putting one journal's save right ended.
struct PutRight {
  /// What the user must hear of a journal left.
  std::optional<LeftJournal> left;
  /// Whether the journal still stands, its hidden files with it.
  bool stays = false;
  /// Whether the pair it records is torn.
  bool torn = false;
};

/// Acts on the journal `name`, whose record `record` its writer `journal`
/// wrote, where this user may.
PutRight putRight(const HeldFolder& folder, const std::string& name, const JournalFile& journal,
                  const JournalRecord& record, const RecoveryHooks& hooks) {
  const bool own = journal.writer == effectiveUser();
  const auto leave = [&](LeftJournal::Why why, bool torn) {
    PutRight done{std::nullopt, true, torn};
    if (!own || why == LeftJournal::Why::NotOurs) done.left = LeftJournal{folder.path() / name, why, journal.writer};
    return done;
  };
  const JournalReading reading = judgeJournal(record, folder, journal.writer);
  if (reading.verdict == Verdict::NotOurs) return leave(LeftJournal::Why::NotOurs, false);
  if (reading.verdict == Verdict::Unseen) return leave(LeftJournal::Why::Unfinished, reading.torn);
  // Another program may be saving in a folder the pair's links lead to.
  std::vector<FolderHold> holds;
  for (auto f = reading.files.begin(); f != reading.files.end(); ++f) {
    const auto heldBefore = [&](const PairedFile& other) { return other.folder.sameAs(f->folder); };
    if (f->folder.sameAs(folder) || std::any_of(reading.files.begin(), f, heldBefore)) continue;
    holds.emplace_back(f->folder);
    if (!holds.back().held()) return leave(LeftJournal::Why::Unfinished, reading.torn);
  }
  if (hooks.betweenLookAndAct) hooks.betweenLookAndAct();
  if (!rollBack(reading.files)) {
    const int error = errno;
    const bool refused = error == EPERM || error == EACCES;
    const bool onlyItsWriter = reading.torn && refused && anySticky(folder, reading.files);
    return leave(onlyItsWriter ? LeftJournal::Why::AnotherUsers : LeftJournal::Why::Unfinished, reading.torn);
  }
  for (const PairedFile& f : reading.files) f.folder.sync();
  // A journal this user may not remove (another user's, in a sticky folder)
  // stays beside a pair that stands whole again; its writer's next program
  // finds nothing left to do.
  if (folder.holds(name, journal.file)) folder.remove(name);
  folder.sync();
  return {};
}

/// Every folder one of `folder`'s links leads to, where this user's saves
/// follow it.
std::vector<HeldFolder> foldersLinkedFrom(const HeldFolder& folder, const std::set<std::string>& names) {
  std::vector<HeldFolder> folders;
  const auto known = [&](const HeldFolder& f) {
    return f.sameAs(folder) || std::any_of(folders.begin(), folders.end(), [&](const HeldFolder& o) { return o.sameAs(f); });
  };
  for (const std::string& name : names) {
    // A save's own names are never the links its slots' files may be.
    if (isJournalName(name) || hiddenMark(name)) continue;
    const std::optional<HostEntry> entry = folder.look(name);
    if (!entry || !entry->link) continue;
    NameEnd end = followLinks(folder, name, effectiveUser());
    if (end.reach == Reach::Reached && !known(*end.folder)) folders.push_back(std::move(*end.folder));
  }
  return folders;
}

/// Removes the hidden files in `folder`, among `names`, that a save marks
/// with one of `marks` and that no journal still names.
void sweep(const HeldFolder& folder, const std::set<std::string>& names, std::initializer_list<std::string_view> marks,
           const std::set<std::string>& named) {
  for (const std::string& name : names) {
    const std::optional<std::string_view> mark = hiddenMark(name);
    if (mark && std::find(marks.begin(), marks.end(), *mark) != marks.end() && !named.contains(name)) {
      folder.remove(name);
    }
  }
  folder.sync();
}

/// Removes the old files in `folder`, among `names`, that a save kept for
/// the journal of another folder and that still stand at their own names:
/// the second name keeps nothing, whatever that journal says.
void sweepKeptInPlace(const HeldFolder& folder, const std::set<std::string>& names) {
  for (const std::string& name : names) {
    if (hiddenMark(name) != kFarKeptMark) continue;
    const std::optional<HostEntry> kept = folder.look(name);
    const std::optional<HostEntry> standing = folder.look(*hiddenTarget(name));
    if (kept && standing && sameFile(*kept, *standing)) folder.remove(name);
  }
}

}  // namespace

Recovery recoverInterruptedSaves(const HeldFolder& folder, bool holds, const RecoveryHooks& hooks) {
  Recovery recovery;
  const std::vector<std::string> listed = folder.names();
  const std::set<std::string> names(listed.begin(), listed.end());
  const bool ownersKept = folder.keepsOwners();
  // The hidden names that journals left standing still name.
  std::set<std::string> named;
  for (const std::string& name : names) {
    if (!isJournalName(name)) continue;
    const JournalFile journal = readJournalFile(folder, name, names, ownersKept);
    if (journal.read == JournalFile::Read::Gone) continue;
    if (!holds && journal.writer != effectiveUser()) continue;
    const std::optional<JournalRecord> record =
        journal.read == JournalFile::Read::Whole ? parseJournal(journal.text, name) : std::nullopt;
    const PutRight done = record && journal.itsWritersOwn
                              ? putRight(folder, name, journal, *record, hooks)
                              : PutRight{LeftJournal{folder.path() / name, LeftJournal::Why::NotOurs, journal.writer},
                                         true, false};
    if (!done.stays) continue;
    recovery.ownWaiting = recovery.ownWaiting || journal.writer == effectiveUser();
    bool beside = false;
    for (const RecordedFile& f : record ? record->files : std::vector<RecordedFile>{}) {
      for (const std::string& hidden : {f.temporary, f.kept}) {
        named.insert(hidden);
        beside = beside || names.contains(hidden);
      }
      if (done.torn) recovery.torn.insert(f.named);
    }
    if (!done.left) continue;
    recovery.left.push_back(*done.left);
    recovery.left.back().filesBeside = beside;
  }
  if (!holds) return recovery;
  sweep(folder, names, {kTemporaryMark, kKeptMark}, named);
  // A folder a link leads to keeps its kept files for the journals of other
  // folders, and its own for its own program: only new files that never
  // took their names, and kept files that keep nothing, go there.
  for (const HeldFolder& far : foldersLinkedFrom(folder, names)) {
    const FolderHold hold(far);
    if (!hold.held()) continue;
    const std::vector<std::string> farListed = far.names();
    const std::set<std::string> farNames(farListed.begin(), farListed.end());
    sweepKeptInPlace(far, farNames);
    sweep(far, farNames, {kTemporaryMark}, {});
  }
  return recovery;
}

}  // namespace tarno::platform
