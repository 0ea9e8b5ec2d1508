#include "platform/folder/save_journal.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <initializer_list>
#include <optional>

#include "platform/folder/hidden_files.hpp"
#include "platform/folder/link_walk.hpp"
#include "platform/folder/slot_pair.hpp"
#include "platform/folder/who_may.hpp"

namespace tarno::platform {

namespace {

/// Opens a journal of today: older journals recorded no identities.
constexpr std::string_view kJournalHead = "tarno-journal-2";
/// Ends a journal written whole.
constexpr std::string_view kJournalEnd = "end";
/// The fields of one file, in a journal of today and in an older one.
constexpr std::size_t kFileFields = 7;
constexpr std::size_t kOlderFileFields = 4;
/// Where nothing stood.
constexpr std::string_view kNothing = "-";

/// The host's id of this boot; empty where it does not tell one.
const std::string& bootId() {
  static const std::string id = [] {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string line;
    std::getline(in, line);
    return line.size() == journal_bounds::kBoot ? line : std::string();
  }();
  return id;
}

std::string identityText(const HostEntry& file) {
  if (!file.present) return std::string(kNothing);
  std::string text = std::to_string(file.device) + ' ' + std::to_string(file.inode);
  if (file.born) text += ' ' + std::to_string(file.birthSeconds) + ' ' + std::to_string(file.birthNanoseconds);
  return text;
}

template <typename Number>
bool readNumber(std::string_view& text, Number& number) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

std::optional<HostEntry> identityOf(std::string_view text) {
  HostEntry file;
  if (text == kNothing) return file;
  file.present = true;
  if (!readNumber(text, file.device) || !readNumber(text, file.inode)) return std::nullopt;
  if (!text.empty()) {
    if (!readNumber(text, file.birthSeconds) || !readNumber(text, file.birthNanoseconds)) return std::nullopt;
    file.born = true;
  }
  return text.empty() ? std::optional(file) : std::nullopt;
}

/// The fields of `text`, each ended by a NUL; what follows the last NUL is a field cut short.
std::vector<std::string_view> fieldsOf(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string_view::npos; start = end + 1) {
    fields.push_back(text.substr(start, end - start));
  }
  return fields;
}

/// Whether `name` could be a hidden file of the kind `marks` of a save whose names carry `olderId` (today's where
/// empty); the file it stands beside is known only where the name leads.
bool hiddenOfKind(std::string_view name, std::initializer_list<std::string_view> marks, std::string_view olderId) {
  const std::optional<std::string_view> mark = hiddenMark(name);
  return mark && std::find(marks.begin(), marks.end(), *mark) != marks.end() &&
         olderSaveId(name) == (olderId.empty() ? std::nullopt : std::optional(olderId));
}

/// Whether `files` name the pair of one slot and nothing else; a journal cut short holds a beginning of it.
bool namesOneSlot(const std::vector<RecordedFile>& files, bool whole) {
  if (files.size() == 2) return slotPair(files[0].named, files[1].named);
  return !whole && (files.empty() || slotOf(files[0].named));
}

/// The files of a journal of today, from `fields` after its head.
std::optional<std::vector<RecordedFile>> filesOfToday(const std::vector<std::string_view>& fields, std::size_t at,
                                                      bool whole) {
  std::vector<RecordedFile> files;
  for (; at + kFileFields <= fields.size(); at += kFileFields) {
    const std::string_view* f = &fields[at];
    const bool existed = f[0] == "1";
    const std::optional<HostEntry> folder = identityOf(f[2]);
    const std::optional<HostEntry> made = identityOf(f[4]);
    const std::optional<HostEntry> old = identityOf(f[6]);
    // A new file keeps nothing; an earlier save wrote a kept name for it all the same, judged by nothing.
    if ((f[0] != "0" && !existed) || !folder || !folder->present || !made || !made->present || !old ||
        old->present != existed || !hiddenOfKind(f[3], {kTemporaryMark}, {}) ||
        ((existed || !f[5].empty()) && !hiddenOfKind(f[5], {kKeptMark, kFarKeptMark}, {}))) {
      return std::nullopt;
    }
    files.push_back({existed, std::string(f[1]), *folder, std::string(f[3]), *made,
                     std::string(existed ? f[5] : std::string_view()), *old});
  }
  if (whole && at != fields.size()) return std::nullopt;
  return files;
}

/// The files of an older save's journal, whose names carry `id`: for each, whether it existed, its name, and its hidden
/// new and kept names.
std::optional<std::vector<RecordedFile>> olderFiles(const std::vector<std::string_view>& fields, std::string_view id,
                                                    bool whole) {
  std::vector<RecordedFile> files;
  std::size_t at = 0;
  for (; at + kOlderFileFields <= fields.size(); at += kOlderFileFields) {
    const std::string_view* f = &fields[at];
    const bool existed = f[0] == "1";
    // It wrote a kept name for a new file too, one it never made.
    if ((f[0] != "0" && !existed) || !hiddenOfKind(f[2], {kTemporaryMark}, id) ||
        (existed && !hiddenOfKind(f[3], {kKeptMark}, id))) {
      return std::nullopt;
    }
    files.push_back({existed, std::string(f[1]), {}, std::string(f[2]), {}, std::string(existed ? f[3] : ""), {}});
  }
  if (whole && at != fields.size()) return std::nullopt;
  return files;
}

/// How a journal's files are told from others.
struct Matching {
  /// By the identities it records, else by names alone.
  bool byIdentity = true;
  /// Whether the devices it records are this boot's.
  bool sameBoot = false;
  /// Whether the folder's file system keeps owners.
  bool ownersKept = true;
  uid_t writer = 0;
  /// Whether the folder keeps its names for the writer (who_may.hpp).
  bool keepsWritersNames = false;
  /// The folder it stands in, as it was when judged.
  HostEntry folder;
  /// The id an older journal's hidden names carry; empty for today's.
  std::string_view olderId;

  bool same(const HostEntry& recorded, const HostEntry& now) const {
    return !byIdentity || sameFileSince(recorded, now, sameBoot);
  }
  bool his(const HostEntry& entry) const { return savedBy(entry, writer, ownersKept); }
  /// Whether `entry` is the recorded file `recorded` as the writer's save leaves it.
  bool hisAndSame(const HostEntry& recorded, const HostEntry& e) const { return his(e) && same(recorded, e); }
};

/// Whether the temporary name of `f` still holds its save's new file, its only name until the rename. Once the rename
/// or a roll-back freed it, what anyone put there is no part of the save. By names, in a folder only the writer's save
/// changes, whatever stands there is that save's.
bool holdsNewFile(const PairedFile& f, const RecordedFile& r, const Matching& m) {
  return f.atTemporary.present &&
         (!m.byIdentity || (f.atTemporary.regular && sameFileSince(r.made, f.atTemporary, m.sameBoot)));
}

/// Whether what stands at `f`'s names is what its save, or its roll-back part-done, leaves: rolling it back then
/// changes only what that save made. A name the save freed or never made is not looked at here.
bool leftBySave(const PairedFile& f, const RecordedFile& r, const Matching& m) {
  if (f.atTemporary.present && !f.atTemporary.regular) return false;
  if (f.atKept.present && (!f.atKept.regular || !m.same(r.old, f.atKept))) return false;
  const bool madeInPlace = m.hisAndSame(r.made, f.atTarget);
  if (!f.existed) {
    // Once the hidden new file is gone, what stands at the name is the new file in place.
    return !f.atTarget.present || (f.atTemporary.present && !m.byIdentity) || madeInPlace;
  }
  // The old file stands at its name or kept; a kept file goes back only over the save's new file or nothing.
  if (!f.atTarget.present) return f.atKept.present;
  if (f.atKept.present && sameFile(f.atKept, f.atTarget)) return true;
  const bool old = m.byIdentity ? sameFileSince(r.old, f.atTarget, m.sameBoot) : !f.atKept.present;
  return old || (f.atKept.present && madeInPlace);
}

/// What a journal says of one file, wherever its name leads: the verdict, the file as it stands, and what that tells
/// of the pair (JournalReading).
struct Listed {
  Verdict verdict = Verdict::NotOurs;
  std::optional<PairedFile> file;
  std::optional<std::string> found;
  /// It shows its save tore the pair: as it stands, its save's new file in place, or its name empty while its kept file
  /// holds the old one.
  bool tears = false;
  /// Its save's new file stands in place, at its name alone.
  bool made = false;
  /// A regular file of the writer's stands at a hidden name it gives, or beyond a link their walk goes no further than.
  bool hisBeside = false;
  bool putBack = false;
};

/// What is known of a file whose name leads no further than `found`, past a link where `pastLink`.
Listed stopsAt(Verdict verdict, std::optional<std::string> found, bool pastLink = false) {
  Listed one;
  one.verdict = verdict;
  one.found = std::move(found);
  one.tears = one.hisBeside = pastLink;
  return one;
}

/// One look at the file's name, found as a read finds it, and at each hidden name its save made beside where it leads,
/// walking on through a link at the name as their save did.
Listed listed(const RecordedFile& r, const HeldFolder& folder, const ListedNames& names, const Matching& m) {
  // The name as the program asks for the slot's file, whatever case its save found it in: a read of the slot finds
  // what that finds, and a journal's spelling of it can mean nothing else.
  const std::optional<ListedNames::Found> match = names.match(programsName(r.named));
  const std::optional<std::string> found = match ? std::optional(match->name) : std::nullopt;
  const std::optional<HostEntry> entry = match ? match->entry : folder.look(r.named);
  if (!entry) return stopsAt(Verdict::Unseen, found);
  std::optional<NameEnd> walked;
  if (entry->link) {
    // One their program would refuse no save of theirs named.
    if (!followsLink(m.keepsWritersNames, entry->owner, m.writer)) return {};
    walked = followLinks(folder, *found, m.writer);
    if (walked->reach != Reach::Reached) return stopsAt(Verdict::Unseen, found, true);
  }
  const NameEnd end =
      walked ? std::move(*walked) : NameEnd{Reach::Reached, std::nullopt, found.value_or(r.named), *entry};
  const HeldFolder& at = walked ? *end.folder : folder;
  // An older save named its kept files alike wherever they stood.
  const bool here = at.sameAs(folder) || !m.olderId.empty();
  if (!hiddenNameOf(end.name, r.temporary, kTemporaryMark, m.olderId) ||
      (r.existed && !hiddenNameOf(end.name, r.kept, here ? kKeptMark : kFarKeptMark, m.olderId))) {
    return stopsAt(Verdict::NotOurs, found);
  }
  const std::optional<HostEntry> temporary = at.look(r.temporary);
  const std::optional<HostEntry> kept = r.existed ? at.look(r.kept) : HostEntry{};
  if (!temporary || !kept) return stopsAt(Verdict::Unseen, found);
  PairedFile f{r.existed, r.named, at, end.name, r.temporary, r.kept, end.entry, *temporary, *kept, r.made, r.old};
  // A read finds nothing at the name, or past its link.
  const bool empty = entry->link ? !end.entry.present : !found;
  const bool keptOld = kept->regular && (m.byIdentity ? sameFileSince(r.old, *kept, m.sameBoot) : m.his(*kept));
  // Names alone show only a file of the writer's that is not the one the save found there (its kept file) or left
  // (its new file, still at its hidden name).
  const bool madeHere = m.byIdentity ? m.hisAndSame(r.made, end.entry) && !(r.existed && m.same(r.old, end.entry))
                        : r.existed  ? keptOld && m.his(end.entry) && !sameFile(*kept, end.entry)
                                     : m.his(end.entry) && (!m.his(*temporary) || sameFile(end.entry, *temporary));
  Listed one = stopsAt(Verdict::NotOurs, found);
  one.hisBeside = m.his(*temporary) || m.his(*kept);
  const bool inItsFolder = m.same(r.folder, at.self());
  if (inItsFolder) {
    // A new file at its hidden name too, its rename by a second name not done, is not yet in place for good.
    one.made = madeHere && !sameFile(*temporary, end.entry);
    one.tears = madeHere || (r.existed && empty && keptOld);
    // Only a kept file his save could have made goes back, and over nothing that stands but what his save made.
    one.putBack = r.existed && keptOld && (empty || madeHere) && !sameFile(*kept, end.entry) &&
                  mayChange(m.folder, *kept, m.writer) && mayChange(m.folder, end.entry, m.writer);
  }
  // What stands at a name the save freed is left as it stands.
  if (!holdsNewFile(f, r, m)) f.atTemporary = HostEntry{};
  const bool sound = (!end.entry.present || end.entry.regular) && inItsFolder && leftBySave(f, r, m);
  one.verdict = sound ? Verdict::Sound : Verdict::NotOurs;
  one.file = std::move(f);
  return one;
}

}  // namespace

std::string journalText(const HeldFolder& folder, const std::vector<PairedFile>& files) {
  std::vector<std::string> fields{std::string(kJournalHead), bootId(), identityText(folder.self())};
  for (const PairedFile& f : files) {
    fields.insert(fields.end(), {f.existed ? "1" : "0", f.named, identityText(f.folder.self()), f.temporary,
                                 identityText(f.made), f.kept, identityText(f.old)});
  }
  fields.emplace_back(kJournalEnd);
  std::string text;
  for (const std::string& field : fields) text.append(field).push_back('\0');
  return text;
}

std::optional<JournalRecord> parseJournal(const std::string& text, std::string_view journalName) {
  if (text.size() > kLongestJournal || !isJournalName(journalName)) return std::nullopt;
  std::vector<std::string_view> fields = fieldsOf(text);
  JournalRecord record;
  record.whole = !fields.empty() && fields.back() == kJournalEnd;
  if (record.whole) fields.pop_back();
  std::optional<std::vector<RecordedFile>> files;
  if (const std::optional<std::string_view> id = olderSaveId(journalName)) {
    record.olderId = *id;
    files = olderFiles(fields, *id, record.whole);
  } else {
    if (fields.size() < 3 || fields[0] != kJournalHead ||
        (!fields[1].empty() && fields[1].size() != journal_bounds::kBoot)) {
      return std::nullopt;
    }
    const std::optional<HostEntry> folder = identityOf(fields[2]);
    if (!folder || !folder->present) return std::nullopt;
    record.boot = std::string(fields[1]);
    record.folder = *folder;
    files = filesOfToday(fields, 3, record.whole);
  }
  if (!files || !namesOneSlot(*files, record.whole)) return std::nullopt;
  record.files = std::move(*files);
  return record;
}

bool savedBy(const HostEntry& entry, uid_t writer, bool ownersKept) {
  return entry.present && entry.regular && (!ownersKept || writer == 0 || entry.owner == writer);
}

JournalReading judgeJournal(const JournalRecord& record, const HeldFolder& folder, const ListedNames& names) {
  Matching m;
  m.ownersKept = folder.keepsOwners();
  m.writer = effectiveUser();
  m.sameBoot = !record.boot.empty() && record.boot == bootId();
  m.olderId = record.olderId;
  m.folder = names.self();
  m.keepsWritersNames = keepsNamesFor(m.folder, m.ownersKept, m.writer);
  // Only in a folder no one else may change can an older journal, which records no identities, be acted on by its
  // names: elsewhere they may name what another user made since.
  const bool older = !record.olderId.empty();
  m.byIdentity = !older && m.ownersKept;
  const bool ours = (!older || m.keepsWritersNames) && m.same(record.folder, m.folder);
  JournalReading reading;
  if (!record.whole) {
    // Cut short before any old file was touched: only one written where it stands is rolled back.
    if (ours) reading.verdict = Verdict::Sound;
    return reading;
  }
  // The journal is as sound as its least sound file.
  reading.verdict = ours ? Verdict::Sound : Verdict::NotOurs;
  bool hisBeside = false;
  bool allMade = true;
  for (const RecordedFile& r : record.files) {
    Listed one = listed(r, folder, names, m);
    reading.verdict = std::max(reading.verdict, one.verdict);
    reading.torn = reading.torn || one.tears;
    hisBeside = hisBeside || one.hisBeside;
    allMade = allMade && one.made;
    reading.found.push_back(one.found.value_or(programsName(r.named)));
    if (one.putBack) reading.putBack.push_back(*one.file);
    if (one.verdict == Verdict::Sound) reading.files.push_back(std::move(*one.file));
  }
  // Every new file in place is a whole pair; by names, a journal alone tears nothing.
  reading.torn = reading.torn && !allMade && (m.byIdentity || hisBeside);
  return reading;
}

bool PairedFile::newInPlace() const {
  return atTarget.present && (!atTemporary.present || sameFile(atTarget, atTemporary));
}

bool rollBack(const std::vector<PairedFile>& files) {
  for (const PairedFile& f : files) {
    if (!f.existed) continue;
    if (!f.atKept.present) {
      // The old file was never moved aside.
      if (!f.atTarget.present) return false;
      continue;
    }
    // A kept hard link of the file that stands there only loses its name below.
    if (f.atTarget.present && sameFile(f.atKept, f.atTarget)) continue;
    if (!f.folder.holds(f.kept, f.atKept)) return false;
    const bool back = f.atTarget.present
                          ? f.folder.holds(f.target, f.atTarget) && f.folder.rename(f.kept, f.folder, f.target)
                          : f.folder.renameNoReplace(f.kept, f.target);
    if (!back) return false;
  }
  for (const PairedFile& f : files) {
    if (f.existed) {
      if (f.atKept.present && f.folder.holds(f.kept, f.atKept) && !f.folder.remove(f.kept)) return false;
    } else if (f.newInPlace()) {
      if (!f.folder.holds(f.target, f.atTarget) || !f.folder.remove(f.target)) return false;
    }
    if (f.atTemporary.present && f.folder.holds(f.temporary, f.atTemporary) && !f.folder.remove(f.temporary)) {
      return false;
    }
  }
  return true;
}

}  // namespace tarno::platform
